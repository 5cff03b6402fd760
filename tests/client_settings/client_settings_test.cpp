#include "client_settings/client_settings.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace brimwold {
namespace {

using testing::TempFolder;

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
    EXPECT_FALSE(settings->download_format);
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
    const std::filesystem::path eiskalt_logs = home.path() / ".local" / "share" / "eiskaltdc++" / "Logs";
    std::filesystem::create_directories(eiskalt_logs);
    home.write(".config/eiskaltdc++/DCPlusPlus.xml", settings_xml(eiskalt_logs.string() + "/", "B %[userNI] %[fileSI] %[time]"));
    found = find_client_log_settings(eiskalt_logs, places);
    EXPECT_EQ(found.upload_format, "B %[userNI] %[fileSI] %[time]");

    // A file in the log folder wins, unless it names another folder.
    home.write(".dc++/Logs/DCPlusPlus.xml", settings_xml("/somewhere/else/", "C %[userNI] %[fileSI] %[time]"));
    EXPECT_EQ(find_client_log_settings(logs, places).upload_format, "A %[userNI] %[fileSI] %[time]");
    home.write(".dc++/Logs/DCPlusPlus.xml", settings_xml("", "C %[userNI] %[fileSI] %[time]"));
    EXPECT_EQ(find_client_log_settings(logs, places).upload_format, "C %[userNI] %[fileSI] %[time]");
}

} // namespace
} // namespace brimwold
