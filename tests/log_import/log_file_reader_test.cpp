#include "log_import/log_file_reader.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brimwold {
namespace {

using testing::TempFolder;

// Splits `bytes` fed in pieces of `piece` bytes (0: all at once).
std::vector<std::string> split(std::string_view bytes, std::size_t piece = 0)
{
    std::vector<std::string> lines;
    // A lambda handed over directly: the splitter keeps its own copy.
    LogLineSplitter splitter([&](std::string_view line) { lines.emplace_back(line); });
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
        {"caf\xE9\r\ncaf\xC3\xA9\r\n", {"caf\xC3\xA9", "caf\xC3\xA9"}},
    };
    for (const Case& c : cases) {
        for (std::size_t piece : {0, 1, 2, 3}) {
            EXPECT_EQ(split(c.bytes, piece), c.lines) << "piece " << piece << ": " << c.bytes;
        }
    }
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
    const auto failure = read_log_lines(path, [&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(failure);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines));
    for (int i : {0, 1, 12345, 25000, kLines - 1}) {
        EXPECT_EQ(lines[i], "line number " + std::to_string(i) + std::string(40, '.'));
    }
}

TEST(read_log_lines, GivesTheSystemsReasonWhenItCannotRead)
{
    const TempFolder folder;
    const auto missing = read_log_lines(folder.path() / "nothing.log", [](std::string_view) {});
    ASSERT_TRUE(missing);
    EXPECT_EQ(*missing, std::make_error_code(std::errc::no_such_file_or_directory).message());

    // A folder opens on some systems but never reads.
    const auto directory = read_log_lines(folder.path(), [](std::string_view) {});
    ASSERT_TRUE(directory);
    EXPECT_FALSE(directory->empty());
}

} // namespace
} // namespace brimwold
