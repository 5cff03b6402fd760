#include "format_matcher.h"

#include "speed/always_inline.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <optional>

namespace brimwold {

namespace {

using Shape = FormatPiece::Shape;

bool is_digit(unsigned char c) noexcept { return c >= '0' && c <= '9'; }

// The classes of bytes fields take, a bit each, looked up rather than
// tested: runs of a hash's 39 bytes are common.
enum : std::uint8_t { kDigit = 1, kBase32 = 2, kAddress = 4 };
constexpr std::array<std::uint8_t, 256> kClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        std::uint8_t bits = 0;
        if (c >= '0' && c <= '9') bits |= kDigit | kAddress;
        if ((c >= 'A' && c <= 'Z') || (c >= '2' && c <= '7')) bits |= kBase32;
        if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '.' || c == ':' || c == '[' || c == ']') {
            bits |= kAddress;
        }
        classes[static_cast<std::size_t>(c)] = bits;
    }
    return classes;
}();

// The class bit of a shape's bytes; 0xFF for any byte, 0 for texts.
std::uint8_t class_of(Shape shape) noexcept
{
    switch (shape) {
    case Shape::digits:
    case Shape::fixed_digits:
    case Shape::duration: return kDigit;
    case Shape::base32: return kBase32;
    case Shape::address: return kAddress;
    case Shape::any_longest:
    case Shape::any_shortest: return 0xFF;
    case Shape::text: return 0;
    }
    return 0;
}

bool in_shape(Shape shape, unsigned char c) noexcept
{
    const std::uint8_t bit = class_of(shape);
    return bit == 0xFF || (kClasses[c] & bit) != 0;
}

bool is_class(Shape shape) noexcept
{
    return shape == Shape::digits || shape == Shape::base32 || shape == Shape::address;
}

