#include "format_matcher.h"

#include <bit>
#include <limits>
#include <optional>

namespace brimwold {

namespace {

using Shape = FormatPiece::Shape;

bool is_digit(unsigned char c) noexcept { return c >= '0' && c <= '9'; }

bool in_shape(Shape shape, unsigned char c) noexcept
{
    switch (shape) {
    case Shape::digits:
    case Shape::fixed_digits:
    case Shape::duration: return is_digit(c);
    case Shape::base32: return (c >= 'A' && c <= 'Z') || (c >= '2' && c <= '7');
    case Shape::address:
        return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '.' || c == ':' || c == '['
            || c == ']';
    case Shape::any_longest:
    case Shape::any_shortest: return true;
    case Shape::text: return false;
    }
    return false;
}

bool is_class(Shape shape) noexcept
{
    return shape == Shape::digits || shape == Shape::base32 || shape == Shape::address;
}

// How many bytes from `from` are of the shape's class.
std::size_t run_of(std::string_view line, std::size_t from, Shape shape) noexcept
{
    std::size_t end = from;
    while (end < line.size() && in_shape(shape, static_cast<unsigned char>(line[end]))) ++end;
    return end - from;
}

// The end of a duration ("H+:MM:SS") that starts at `from`, whose leading
// digits number `digits`; nothing when there is none. The hours take every
// digit there: fewer would leave a digit where the ':' must be.
std::optional<std::size_t> duration_end(std::string_view line, std::size_t from, std::size_t digits) noexcept
{
    if (digits == 0) return std::nullopt;
    const std::size_t colon = from + digits;
    if (colon + 6 > line.size()) return std::nullopt;
    const auto digit = [&](std::size_t at) { return is_digit(static_cast<unsigned char>(line[at])); };
    if (line[colon] != ':' || !digit(colon + 1) || !digit(colon + 2) || line[colon + 3] != ':' || !digit(colon + 4)
        || !digit(colon + 5)) {
        return std::nullopt;
    }
    return colon + 6;
}

// Rows of bits, one bit per place in the line (0 to its length).
class BitRows {
public:
    BitRows(std::size_t rows, std::size_t places) : words_((places + 63) / 64), bits_(rows * words_, 0) {}
    void set(std::size_t row, std::size_t at) { bits_[row * words_ + at / 64] |= std::uint64_t{1} << (at % 64); }
    bool test(std::size_t row, std::size_t at) const
    {
        return (bits_[row * words_ + at / 64] >> (at % 64)) & 1U;
    }
    // The highest set place of `row` in [from, to]; nothing when none.
    std::optional<std::size_t> highest(std::size_t row, std::size_t from, std::size_t to) const
    {
        if (from > to) return std::nullopt;
        const std::uint64_t* words = &bits_[row * words_];
        std::size_t word = to / 64;
        std::uint64_t bits = words[word] & (~std::uint64_t{0} >> (63 - to % 64));
        while (true) {
            if (bits != 0) {
                const std::size_t at = word * 64 + 63 - static_cast<std::size_t>(std::countl_zero(bits));
                return at >= from ? std::optional<std::size_t>(at) : std::nullopt;
            }
            if (word == 0 || word * 64 <= from) return std::nullopt;
            bits = words[--word];
        }
    }
    // The lowest set place of `row` in [from, to]; nothing when none.
    std::optional<std::size_t> lowest(std::size_t row, std::size_t from, std::size_t to) const
    {
        if (from > to) return std::nullopt;
        const std::uint64_t* words = &bits_[row * words_];
        std::size_t word = from / 64;
        std::uint64_t bits = words[word] & (~std::uint64_t{0} << (from % 64));
        while (true) {
            if (bits != 0) {
                const std::size_t at = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                return at <= to ? std::optional<std::size_t>(at) : std::nullopt;
            }
            if ((word + 1) * 64 > to) return std::nullopt;
            bits = words[++word];
        }
    }

private:
    std::size_t words_;
    std::vector<std::uint64_t> bits_;
};

} // namespace

bool has_fixed_shape(FormatPiece::Shape shape) noexcept
{
    return is_class(shape) || shape == Shape::fixed_digits || shape == Shape::duration;
}

LineFormatMatcher::LineFormatMatcher(std::vector<FormatPiece> pieces) : pieces_(std::move(pieces))
{
    borders_.resize(pieces_.size());
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        if (pieces_[i].shape != Shape::text) continue;
        const std::string& text = pieces_[i].text;
        std::vector<std::uint32_t>& border = borders_[i];
        border.assign(text.size(), 0);
        std::uint32_t k = 0;
        for (std::size_t at = 1; at < text.size(); ++at) {
            while (k > 0 && text[at] != text[k]) k = border[k - 1];
            if (text[at] == text[k]) ++k;
            border[at] = k;
        }
    }
}

