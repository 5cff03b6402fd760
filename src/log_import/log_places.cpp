/*
 * Builds a list of folders where logs may lie, then narrows such a list to the folders that hold
 * one. default_log_folders joins fixed relative paths to the bases in the caller's UserPlaces and
 * reads the disk only to list the Wine users. folders_with_logs does the looking, folder by
 * folder, and keeps the order it was given. The two share no state, so the caller passes the list
 * from one to the other.
 */
#include "log_places.h"

#include "log_files.h"

#include <algorithm>
#include <span>
#include <system_error>

namespace brimwold {

namespace {

// The clients' own folders under a Windows user's profile (or a Wine
// prefix's copy of one), relative to it.
constexpr const char* kProfileLogFolders[] = {
    "AppData/Local/DC++/Logs",
    "AppData/Roaming/DC++/Logs",
    "AppData/Roaming/AirDC++/Logs",
    "AppData/Local/AirDC++/Logs",
    "AppData/Roaming/StrongDC++/Logs",
    "AppData/Roaming/ApexDC++/Logs",
    "Documents/AirDC++/Logs",
    "Local Settings/Application Data/DC++/Logs", // Windows XP
    "Application Data/DC++/Logs",
    "My Documents/AirDC++/Logs",
};

// Old clients kept their logs beside the program.
constexpr const char* kProgramLogFolders[] = {"DC++/Logs", "StrongDC++/Logs", "ApexDC++/Logs"};

constexpr const char* kHomeLogFolders[] = {
    ".dc++/Logs",                     // LinuxDC++
    ".local/share/eiskaltdc++/Logs",  // EiskaltDC++
    ".config/eiskaltdc++/Logs",
    ".airdcpp/Logs",                  // AirDC++ (web client)
    ".local/share/airdcpp/Logs",
    ".config/airdcpp/Logs",
    ".local/share/airdc++/Logs",
    ".config/airdc++/Logs",
};

constexpr const char* kLocalAppDataLogFolders[] = {"DC++/Logs", "AirDC++/Logs"};
constexpr const char* kAppDataLogFolders[] = {"DC++/Logs", "AirDC++/Logs", "StrongDC++/Logs", "ApexDC++/Logs"};
constexpr const char* kDocumentsLogFolders[] = {"AirDC++/Logs"};

// Appends one candidate per entry of `relative`, in table order, without checking that it exists.
void add_under(std::vector<std::filesystem::path>& folders, const std::filesystem::path& base,
               std::span<const char* const> relative)
{
    // Joined to an empty base, "DC++/Logs" would stay relative and be looked up in the working
    // directory.
    if (base.empty()) return;
    for (const char* r : relative) folders.push_back(base / std::filesystem::path(r).make_preferred());
}

// One hit is enough: the two fixed log names are tried first, dated logs only when neither is
// found.
bool holds_a_log(const std::filesystem::path& folder)
{
    for (std::string_view name : {kUploadLogName, kDownloadLogName}) {
        if (find_log_file(folder, name).found) return true;
    }
    for (std::string_view word : {"upload", "download"}) {
        if (!find_dated_logs(folder, word).files.empty()) return true;
    }
    return false;
}

} // namespace

std::vector<std::filesystem::path> default_log_folders(const UserPlaces& places)
{
    std::vector<std::filesystem::path> folders;
    add_under(folders, places.home, kHomeLogFolders);
    add_under(folders, places.local_app_data, kLocalAppDataLogFolders);
    add_under(folders, places.app_data, kAppDataLogFolders);
    add_under(folders, places.documents, kDocumentsLogFolders);
    for (const std::filesystem::path& programs : places.program_files) add_under(folders, programs, kProgramLogFolders);

    // Windows clients run under Wine: every user of the default prefix.
    if (!places.home.empty()) {
        const std::filesystem::path drive_c = places.home / ".wine" / "drive_c";
        std::error_code ec;
        // Without a Wine prefix the constructor sets `ec` and the loop body never runs; an error
        // while advancing ends the listing but keeps the folders already added. A home of /home/x
        // with a Wine user y gives /home/x/.wine/drive_c/users/y/AppData/Local/DC++/Logs first.
        for (std::filesystem::directory_iterator it(drive_c / "users", ec), end; !ec && it != end; it.increment(ec)) {
            add_under(folders, it->path(), kProfileLogFolders);
        }
        for (const char* programs : {"Program Files", "Program Files (x86)"}) {
            add_under(folders, drive_c / programs, kProgramLogFolders);
        }
    }
    return folders;
}

std::vector<std::filesystem::path> folders_with_logs(const std::vector<std::filesystem::path>& folders)
{
    std::vector<std::filesystem::path> found;
    for (const std::filesystem::path& folder : folders) {
        std::error_code ec;
        // `ec` keeps is_directory from throwing; on an error it returns false, so the folder is
        // skipped like a missing one.
        if (!std::filesystem::is_directory(folder, ec) || !holds_a_log(folder)) continue;
        // Paths are compared as written, so a repeated folder is kept once but two spellings of
        // the same folder both stay.
        if (std::find(found.begin(), found.end(), folder) == found.end()) found.push_back(folder);
    }
    return found;
}

} // namespace brimwold
