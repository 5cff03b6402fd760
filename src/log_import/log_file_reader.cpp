#include "log_file_reader.h"

#include "text_decoding.h"
#include "byte_scans/byte_scans.h"
#include "speed/record_arena.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <cerrno>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace brimwold {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
constexpr std::size_t kBlockSize = std::size_t{1} << 20;
constexpr char16_t kReplacement = 0xFFFD;

// The end of the line from `from` on: its CR, LF or NUL, or the size.
std::size_t line_end(std::string_view bytes, std::size_t from, bool& ascii) noexcept
{
    return byte_scans::chosen_scans().line_end(bytes, from, ascii);
}

std::size_t skip_nuls(std::string_view bytes, std::size_t from) noexcept
{
    while (from < bytes.size() && bytes[from] == '\0') ++from;
    return from;
}

std::string system_reason(int error) { return std::error_code(error, std::generic_category()).message(); }

} // namespace

void LogLineSplitter::feed(std::string_view bytes)
{
    if (encoding_ == Encoding::unknown) {
        // The longest mark has three bytes, and it may come over several calls.
        const std::size_t take = std::min(kUtf8Bom.size() - head_.size(), bytes.size());
        head_.append(bytes.substr(0, take));
        bytes.remove_prefix(take);
        if (head_.size() < kUtf8Bom.size()) return;
        choose_encoding();
    }
    feed_known(bytes);
}

void LogLineSplitter::choose_encoding()
{
    std::string head;
    head.swap(head_);
    std::string_view rest = head;
    if (rest.starts_with(kUtf8Bom)) {
        encoding_ = Encoding::eight_bit;
        rest.remove_prefix(kUtf8Bom.size());
    } else if (rest.starts_with(kUtf16LeBom)) {
        encoding_ = Encoding::utf16le;
        rest.remove_prefix(kUtf16LeBom.size());
    } else if (rest.starts_with(kUtf16BeBom)) {
        encoding_ = Encoding::utf16be;
        rest.remove_prefix(kUtf16BeBom.size());
    } else {
        encoding_ = Encoding::eight_bit;
    }
    feed_known(rest);
}

void LogLineSplitter::feed_known(std::string_view bytes)
{
    if (encoding_ == Encoding::eight_bit) {
        split(bytes);
    } else {
        transcode_utf16(bytes);
    }
}

void LogLineSplitter::put_utf16_unit(char16_t unit)
{
    if (high_surrogate_ != 0) {
        const char16_t high = std::exchange(high_surrogate_, char16_t{0});
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            append_utf8(utf8_, 0x10000 + ((char32_t{high} - 0xD800) << 10) + (char32_t{unit} - 0xDC00));
            return;
        }
        append_utf8(utf8_, kReplacement);
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        high_surrogate_ = unit;
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
        append_utf8(utf8_, kReplacement); // a low half with no high half before it
    } else {
        append_utf8(utf8_, unit);
    }
}

void LogLineSplitter::transcode_utf16(std::string_view bytes)
{
    const bool little_endian = encoding_ == Encoding::utf16le;
    const auto unit_of = [little_endian](unsigned char first, unsigned char second) {
        return static_cast<char16_t>(little_endian ? (second << 8) | first : (first << 8) | second);
    };
    utf8_.clear();
    std::size_t i = 0;
    if (odd_byte_ >= 0 && !bytes.empty()) {
        put_utf16_unit(unit_of(static_cast<unsigned char>(odd_byte_), static_cast<unsigned char>(bytes[0])));
        odd_byte_ = -1;
        i = 1;
    }
    for (; i + 1 < bytes.size(); i += 2) {
        put_utf16_unit(unit_of(static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(bytes[i + 1])));
    }
    if (i < bytes.size()) odd_byte_ = static_cast<unsigned char>(bytes[i]);
    split(utf8_);
}

