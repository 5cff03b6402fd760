#include "client_settings/client_settings.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brimwold {
namespace {

using testing::TempFolder;

// An empty log_directory leaves the element out, which makes a file that names no log folder at
// all. Both arguments go in unescaped, so a caller writes &lt; where the format holds a <.
std::string settings_xml(const std::string& log_directory, const std::string& upload_format)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\r\n<DCPlusPlus>\r\n\t<Settings>\r\n";
    if (!log_directory.empty()) xml += "\t\t<LogDirectory type=\"string\">" + log_directory + "</LogDirectory>\r\n";
    xml += "\t\t<LogFormatPostUpload type=\"string\">" + upload_format + "</LogFormatPostUpload>\r\n";
    xml += "\t\t<Nick type=\"string\">me</Nick>\r\n\t</Settings>\r\n</DCPlusPlus>\r\n";
    return xml;
}

TEST(read_client_settings, TheLogSettingsOfASettingsFile)
{
    const TempFolder folder;
    const auto file = folder.write("DCPlusPlus.xml", settings_xml("/logs/", "%[userNI] &lt;- %[source] %[fileSI] %[time]"));
    const std::optional<ClientSettingsFile> settings = read_client_settings(file);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->log_directory, "/logs/");
    EXPECT_EQ(settings->upload_format, "%[userNI] <- %[source] %[fileSI] %[time]");
    // settings_xml writes no download format, and an absent setting has no value rather than an
    // empty text.
    EXPECT_FALSE(settings->download_format);
    // Another root element, XML that ends before its elements are closed and a missing file each
    // give no settings, without an exception.
    EXPECT_FALSE(read_client_settings(folder.write("other.xml", "<Other/>")));
    EXPECT_FALSE(read_client_settings(folder.write("broken.xml", "<DCPlusPlus><Settings>")));
    EXPECT_FALSE(read_client_settings(folder.path() / "missing.xml"));
}

// The log folder first, then the folder above it, then the clients' own
// folders; a file whose LogDirectory names another folder is another
// client's.
TEST(find_client_log_settings, TheFileOfTheClientThatWroteTheLogs)
{
    const TempFolder home;
    const std::filesystem::path logs = home.path() / ".dc++" / "Logs";
    std::filesystem::create_directories(logs);
    UserPlaces places;
    places.home = home.path();

    EXPECT_TRUE(find_client_log_settings(logs, places).file.empty());

    home.write(".dc++/DCPlusPlus.xml", settings_xml("", "A %[userNI] %[fileSI] %[time]"));
    ClientLogSettings found = find_client_log_settings(logs, places);
    EXPECT_EQ(found.file, home.path() / ".dc++" / "DCPlusPlus.xml");
    EXPECT_EQ(found.upload_format, "A %[userNI] %[fileSI] %[time]");

    // EiskaltDC++ keeps its settings apart, and names the log folder.
    std::filesystem::create_directories(home.path() / ".config" / "eiskaltdc++");
    // These logs lie under .local/share and their settings under .config, so neither the log
    // folder nor the one above it holds a file. Only the search of the client's own folders can
    // find this one.
    const std::filesystem::path eiskalt_logs = home.path() / ".local" / "share" / "eiskaltdc++" / "Logs";
    std::filesystem::create_directories(eiskalt_logs);
    // LogDirectory ends in a slash here and the folder searched for does not; the two must still
    // count as the same folder.
    home.write(".config/eiskaltdc++/DCPlusPlus.xml", settings_xml(eiskalt_logs.string() + "/", "B %[userNI] %[fileSI] %[time]"));
    found = find_client_log_settings(eiskalt_logs, places);
    EXPECT_EQ(found.upload_format, "B %[userNI] %[fileSI] %[time]");

    // A file in the log folder wins, unless it names another folder.
    home.write(".dc++/Logs/DCPlusPlus.xml", settings_xml("/somewhere/else/", "C %[userNI] %[fileSI] %[time]"));
    EXPECT_EQ(find_client_log_settings(logs, places).upload_format, "A %[userNI] %[fileSI] %[time]");
    // The same file without a LogDirectory contradicts nothing, so it is taken ahead of the A file
    // one folder up.
    home.write(".dc++/Logs/DCPlusPlus.xml", settings_xml("", "C %[userNI] %[fileSI] %[time]"));
    EXPECT_EQ(find_client_log_settings(logs, places).upload_format, "C %[userNI] %[fileSI] %[time]");
}

