// The line splitter and the line reader on any bytes: the same lines however
// the bytes arrive, and every record read is one the statistics can hold.

#include "fuzz_input.h"
#include "log_import/log_file_reader.h"
#include "log_import/log_line_parser.h"
#include "log_import/text_decoding.h"
#include "model/display_escape.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

using namespace brimwold;

namespace {

// The finite test turns away NaN and both infinities before the range is compared. Both ends of
// the range count as plausible, and so does -0.0, which compares equal to 0.
bool plausible(double value) { return std::isfinite(value) && value >= 0 && value <= kLargestPlausibleNumber; }

// Bytes are compared as unsigned: where char is signed, the UTF-8 bytes from 0x80 up would be
// negative and pass for control characters.
bool has_control(std::string_view text)
{
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    }
    return false;
}

void check_record(const LogLineFields& fields, Direction direction)
{
    const clsFileProperties& record = fields.record;
    BRIMWOLD_FUZZ_CHECK(!fields.nickname.empty());
    BRIMWOLD_FUZZ_CHECK(is_valid_utf8(fields.nickname));
    BRIMWOLD_FUZZ_CHECK(is_valid_utf8(record.FileName()));
    BRIMWOLD_FUZZ_CHECK(!has_control(escape_for_display(fields.nickname)));
    BRIMWOLD_FUZZ_CHECK(!has_control(escape_for_display(record.FileName())));
    BRIMWOLD_FUZZ_CHECK(plausible(record.sizeComp()) && plausible(record.sizePart()));
    BRIMWOLD_FUZZ_CHECK(plausible(record.speed()) && plausible(record.timetaken()));
    BRIMWOLD_FUZZ_CHECK(record.fdate().size() == clsFileProperties::kDateLength);
    BRIMWOLD_FUZZ_CHECK(record.ftime().size() == clsFileProperties::kTimeLength);
    BRIMWOLD_FUZZ_CHECK(record.direction() == direction);
}

// Compares bit patterns, not values: == would let 0.0 pass for -0.0 and would call a NaN different
// from itself.
bool same_number(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Compares where the views point, not the text they show. The same word found at another place in
// the line is a mismatch, so both readings must cut the line at the same offsets.
bool same_bytes(std::string_view a, std::string_view b) { return a.data() == b.data() && a.size() == b.size(); }

// What the quick reading gives, the full one gives too.
void check_quick_reading(std::string_view line, Direction direction)
{
    const bool utf8 = is_valid_utf8(line);
    const std::optional<TransferParts> quick = usual_line_parts(line, direction, utf8);
    // The quick reading may give up on a line the full one accepts; only the opposite case is an
    // error.
    if (!quick) return;
    SkipReason why = SkipReason::none;
    const std::optional<TransferParts> full = line_parts_in_full(line, direction, why, utf8);
    BRIMWOLD_FUZZ_CHECK(full.has_value());
    BRIMWOLD_FUZZ_CHECK(same_bytes(quick->nickname, full->nickname) && same_bytes(quick->file_name, full->file_name));
    BRIMWOLD_FUZZ_CHECK(same_bytes(quick->date, full->date) && same_bytes(quick->time, full->time));
    BRIMWOLD_FUZZ_CHECK(same_bytes(quick->tth, full->tth));
    BRIMWOLD_FUZZ_CHECK(same_number(quick->size, full->size) && same_number(quick->part, full->part));
    BRIMWOLD_FUZZ_CHECK(same_number(quick->speed, full->speed) && same_number(quick->seconds, full->seconds));
}

// Every line read in either direction and every code page.
void check_line(std::string_view line)
{
    BRIMWOLD_FUZZ_CHECK(line.size() <= kMaxLineBytes);
    // The length 3 is spelled out because a view built from the bare literal would end at the NUL
    // and leave it unchecked.
    BRIMWOLD_FUZZ_CHECK(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos);
    for (Direction direction : {Direction::upload, Direction::download}) {
        check_quick_reading(line, direction);
        for (CodePage code_page : kCodePages) {
            // Starts afresh for each code page, so a reason left by the previous reading cannot
            // upset the check that a record comes back exactly when no reason is given.
            SkipReason why = SkipReason::none;
            const std::optional<LogLineFields> fields = read_log_line(line, direction, &why, code_page);
            BRIMWOLD_FUZZ_CHECK(fields.has_value() == (why == SkipReason::none));
            if (fields) check_record(*fields, direction);
        }
    }
}

} // namespace

// Splits the same bytes twice, once in a single feed and once in pieces, and compares the results
// before any line is parsed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input = fuzz::fuzz_input(data, size);

    std::vector<std::string> whole;
    LogLineSplitter at_once([&](std::string_view line) { whole.emplace_back(line); });
    at_once.feed(input.log);
    at_once.finish();

    std::vector<std::string> pieces;
    LogLineSplitter piecewise([&](std::string_view line, bool ascii) {
        // Told ASCII exactly when no byte has its top bit.
        const bool really = std::none_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        BRIMWOLD_FUZZ_CHECK(ascii == really);
        pieces.emplace_back(line);
    });
    fuzz::feed_in_pieces(input.log, input.piece, [&](std::string_view piece) { piecewise.feed(piece); });
    piecewise.finish();

    BRIMWOLD_FUZZ_CHECK(whole == pieces);
    // The callbacks see only the lines handed on, so equal lists say nothing of this count and it
    // is compared separately.
    BRIMWOLD_FUZZ_CHECK(at_once.overlong_lines() == piecewise.overlong_lines());
    // One list is enough here, as it has just been compared with the other.
    for (const std::string& line : whole) check_line(line);
    return 0;
}
