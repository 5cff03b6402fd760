#include "log_import/log_files.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace brimwold {
namespace {

using testing::TempFolder;

TEST(find_log_file, ExactNameFirstThenAnyCase)
{
    struct Case {
        std::vector<std::string> files;
        std::string found; // empty: missing
    };
    const std::vector<Case> cases = {
        {{"uploads.log"}, "uploads.log"},
        {{"Uploads.log"}, "Uploads.log"},
        {{"UPLOADS.LOG"}, "UPLOADS.LOG"},
        {{"Uploads.log", "uploads.log"}, "uploads.log"},
        {{"Uploads.log", "UPLOADS.LOG"}, "UPLOADS.LOG"}, // the same choice every time
        {{"Uploads.log.bak", "Downloads.log"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        const TempFolder folder;
        for (const std::string& name : c.files) folder.write(name, "x");
        const auto found = find_log_file(folder.path(), kUploadLogName);
        if (c.found.empty()) {
            EXPECT_FALSE(found);
        } else {
            ASSERT_TRUE(found);
            EXPECT_EQ(found->filename(), c.found);
            EXPECT_EQ(found->parent_path(), folder.path());
        }
    }
}

TEST(find_log_file, OnlyRegularFilesCount)
{
    const TempFolder folder;
    std::filesystem::create_directory(folder.path() / "uploads.log");
    EXPECT_FALSE(find_log_file(folder.path(), kUploadLogName));
    folder.write("Uploads.log", "x"); // a file of another case beside the folder
    ASSERT_TRUE(find_log_file(folder.path(), kUploadLogName));
    EXPECT_EQ(find_log_file(folder.path(), kUploadLogName)->filename(), "Uploads.log");
#ifndef _WIN32
    ASSERT_EQ(mkfifo((folder.path() / "Downloads.log").c_str(), 0600), 0);
    EXPECT_FALSE(find_log_file(folder.path(), kDownloadLogName));
#endif
}

TEST(find_log_file, JoinsWithoutDoubledSeparator)
{
    const TempFolder folder;
    folder.write("uploads.log", "x");
    const std::filesystem::path with_separator = folder.path().string() + std::string(1, std::filesystem::path::preferred_separator);
    const auto found = find_log_file(with_separator, kUploadLogName);
    ASSERT_TRUE(found);
    const std::string text = found->string();
    const std::string doubled(2, std::filesystem::path::preferred_separator);
    EXPECT_EQ(text.find(doubled), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::equivalent(*found, folder.path() / "uploads.log"));
}

} // namespace
} // namespace brimwold
