#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace brimwold::testing {

// A fresh folder under the system's temp folder, removed with the object.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("brimwold-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

    // Writes `bytes` exactly as given to a file of the folder.
    std::filesystem::path write(const std::string& name, std::string_view bytes) const
    {
        const std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    std::filesystem::path path_;
};

// Log lines joined with CR LF, as the clients end every line.
inline std::string crlf_lines(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (std::string_view line : lines) text.append(line).append("\r\n");
    return text;
}

// A regular file at a path that a log reader cannot read, while the object
// lives: on Linux a link to /proc/self/mem (it opens, but its first page is
// never mapped), on Windows a file another handle holds open with no sharing.
class UnreadableFile {
public:
    explicit UnreadableFile(const std::filesystem::path& at)
    {
#ifdef _WIN32
        std::ofstream(at, std::ios::binary) << "x";
        handle_ = CreateFileW(at.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        made_ = handle_ != INVALID_HANDLE_VALUE;
#else
        if (!std::filesystem::exists("/proc/self/mem")) return;
        std::filesystem::create_symlink("/proc/self/mem", at);
        made_ = true;
#endif
    }
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;
    ~UnreadableFile()
    {
#ifdef _WIN32
        if (made_) CloseHandle(handle_);
#endif
    }

    // False where the system has no such file.
    bool made() const { return made_; }
    // What reading it reports.
    static std::string reason()
    {
#ifdef _WIN32
        return std::make_error_code(std::errc::permission_denied).message(); // a sharing violation
#else
        return std::make_error_code(std::errc::io_error).message();
#endif
    }

private:
    bool made_ = false;
#ifdef _WIN32
    HANDLE handle_ = INVALID_HANDLE_VALUE;
#endif
};

// Whether the file system of `folder` takes two spellings of a name for one
// file (as Windows does): tests of names side by side cannot run there.
inline bool names_ignore_case(const std::filesystem::path& folder)
{
    const std::filesystem::path probe = folder / "case-probe.tmp";
    std::ofstream(probe) << "x";
    std::error_code ec;
    const bool ignored = std::filesystem::exists(folder / "CASE-PROBE.TMP", ec);
    std::filesystem::remove(probe, ec);
    return ignored;
}

} // namespace brimwold::testing
