/*
 * Writes small folders of logs to disk and checks which names the searches pick from them:
 * find_log_file, which looks for one log in any case of its name, and find_dated_logs, which
 * gathers one log per period. A test fills a temporary folder, runs the search on it and compares
 * the path found, the names passed over and the failure text. Two things vary with the machine: a
 * file system that ignores case cannot hold two spellings, so such cases are skipped there, and
 * links, pipes and permissions are tried only outside Windows.
 */
#include "log_import/log_files.h"

#include "support/temp_folder.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace brimwold {
namespace {

using testing::TempFolder;

std::vector<std::string> names_of(const std::vector<std::filesystem::path>& paths)
{
    std::vector<std::string> names;
    for (const auto& p : paths) names.push_back(p.filename().string());
    return names;
}

TEST(find_log_file, SpellingsInOrderOfPreference)
{
    struct Case {
        std::vector<std::string> files;
        std::string found; // empty: missing
        std::vector<std::string> passed_over;
    };
    // The order these cases show is the exact lower-case name, then the capitalised one, then the
    // rest by byte value: of uPloads.log, UPLOADS.LOG and uploads.LOG the second wins, since 'U'
    // sorts before 'u'. Names passed over keep that order too, which is why Uploads.log stands
    // before UPLOADS.log in the seventh case although 'P' sorts before 'p'.
    const std::vector<Case> cases = {
        {{"uploads.log"}, "uploads.log", {}},
        {{"Uploads.log"}, "Uploads.log", {}},
        {{"UPLOADS.LOG"}, "UPLOADS.LOG", {}},
        {{"Uploads.log", "uploads.log"}, "uploads.log", {"Uploads.log"}},
        {{"Uploads.log", "UPLOADS.LOG"}, "Uploads.log", {"UPLOADS.LOG"}}, // the clients' spelling, not an old copy
        {{"uPloads.log", "UPLOADS.LOG", "uploads.LOG"}, "UPLOADS.LOG", {"uPloads.log", "uploads.LOG"}},
        {{"uploads.log", "Uploads.log", "UPLOADS.log"}, "uploads.log", {"Uploads.log", "UPLOADS.log"}},
        {{"Uploads.log.bak", "Downloads.log"}, "", {}},
        {{}, "", {}},
    };
    for (const Case& c : cases) {
        const TempFolder folder;
        // Where case is ignored, two spellings cannot stand side by side.
        if (c.files.size() > 1 && testing::names_ignore_case(folder.path())) continue;
        for (const std::string& name : c.files) folder.write(name, "x");
        const LogFileSearch search = find_log_file(folder.path(), kUploadLogName);
        EXPECT_FALSE(search.failure) << *search.failure;
        if (c.found.empty()) {
            EXPECT_FALSE(search.found);
        } else {
            ASSERT_TRUE(search.found);
            EXPECT_EQ(search.found->filename(), c.found);
            EXPECT_EQ(search.found->parent_path(), folder.path());
        }
        EXPECT_EQ(names_of(search.passed_over), c.passed_over) << c.found;
    }
}

TEST(find_log_file, OnlyRegularFilesCount)
{
    const TempFolder folder;
    // A folder takes the most preferred spelling, so a search that went by name alone would return
    // it.
    std::filesystem::create_directory(folder.path() / "uploads.log");
    EXPECT_FALSE(find_log_file(folder.path(), kUploadLogName).found);
    if (!testing::names_ignore_case(folder.path())) {
        folder.write("Uploads.log", "x"); // a file of another case beside the folder
        const LogFileSearch search = find_log_file(folder.path(), kUploadLogName);
        ASSERT_TRUE(search.found);
        EXPECT_EQ(search.found->filename(), "Uploads.log");
        EXPECT_TRUE(search.passed_over.empty()); // the folder is no log
    }
#ifndef _WIN32
    // A named pipe exists under the right name but is no regular file. It counts as missing rather
    // than as a failure, so the two checks after it belong together.
    ASSERT_EQ(mkfifo((folder.path() / "Downloads.log").c_str(), 0600), 0);
    EXPECT_FALSE(find_log_file(folder.path(), kDownloadLogName).found);
    EXPECT_FALSE(find_log_file(folder.path(), kDownloadLogName).failure);
#endif
}

// One log per period ("Uploads-%Y-%m.log"): every name holding the word and
// ending in ".log", in name order; never Finished_downloads.log.
TEST(find_dated_logs, EveryLogOfTheDirectionInNameOrder)
{
    const TempFolder folder;
    for (const char* name : {"Uploads-2023-02.log", "Uploads-2023-01.log", "2024-01-01 UPLOADS.LOG", "notes.txt",
                             "upload-notes.log.bak", "Finished_downloads.log", "Downloads-2023-01.log"}) {
        folder.write(name, "x");
    }
    std::filesystem::create_directory(folder.path() / "old uploads.log"); // a folder is no log
    const DatedLogs uploads = find_dated_logs(folder.path(), "upload");
    // The word is matched in any case, so UPLOADS.LOG counts for "upload", and digits sort before
    // letters, which puts the name beginning with 2024 first.
    EXPECT_EQ(names_of(uploads.files),
              (std::vector<std::string>{"2024-01-01 UPLOADS.LOG", "Uploads-2023-01.log", "Uploads-2023-02.log"}));
    EXPECT_FALSE(uploads.failure);
    const DatedLogs downloads = find_dated_logs(folder.path(), "download");
    EXPECT_EQ(names_of(downloads.files), std::vector<std::string>{"Downloads-2023-01.log"});
    EXPECT_EQ(names_of(find_finished_downloads_logs(folder.path())), std::vector<std::string>{"Finished_downloads.log"});
}

TEST(find_log_file, AFolderThatIsNotThereHasNoLogs)
{
    const TempFolder folder;
    const LogFileSearch search = find_log_file(folder.path() / "not there", kUploadLogName);
    EXPECT_FALSE(search.found);
    EXPECT_FALSE(search.failure);
}

TEST(find_log_file, JoinsWithoutDoubledSeparator)
{
    const TempFolder folder;
    folder.write("uploads.log", "x");
    // Native strings: a temp folder's name need not fit the ANSI code page.
    using Native = std::filesystem::path::string_type;
    // The folder is given with a separator already at its end; joining a name to it must not add a
    // second.
    const std::filesystem::path with_separator = folder.path().native() + Native(1, std::filesystem::path::preferred_separator);
    const auto found = find_log_file(with_separator, kUploadLogName).found;
    ASSERT_TRUE(found);
    const Native text = found->native();
    const Native doubled(2, std::filesystem::path::preferred_separator);
    EXPECT_EQ(text.find(doubled), Native::npos) << found->u8string().size();
    EXPECT_TRUE(std::filesystem::equivalent(*found, folder.path() / "uploads.log"));
}

#ifndef _WIN32
// A log that is there but cannot be reached is a failure with the system's
// reason, never "not found".
TEST(find_log_file, LinksThatLeadNowhere)
{
    struct Case {
        const char* link;
        const char* target;
        std::errc reason;
    };
    // The first link points to a file that does not exist; the other two point to themselves, so
    // following them goes round until the system gives up. UPLOADS.LOG is a spelling that is met
    // in the listing rather than tried by name, and it has to report its failure in the same way.
    for (const Case& c : {Case{"Uploads.log", "/no/such/file", std::errc::no_such_file_or_directory},
                          Case{"uploads.log", "uploads.log", std::errc::too_many_symbolic_link_levels},
                          Case{"UPLOADS.LOG", "UPLOADS.LOG", std::errc::too_many_symbolic_link_levels}}) {
        const TempFolder folder;
        std::filesystem::create_symlink(c.target, folder.path() / c.link);
        const LogFileSearch search = find_log_file(folder.path(), kUploadLogName);
        EXPECT_FALSE(search.found) << c.link;
        ASSERT_TRUE(search.failure) << c.link;
        EXPECT_EQ(*search.failure, std::make_error_code(c.reason).message());
        EXPECT_EQ(search.failure_path, folder.path() / c.link);
    }
}

// Permissions are checked in a child that is not root, as a user would run.
TEST(find_log_file, FoldersThatCannotBeReadOrListed)
{
    struct Case {
        const char* file;
        mode_t folder_mode;
        std::string expected; // what the search gives, as text
    };
    const std::string denied = std::make_error_code(std::errc::permission_denied).message();
    // Mode 0311 leaves everybody the right to pass through the folder, but nobody the right to
    // list it. Uploads.log is tried by name and is found; UPLOADS.LOG would turn up only in a
    // listing, so the failure is the folder's. With mode 0 the first name tried, uploads.log,
    // already fails, though the file is called Uploads.log.
    for (const Case& c : {
             Case{"UPLOADS.LOG", 0311, "failure at the folder: " + denied},   // no listing
             Case{"Uploads.log", 0311, "found Uploads.log"},                  // no listing needed
             Case{"Uploads.log", 0, "failure at uploads.log: " + denied},      // no way in
         }) {
        const TempFolder parent;
        const std::filesystem::path folder = parent.path() / "logs";
        std::filesystem::create_directory(folder);
        parent.write("logs/" + std::string(c.file), "x");
        ASSERT_EQ(chmod(folder.c_str(), c.folder_mode), 0);
        const std::optional<std::string> result = testing::run_unprivileged([&] {
            const LogFileSearch search = find_log_file(folder, kUploadLogName);
            if (search.found) return "found " + search.found->filename().string();
            if (!search.failure) return std::string("missing");
            const std::string where = search.failure_path == folder ? "the folder" : search.failure_path.filename().string();
            return "failure at " + where + ": " + *search.failure;
        });
        // The mode is set back before the assertion that may leave the test, so that the folder
        // can be listed and emptied again.
        chmod(folder.c_str(), 0755);
        ASSERT_TRUE(result) << "the unprivileged child did not run";
        EXPECT_EQ(*result, c.expected) << c.file << " " << c.folder_mode;
    }
}
#endif

} // namespace
} // namespace brimwold