void LogLineSplitter::split(std::string_view bytes)
{
    std::size_t start = 0;
    if (skip_lf_ && !bytes.empty()) {
        if (bytes.front() == '\n') start = 1;
        skip_lf_ = false;
    }
    if (in_nul_run_) {
        start = skip_nuls(bytes, start);
        if (start < bytes.size()) in_nul_run_ = false;
    }
    while (true) {
        bool ascii = true;
        const std::size_t end = line_end(bytes, start, ascii);
        if (end == bytes.size()) {
            hold(bytes.substr(start), ascii);
            return;
        }
        const std::string_view piece = bytes.substr(start, end - start);
        const char terminator = bytes[end];
        start = end + 1;
        if (terminator == '\0') {
            // Only a line with something in it ends here: the run itself is no line.
            if (!piece.empty() || !pending_.empty() || discarding_) end_line(piece, ascii);
            start = skip_nuls(bytes, start);
            in_nul_run_ = start == bytes.size();
            continue;
        }
        end_line(piece, ascii);
        if (terminator == '\r') {
            if (start < bytes.size()) {
                if (bytes[start] == '\n') ++start;
            } else {
                skip_lf_ = true;
            }
        }
    }
}

void LogLineSplitter::end_line(std::string_view tail, bool tail_ascii)
{
    if (discarding_) {
        discarding_ = false;
        count_overlong();
        return;
    }
    if (pending_.empty()) {
        if (tail.size() > kMaxLineBytes) {
            count_overlong();
        } else {
            on_line_(tail, tail_ascii);
        }
        return;
    }
    if (pending_.size() + tail.size() > kMaxLineBytes) {
        count_overlong();
    } else {
        pending_.append(tail);
        on_line_(pending_, pending_ascii_ && tail_ascii);
    }
    pending_.clear();
    pending_ascii_ = true;
}

void LogLineSplitter::count_overlong()
{
    ++overlong_lines_;
    if (on_overlong_) on_overlong_();
}

void LogLineSplitter::hold(std::string_view part, bool part_ascii)
{
    if (discarding_ || part.empty()) return;
    if (pending_.size() + part.size() > kMaxLineBytes) {
        // Too long to be a transfer: forget it and skip to its end.
        discarding_ = true;
        pending_.clear();
        pending_ascii_ = true;
        return;
    }
    pending_.append(part);
    pending_ascii_ = pending_ascii_ && part_ascii;
    peak_pending_bytes_ = std::max(peak_pending_bytes_, pending_.capacity());
}

void LogLineSplitter::finish()
{
    if (encoding_ == Encoding::unknown) choose_encoding();
    if (encoding_ != Encoding::eight_bit && (odd_byte_ >= 0 || high_surrogate_ != 0)) {
        // Half a character at the very end.
        utf8_.clear();
        odd_byte_ = -1;
        high_surrogate_ = 0;
        append_utf8(utf8_, kReplacement);
        split(utf8_);
    }
    if (discarding_) {
        discarding_ = false;
        count_overlong();
    } else if (!pending_.empty()) {
        on_line_(pending_, pending_ascii_);
        pending_.clear();
        pending_ascii_ = true;
    }
}

namespace {

// An open log: its descriptor and what it was when opened.
class OpenLog {
public:
    OpenLog() = default;
    OpenLog(const OpenLog&) = delete;
    OpenLog& operator=(const OpenLog&) = delete;
    ~OpenLog()
    {
        if (fd_ >= 0) close_fd();
    }

    // The system's reason when it cannot be opened as a regular file.
    std::optional<std::string> open(const std::filesystem::path& path)
    {
#ifdef _WIN32
        fd_ = _wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
        // Without blocking: a FIFO put in the log's place must not hang the run.
        fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
#endif
        if (fd_ < 0) return system_reason(errno != 0 ? errno : EIO);
        if (!stat_fd(opened_)) return system_reason(errno != 0 ? errno : EIO);
        if (!is_regular(opened_)) return std::string("not a regular file");
        return std::nullopt;
    }

