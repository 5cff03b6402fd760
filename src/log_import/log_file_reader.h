#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brimwold {

// Reads a log from start to end in large blocks and hands every line to
// `on_line` as UTF-8 without its line end. CR LF, a lone CR and a lone LF
// each end a line; a last line without an end is read too; a UTF-8
// byte-order mark at the start is dropped; a line that is not valid UTF-8
// is read as Windows-1252. Returns the system's reason when the file cannot
// be opened or read, nothing on success.
std::optional<std::string> read_log_lines(const std::filesystem::path& path,
                                          const std::function<void(std::string_view)>& on_line);

// The same splitting and decoding over bytes already in memory.
class LogLineSplitter {
public:
    // Keeps its own copy of the callback, so a temporary lambda is fine.
    explicit LogLineSplitter(std::function<void(std::string_view)> on_line) : on_line_(std::move(on_line)) {}
    // Feeds the next bytes of the file; lines may span calls.
    void feed(std::string_view bytes);
    // Ends the file: hands over a last line that has no line end.
    void finish();

private:
    void emit(std::string_view raw);

    std::function<void(std::string_view)> on_line_;
    std::string pending_;  // the unfinished line carried between calls
    std::string scratch_;  // Windows-1252 lines decoded here, reused
    bool at_start_ = true; // a byte-order mark is only looked for here
    bool skip_lf_ = false; // the last call ended on a CR
};

} // namespace brimwold