bool LineFormatMatcher::match(std::string_view line, std::vector<std::uint32_t>& ends) const
{
    // The search finds a usual line's split at once; a line made to make it
    // try many splits goes to the table, whose time has a bound.
    const std::uint64_t budget = 4 * (std::uint64_t{line.size()} + 1) * (pieces_.size() + 1) + 4096;
    const Found found = match_by_search(line, ends, budget);
    if (found != Found::gave_up) return found == Found::yes;
    return match_by_table(line, ends);
}

LineFormatMatcher::Found LineFormatMatcher::match_by_search(std::string_view line, std::vector<std::uint32_t>& ends,
                                                            std::uint64_t budget) const
{
    const std::size_t n = line.size();
    const std::size_t count = pieces_.size();
    if (n >= std::numeric_limits<std::uint32_t>::max()) return Found::no;
    ends.assign(count, 0);
    std::uint64_t steps = 0;
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    // The first end of piece `i` starting at `from` in the matcher's order
    // (`after` == kNone), or the one after `after`; kNone when there is none.
    const auto end_of = [&](std::size_t i, std::size_t from, std::size_t after) -> std::size_t {
        const FormatPiece& piece = pieces_[i];
        const bool first = after == kNone;
        const FormatPiece* next = i + 1 < count ? &pieces_[i + 1] : nullptr;
        switch (piece.shape) {
        case Shape::text: {
            steps += piece.text.size() + 1;
            if (!first || line.compare(from, piece.text.size(), piece.text) != 0) return kNone;
            return from + piece.text.size();
        }
        case Shape::fixed_digits: {
            steps += piece.least + 1;
            if (!first || from + piece.least > n) return kNone;
            return run_of(line.substr(0, from + piece.least), from, Shape::digits) == piece.least ? from + piece.least
                                                                                                  : kNone;
        }
        case Shape::duration: {
            if (!first) return kNone;
            const std::size_t digits = run_of(line, from, Shape::digits);
            steps += digits + 7;
            const std::optional<std::size_t> end = duration_end(line, from, digits);
            return end ? *end : kNone;
        }
        case Shape::any_longest:
        case Shape::any_shortest: {
            const std::size_t least = from + piece.least;
            if (least > n) return kNone;
            if (!next) {
                ++steps;
                return first ? n : kNone; // the rest of the line
            }
            const bool longest = piece.shape == Shape::any_longest;
            if (next->shape == Shape::text) {
                const std::string& text = next->text;
                if (longest) {
                    if (n < text.size()) return kNone;
                    std::size_t to = n - text.size();
                    if (!first) {
                        if (after == 0) return kNone;
                        to = std::min(to, after - 1);
                    }
                    if (to < least) return kNone;
                    const std::size_t at = line.rfind(text, to);
                    steps += (at == std::string_view::npos || at < least ? to - least : to - at) + text.size() + 1;
                    return at == std::string_view::npos || at < least ? kNone : at;
                }
                const std::size_t start = first ? least : after + 1;
                const std::size_t at = line.find(text, start);
                steps += (at == std::string_view::npos ? n - std::min(n, start) : at - start) + text.size() + 1;
                return at == std::string_view::npos ? kNone : at;
            }
            // Any other piece may start anywhere.
            ++steps;
            if (longest) return first ? n : (after > least ? after - 1 : kNone);
            return first ? least : (after < n ? after + 1 : kNone);
        }
        case Shape::digits:
        case Shape::base32:
        case Shape::address: {
            const std::size_t run = run_of(line, from, piece.shape);
            steps += run + 1;
            const std::size_t least = from + piece.least;
            const std::size_t longest = from + run;
            if (first) return longest >= least ? longest : kNone;
            // A shorter run helps only when what follows may begin with
            // one of its bytes.
            if (!next) return kNone;
            if (next->shape == Shape::text && !in_shape(piece.shape, static_cast<unsigned char>(next->text[0]))) {
                return kNone;
            }
            return after > least ? after - 1 : kNone;
        }
        }
        return kNone;
    };

    std::size_t i = 0;
    bool forward = true;
    while (true) {
        if (steps > budget) return Found::gave_up;
        if (forward) {
            const std::size_t from = i == 0 ? 0 : ends[i - 1];
            if (i == count) {
                if (from == n) return Found::yes;
                forward = false;
            } else if (const std::size_t end = end_of(i, from, kNone); end != kNone) {
                ends[i++] = static_cast<std::uint32_t>(end);
                continue;
            } else {
                forward = false;
            }
        }
        if (i == 0) return Found::no;
        --i;
        const std::size_t from = i == 0 ? 0 : ends[i - 1];
        if (const std::size_t end = end_of(i, from, ends[i]); end != kNone) {
            ends[i++] = static_cast<std::uint32_t>(end);
            forward = true;
        }
    }
}

