/*
 * Looks through a folder's listing for logs by file name, without regard to ASCII case, and says
 * which were found or why one could not be reached. The search for one named log ranks the
 * possible spellings, asks kind_of about each in turn and takes the first that is a log. The
 * search by word filters and sorts the names first, then puts them through the same check, while
 * the finished-downloads search goes by name alone. Nothing is kept between calls, and file system
 * errors are collected in error codes.
 */
#include "log_files.h"

#include <algorithm>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace brimwold {

namespace {

using NativeString = std::filesystem::path::string_type;

// The two sides may have different character types, since a native path name is wide on Windows
// while the asked name is bytes. Sizes are compared first because std::equal is given no end for
// `b`.
template <typename CharA, typename CharB>
bool same_ignoring_case(std::basic_string_view<CharA> a, std::basic_string_view<CharB> b) noexcept
{
    const auto lower = [](auto c) -> char32_t {
        const auto u = static_cast<char32_t>(c);
        return u >= U'A' && u <= U'Z' ? u - U'A' + U'a' : u;
    };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](auto x, auto y) { return lower(x) == lower(y); });
}

// When the attributes cannot be read on Windows, the file counts as not hidden.
bool is_hidden(const std::filesystem::path& path)
{
#ifdef _WIN32
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
#else
    const NativeString name = path.filename().native();
    return !name.empty() && name.front() == '.';
#endif
}

enum class Kind { absent, not_a_log, log, failure };

// What stands at `path`; `reason` says why it cannot be reached.
Kind kind_of(const std::filesystem::path& path, std::string& reason)
{
    std::error_code ec;
    const std::filesystem::file_status link = std::filesystem::symlink_status(path, ec);
    // Tested before `ec`, which may be set for a missing file too; the other way round, an absent
    // log would be a failure.
    if (link.type() == std::filesystem::file_type::not_found) return Kind::absent;
    if (ec) {
        reason = ec.message();
        return Kind::failure;
    }
    // Follows links: a dangling or looping one is a failure, not an absence.
    const std::filesystem::file_status target = std::filesystem::status(path, ec);
    if (ec) {
        reason = ec.message();
        return Kind::failure;
    }
    if (target.type() != std::filesystem::file_type::regular || is_hidden(path)) return Kind::not_a_log;
    return Kind::log;
}

// ASCII letters in lower case; other bytes (or code units) as they are.
template <typename Char>
std::string lower_ascii(std::basic_string_view<Char> text)
{
    std::string lowered;
    lowered.reserve(text.size());
    for (Char c : text) {
        const auto u = static_cast<char32_t>(c);
        // A unit outside ASCII becomes one '\x80', so the length is kept but the result serves
        // only for matching ASCII patterns, not for opening a file.
        lowered.push_back(u >= U'A' && u <= U'Z' ? static_cast<char>(u - U'A' + U'a') : u < 0x80 ? static_cast<char>(u) : '\x80');
    }
    return lowered;
}

// The path with its file name as the folder stores it: a file system that
// ignores case finds "uploads.log" for the asked "Uploads.log", and the
// messages must name the file as it is.
std::filesystem::path as_stored(const std::filesystem::path& path)
{
#ifdef _WIN32
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return path;
    FindClose(search);
    return path.parent_path() / std::filesystem::path(found.cFileName);
#else
    return path;
#endif
}

// Whether two candidates are one file (one name in two spellings where case is ignored).
bool same_file(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code ec;
    // A pair that cannot be compared counts as two files.
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

// "uploads.log" as the clients write it: "Uploads.log".
std::string clients_spelling(std::string_view name)
{
    std::string spelled(name);
    if (!spelled.empty() && spelled.front() >= 'a' && spelled.front() <= 'z') spelled.front() = static_cast<char>(spelled.front() - 'a' + 'A');
    return spelled;
}

} // namespace

