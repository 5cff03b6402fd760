#pragma once

#include "code_pages.h"
#include "log_line_parser.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brimwold {

// A line format the user set in the client (LogFormatPostUpload or
// LogFormatPostDownload): text with strftime variables (%Y %m %d %H %M %S
// and others) and %[name] variables, turned once into a matcher for the
// lines it writes.
class CustomLineFormat {
public:
    explicit CustomLineFormat(std::string_view format);
    ~CustomLineFormat();
    CustomLineFormat(CustomLineFormat&&) noexcept;
    CustomLineFormat& operator=(CustomLineFormat&&) noexcept;

    // The variables the statistics need and the format lacks ("%[fileSI]",
    // "%[userNI]", "%[time]"); the format is used only without any.
    const std::vector<std::string>& missing() const noexcept { return missing_; }

    // The line taken apart by the format; nothing when it does not match
    // (such lines are left to the built-in layouts). Longer lines than
    // kLongestCustomLine are never matched.
    std::optional<LogLineFields> read(std::string_view line, Direction direction,
                                      CodePage code_page = CodePage::windows1252) const;

private:
    struct Matcher;
    std::unique_ptr<Matcher> matcher_;
    std::vector<std::string> literals_; // the format's fixed texts, in order: a quick first test
    std::vector<std::string> missing_;
};

// std::regex backtracks: its time on a line that nearly matches grows with the
// cube of the line's length, so longer lines are left to the built-in layouts.
inline constexpr std::size_t kLongestCustomLine = 1024;

} // namespace brimwold
