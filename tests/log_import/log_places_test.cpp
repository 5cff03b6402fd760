/*
 * Builds client folder trees under temporary folders and checks which of them the search for logs
 * reports. Both tests take the same path: write small files, fill a UserPlaces with the roots,
 * pass it through default_log_folders and give the result to folders_with_logs. The files must be
 * on disk before that call. The first test sets only the home folder and ignores the order of the
 * results, while the second sets the Windows roots and checks the order too.
 */
#include "log_import/log_places.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace brimwold {
namespace {

using testing::TempFolder;

// A home folder laid out like each client's; only folders with a log count.
TEST(folders_with_logs, FindsEachClientsLogsInAHomeFolder)
{
    const TempFolder home;
    struct Log {
        const char* path;
        // Whether the file's parent folder must be found. Each listed row adds one expected entry,
        // so two listed rows in the same folder would make that folder expected twice.
        bool listed;
    };
    const std::vector<Log> logs = {
        {".dc++/Logs/Uploads.log", true},                                           // LinuxDC++
        {".local/share/eiskaltdc++/Logs/Downloads.log", true},                      // EiskaltDC++
        {".airdcpp/Logs/Uploads-2023-01.log", true},                                // AirDC++, a log per month
        {".wine/drive_c/users/me/AppData/Local/DC++/Logs/Uploads.log", true},       // DC++ under Wine
        {".wine/drive_c/Program Files/DC++/Logs/Downloads.log", true},              // an old DC++ under Wine
        {".config/eiskaltdc++/Logs/notes.txt", false},                              // no log
        {".local/share/airdcpp/Logs/Finished_downloads.log", false},                // not a log of ours
        {"Documents/Logs/Uploads.log", false},                                      // not a client's folder
    };
    for (const Log& log : logs) {
        const std::filesystem::path file = home.path() / log.path;
        std::filesystem::create_directories(file.parent_path());
        home.write(log.path, "x");
    }
    UserPlaces places;
    places.home = home.path();
    const std::vector<std::filesystem::path> found = folders_with_logs(default_log_folders(places));
    std::vector<std::filesystem::path> expected;
    for (const Log& log : logs) {
        // The result names folders, not files: ".dc++/Logs/Uploads.log" is expected as
        // ".dc++/Logs" under the home folder.
        if (log.listed) expected.push_back((home.path() / log.path).parent_path().make_preferred());
    }
    // Sorting both sides leaves the search order out of the comparison, but a missing, extra or
    // repeated folder still fails it.
    std::sort(expected.begin(), expected.end());
    std::vector<std::filesystem::path> sorted = found;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, expected);
}

// The Windows places: AppData, Documents and the program folders.
TEST(folders_with_logs, FindsTheLogsOfWindowsClients)
{
    const TempFolder root;
    UserPlaces places;
    places.local_app_data = root.path() / "Local";
    places.app_data = root.path() / "Roaming";
    places.documents = root.path() / "Documents";
    places.program_files = {root.path() / "Program Files"};
    for (const char* log : {"Local/DC++/Logs/Uploads.log", "Documents/AirDC++/Logs/Downloads.log",
                            "Program Files/StrongDC++/Logs/Uploads.log"}) {
        std::filesystem::create_directories((root.path() / log).parent_path());
        root.write(log, "x");
    }
    std::filesystem::create_directories(root.path() / "Roaming" / "DC++" / "Logs"); // empty
    const std::vector<std::filesystem::path> found = folders_with_logs(default_log_folders(places));
    // Four Logs folders exist but one holds no file, so three remain. A wrong count ends the test
    // here, before the indexing below could run past the end.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], root.path() / "Local" / "DC++" / "Logs");
    EXPECT_EQ(found[1], root.path() / "Documents" / "AirDC++" / "Logs");
    EXPECT_EQ(found[2], root.path() / "Program Files" / "StrongDC++" / "Logs");
    // With no place set there is nothing to search, and the result is empty.
    EXPECT_TRUE(folders_with_logs(default_log_folders(UserPlaces{})).empty());
}

} // namespace
} // namespace brimwold
