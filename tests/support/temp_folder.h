#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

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

// Makes `at` a regular file that opens but never reads (a link to
// /proc/self/mem, whose first page is never mapped). False where the system
// has no such file.
inline bool make_unreadable_file(const std::filesystem::path& at)
{
#ifdef _WIN32
    (void)at;
    return false;
#else
    if (!std::filesystem::exists("/proc/self/mem")) return false;
    std::filesystem::create_symlink("/proc/self/mem", at);
    return true;
#endif
}

} // namespace brimwold::testing