    // Bytes read into `buffer`, 0 at the end, -1 on failure (errno set).
    long long read(char* buffer, std::size_t size)
    {
        while (true) {
#ifdef _WIN32
            const int n = _read(fd_, buffer, static_cast<unsigned>(size));
#else
            const ssize_t n = ::read(fd_, buffer, size);
#endif
            if (n < 0 && errno == EINTR) continue;
            return n;
        }
    }

    // Moves to `offset` from the start; false on failure (errno set).
    bool seek(std::uint64_t offset)
    {
#ifdef _WIN32
        return _lseeki64(fd_, static_cast<__int64>(offset), SEEK_SET) >= 0;
#else
        return ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) >= 0;
#endif
    }

    // The size when opened; 0 also for pseudo-files, which report no size.
    std::uint64_t size_when_opened() const { return static_cast<std::uint64_t>(opened_.st_size); }

    // Whether the file on disk is still the one opened, at least as long as
    // it was then.
    bool unchanged(const std::filesystem::path& path) const
    {
        Stat now{};
        if (!stat_fd(now) || now.st_size < opened_.st_size) return false;
#ifdef _WIN32
        (void)path;
        return true;
#else
        struct stat at_path {};
        return ::stat(path.c_str(), &at_path) == 0 && at_path.st_dev == opened_.st_dev
            && at_path.st_ino == opened_.st_ino;
#endif
    }

private:
#ifdef _WIN32
    using Stat = struct _stat64;
    bool stat_fd(Stat& s) const { return _fstat64(fd_, &s) == 0; }
    static bool is_regular(const Stat& s) { return (s.st_mode & _S_IFMT) == _S_IFREG; }
    void close_fd() { _close(fd_); }
#else
    using Stat = struct stat;
    bool stat_fd(Stat& s) const { return ::fstat(fd_, &s) == 0; }
    static bool is_regular(const Stat& s) { return S_ISREG(s.st_mode); }
    void close_fd() { ::close(fd_); }
#endif

    int fd_ = -1;
    Stat opened_{};
};

} // namespace

LogReadResult read_log_lines(const std::filesystem::path& path, LineHandler on_line, std::function<void()> on_overlong)
{
    return read_log_lines(
        path, MarkedLineHandler([&on_line](std::string_view line, bool) { on_line(line); }), std::move(on_overlong));
}

namespace {

// Calls reader_done however the read ends.
struct HandoverDone {
    ReadHandover* handover;
    ~HandoverDone()
    {
        if (handover) handover->reader_done();
    }
};

// A block of memory to read a log of `size` bytes into (0: unknown).
// Left uninitialised and no larger than the log: a small log costs no
// megabyte of fresh pages. A larger one is read into a huge page where the
// system allows, one page fault instead of 256 (each can take tens of
// microseconds on a virtual machine).
struct ReadBlock {
    explicit ReadBlock(std::uint64_t log_size)
        : size(log_size == 0 ? kBlockSize : static_cast<std::size_t>(std::min<std::uint64_t>(kBlockSize, log_size))),
          memory(RecordArena::new_block(this->size < kBlockSize ? this->size : RecordArena::kHugePage))
    {
    }
    char* data() const noexcept { return reinterpret_cast<char*>(memory.get()); }
    std::size_t size;
    RecordArena::Block memory;
};

const char* find_line_feed(const char* from, std::size_t bytes) noexcept
{
    return static_cast<const char*>(std::memchr(from, '\n', bytes));
}

} // namespace