// An environment variable set to a path while the object lives, then put
// back: on Windows through the wide API, as a path may be in any script.
class PathVariable {
public:
    PathVariable(const char* name, const std::filesystem::path& value) : name_(name)
    {
        if (const char* old = std::getenv(name)) old_ = std::string(old);
#ifdef _WIN32
        _wputenv_s(std::filesystem::path(name).c_str(), value.c_str());
#else
        setenv(name, value.c_str(), 1);
#endif
    }
    PathVariable(const PathVariable&) = delete;
    PathVariable& operator=(const PathVariable&) = delete;
    ~PathVariable()
    {
#ifdef _WIN32
        _putenv_s(name_, old_ ? old_->c_str() : "");
#else
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
#endif
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The user's own places lead to a client's logs and its settings where the
// client keeps them: on Windows the logs under %LOCALAPPDATA% and the
// settings under %APPDATA% (named in Cyrillic and CJK under Wine's temp
// folder), elsewhere in the home folder.
TEST(this_users_places, LeadToTheClientsLogsAndSettings)
{
    const TempFolder user;
#ifdef _WIN32
    const std::filesystem::path local = user.path() / "AppData" / "Local";
    const std::filesystem::path roaming = user.path() / "AppData" / "Roaming";
    const PathVariable local_app_data("LOCALAPPDATA", local);
    const PathVariable app_data("APPDATA", roaming);
    const std::filesystem::path logs = local / "DC++" / "Logs";
    const std::filesystem::path settings = roaming / "DC++";
#else
    const PathVariable home("HOME", user.path());
    const std::filesystem::path logs = user.path() / ".dc++" / "Logs";
    const std::filesystem::path settings = user.path() / ".dc++";
#endif
    std::filesystem::create_directories(logs);
    std::filesystem::create_directories(settings);
    std::ofstream(logs / "Uploads.log", std::ios::binary) << "2004-02-11 08:02: a uploaded to Ann, 1 (1), 1.00 kB/s, 0:00:01\r\n";
    std::ofstream(settings / "DCPlusPlus.xml", std::ios::binary) << settings_xml("", "X %[userNI] %[fileSI] %[time]");

    const UserPlaces places = this_users_places();
    const std::vector<std::filesystem::path> found = folders_with_logs(default_log_folders(places));
    EXPECT_NE(std::find(found.begin(), found.end(), logs), found.end());
    EXPECT_EQ(find_client_log_settings(logs, places).upload_format, "X %[userNI] %[fileSI] %[time]");
}

// A settings file in the folder above the logs (a shared one, such as
// /tmp) is used only when no other user can have written it; the others are
// passed over with the reason, without waiting on a FIFO or reading a huge
// file.
TEST(find_client_log_settings, OnlyFilesNoOtherUserCanHaveWritten)
{
#ifdef _WIN32
    GTEST_SKIP() << "the owner and rights of files are read from Windows' access lists, tested there";
#else
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::string refusal; // empty: the file is used
        bool needs_root = false;
    };
    const std::string xml = settings_xml("", "X %[userNI] %[fileSI] %[time]");
    // The rights are set after writing, so the umask of whoever runs the tests has no say in them.
    const auto write = [&](const std::filesystem::path& file, std::filesystem::perms perms) {
        std::ofstream(file, std::ios::binary) << xml;
        std::filesystem::permissions(file, perms);
    };
    using std::filesystem::perms;
    const perms usual = perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
    const std::vector<Case> cases = {
        {"the user's own", [&](const auto& file) { write(file, usual); }, ""},
        {"group may write", [&](const auto& file) { write(file, usual | perms::group_write); }, "other users can change it"},
        {"anyone may write", [&](const auto& file) { write(file, usual | perms::others_write); }, "other users can change it"},
        {"another user's",
         [&](const auto& file) {
             write(file, usual);
             // A failed ASSERT leaves only this lambda, not the test, and the lambda has to return
             // void for it to compile.
             ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
         },
         "owned by another user", true},
        {"a FIFO", [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }, "not a regular file"},
        {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }, "not a regular file"},
        {"17 MiB",
         [&](const auto& file) {
             // The file still begins with usable settings and has the usual rights, so its size
             // alone can be the ground for refusal: 17825792 bytes against a limit of 16777216.
             write(file, usual);
             std::filesystem::resize_file(file, 17 * 1024 * 1024);
         },
         "larger than 16 MiB"},
    };
    for (const Case& c : cases) {
        if (c.needs_root && geteuid() != 0) continue; // only root can give a file away
        const TempFolder above;
        const std::filesystem::path logs = above.path() / "Logs";
        std::filesystem::create_directories(logs);
        const std::filesystem::path file = above.path() / "DCPlusPlus.xml";
        c.make(file);
        // Nothing ever writes to the FIFO of that case, so a plain blocking open for reading would
        // hang the test here.
        const ClientLogSettings found = find_client_log_settings(logs, UserPlaces{});
        if (c.refusal.empty()) {
            EXPECT_EQ(found.file, file) << c.name;
            EXPECT_EQ(found.upload_format, "X %[userNI] %[fileSI] %[time]") << c.name;
            EXPECT_TRUE(found.passed_over.empty()) << c.name;
        } else {
            EXPECT_TRUE(found.file.empty()) << c.name;
            EXPECT_FALSE(found.upload_format) << c.name;
            // An ASSERT, because the lines below index the first entry, which must exist.
            ASSERT_EQ(found.passed_over.size(), 1U) << c.name;
            EXPECT_EQ(found.passed_over[0].file, file) << c.name;
            EXPECT_EQ(found.passed_over[0].reason, c.refusal) << c.name;
        }
    }
#endif
}

} // namespace
} // namespace brimwold