// Eight bytes of a line as one word, the first byte lowest.
std::uint64_t word_at(const unsigned char* bytes) noexcept
{
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

constexpr std::uint64_t kEach = 0x0101010101010101ULL;
constexpr std::uint64_t kHigh = 0x8080808080808080ULL;

// The high bit of each byte of `word` that lies in [low, high] (both below
// 0x80), computed for all eight bytes at once without carries between them.
std::uint64_t bytes_between(std::uint64_t word, unsigned low, unsigned high) noexcept
{
    const std::uint64_t seven = word & ~kHigh;
    const std::uint64_t at_least_low = (seven + kEach * (0x80 - low)) & kHigh;
    const std::uint64_t above_high = (seven + kEach * (0x7F - high)) & kHigh;
    return at_least_low & ~above_high & ~word & kHigh;
}

// The high bit of each byte of `word` in the class `bit`.
std::uint64_t bytes_in_class(std::uint64_t word, std::uint8_t bit) noexcept
{
    switch (bit) {
    case kDigit: return bytes_between(word, '0', '9');
    case kBase32: return bytes_between(word, 'A', 'Z') | bytes_between(word, '2', '7');
    default:
        return bytes_between(word, '0', ':') | bytes_between(word, 'a', 'f') | bytes_between(word, 'A', 'F')
             | bytes_between(word, '.', '.') | bytes_between(word, '[', '[') | bytes_between(word, ']', ']');
    }
}

// How many bytes from `from` are of the shape's class.
BRIMWOLD_ALWAYS_INLINE std::size_t run_of(std::string_view line, std::size_t from, Shape shape) noexcept
{
    const std::uint8_t bit = class_of(shape);
    if (bit == 0xFF) return line.size() - from;
    const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
    std::size_t end = from;
    // Eight bytes a step: a hash's run is 39.
    while (end + 8 <= line.size()) {
        const std::uint64_t outside = ~bytes_in_class(word_at(bytes + end), bit) & kHigh;
        if (outside != 0) return end + static_cast<std::size_t>(std::countr_zero(outside)) / 8 - from;
        end += 8;
    }
    while (end < line.size() && (kClasses[bytes[end]] & bit) != 0) ++end;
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

// Whether `text` stands in `line` at `at`; short texts, the usual ones,
// compared in place rather than by a call.
bool text_at(std::string_view line, std::size_t at, std::string_view text) noexcept
{
    if (at > line.size() || line.size() - at < text.size()) return false;
    if (text.size() > 16) return line.compare(at, text.size(), text) == 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (line[at + i] != text[i]) return false;
    }
    return true;
}

// How rarely a byte stands in a line, roughly: a text is looked for by its
// rarest byte, so few places need comparing. Letters rank by how often they
// stand in English words.
int rarity(unsigned char c) noexcept
{
    static constexpr std::string_view kCommonFirst = "etaoinshrdlcumwfgypbvkjxqz";
    if (c == ' ') return 0;
    if (c >= '0' && c <= '9') return 1;
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
    if (c >= 'a' && c <= 'z') return 3 + static_cast<int>(kCommonFirst.find(static_cast<char>(c)));
    if (c < 0x80) return 2;
    return 3 + static_cast<int>(kCommonFirst.size());
}

// Where `text` first or last stands with its start in [from, to], found
// through its byte at `probe`; npos when nowhere.
std::size_t find_text(std::string_view line, std::string_view text, std::size_t probe, std::size_t from, std::size_t to,
                      bool last) noexcept
{
    if (from > to || to + text.size() > line.size()) return std::string_view::npos;
    const char* const first = line.data() + from + probe;
    const char* const end = line.data() + to + probe + 1;
    const char wanted = text[probe];
    const auto at_hit = [&](const char* hit) {
        return static_cast<std::size_t>(hit - line.data()) - probe;
    };
    if (!last) {
        for (const char* begin = first; begin < end;) {
            const auto* hit = static_cast<const char*>(std::memchr(begin, wanted, static_cast<std::size_t>(end - begin)));
            if (!hit) break;
            if (text_at(line, at_hit(hit), text)) return at_hit(hit);
            begin = hit + 1;
        }
        return std::string_view::npos;
    }
    // From the end back: the last place is usually near it.
    for (const char* stop = end; stop > first;) {
#ifdef __GLIBC__
        const auto* hit = static_cast<const char*>(memrchr(first, wanted, static_cast<std::size_t>(stop - first)));
        if (!hit) break;
#else
        const char* hit = stop - 1;
        while (hit > first && *hit != wanted) --hit;
        if (*hit != wanted) break;
#endif
        if (text_at(line, at_hit(hit), text)) return at_hit(hit);
        stop = hit;
    }
    return std::string_view::npos;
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
    probes_.assign(pieces_.size(), 0);
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        if (pieces_[i].shape != Shape::text) continue;
        const std::string& text = pieces_[i].text;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (rarity(static_cast<unsigned char>(text[at])) > rarity(static_cast<unsigned char>(text[probes_[i]]))) {
                probes_[i] = at;
            }
        }
        std::vector<std::uint32_t>& border = borders_[i];
        border.assign(text.size(), 0);
        std::uint32_t k = 0;
        for (std::size_t at = 1; at < text.size(); ++at) {
            while (k > 0 && text[at] != text[k]) k = border[k - 1];
            if (text[at] == text[k]) ++k;
            border[at] = k;
        }
    }
    fixed_runs_.resize(pieces_.size());
    const auto fixed_length = [&](std::size_t i) {
        return pieces_[i].shape == Shape::text || pieces_[i].shape == Shape::fixed_digits;
    };
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        std::size_t j = i;
        while (j < pieces_.size() && fixed_length(j)) ++j;
        if (j - i < 2) continue;
        FixedRun& run = fixed_runs_[i];
        for (std::size_t k = i; k < j; ++k) {
            const FormatPiece& piece = pieces_[k];
            if (piece.shape == Shape::text) {
                run.bytes += piece.text;
                run.digit.append(piece.text.size(), '\0');
            } else {
                run.bytes.append(piece.least, '0');
                run.digit.append(piece.least, '\1');
            }
            run.ends.push_back(static_cast<std::uint32_t>(run.bytes.size()));
        }
        for (std::size_t k = 0; k + 8 <= run.bytes.size(); k += 8) {
            FixedRun::Word word;
            for (std::size_t b = 0; b < 8; ++b) {
                const std::uint64_t shift = 8 * b;
                if (run.digit[k + b]) {
                    word.digits |= std::uint64_t{0x80} << shift;
                } else {
                    word.texts |= std::uint64_t{0xFF} << shift;
                    word.bytes |= std::uint64_t{static_cast<unsigned char>(run.bytes[k + b])} << shift;
                }
            }
            run.words.push_back(word);
        }
        i = j - 1;
    }
}

