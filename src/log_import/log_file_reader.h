#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brimwold {

// A longer line is no transfer: it is counted and skipped without being held.
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

// What reading one log gave besides its lines.
struct LogReadResult {
    std::optional<std::string> failure; // the system's reason when the log could not be read
    bool changed_while_read = false;    // the file shrank or was replaced during the read
};

// Reads a log from start to end in large blocks and hands every line to
// `on_line` as the file's bytes without the line end (see LogLineSplitter).
// Reads no further than the size the file had when opened, so a log the
// client is still writing gives a fixed picture. Only a regular file is read;
// anything else is a failure.
// `on_overlong`, when given, is called where a line too long to be read ends,
// so lines can be counted in order.
// A line's bytes, and whether all of them are ASCII (so the line is UTF-8
// without another look), which the splitter sees on its way to the end.
using MarkedLineHandler = std::function<void(std::string_view line, bool ascii)>;
using LineHandler = std::function<void(std::string_view line)>;

// How a log's reader hands the lines after a point to another thread: the
// reader asks before each read how much it may read, stops where the other
// thread's part begins, reads on to the end of the line it is in (the first
// line feed at or after that point), and goes on from where the other
// thread's lines end. What became of those lines is the handover's to give
// to whoever files the reader's.
class ReadHandover {
public:
    virtual ~ReadHandover() = default;
    // At `offset` of a file of `size` bytes, the reader wants `want` bytes:
    // how many it may read, 0 when it is where the other part begins.
    // `shareable`: the file is read as bytes (not UTF-16), so its lines can
    // be split at any line feed.
    virtual std::uint64_t may_read(std::uint64_t offset, std::uint64_t want, std::uint64_t size, bool shareable) = 0;
    // Every line up to `offset`, just after a line feed, has been handed to
    // the reader's callback: where to go on reading.
    virtual std::uint64_t handed_over(std::uint64_t offset) = 0;
    // The reader is done with the file, however it ended.
    virtual void reader_done() noexcept = 0;
};

LogReadResult read_log_lines(const std::filesystem::path& path, MarkedLineHandler on_line,
                             std::function<void()> on_overlong = {}, ReadHandover* handover = nullptr);

// What reading the later part of a log gave.
struct LogPartRead {
    std::optional<std::string> failure; // the file could not be read, or is no longer what it was
    // The lines read: those starting after the first line feed at or after
    // `from` and ending with the last line feed before `size`, which are
    // [begin, end); begin == end when there are none.
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
};
// Reads the lines of a log's later part, as read_log_lines would hand them
// over, for a file of at least `size` bytes read as bytes.
LogPartRead read_log_part(const std::filesystem::path& path, std::uint64_t from, std::uint64_t size,
                          MarkedLineHandler on_line, std::function<void()> on_overlong = {});
LogReadResult read_log_lines(const std::filesystem::path& path, LineHandler on_line,
                             std::function<void()> on_overlong = {});

// Splits a log's bytes into lines. CR LF, a lone CR and a lone LF each end a
// line; a last line without an end is read too. A UTF-8 byte-order mark at
// the start is dropped; a UTF-16 byte-order mark (either byte order) makes
// the rest UTF-16, handed on as UTF-8. A run of NUL bytes (what a crash or a
// pre-allocated file leaves) ends a line and is no line itself. Lines are
// handed over as bytes: each field is decoded on its own.
class LogLineSplitter {
public:
    // Keeps its own copy of the callback, so a temporary lambda is fine.
    explicit LogLineSplitter(MarkedLineHandler on_line, std::function<void()> on_overlong = {})
        : on_line_(std::move(on_line)), on_overlong_(std::move(on_overlong))
    {
    }
    explicit LogLineSplitter(LineHandler on_line, std::function<void()> on_overlong = {})
        : LogLineSplitter(MarkedLineHandler([on_line = std::move(on_line)](std::string_view line, bool) { on_line(line); }),
                          std::move(on_overlong))
    {
    }
    // Feeds the next bytes of the file; lines may span calls.
    void feed(std::string_view bytes);
    // Ends the file: hands over a last line that has no line end.
    void finish();
    // Whether the file is read as bytes (known after its first three).
    bool reads_bytes() const noexcept { return encoding_ == Encoding::eight_bit; }
    // For a part of a file read as bytes that starts a line: no byte-order
    // mark is looked for.
    void start_inside_bytes() noexcept { encoding_ = Encoding::eight_bit; }

    std::int64_t overlong_lines() const noexcept { return overlong_lines_; }
    // The most memory an unfinished line has held at any time.
    std::size_t peak_pending_bytes() const noexcept { return peak_pending_bytes_; }

private:
    enum class Encoding { unknown, eight_bit, utf16le, utf16be };

    void choose_encoding();
    void feed_known(std::string_view bytes);
    void transcode_utf16(std::string_view bytes);
    void put_utf16_unit(char16_t unit);
    void split(std::string_view bytes);
    void end_line(std::string_view tail, bool tail_ascii);
    void hold(std::string_view part, bool part_ascii);
    void count_overlong();

    MarkedLineHandler on_line_;
    std::function<void()> on_overlong_;
    Encoding encoding_ = Encoding::unknown;
    std::string head_;       // the first bytes, until the encoding is known
    std::string pending_;    // the unfinished line carried between calls
    bool pending_ascii_ = true;
    std::string utf8_;       // UTF-16 text as UTF-8, reused
    bool discarding_ = false; // inside a line that is too long
    bool skip_lf_ = false;    // the last call ended on a CR
    bool in_nul_run_ = false; // the last call ended inside a run of NULs
    int odd_byte_ = -1;       // UTF-16: the first byte of a unit split over calls
    char16_t high_surrogate_ = 0;
    std::int64_t overlong_lines_ = 0;
    std::size_t peak_pending_bytes_ = 0;
};

} // namespace brimwold
