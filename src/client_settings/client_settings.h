#pragma once

#include "log_import/import_run.h"
#include "log_import/log_places.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brimwold {

// The running user's home, AppData, Documents and program folders.
UserPlaces this_users_places();

// What the client's settings file says of the logs of one folder.
struct ClientLogSettings {
    std::filesystem::path file;                 // the settings file used; empty when none
    std::optional<std::string> upload_format;   // LogFormatPostUpload, when set
    std::optional<std::string> download_format; // LogFormatPostDownload, when set
    std::vector<SettingsFilePassedOver> passed_over; // files not read, as another user may have written them
};

// The settings file ("DCPlusPlus.xml") of the client that wrote the logs of
// `log_folder`: looked for in that folder, the folder above it and the
// clients' settings folders of `places`; the first whose LogDirectory is
// that folder counts, or, when it sets none, whose client writes its logs
// there by default. Only files no other user can have written are read
// (see read_trusted_file), of up to 16 MiB.
ClientLogSettings find_client_log_settings(const std::filesystem::path& log_folder, const UserPlaces& places);

// `options` with the line formats of the running user's client settings for
// the logs of `log_folder`, so lines in a format the user set are read by it.
ImportOptions with_client_log_formats(ImportOptions options, const std::filesystem::path& log_folder);

// The settings of one settings file: the log formats and LogDirectory.
struct ClientSettingsFile {
    std::optional<std::string> log_directory;
    std::optional<std::string> upload_format;
    std::optional<std::string> download_format;
};
// Nothing when the file cannot be read, may have been written by another
// user, or is not a settings file.
std::optional<ClientSettingsFile> read_client_settings(const std::filesystem::path& file);
// The same from a settings file's bytes.
std::optional<ClientSettingsFile> client_settings_of(const std::string& bytes);

} // namespace brimwold
