#include "log_files.h"

#include <algorithm>
#include <system_error>

#ifdef _WIN32
#define NOMINMAX
#include <windows.h>
#endif

namespace brimwold {

namespace {

bool same_ignoring_case(std::string_view a, std::string_view b) noexcept
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool is_hidden(const std::filesystem::path& path)
{
#ifdef _WIN32
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
#else
    const std::string name = path.filename().string();
    return !name.empty() && name.front() == '.';
#endif
}

bool is_usable_log(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && !is_hidden(path);
}

} // namespace

std::optional<std::filesystem::path> find_log_file(const std::filesystem::path& folder, std::string_view name)
{
    const std::filesystem::path exact = folder / std::filesystem::path(name);
    if (is_usable_log(exact)) return exact;

    std::optional<std::filesystem::path> found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& candidate = it->path();
        // As UTF-8: a name the system's code page cannot spell must not stop the search.
        const std::u8string candidate_name = candidate.filename().u8string();
        const std::string_view candidate_bytes(reinterpret_cast<const char*>(candidate_name.data()), candidate_name.size());
        if (!same_ignoring_case(candidate_bytes, name) || !is_usable_log(candidate)) continue;
        // Several spellings side by side: take the same one every time.
        if (!found || candidate < *found) found = candidate;
    }
    return found;
}

} // namespace brimwold
