#include "log_import/log_file_reader.h"

#include "support/scan_set_in_use.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <string>
#include <vector>

namespace brimwold {
namespace {

using testing::TempFolder;

bool all_ascii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Splits `bytes` fed in pieces of `piece` bytes (0: all at once), and checks
// the splitter's word on each line being ASCII.
std::vector<std::string> split(std::string_view bytes, std::size_t piece = 0)
{
    std::vector<std::string> lines;
    // A lambda handed over directly: the splitter keeps its own copy.
    LogLineSplitter splitter([&](std::string_view line, bool ascii) {
        EXPECT_EQ(ascii, all_ascii(line)) << line;
        lines.emplace_back(line);
    });
    if (piece == 0) piece = bytes.size() + 1;
    for (std::size_t i = 0; i < bytes.size(); i += piece) splitter.feed(bytes.substr(i, piece));
    splitter.finish();
    return lines;
}

using Lines = std::vector<std::string>;

TEST(LogLineSplitter, LineEndsByteOrderMarkAndLastLine)
{
    struct Case {
        std::string bytes;
        Lines lines;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"last line without end", {"last line without end"}},
        {"\r\n", {""}},
        {"\xEF\xBB\xBF" "a\r\nb", {"a", "b"}},
        {"\xEF\xBB\xBF", {}},
        {"x\xEF\xBB\xBF", {"x\xEF\xBB\xBF"}}, // a mark after the start is text
        {"a\n", {"a"}},
        {"ab", {"ab"}},
        // Bytes are handed over as they are: each field is decoded later.
        {"caf\xE9\r\ncaf\xC3\xA9\r\n", {"caf\xE9", "caf\xC3\xA9"}},
        // A run of NULs ends a line and is no line itself.
        {std::string("a\0\0\0b\r\n", 7), {"a", "b"}},
        {std::string("a\r\n\0\0\0\0b\r\n", 10), {"a", "b"}},
        {std::string("\0\0\0\0", 4), {}},
        {std::string("\xEF\xBB\xBF\0\0a", 6), {"a"}},
        // UTF-16 with its mark, either byte order, comes out as UTF-8.
        {std::string("\xFF\xFE" "a\0\r\0\n\0\xE9\0\r\0\n\0", 14), {"a", "\xC3\xA9"}},
        {std::string("\xFE\xFF" "\0a\0\r\0\n\0\xE9", 10), {"a", "\xC3\xA9"}},
        {std::string("\xFF\xFE" "\x3C\xD8\xB5\xDF", 6), {"\xF0\x9F\x8E\xB5"}}, // a surrogate pair
        {std::string("\xFF\xFE" "\x3C\xD8" "a\0\xB5\xDF", 8), {"\xEF\xBF\xBD" "a\xEF\xBF\xBD"}}, // lone halves
        {std::string("\xFF\xFE" "a\0b", 5), {"a\xEF\xBF\xBD"}}, // half a character at the end
        {"\xFF\xFE", {}},
        {"\xFE", {"\xFE"}},
        // Lines over sixteen bytes, with a non-ASCII byte on either side of
        // an end in the same sixteen and beyond them.
        {"0123456789abcdefghij\r\n\xE9" "0123456789abcdefghij\n", {"0123456789abcdefghij", "\xE9" "0123456789abcdefghij"}},
        {"0123456789abcdef\xC3\xA9ghijklmnopqrstuvwxyz\nabc", {"0123456789abcdef\xC3\xA9ghijklmnopqrstuvwxyz", "abc"}},
        {"0123456789abcde\n\xFF", {"0123456789abcde", "\xFF"}},
        {std::string(40, 'a') + "\r" + std::string(33, 'b') + "\xE9", {std::string(40, 'a'), std::string(33, 'b') + "\xE9"}},
        // Long lines: a non-ASCII byte far before the end, and one just after
        // an end in the same 32 bytes.
        {"\xE9" + std::string(70, 'c') + "\n" + std::string(70, 'd'), {"\xE9" + std::string(70, 'c'), std::string(70, 'd')}},
        {std::string(20, 'e') + "\n\xE9" + std::string(20, 'f'), {std::string(20, 'e'), "\xE9" + std::string(20, 'f')}},
        // Other control bytes, below CR and above it, within a line.
        {std::string("a\t\x01\x02\x03\x04\x05\x06\x07\x08\x0B\x0C\x0E\x1F" "bcdefghijklmnopqrs\t\x0B\ny"),
         {std::string("a\t\x01\x02\x03\x04\x05\x06\x07\x08\x0B\x0C\x0E\x1F" "bcdefghijklmnopqrs\t\x0B"), "y"}},
    };
    for (const byte_scans::ScanSet* set : byte_scans::runnable_scan_sets()) {
        const testing::ScanSetInUse in_use(*set);
        for (const Case& c : cases) {
            for (std::size_t piece : {0u, 1u, 2u, 3u, 17u}) {
                EXPECT_EQ(split(c.bytes, piece), c.lines) << set->name << ", piece " << piece << ": " << c.bytes;
            }
        }
    }
}

// A line longer than the limit is counted and skipped, never held whole:
// 256 MiB of garbage without a line end, then a good line.
TEST(LogLineSplitter, OverlongLinesAreSkippedWithBoundedMemory)
{
    std::vector<std::string> lines;
    LogLineSplitter splitter([&](std::string_view line) { lines.emplace_back(line); });
    const std::string garbage(std::size_t{1} << 20, '\xFE');
    for (int i = 0; i < 256; ++i) splitter.feed(garbage);
    splitter.feed("\r\ngood line\r\n");
    const std::string exactly_the_limit(kMaxLineBytes, 'x');
    splitter.feed(exactly_the_limit);
    splitter.feed("\r\n");
    splitter.feed(exactly_the_limit + "y"); // one byte over, in one piece, at the very end
    splitter.finish();
    EXPECT_EQ(lines, (std::vector<std::string>{"good line", exactly_the_limit}));
    EXPECT_EQ(splitter.overlong_lines(), 2);
    EXPECT_LE(splitter.peak_pending_bytes(), 4 * kMaxLineBytes);
}

TEST(read_log_lines, ReadsAFileLargerThanOneBlock)
{
    const TempFolder folder;
    std::string bytes;
    constexpr int kLines = 40000;
    for (int i = 0; i < kLines; ++i) bytes += "line number " + std::to_string(i) + std::string(40, '.') + "\r\n";
    ASSERT_GT(bytes.size(), 2u << 20);
    const auto path = folder.write("big.log", bytes);

    std::vector<std::string> lines;
    const LogReadResult result = read_log_lines(path, [&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(result.failure);
    EXPECT_FALSE(result.changed_while_read);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines));
    for (std::size_t i : {0u, 1u, 12345u, 25000u, static_cast<unsigned>(kLines - 1)}) {
        EXPECT_EQ(lines[i], "line number " + std::to_string(i) + std::string(40, '.'));
    }
}

// Hands the lines after `split` to read_log_part at once, as a helping
// thread would, reading at most `most` bytes at a time; the reader's lines
// and the part's end up in `lines` in the order they were taken.
class SplitAt final : public ReadHandover {
public:
    SplitAt(std::filesystem::path path, std::uint64_t split, std::uint64_t most, std::vector<std::string>& lines)
        : path_(std::move(path)), split_(split), most_(most), lines_(lines)
    {
    }
    std::uint64_t may_read(std::uint64_t offset, std::uint64_t want, std::uint64_t, bool shareable) override
    {
        EXPECT_TRUE(shareable || offset < 3) << offset;
        if (!handed_ && offset >= split_) return 0;
        return std::min({want, most_, handed_ ? want : split_ - offset});
    }
    std::uint64_t handed_over(std::uint64_t offset) override
    {
        EXPECT_FALSE(handed_);
        handed_ = true;
        const LogPartRead part = read_log_part(
            path_, split_, std::filesystem::file_size(path_),
            [this](std::string_view line, bool ascii) { lines_.push_back(std::string(line) + (ascii ? "" : "*")); },
            [this] { lines_.push_back("(overlong)"); });
        EXPECT_FALSE(part.failure);
        if (part.begin == part.end) return offset;
        EXPECT_EQ(part.begin, offset);
        return part.end;
    }
    void reader_done() noexcept override { done_ = true; }
    bool done() const { return done_; }

private:
    std::filesystem::path path_;
    std::uint64_t split_;
    std::uint64_t most_;
    std::vector<std::string>& lines_;
    bool handed_ = false;
    bool done_ = false;
};

// Wherever the later part begins, the reader's lines before it, the part's
// and the reader's after it are the lines of one reading, in order: line
// ends of every kind at the split, blank lines, NUL runs, a line that is not
// ASCII, an overlong line, no line end at the very end.
TEST(read_log_lines, ALaterPartReadElsewhereGivesTheSameLines)
{
    const TempFolder folder;
    const std::string overlong(kMaxLineBytes + 5, 'o');
    using namespace std::string_literals;
    const std::string bytes = "\xEF\xBB\xBF" "first\r\nsecond\n\nthird\rfourth\r\n\r\nfifth\0\0\0sixth\n\r"
                              "G\xC3\xBCnter\n"s + overlong + "\r\nseventh\n\n\neighth\r\nlast";
    const auto path = folder.write("split.log", bytes);
    const auto read = [&](std::vector<std::string>& lines, ReadHandover* handover) {
        const LogReadResult result = read_log_lines(
            path, [&](std::string_view line, bool ascii) { lines.push_back(std::string(line) + (ascii ? "" : "*")); },
            [&] { lines.push_back("(overlong)"); }, handover);
        EXPECT_FALSE(result.failure);
        EXPECT_FALSE(result.changed_while_read);
    };
    std::vector<std::string> whole;
    read(whole, nullptr);
    ASSERT_EQ(whole.size(), 16u);
    EXPECT_EQ(whole.front(), "first");
    EXPECT_EQ(whole.back(), "last");

    std::vector<std::uint64_t> splits;
    for (std::uint64_t at = 3; at < 80; ++at) splits.push_back(at);
    const std::uint64_t size = bytes.size();
    for (std::uint64_t at : {kMaxLineBytes / 2, size - 30, size - 5, size - 1}) splits.push_back(at);
    for (const std::uint64_t split : splits) {
        // Small reads near the start only: a read per byte of a megabyte is slow.
        const std::uint64_t least = split < 80 ? 1 : 4096;
        for (const std::uint64_t most : {least, least * 7, std::uint64_t{1} << 20}) {
            std::vector<std::string> lines;
            SplitAt handover(path, split, most, lines);
            read(lines, &handover);
            EXPECT_TRUE(handover.done());
            EXPECT_EQ(lines, whole) << "split at " << split << ", reads of " << most;
        }
    }
}

TEST(read_log_lines, GivesTheSystemsReasonWhenItCannotRead)
{
    const TempFolder folder;
    const auto missing = read_log_lines(folder.path() / "nothing.log", [](std::string_view) {}).failure;
    ASSERT_TRUE(missing);
    EXPECT_EQ(*missing, std::make_error_code(std::errc::no_such_file_or_directory).message());

    const auto directory = read_log_lines(folder.path(), [](std::string_view) {}).failure;
    ASSERT_TRUE(directory);
    EXPECT_FALSE(directory->empty());
}

#ifndef _WIN32
// A FIFO in the log's place (swapped in after the log was found) is refused
// at once: opening it must not wait for a writer, nor reading for data.
TEST(read_log_lines, AFifoIsRefusedWithoutWaiting)
{
    const TempFolder folder;
    const auto fifo = folder.path() / "Uploads.log";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto failure = read_log_lines(fifo, [](std::string_view) {}).failure;
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, "not a regular file");
}
#endif

