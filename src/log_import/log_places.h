#pragma once

#include <filesystem>
#include <vector>

namespace brimwold {

// Where a user's folders are, as far as the clients' default log folders go.
// An empty path is a place this system does not have.
struct UserPlaces {
    std::filesystem::path home;             // every system
    std::filesystem::path local_app_data;   // Windows: %LOCALAPPDATA%
    std::filesystem::path app_data;         // Windows: %APPDATA%
    std::filesystem::path documents;        // Windows: the Documents folder
    std::vector<std::filesystem::path> program_files; // Windows: %ProgramFiles% and %ProgramFiles(x86)%
};

// The folders the DC++-family clients write their logs to by default, for
// the user of `places`: LinuxDC++, EiskaltDC++ and AirDC++ in the home
// folder's hidden folders, DC++ and its Windows relatives under the Wine
// prefix's users, and on Windows under AppData, Documents and the program
// folders. Whether they exist is not looked at.
std::vector<std::filesystem::path> default_log_folders(const UserPlaces& places);

// Those of `folders` that hold an upload or a download log.
std::vector<std::filesystem::path> folders_with_logs(const std::vector<std::filesystem::path>& folders);

} // namespace brimwold
