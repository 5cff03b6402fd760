// A custom line format, then lines: compiling any format either gives a
// matcher or a reason it was set aside, and every line is split as the
// plain reference splits it, by the search and by the table alike. Time per
// line has a bound (libFuzzer's -timeout catches a line that takes long).
// Input: the format up to the first NUL byte, then lines separated by LF.

#include "fuzz_input.h"
#include "log_import/custom_format.h"
#include "log_import/format_matcher.h"
#include "support/format_reference.h"

using namespace brimwold;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string_view format_text = input.substr(0, nul);
    const std::string_view lines = nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1);

    const CustomLineFormat format(format_text);
    BRIMWOLD_FUZZ_CHECK(format.usable() == (format.missing().empty() && format.problem().empty()));
    BRIMWOLD_FUZZ_CHECK(format.usable() || format.pieces().empty());
    if (!format.usable()) return 0;
    // A few times the format's size at most.
    std::size_t bytes = 0;
    for (const FormatPiece& piece : format.pieces()) bytes += piece.text.size();
    BRIMWOLD_FUZZ_CHECK(bytes <= format_text.size());
    BRIMWOLD_FUZZ_CHECK(format.pieces().size() <= 2 * CustomLineFormat::kMostVariables + 1);

    const LineFormatMatcher matcher(format.pieces());
    CustomLineScratch scratch;
    std::vector<std::uint32_t> ends;
    std::vector<std::uint32_t> tabled;
    for (std::size_t at = 0; at <= lines.size();) {
        std::size_t end = lines.find('\n', at);
        if (end == std::string_view::npos) end = lines.size();
        const std::string_view line = lines.substr(at, end - at);
        at = end + 1;
        // The reference recurses once a piece and tries every split: only
        // for lines it answers quickly.
        const bool short_enough = line.size() <= 256;
        std::optional<std::vector<std::uint32_t>> expected;
        if (short_enough) expected = testing::ReferenceSplit(matcher.pieces(), line).split();
        const bool matched = matcher.match(line, ends);
        if (short_enough) {
            BRIMWOLD_FUZZ_CHECK(matched == expected.has_value());
            if (matched) BRIMWOLD_FUZZ_CHECK(ends == *expected);
        }
        const bool by_table = matcher.match_by_table(line, tabled);
        BRIMWOLD_FUZZ_CHECK(by_table == matched || (line.size() + 1) * (matcher.pieces().size() + 1) > LineFormatMatcher::kMostTablePlaces);
        if (by_table && matched) BRIMWOLD_FUZZ_CHECK(tabled == ends);
        TransferParts parts;
        if (format.read_parts(line, scratch, parts)) {
            BRIMWOLD_FUZZ_CHECK(matched);
            BRIMWOLD_FUZZ_CHECK(!parts.nickname.empty() && has_plausible_numbers(parts));
        }
        if (end == lines.size()) break;
    }
    return 0;
}