// A log that shrinks or is replaced while it is read says so; one that grows
// (the client writing on) is read up to its size when opened, and is fine.
TEST(read_log_lines, ALogThatChangesWhileReadIsReported)
{
    enum class Change { none, append, truncate, replace };
    struct Case {
        Change change;
        bool reported;
        bool all_lines;
    };
    for (const Case& c : {Case{Change::none, false, true}, Case{Change::append, false, true},
                          Case{Change::truncate, true, false}, Case{Change::replace, true, true}}) {
#ifdef _WIN32
        if (c.change == Change::replace) continue; // Windows replaces no file that is open
#endif
        const TempFolder folder;
        std::string bytes;
        constexpr int kLines = 60000; // several blocks
        for (int i = 0; i < kLines; ++i) bytes += "line " + std::to_string(i) + std::string(40, '.') + "\r\n";
        const auto path = folder.write("Uploads.log", bytes);
        int lines = 0;
        const LogReadResult result = read_log_lines(path, [&](std::string_view) {
            if (lines++ != 0) return;
            switch (c.change) {
            case Change::none: break;
            case Change::append: std::ofstream(path, std::ios::app) << "one more line\r\n"; break;
            case Change::truncate: std::filesystem::resize_file(path, 100); break;
            case Change::replace:
                folder.write("new.log", "x\r\n");
                std::filesystem::rename(folder.path() / "new.log", path);
                break;
            }
        });
        EXPECT_FALSE(result.failure);
        EXPECT_EQ(result.changed_while_read, c.reported) << static_cast<int>(c.change);
        EXPECT_EQ(lines == kLines, c.all_lines) << static_cast<int>(c.change) << ": " << lines;
    }
}

} // namespace
} // namespace brimwold
