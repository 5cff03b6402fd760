#include "client_settings.h"

#include "trusted_file.h"

#include <QDir>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <system_error>

namespace brimwold {

namespace {

constexpr const char* kSettingsFileName = "DCPlusPlus.xml";
// A client's settings are a few kilobytes; far more is no settings file.
constexpr std::uint64_t kLargestSettingsFile = 16 * 1024 * 1024;

// Goes through UTF-16, so on Windows no character is lost to the narrow code page. Empty text
// gives an empty path, which settings_folders takes to mean that the place is unknown.
std::filesystem::path path_of(const QString& text)
{
    return text.isEmpty() ? std::filesystem::path() : std::filesystem::path(text.toStdU16String());
}

// A client's settings folder and the log folder it uses when LogDirectory
// is not set.
struct SettingsFolder {
    std::filesystem::path folder;
    std::filesystem::path default_logs;
};

// The order matters, as find_client_log_settings stops at the first match. An empty place adds no
// entry; joining onto it would give a relative path, looked up in whatever the current folder is.
std::vector<SettingsFolder> settings_folders(const UserPlaces& places)
{
    std::vector<SettingsFolder> folders;
    const auto under = [](const std::filesystem::path& base, const char* relative) {
        // The relative parts are written with "/", which make_preferred turns into the platform's
        // own separator.
        return base / std::filesystem::path(relative).make_preferred();
    };
    if (!places.home.empty()) {
        const std::filesystem::path& home = places.home;
        folders.push_back({under(home, ".dc++"), under(home, ".dc++/Logs")});
        folders.push_back({under(home, ".config/eiskaltdc++"), under(home, ".local/share/eiskaltdc++/Logs")});
        folders.push_back({under(home, ".local/share/eiskaltdc++"), under(home, ".local/share/eiskaltdc++/Logs")});
        folders.push_back({under(home, ".airdcpp"), under(home, ".airdcpp/Logs")});
        // With an error code, a missing Wine folder leaves nothing to loop over instead of
        // throwing, and an error halfway ends the loop but keeps the folders already added.
        std::error_code ec;
        const std::filesystem::path users = home / ".wine" / "drive_c" / "users";
        for (std::filesystem::directory_iterator it(users, ec), end; !ec && it != end; it.increment(ec)) {
            const std::filesystem::path logs = under(it->path(), "AppData/Local/DC++/Logs");
            folders.push_back({under(it->path(), "AppData/Roaming/DC++"), logs});
            folders.push_back({under(it->path(), "AppData/Local/DC++"), logs});
        }
    }
    // Both candidates here keep their logs under the local folder, so the roaming folder adds
    // nothing when the local one is unknown.
    if (!places.local_app_data.empty()) {
        const std::filesystem::path logs = places.local_app_data / "DC++" / "Logs";
        if (!places.app_data.empty()) folders.push_back({places.app_data / "DC++", logs});
        folders.push_back({places.local_app_data / "DC++", logs});
    }
    return folders;
}

// A folder named with a separator at its end (as the clients write LogDirectory:
// "C:\Users\me\AppData\Local\DC++\Logs\") as without it: Windows finds no such folder.
std::filesystem::path without_end_separator(const std::filesystem::path& folder)
{
    return folder.has_relative_path() && !folder.has_filename() ? folder.parent_path() : folder;
}

bool same_folder(const std::filesystem::path& a, const std::filesystem::path& b)
{
    const std::filesystem::path left = without_end_separator(a.lexically_normal());
    const std::filesystem::path right = without_end_separator(b.lexically_normal());
    std::error_code ec;
    if (std::filesystem::equivalent(left, right, ec)) return true;
    return left.native() == right.native();
}

} // namespace

UserPlaces this_users_places()
{
    UserPlaces places;
    places.home = path_of(QDir::homePath());
#ifdef _WIN32
    places.local_app_data = path_of(qEnvironmentVariable("LOCALAPPDATA"));
    places.app_data = path_of(qEnvironmentVariable("APPDATA"));
    places.documents = path_of(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    for (const char* variable : {"ProgramFiles", "ProgramFiles(x86)"}) {
        // Variables that are unset or empty are left out, so the list holds no empty path.
        if (const QString folder = qEnvironmentVariable(variable); !folder.isEmpty()) places.program_files.push_back(path_of(folder));
    }
#endif
    return places;
}

std::optional<ClientSettingsFile> client_settings_of(const std::string& bytes)
{
    // The byte array borrows the memory of `bytes` without copying it, so `bytes` must outlive the
    // reader.
    QXmlStreamReader xml(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    ClientSettingsFile settings;
    bool in_settings = false;
    bool is_settings_file = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("DCPlusPlus")) is_settings_file = true;
            if (xml.name() == QLatin1String("Settings")) {
                in_settings = true;
                // Goes on without reading the element's text, which would swallow all the settings
                // inside it.
                continue;
            }
            if (!in_settings) continue;
            const QString name = xml.name().toString();
            // Reads up to the child's own end tag, so the loop next sees its sibling. Text of
            // nested elements is included, where the default would raise an error. The result is
            // UTF-8.
            const std::string value = xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
            // An element that is present but empty gives an empty string, not an unset value. When
            // a name occurs twice, the later value replaces the earlier.
            if (name == QLatin1String("LogDirectory")) settings.log_directory = value;
            if (name == QLatin1String("LogFormatPostUpload")) settings.upload_format = value;
            if (name == QLatin1String("LogFormatPostDownload")) settings.download_format = value;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("Settings")) {
            in_settings = false;
        }
    }
    // An error anywhere discards what was gathered before it, so a file cut off halfway gives no
    // settings at all, not half of them.
    if (xml.hasError() || !is_settings_file) return std::nullopt;
    return settings;
}