// The order of the candidates decides: asked for "uploads.log" where that, "Uploads.log" and
// "UPLOADS.LOG" are three separate logs, it finds the first and passes over the other two, in that
// order.
LogFileSearch find_log_file(const std::filesystem::path& folder, std::string_view name)
{
    const std::filesystem::path exact = folder / std::filesystem::path(name);
    const std::filesystem::path clients = folder / std::filesystem::path(clients_spelling(name));
    std::vector<std::filesystem::path> candidates{exact};
    if (clients != exact) candidates.push_back(clients);

    // Other spellings need the folder's listing.
    std::vector<std::filesystem::path> others;
    std::error_code list_error;
    for (std::filesystem::directory_iterator it(folder, list_error), end; !list_error && it != end;
         it.increment(list_error)) {
        const std::filesystem::path& entry = it->path();
        const NativeString entry_name = entry.filename().native();
        if (!same_ignoring_case(std::basic_string_view<NativeString::value_type>(entry_name), name)) continue;
        // These two are candidates already.
        if (entry_name == exact.filename().native() || entry_name == clients.filename().native()) continue;
        others.push_back(entry);
    }
    // A directory is listed in no set order; sorting makes the choice repeatable.
    std::sort(others.begin(), others.end(),
              [](const auto& a, const auto& b) { return a.filename().native() < b.filename().native(); });
    candidates.insert(candidates.end(), others.begin(), others.end());

    LogFileSearch search;
    std::string reason;
    for (const std::filesystem::path& candidate : candidates) {
        switch (kind_of(candidate, reason)) {
        case Kind::absent:
        case Kind::not_a_log:
            break;
        case Kind::log:
            if (!search.found) {
                search.found = as_stored(candidate);
            } else if (!same_file(candidate, *search.found)) {
                search.passed_over.push_back(candidate);
            }
            break;
        case Kind::failure:
            // A better-ranked spelling that cannot be reached ends the search, so that a lesser
            // one is not taken in its place unnoticed. Once a log is found, later failures no
            // longer matter.
            if (!search.found) {
                search.failure = reason;
                search.failure_path = candidate;
                return search;
            }
            break;
        }
    }
    // A missing folder is no failure: the result then has neither a found log nor a reason.
    // Another listing error counts only when no candidate was a log.
    const bool folder_missing = list_error == std::errc::no_such_file_or_directory || list_error == std::errc::not_a_directory;
    if (!search.found && list_error && !folder_missing) {
        search.failure = list_error.message();
        search.failure_path = folder;
    }
    return search;
}

// "Finished_Downloads_2.LOG" passes; "finished_downloads.log.bak" does not, for its ending.
bool is_finished_downloads_log(const std::filesystem::path& file)
{
    const NativeString name = file.filename().native();
    const std::string lowered = lower_ascii(std::basic_string_view<NativeString::value_type>(name));
    return lowered.starts_with("finished_downloads") && lowered.ends_with(".log");
}

// A listing error ends the search with what was gathered so far, so a missing folder gives an
// empty list.
std::vector<std::filesystem::path> find_finished_downloads_logs(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (is_finished_downloads_log(it->path())) found.push_back(it->path());
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.filename().native() < b.filename().native(); });
    return found;
}

// `word` is looked for in lowered names, so it must itself be in lower case: "Upload" would match
// nothing.
DatedLogs find_dated_logs(const std::filesystem::path& folder, std::string_view word)
{
    DatedLogs dated;
    std::error_code list_error;
    std::vector<std::filesystem::path> named;
    for (std::filesystem::directory_iterator it(folder, list_error), end; !list_error && it != end;
         it.increment(list_error)) {
        const NativeString name = it->path().filename().native();
        const std::string lowered = lower_ascii(std::basic_string_view<NativeString::value_type>(name));
        if (lowered.find(word) == std::string::npos || !lowered.ends_with(".log")) continue;
        // A word such as "downloads" also occurs in these names, which have their own search.
        if (is_finished_downloads_log(it->path())) continue;
        named.push_back(it->path());
    }
    std::sort(named.begin(), named.end(),
              [](const auto& a, const auto& b) { return a.filename().native() < b.filename().native(); });
    std::string reason;
    for (const std::filesystem::path& candidate : named) {
        switch (kind_of(candidate, reason)) {
        case Kind::absent:
        case Kind::not_a_log: break;
        case Kind::log: dated.files.push_back(candidate); break;
        // The first failure stops the search even after logs were found; those before it in name
        // order stay in `files`.
        case Kind::failure:
            dated.failure = reason;
            dated.failure_path = candidate;
            return dated;
        }
    }
    return dated;
}

} // namespace brimwold