bool LineFormatMatcher::match_by_table(std::string_view line, std::vector<std::uint32_t>& ends) const
{
    const std::size_t n = line.size();
    const std::size_t count = pieces_.size();
    if (n >= std::numeric_limits<std::uint32_t>::max()) return false;
    // Row i: the places where pieces i and after can match the rest of the line.
    BitRows can(count + 1, n + 1);
    can.set(count, n);
    for (std::size_t i = count; i-- > 0;) {
        const FormatPiece& piece = pieces_[i];
        const std::size_t next = i + 1;
        switch (piece.shape) {
        case Shape::text: {
            const std::string& text = piece.text;
            const std::vector<std::uint32_t>& border = borders_[i];
            std::size_t matched = 0;
            for (std::size_t at = 0; at < n && !text.empty(); ++at) {
                while (matched > 0 && line[at] != text[matched]) matched = border[matched - 1];
                if (line[at] == text[matched]) ++matched;
                if (matched == text.size()) {
                    if (can.test(next, at + 1)) can.set(i, at + 1 - text.size());
                    matched = border[matched - 1];
                }
            }
            if (text.empty()) {
                for (std::size_t at = 0; at <= n; ++at) {
                    if (can.test(next, at)) can.set(i, at);
                }
            }
            break;
        }
        case Shape::fixed_digits:
        case Shape::duration: {
            std::size_t digits = 0;
            for (std::size_t at = n + 1; at-- > 0;) {
                digits = at < n && is_digit(static_cast<unsigned char>(line[at])) ? digits + 1 : 0;
                if (piece.shape == Shape::fixed_digits) {
                    if (digits >= piece.least && can.test(next, at + piece.least)) can.set(i, at);
                } else if (const std::optional<std::size_t> end = duration_end(line, at, digits);
                           end && can.test(next, *end)) {
                    can.set(i, at);
                }
            }
            break;
        }
        case Shape::any_longest:
        case Shape::any_shortest: {
            const std::optional<std::size_t> last = can.highest(next, 0, n);
            if (!last || *last < piece.least) break;
            for (std::size_t at = 0; at + piece.least <= *last; ++at) can.set(i, at);
            break;
        }
        case Shape::digits:
        case Shape::base32:
        case Shape::address: {
            std::size_t run = 0;
            std::size_t nearest = std::numeric_limits<std::size_t>::max(); // the first place >= at + least where `next` matches
            for (std::size_t at = n + 1; at-- > 0;) {
                run = at < n && in_shape(piece.shape, static_cast<unsigned char>(line[at])) ? run + 1 : 0;
                if (at + piece.least <= n && can.test(next, at + piece.least)) nearest = at + piece.least;
                if (nearest <= at + run) can.set(i, at);
            }
            break;
        }
        }
    }
    if (!can.test(0, 0)) return false;

    // Through the rows from the start, each piece taking the end the
    // matcher's order tries first among those that lead to a match.
    ends.assign(count, 0);
    std::size_t from = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const FormatPiece& piece = pieces_[i];
        std::optional<std::size_t> end;
        switch (piece.shape) {
        case Shape::text: end = from + piece.text.size(); break;
        case Shape::fixed_digits: end = from + piece.least; break;
        case Shape::duration: end = duration_end(line, from, run_of(line, from, Shape::digits)); break;
        case Shape::any_longest: end = can.highest(i + 1, from + piece.least, n); break;
        case Shape::any_shortest: end = can.lowest(i + 1, from + piece.least, n); break;
        case Shape::digits:
        case Shape::base32:
        case Shape::address:
            end = can.highest(i + 1, from + piece.least, from + run_of(line, from, piece.shape));
            break;
        }
        if (!end) return false; // not reached: row 0 said the line matches
        ends[i] = static_cast<std::uint32_t>(*end);
        from = *end;
    }
    return true;
}

} // namespace brimwold