// A missing, a refused and an unparsable file look alike to the caller. find_client_log_settings
// needs the refusal itself, so it calls read_trusted_file directly.
std::optional<ClientSettingsFile> read_client_settings(const std::filesystem::path& file)
{
    const TrustedFileRead read = read_trusted_file(file, kLargestSettingsFile);
    if (!read.found || !read.refusal.empty()) return std::nullopt;
    return client_settings_of(read.bytes);
}

ClientLogSettings find_client_log_settings(const std::filesystem::path& log_folder, const UserPlaces& places)
{
    // Beside the logs (a client run from its own folder), then the clients'
    // settings folders, each with the log folder it uses by default.
    std::vector<SettingsFolder> folders{{log_folder, log_folder}, {log_folder.parent_path(), log_folder}};
    const std::vector<SettingsFolder> clients = settings_folders(places);
    folders.insert(folders.end(), clients.begin(), clients.end());
    ClientLogSettings found;
    for (const SettingsFolder& candidate : folders) {
        const std::filesystem::path file = candidate.folder / kSettingsFileName;
        // Another user's file, in a shared folder above the logs, must not
        // change the figures.
        const TrustedFileRead read = read_trusted_file(file, kLargestSettingsFile);
        if (!read.found) continue;
        if (!read.refusal.empty()) {
            found.passed_over.push_back({file, read.refusal});
            continue;
        }
        const std::optional<ClientSettingsFile> settings = client_settings_of(read.bytes);
        if (!settings) continue;
        // An empty LogDirectory counts as not set, and the candidate's default folder is compared
        // instead.
        const bool set = settings->log_directory && !settings->log_directory->empty();
        // The value is UTF-8, and passing it as a u8string says so; from a plain string, Windows
        // would decode it with the narrow code page.
        const std::filesystem::path logs =
            set ? std::filesystem::path(std::u8string(settings->log_directory->begin(), settings->log_directory->end()))
                : candidate.default_logs;
        if (!same_folder(logs, log_folder)) continue; // another client's, or another log folder
        found.file = file;
        found.upload_format = settings->upload_format;
        found.download_format = settings->download_format;
        return found;
    }
    // No file matched: the path is empty and the formats are unset, but passed_over may still name
    // files that were refused.
    return found;
}

// Both formats are replaced even when no settings file is found, so formats already in `options`
// do not survive this call.
ImportOptions with_client_log_formats(ImportOptions options, const std::filesystem::path& log_folder)
{
    ClientLogSettings settings = find_client_log_settings(log_folder, this_users_places());
    options.upload_format = settings.upload_format;
    options.download_format = settings.download_format;
    options.formats_file = settings.file;
    options.settings_passed_over = std::move(settings.passed_over);
    return options;
}

} // namespace brimwold