bool LineFormatMatcher::match(std::string_view line, std::vector<std::uint32_t>& ends) const
{
    // The search finds a usual line's split in about two passes over it; a
    // line made to make it try many splits goes to the table, whose time
    // has a bound, unless even that would keep a reader from its stop check
    // too long (the line is then not read by this format).
    const std::uint64_t budget = 8 * (std::uint64_t{line.size()} + 1) + 64 * (pieces_.size() + 1);
    const Found found = match_by_search(line, ends, budget);
    if (found != Found::gave_up) return found == Found::yes;
    if ((std::uint64_t{line.size()} + 1) * (pieces_.size() + 1) > kMostTablePlaces) return false;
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
    // The text piece, and where, that a field's search last found.
    std::size_t found_piece = kNone;
    std::size_t found_at = kNone;

    // The first end of piece `i` starting at `from` in the matcher's order
    // (`after` == kNone), or the one after `after`; kNone when there is none.
    const auto end_of = [&](std::size_t i, std::size_t from, std::size_t after) -> std::size_t {
        const FormatPiece& piece = pieces_[i];
        const bool first = after == kNone;
        const FormatPiece* next = i + 1 < count ? &pieces_[i + 1] : nullptr;
        switch (piece.shape) {
        case Shape::text: {
            steps += piece.text.size() + 1;
            if (!first) return kNone;
            // The field before found this text here.
            if (found_piece == i && found_at == from) return from + piece.text.size();
            if (!text_at(line, from, piece.text)) return kNone;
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
                if (n < text.size()) return kNone;
                std::size_t lowest = least;
                std::size_t highest = n - text.size();
                if (!first) {
                    if (longest) {
                        if (after == 0) return kNone;
                        highest = std::min(highest, after - 1);
                    } else {
                        lowest = after + 1;
                    }
                }
                if (lowest > highest) return kNone;
                const std::size_t at = find_text(line, text, probes_[i + 1], lowest, highest, longest);
                steps += (longest || at == std::string_view::npos ? highest - lowest : at - lowest) + text.size() + 1;
                if (at == std::string_view::npos) return kNone;
                found_piece = i + 1;
                found_at = at;
                return at;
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
            } else if (const FixedRun& run = fixed_runs_[i]; !run.ends.empty()) {
                // Several pieces of one length each, tested at once.
                steps += run.bytes.size() + 1;
                if (fixed_run_at(run, line, from)) {
                    for (const std::uint32_t end : run.ends) ends[i++] = static_cast<std::uint32_t>(from + end);
                    continue;
                }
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

std::size_t LineFormatMatcher::failing_piece(std::string_view line) const
{
    const std::size_t n = line.size();
    // The places each piece can end at, from every place the ones before it can.
    std::vector<char> reach(n + 1, 0);
    std::vector<char> next(n + 1, 0);
    reach[0] = 1;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const FormatPiece& piece = pieces_[i];
        std::fill(next.begin(), next.end(), 0);
        bool any = false;
        const auto mark = [&](std::size_t end) {
            next[end] = 1;
            any = true;
        };
        std::size_t covered = 0; // for classes: places up to here are marked
        for (std::size_t at = 0; at <= n; ++at) {
            if (!reach[at]) continue;
            switch (piece.shape) {
            case Shape::text:
                if (text_at(line, at, piece.text)) mark(at + piece.text.size());
                break;
            case Shape::fixed_digits:
                if (at + piece.least <= n && run_of(line, at, Shape::digits) >= piece.least) mark(at + piece.least);
                break;
            case Shape::duration:
                if (const std::optional<std::size_t> end = duration_end(line, at, run_of(line, at, Shape::digits))) mark(*end);
                break;
            default: {
                const std::size_t longest = at + run_of(line, at, piece.shape);
                for (std::size_t end = std::max(at + piece.least, covered); end <= longest; ++end) mark(end);
                covered = std::max(covered, longest + 1);
                break;
            }
            }
        }
        if (!any) return i;
        reach.swap(next);
    }
    return reach[n] ? std::numeric_limits<std::size_t>::max() : pieces_.size();
}

bool LineFormatMatcher::fixed_run_at(const FixedRun& run, std::string_view line, std::size_t from) noexcept
{
    if (from > line.size() || line.size() - from < run.bytes.size()) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(line.data()) + from;
    std::size_t k = 0;
    for (const FixedRun::Word& word : run.words) {
        const std::uint64_t have = word_at(bytes + k);
        if (((have ^ word.bytes) & word.texts) != 0) return false;
        if ((~bytes_in_class(have, kDigit) & word.digits) != 0) return false;
        k += 8;
    }
    for (; k < run.bytes.size(); ++k) {
        const char c = static_cast<char>(bytes[k]);
        if (run.digit[k] ? !is_digit(static_cast<unsigned char>(c)) : c != run.bytes[k]) return false;
    }
    return true;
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
