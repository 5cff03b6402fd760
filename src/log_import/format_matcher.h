#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brimwold {

// One piece of a line format: a fixed text or a field of some shape.
struct FormatPiece {
    enum class Shape : std::uint8_t {
        text,          // exactly `text`
        any_longest,   // any bytes, as many as the rest of the line allows (a path)
        any_shortest,  // any bytes, as few as the rest allows (a nickname, a hub)
        digits,        // 0-9, as many as the rest allows
        base32,        // A-Z 2-7 (a client id, a hash), as many as the rest allows
        address,       // 0-9 A-F a-f . : [ ] (an IP address), as many as the rest allows
        fixed_digits,  // exactly `least` digits
        duration,      // one or more digits, ':', two digits, ':', two digits
    };
    Shape shape = Shape::text;
    std::uint32_t least = 0; // the fewest bytes the field takes
    std::string text;        // Shape::text
    int tag = -1;            // the caller's name for what the field holds
};

// Whether fields of `shape` take only bytes of one small class, so that a
// field after them can be told apart without a text between.
bool has_fixed_shape(FormatPiece::Shape shape) noexcept;

// Splits lines by a list of pieces the way a backtracking regular-expression
// matcher splits them when each piece is a greedy or lazy atom (".*", ".+?",
// "\d+", "[A-Z2-7]*" ...) and the whole line must match: of all the ways to
// split, the first in the order such a matcher tries them. Unlike one it
// takes time proportional to the line's length times the number of pieces,
// with a bound on the whole (see match), and never recurses.
class LineFormatMatcher {
public:
    explicit LineFormatMatcher(std::vector<FormatPiece> pieces);

    const std::vector<FormatPiece>& pieces() const noexcept { return pieces_; }

    // The end of each piece in the line; false when the line does not match.
    // A line whose search gives up and whose table would have more than
    // kMostTablePlaces places (about 25 ms of work) is taken as no match.
    static constexpr std::uint64_t kMostTablePlaces = std::uint64_t{1} << 24;
    bool match(std::string_view line, std::vector<std::uint32_t>& ends) const;

    // The two ways match() works, for tests: a search in the matcher's order
    // that gives up after `budget` steps (nothing when it gave up), and a
    // table of where each piece may start, built from the end of the line.
    enum class Found : std::uint8_t { yes, no, gave_up };
    Found match_by_search(std::string_view line, std::vector<std::uint32_t>& ends, std::uint64_t budget) const;
    bool match_by_table(std::string_view line, std::vector<std::uint32_t>& ends) const;

    // For a line that does not match: the first piece that no way of
    // reading the pieces before it lets match, or pieces().size() when
    // they all match but the line goes on. For telling the user why.
    std::size_t failing_piece(std::string_view line) const;

private:
    // Pieces of one length each in a row (the date and time: "%Y-%m-%d
    // %H:%M: "), kept at the first of them as one pattern.
    struct FixedRun {
        std::string bytes;               // the texts, with '0' for a digit
        std::string digit;               // 1 where any digit stands
        std::vector<std::uint32_t> ends; // of each piece, from the run's start
        // The whole words of the run, eight bytes each (the first lowest),
        // to test eight at a time: the bytes of the texts under a mask, and
        // the high bit of each byte that must be a digit.
        struct Word {
            std::uint64_t bytes = 0;
            std::uint64_t texts = 0;
            std::uint64_t digits = 0;
        };
        std::vector<Word> words;
    };
    static bool fixed_run_at(const FixedRun& run, std::string_view line, std::size_t from) noexcept;

    std::vector<FormatPiece> pieces_;
    std::vector<FixedRun> fixed_runs_; // empty where no run starts
    // For each text piece, the longest proper prefix of its first k bytes
    // that is also a suffix (Knuth-Morris-Pratt), to find every place the
    // text occurs in one pass.
    std::vector<std::vector<std::uint32_t>> borders_;
    // For each text piece, the place of its rarest byte, which the search
    // looks for.
    std::vector<std::size_t> probes_;
};

} // namespace brimwold
