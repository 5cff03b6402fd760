#pragma once

#include "code_pages.h"
#include "speed/always_inline.h"
#include "model/clsUserlist.h"
#include "transfer_filer.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace brimwold {

// What became of one log line.
enum class LineOutcome { blank, not_understood, registered };

// Why a line gave no transfer: the first landmark it lacks.
enum class SkipReason : std::uint8_t {
    none,
    too_short,
    no_date,
    no_duration,
    unknown_speed,
    no_size,
    size_not_a_number,
    no_marker,
    no_nickname,
    implausible_number,
    too_long,
};
// The reason as the user reads it ("no marker of this log's direction").
std::string_view skip_reason_text(SkipReason reason) noexcept;

// A line taken apart: the remote user's nickname and the filled record, both
// as UTF-8.
struct LogLineFields {
    std::string nickname;
    clsFileProperties record;
};

// The largest size, speed or duration a line may give: beyond it a double
// no longer counts whole units, and no real transfer comes near it.
inline constexpr double kLargestPlausibleNumber = 9007199254740992.0; // 2^53

// The parts of a transfer as a layout (built-in or the user's) found them.
struct TransferParts {
    std::string_view nickname;  // the line's bytes
    std::string_view file_name; // the line's bytes
    std::string_view date;      // "YYYY-MM-DD", or empty
    std::string_view time;      // "HH:MM", or empty
    std::string_view tth;       // the file's hash, or empty
    double size = 0;
    double part = 0;
    double speed = 0;   // kB/s
    double seconds = 0;
};
// Whether every number (the four given, or the parts') is one a real
// transfer can give: finite, not negative, at most kLargestPlausibleNumber.
BRIMWOLD_ALWAYS_INLINE bool plausible_numbers(double size, double part, double speed, double seconds) noexcept
{
    const auto plausible = [](double value) { return std::isfinite(value) && value >= 0 && value <= kLargestPlausibleNumber; };
    return plausible(size) && plausible(part) && plausible(speed) && plausible(seconds);
}
bool has_plausible_numbers(const TransferParts& parts) noexcept;
// The nickname and record of those parts, nickname and file name each read
// as UTF-8, or in `code_page` when they are not UTF-8.
LogLineFields make_transfer(const TransferParts& parts, Direction direction, CodePage code_page);

// The parts of a line, the texts left as the line's bytes; `why` says what
// is missing when there are none. `utf8` and `ascii` say what is known of
// the bytes. Every layout is read here.
std::optional<TransferParts> line_parts_in_full(std::string_view line, Direction direction, SkipReason& why, bool utf8,
                                                bool ascii = false);
// The same for lines of the usual shape (", SIZE (PART), SPEED UNIT,
// H:MM:SS[, HASH]" with no blank in the unit), found without a search;
// nothing for any other line. Whatever it gives, line_parts_in_full gives.
std::optional<TransferParts> usual_line_parts(std::string_view line, Direction direction, bool utf8, bool ascii = false);

// Takes one log line (its bytes, without the line end) apart for the given
// direction, in any layout the DC++-family clients have written since 2002:
//   PREFIX FILE MARKER NICK[ (CID)], SIZE (PART), SPEED, TIME[, HASH]
// read from both ends: the prefix from the left, the fields from the right,
// and between them the last marker of the direction. Nothing when the line
// is not in that shape, gives no nickname or an implausible number. The file
// name and the nickname are each read as UTF-8, or as Windows-1252 when they
// are not valid UTF-8.
// `why`, when given, gets the reason a line is not understood. Fields that
// are not UTF-8 are read in `code_page`; so is a whole line that is not
// UTF-8 and shows no marker before (the words of a translation written in
// the code page).
std::optional<LogLineFields> read_log_line(std::string_view line, Direction direction, SkipReason* why = nullptr,
                                           CodePage code_page = CodePage::windows1252);

// Kilobytes per second from a speed field such as "12.50 kB/s", "1.25 MiB/s"
// or "85,33 KiB/s" (base 1024, "." or "," as decimal mark); nothing when the
// field is not a number, a blank and a unit the clients write.
std::optional<double> speed_in_kilobytes(std::string_view field);

// What the caller already knows of a line's bytes, so they are checked once
// (ASCII is UTF-8 with a character per byte).
enum class LineBytes : std::uint8_t { unchecked, utf8, not_utf8, ascii };

// Reads the line and files its record under its user in `userlist`.
// `ulordl` is "upload" or "download"; any other word understands no line.
// With a `filer`, every record is filed through it: those of the usual shape
// maybe a few lines later (see TransferFiler), others after what waits.
LineOutcome parse_log_line(std::string_view line, std::string_view ulordl, clsUserlist& userlist,
                          SkipReason* why = nullptr, CodePage code_page = CodePage::windows1252,
                          LineBytes bytes = LineBytes::unchecked, TransferFiler* filer = nullptr);

// Files the transfer of `parts` (the line's bytes, `utf8` or to be read in
// `code_page`) straight from them, through `filer` when given: no record or
// name is built on the way.
void file_parts(const TransferParts& parts, Direction direction, bool utf8, CodePage code_page, clsUserlist& userlist,
                TransferFiler* filer);

// Files `record` under `nickname`, adding the user on first sight, and
// returns the stored record; the nickname is looked up once.
const clsFileProperties& register_transfer(clsUserlist& userlist, std::string_view nickname, clsFileProperties&& record);
// The same from a transfer's values, whose texts are copied into the list.
const clsFileProperties& file_transfer(clsUserlist& userlist, std::string_view nickname, const TransferValues& values);

} // namespace brimwold
