#pragma once

#include "code_pages.h"
#include "format_matcher.h"
#include "log_line_parser.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brimwold {

// What a read of one line in a custom format needs besides the line: kept
// by the caller and reused, so reading a line allocates nothing.
struct CustomLineScratch {
    std::vector<std::uint32_t> ends;
    char date[10] = {}; // "YYYY-MM-DD"
    char time[5] = {};  // "HH:MM"
};

// A line format the user set in the client (LogFormatPostUpload or
// LogFormatPostDownload): text with strftime variables (%Y %m %d %H %M %S
// and others) and %[name] variables, compiled once into fixed texts and
// typed fields.
class CustomLineFormat {
public:
    // Longer formats, or ones with more variables, are set aside: no client
    // default comes near either.
    static constexpr std::size_t kLongestFormat = 64 * 1024;
    static constexpr std::size_t kMostVariables = 64;

    explicit CustomLineFormat(std::string_view format);

    // The variables the statistics need and the format lacks ("%[fileSI]",
    // "%[userNI]", "%[time]"); the format is used only without any.
    const std::vector<std::string>& missing() const noexcept { return missing_; }
    // Why the format cannot be read, when it has every variable needed
    // ("%[userNI] and %a have no text between them ..."); empty when it can.
    const std::string& problem() const noexcept { return problem_; }
    bool usable() const noexcept { return usable_; }
    // The texts and fields it was compiled into; none when it is not usable.
    const std::vector<FormatPiece>& pieces() const noexcept { return matcher_.pieces(); }

    // The parts of a line of the format into `parts`, texts as the line's
    // bytes (the date and time in `scratch`); false when it is not one of
    // its lines or gives no nickname or an implausible number.
    bool read_parts(std::string_view line, CustomLineScratch& scratch, TransferParts& parts) const;

    // For a line it does not read: where the line stops fitting the format,
    // as the format writes that place ("%[speed]", "\", \" after %[fileSI]",
    // "the end of the line").
    std::string mismatch(std::string_view line) const;

    // The line taken apart, its texts decoded: nothing when it does not
    // match (such lines are left to the built-in layouts).
    std::optional<LogLineFields> read(std::string_view line, Direction direction,
                                      CodePage code_page = CodePage::windows1252) const;

private:
    LineFormatMatcher matcher_;
    std::vector<int> role_pieces_; // the piece that holds each value, -1 for none
    std::vector<std::string> names_; // of each piece
    std::vector<std::string> missing_;
    std::string problem_;
    bool usable_ = false;
};

} // namespace brimwold