LogReadResult read_log_lines(const std::filesystem::path& path, MarkedLineHandler on_line,
                             std::function<void()> on_overlong, ReadHandover* handover)
{
    const HandoverDone done{handover};
    LogReadResult result;
    OpenLog log;
    errno = 0;
    if ((result.failure = log.open(path))) return result;

    const std::uint64_t size = log.size_when_opened();
    const ReadBlock block(size);
    LogLineSplitter splitter(std::move(on_line), std::move(on_overlong));
    const auto fail = [&result] { result.failure = system_reason(errno != 0 ? errno : EIO); };
    std::uint64_t total = 0;
    while (size == 0 || total < size) {
        std::size_t want = size == 0 ? block.size : static_cast<std::size_t>(std::min<std::uint64_t>(block.size, size - total));
        if (handover && size != 0) {
            want = static_cast<std::size_t>(handover->may_read(total, want, size, splitter.reads_bytes()));
            if (want == 0) {
                // The other part begins here: on to the end of this line.
                bool line_ended = false;
                while (!line_ended && total < size) {
                    errno = 0;
                    const long long n = log.read(block.data(), static_cast<std::size_t>(std::min<std::uint64_t>(block.size, size - total)));
                    if (n < 0) return fail(), result;
                    if (n == 0) break;
                    const char* const feed = find_line_feed(block.data(), static_cast<std::size_t>(n));
                    const std::size_t used = feed ? static_cast<std::size_t>(feed - block.data()) + 1 : static_cast<std::size_t>(n);
                    splitter.feed({block.data(), used});
                    total += used;
                    line_ended = feed != nullptr;
                }
                if (!line_ended) break;
                total = handover->handed_over(total);
                errno = 0;
                if (!log.seek(total)) return fail(), result;
                continue;
            }
        }
        errno = 0;
        const long long n = log.read(block.data(), want);
        if (n < 0) return fail(), result;
        if (n == 0) break;
        total += static_cast<std::uint64_t>(n);
        splitter.feed({block.data(), static_cast<std::size_t>(n)});
    }
    splitter.finish();
    result.changed_while_read = total < size || !log.unchanged(path);
    return result;
}

LogPartRead read_log_part(const std::filesystem::path& path, std::uint64_t from, std::uint64_t size,
                          MarkedLineHandler on_line, std::function<void()> on_overlong)
{
    LogPartRead part;
    part.begin = part.end = from;
    OpenLog log;
    errno = 0;
    if ((part.failure = log.open(path))) return part;
    if (log.size_when_opened() < size) {
        part.failure = std::string("the file changed while it was read");
        return part;
    }
    const ReadBlock block(size - std::min(from, size));
    const auto fail = [&part] {
        part.failure = system_reason(errno != 0 ? errno : EIO);
        part.begin = part.end;
        return part;
    };
    // Every byte asked for, or none.
    const auto read_at = [&](std::uint64_t at, std::size_t bytes) {
        errno = 0;
        return log.seek(at) && log.read(block.data(), bytes) == static_cast<long long>(bytes);
    };
    // Where the lines end: after the last line feed, looked for from the end.
    std::uint64_t end = 0;
    for (std::uint64_t upto = size; end == 0 && upto > from;) {
        const std::uint64_t at = upto - std::min<std::uint64_t>(block.size, upto - from);
        const auto bytes = static_cast<std::size_t>(upto - at);
        if (!read_at(at, bytes)) return fail();
        for (std::size_t i = bytes; i > 0 && end == 0; --i) {
            if (block.data()[i - 1] == '\n') end = at + i;
        }
        upto = at;
    }
    // Where they begin: after the first line feed, looked for from `from`.
    std::uint64_t begin = 0;
    for (std::uint64_t at = from; begin == 0 && at < end;) {
        const auto bytes = static_cast<std::size_t>(std::min<std::uint64_t>(block.size, end - at));
        if (!read_at(at, bytes)) return fail();
        if (const char* const feed = find_line_feed(block.data(), bytes)) begin = at + static_cast<std::uint64_t>(feed - block.data()) + 1;
        at += bytes;
    }
    if (begin == 0 || begin >= end) return part;
    LogLineSplitter splitter(std::move(on_line), std::move(on_overlong));
    splitter.start_inside_bytes();
    for (std::uint64_t at = begin; at < end;) {
        const auto bytes = static_cast<std::size_t>(std::min<std::uint64_t>(block.size, end - at));
        if (!read_at(at, bytes)) return fail();
        splitter.feed({block.data(), bytes});
        at += bytes;
    }
    splitter.finish();
    part.begin = begin;
    part.end = end;
    return part;
}

} // namespace brimwold
