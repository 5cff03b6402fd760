#pragma once

#include "log_import/format_matcher.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace brimwold::testing {

// The plain way to split a line by a format's pieces, for comparison:
// every split tried in the order a backtracking regular-expression matcher
// tries them (greedy fields longest first, lazy ones shortest first), with
// the places from which the rest of the pieces failed remembered, which
// changes nothing but the time. Recursive: for short lines and formats.
class ReferenceSplit {
public:
    ReferenceSplit(const std::vector<FormatPiece>& pieces, std::string_view line)
        : pieces_(pieces), line_(line), failed_(pieces.size() * (line.size() + 1), false), ends_(pieces.size(), 0)
    {
    }

    // The end of each piece, or nothing when the line does not match.
    std::optional<std::vector<std::uint32_t>> split()
    {
        if (!rest(0, 0)) return std::nullopt;
        return ends_;
    }

private:
    using Shape = FormatPiece::Shape;

    static bool digit(char c) { return c >= '0' && c <= '9'; }
    bool of_class(Shape shape, char c) const
    {
        switch (shape) {
        case Shape::digits: return digit(c);
        case Shape::base32: return (c >= 'A' && c <= 'Z') || (c >= '2' && c <= '7');
        case Shape::address:
            return digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '.' || c == ':' || c == '['
                || c == ']';
        default: return true;
        }
    }
    bool digits_at(std::size_t from, std::size_t count) const
    {
        if (from + count > line_.size()) return false;
        for (std::size_t i = from; i < from + count; ++i) {
            if (!digit(line_[i])) return false;
        }
        return true;
    }
    bool take(std::size_t i, std::size_t end)
    {
        ends_[i] = static_cast<std::uint32_t>(end);
        return rest(i + 1, end);
    }

    bool rest(std::size_t i, std::size_t at)
    {
        const std::size_t n = line_.size();
        if (i == pieces_.size()) return at == n;
        const std::size_t memo = i * (n + 1) + at;
        if (failed_[memo]) return false;
        const FormatPiece& piece = pieces_[i];
        bool found = false;
        switch (piece.shape) {
        case Shape::text:
            found = line_.substr(at).starts_with(piece.text) && take(i, at + piece.text.size());
            break;
        case Shape::fixed_digits: found = digits_at(at, piece.least) && take(i, at + piece.least); break;
        case Shape::duration: {
            // \d+:\d{2}:\d{2}, the hours tried longest first.
            std::size_t run = 0;
            while (at + run < n && digit(line_[at + run])) ++run;
            for (std::size_t hours = run; hours >= 1 && !found; --hours) {
                const std::size_t c = at + hours;
                found = c + 6 <= n && line_[c] == ':' && digits_at(c + 1, 2) && line_[c + 3] == ':' && digits_at(c + 4, 2)
                     && take(i, c + 6);
            }
            break;
        }
        case Shape::any_longest:
            for (std::size_t end = n + 1; end-- > at + piece.least && !found;) found = take(i, end);
            break;
        case Shape::any_shortest:
            for (std::size_t end = at + piece.least; end <= n && !found; ++end) found = take(i, end);
            break;
        case Shape::digits:
        case Shape::base32:
        case Shape::address: {
            std::size_t run = 0;
            while (at + run < n && of_class(piece.shape, line_[at + run])) ++run;
            for (std::size_t end = at + run + 1; end-- > at + piece.least && !found;) found = take(i, end);
            break;
        }
        }
        if (!found) failed_[memo] = true;
        return found;
    }

    const std::vector<FormatPiece>& pieces_;
    std::string_view line_;
    std::vector<bool> failed_;
    std::vector<std::uint32_t> ends_;
};

} // namespace brimwold::testing
