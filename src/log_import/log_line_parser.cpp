#include "log_line_parser.h"

#include "speed/thread_scratch.h"

#include "duration_text.h"
#include "log_words.h"
#include "text_decoding.h"

#include "byte_scans/byte_scans.h"
#include "byte_scans/field_checks.h"
#include "model/packed_text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <array>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>


namespace brimwold {

using byte_scans::ScanSet;

namespace {

// Shorter lines cannot hold a transfer.
constexpr std::size_t kMinimumLineLength = 51;

constexpr std::string_view kFieldSeparator = ", ";
using byte_scans::kBase32IdLength;

bool is_blank_line(std::string_view line) noexcept
{
    // A loop rather than find_first_not_of, which calls memchr per byte.
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

using byte_scans::scalar::is_digit;

bool all_digits(std::string_view text) noexcept { return std::all_of(text.begin(), text.end(), is_digit); }

// Two of these per line of a current client.
bool is_base32_id(std::string_view text) noexcept
{
    return text.size() == kBase32IdLength && byte_scans::fast::all_base32(text.data());
}

// Whether `text` matches `pattern`, where '9' stands for any digit.
bool matches_shape(std::string_view text, std::string_view pattern) noexcept
{
    return text.size() == pattern.size()
        && std::equal(pattern.begin(), pattern.end(), text.begin(),
                      [](char p, char c) { return p == '9' ? is_digit(c) : p == c; });
}

struct LinePrefix {
    std::string_view date; // "YYYY-MM-DD"
    std::string_view time; // "HH:MM"
    std::size_t body;      // where the file name starts
};

constexpr std::string_view kClassicPrefix = "9999-99-99 99:99: ";

// Whether the line starts with kClassicPrefix, the prefix of most lines.
BRIMWOLD_ALWAYS_INLINE bool has_classic_prefix(std::string_view line) noexcept
{
    return line.size() >= kClassicPrefix.size() && byte_scans::fast::has_date_and_time_shape(line.data())
        && line[16] == ':' && line[17] == ' ';
}

// "YYYY-MM-DD HH:MM: " (DC++ and most relatives), "[YYYY-MM-DD HH:MM:SS] "
// (EiskaltDC++), or with seconds, "YYYY-MM-DD HH:MM:SS: " and
// "YYYY-MM-DD HH:MM:SS " (FlylinkDC++ downloads and uploads). The record
// keeps hours and minutes.
BRIMWOLD_ALWAYS_INLINE std::optional<LinePrefix> read_prefix(std::string_view line)
{
    static constexpr std::string_view kSecondsAndColon = "9999-99-99 99:99:99: ";
    static constexpr std::string_view kSeconds = "9999-99-99 99:99:99 ";
    static constexpr std::string_view kBracketed = "[9999-99-99 99:99:99] ";
    if (has_classic_prefix(line)) return LinePrefix{line.substr(0, 10), line.substr(11, 5), kClassicPrefix.size()};
    for (std::string_view shape : {kSecondsAndColon, kSeconds}) {
        if (matches_shape(line.substr(0, shape.size()), shape)) {
            return LinePrefix{line.substr(0, 10), line.substr(11, 5), shape.size()};
        }
    }
    if (matches_shape(line.substr(0, kBracketed.size()), kBracketed)) {
        return LinePrefix{line.substr(1, 10), line.substr(12, 5), kBracketed.size()};
    }
    return std::nullopt;
}

// "H:MM:SS", hours unpadded and unbounded.
bool is_duration(std::string_view text) noexcept
{
    const std::size_t colon = static_cast<std::size_t>(std::find(text.begin(), text.end(), ':') - text.begin());
    return colon < text.size() && colon > 0 && all_digits(text.substr(0, colon))
        && matches_shape(text.substr(colon), ":99:99");
}

// The number of eight digits read as a little-endian word.
std::uint64_t eight_digits(std::uint64_t word) noexcept
{
    word -= 0x3030303030303030ULL;
    word = word * 10 + (word >> 8); // each byte pair as a number of two digits
    return (((word & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32)))
            + (((word >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32))))
        >> 32;
}

// Whether every byte of the word is a digit.
bool all_eight_digits(std::uint64_t word) noexcept
{
    return ((word & 0xF0F0F0F0F0F0F0F0ULL) | (((word + 0x0606060606060606ULL) & 0xF0F0F0F0F0F0F0F0ULL) >> 4))
        == 0x3333333333333333ULL;
}

// The top bit of each byte of the word that is zero, and of no other.
std::uint64_t zero_bytes(std::uint64_t word) noexcept
{
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    return ~(((word & kLow7) + kLow7) | word | kLow7);
}

constexpr std::array<double, 16> kPowersOfTen{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The value of a text known to be digits, as leading_number reads it. Up
// to 15 digits the integer is exact, and so is its double; eight digits are
// added at a time where words are little-endian (sizes have ten or so).
double value_of_digits(std::string_view digits)
{
    if (digits.size() > 15) return leading_number(digits);
    std::uint64_t value = 0;
    const char* at = digits.data();
    std::size_t left = digits.size();
    if constexpr (std::endian::native == std::endian::little) {
        if (left >= 8) {
            std::uint64_t word;
            std::memcpy(&word, at, 8);
            value = eight_digits(word);
            at += 8;
            left -= 8;
        }
    }
    for (; left > 0; --left) value = value * 10 + static_cast<unsigned>(*at++ - '0');
    return static_cast<double>(value);
}

// The value of a text of digits; nothing when a character is not a digit.
std::optional<double> digits_value(std::string_view digits)
{
    if (!all_digits(digits)) return std::nullopt;
    return value_of_digits(digits);
}

// "SIZE (PART)": digits, and digits or nothing in the brackets.
bool read_sizes(std::string_view field, double& size, double& part)
{
    const std::size_t open = field.find(" (");
    if (open == std::string_view::npos || open == 0 || !field.ends_with(')')) return false;
    const std::optional<double> whole = digits_value(field.substr(0, open));
    const std::string_view bracket = field.substr(open + 2, field.size() - open - 3);
    // Clients that leave the brackets empty log the bytes of the transfer as SIZE.
    const std::optional<double> moved = bracket.empty() ? whole : digits_value(bracket);
    if (!whole || !moved) return false;
    size = *whole;
    part = *moved;
    return true;
}

// The seconds of `hours` and the "MM:SS" at `minutes`, added up as
// parse_duration adds them.
BRIMWOLD_ALWAYS_INLINE double duration_seconds(double hours, const char* minutes)
{
    const auto two_digits = [&](std::size_t at) { return (minutes[at] - '0') * 10 + (minutes[at + 1] - '0'); };
    double seconds = 0;
    seconds += hours * 3600;
    seconds += two_digits(0) * 60.0;
    seconds += two_digits(3) * 1.0;
    return seconds;
}

// The seconds of a duration of is_duration's shape.
BRIMWOLD_ALWAYS_INLINE double duration_seconds(std::string_view duration)
{
    const std::size_t colon = duration.size() - 6;
    return duration_seconds(value_of_digits(duration.substr(0, colon)), duration.data() + colon + 1);
}

// The text after the last occurrence of `separator` in text[0, end), and where
// that separator starts; nothing when there is none.
std::optional<std::pair<std::string_view, std::size_t>> last_field(std::string_view text, std::size_t end,
                                                                   const ScanSet& scans)
{
    const std::size_t at = scans.last_pair(text, end, kFieldSeparator[0], kFieldSeparator[1]);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t start = at + kFieldSeparator.size();
    return std::pair{text.substr(start, end - start), at};
}

struct LineMiddle {
    std::string_view file_name;
    std::string_view nickname;
};

std::uint64_t load8(const char* at) noexcept
{
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    return word;
}

// A marker word with its first and last eight bytes as numbers (a shorter
// word's bytes once, masked), so that it is compared without a call.
struct MarkerWord {
    std::string_view text;
    std::uint64_t head = 0;
    std::uint64_t head_mask = 0;
    std::uint64_t tail = 0;

    explicit MarkerWord(std::string_view word)
        : text(word), head(packed_text(word.substr(0, 8))),
          head_mask(word.size() >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * word.size())) - 1),
          tail(word.size() >= 8 ? load8(word.data() + word.size() - 8) : 0)
    {
    }

    // Whether `rest` starts with the word and a blank.
    bool starts(std::string_view rest) const noexcept
    {
        const std::size_t size = text.size();
        if (rest.size() <= size || rest[size] != ' ') return false;
        if (rest.size() < 8) return rest.starts_with(text);
        if ((load8(rest.data()) & head_mask) != head) return false;
        if (size <= 8) return true;
        if (load8(rest.data() + size - 8) != tail) return false;
        return size <= 16 || rest.starts_with(text);
    }
};

// The direction's marker words of every language, grouped by their first
// byte and longest first within a group, so that where two start at the
// same place the longer wins; most blanks are passed over at a glance.
struct Markers {
    std::vector<MarkerWord> words;
    std::array<std::uint8_t, 256> first{}; // where the byte's group starts
    std::array<std::uint8_t, 256> count{}; // and how many words it has
    // The first two bytes of every word, one bit each: most blanks are
    // followed by no word's start, and one test tells so.
    std::array<std::uint64_t, 65536 / 64> starts{};

    static std::size_t pair(char first_byte, char second_byte) noexcept
    {
        return static_cast<std::size_t>(static_cast<unsigned char>(first_byte)) << 8
            | static_cast<unsigned char>(second_byte);
    }
    bool may_start(char first_byte, char second_byte) const noexcept
    {
        const std::size_t bits = pair(first_byte, second_byte);
        return (starts[bits / 64] >> (bits % 64) & 1) != 0;
    }
};

Markers markers_of(Direction direction)
{
    std::vector<std::string_view> words;
    for (const MarkerWords& language : marker_words()) {
        const std::string_view word = direction == Direction::upload ? language.uploaded_to : language.downloaded_from;
        if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
    }
    std::stable_sort(words.begin(), words.end(), [](std::string_view a, std::string_view b) {
        if (a.front() != b.front()) return static_cast<unsigned char>(a.front()) < static_cast<unsigned char>(b.front());
        return a.size() > b.size();
    });
    Markers markers;
    for (std::string_view word : words) {
        const auto byte = static_cast<unsigned char>(word.front());
        if (markers.count[byte]++ == 0) markers.first[byte] = static_cast<std::uint8_t>(markers.words.size());
        markers.words.emplace_back(word);
        if (word.size() < 2) throw std::logic_error("marker words have two bytes or more");
        const std::size_t bits = Markers::pair(word[0], word[1]);
        markers.starts[bits / 64] |= std::uint64_t{1} << (bits % 64);
    }
    return markers;
}

const Markers& markers(Direction direction)
{
    static const Markers upload = markers_of(Direction::upload);
    static const Markers download = markers_of(Direction::download);
    return direction == Direction::upload ? upload : download;
}

// Where the rightmost marker of the direction, with a blank on each side,
// starts (its leading blank) and ends (its trailing blank); nothing when
// there is none.
std::optional<std::pair<std::size_t, std::size_t>> find_marker(std::string_view middle, Direction direction,
                                                                const ScanSet& scans)
{
    const Markers& known = markers(direction);
    // The marker, the nickname and the client id after it most often lie in
    // the last 64 bytes: their blanks come in one call.
    for (std::size_t end = middle.size(); end > 0; end = end > 64 ? end - 64 : 0) {
        for (std::uint64_t blanks = scans.blanks_before(middle, end); blanks != 0;
             blanks &= ~(std::uint64_t{1} << (std::bit_width(blanks) - 1))) {
            const std::size_t blank = end + static_cast<std::size_t>(std::bit_width(blanks) - 1) - 64;
            // A word and the blank after it take three bytes at least.
            if (blank + 3 >= middle.size() || !known.may_start(middle[blank + 1], middle[blank + 2])) continue;
            const auto byte = static_cast<unsigned char>(middle[blank + 1]);
            const std::string_view rest = middle.substr(blank + 1);
            const MarkerWord* const group = known.words.data() + known.first[byte];
            for (const MarkerWord* word = group; word != group + known.count[byte]; ++word) {
                if (word->starts(rest)) return std::pair{blank, blank + 1 + word->text.size()};
            }
        }
    }
    return std::nullopt;
}

// Splits "FILE uploaded to NICK (CID)" at the last marker of the direction,
// in whatever language the client wrote it.
std::optional<LineMiddle> split_middle(std::string_view middle, Direction direction, SkipReason& why,
                                       const ScanSet& scans)
{
    const auto marker = find_marker(middle, direction, scans);
    if (!marker) {
        why = SkipReason::no_marker;
        return std::nullopt;
    }
    std::size_t at = marker->first;
    std::size_t after = marker->second + 1;
    // AirDC++ puts two blanks on each side of the words.
    if (at > 0 && middle[at - 1] == ' ' && after < middle.size() && middle[after] == ' ') {
        --at;
        ++after;
    }
    std::string_view nickname = middle.substr(after);
    // A client id in brackets, or empty brackets, follows the nickname in
    // later clients; the id's usual place is looked at first.
    constexpr std::size_t kBracketedId = kBase32IdLength + 3;
    if (const std::size_t size = nickname.size(); size >= kBracketedId && nickname[size - kBracketedId] == ' '
        && nickname[size - kBracketedId + 1] == '(' && nickname[size - 1] == ')'
        && is_base32_id(nickname.substr(size - kBracketedId + 2, kBase32IdLength))) {
        nickname.remove_suffix(kBracketedId);
    } else if (nickname.ends_with(')')) {
        const std::size_t open = scans.last_pair(nickname, nickname.size(), ' ', '(');
        if (open != std::string_view::npos) {
            const std::string_view id = nickname.substr(open + 2, nickname.size() - open - 3);
            if (id.empty() || is_base32_id(id)) nickname = nickname.substr(0, open);
        }
    }
    if (nickname.empty()) {
        why = SkipReason::no_nickname;
        return std::nullopt;
    }
    return LineMiddle{middle.substr(0, at), nickname};
}

constexpr std::array<double, 6> kKilobytesPer{1.0 / 1024, 1.0, 1024.0, 1024.0 * 1024, 1024.0 * 1024 * 1024,
                                              1024.0 * 1024 * 1024 * 1024};

// Bytes per second in kilobytes per second, for a unit such as "KiB/s",
// "МиБ/с" or "MiB/秒"; nothing for a unit the clients do not write.
std::optional<double> kilobytes_per_unit(std::string_view unit)
{
    // The first of the units by name: a unit is looked up for every line.
    static const std::unordered_map<std::string_view, int> kPowers = [] {
        std::unordered_map<std::string_view, int> powers;
        for (const SizeUnit& candidate : size_units()) powers.emplace(candidate.name, candidate.power);
        return powers;
    }();
    for (std::string_view per_second : per_second_words()) {
        if (!unit.ends_with(per_second)) continue;
        const auto found = kPowers.find(unit.substr(0, unit.size() - per_second.size()));
        if (found != kPowers.end()) return kKilobytesPer[static_cast<std::size_t>(found->second)];
    }
    return std::nullopt;
}

// kilobytes_per_unit for units of at most eight bytes (every ASCII one):
// each unit with each "per second", the first spelling found winning as in
// the slow path, in a table where a unit is one number. A unit that short
// is one of these or none.
class ShortUnits {
public:
    ShortUnits()
    {
        for (std::string_view per_second : per_second_words()) {
            for (const SizeUnit& size : size_units()) {
                const std::string text = std::string(size.name) + std::string(per_second);
                if (text.size() > 8) continue;
                Slot& slot = slots_[slot_of(text)];
                if (slot.length == 0) slot = {packed_text(text), text.size(), kKilobytesPer[static_cast<std::size_t>(size.power)]};
            }
        }
    }

    // 0 for a unit that is none of these.
    double kilobytes(std::string_view unit) const noexcept { return kilobytes(packed_text(unit), unit.size()); }
    // The same for a unit given as packed_text gives it.
    double kilobytes(std::uint64_t word, std::size_t size) const noexcept { return slots_[slot_of(word, size)].kilobytes; }

private:
    struct Slot {
        std::uint64_t word = 0;
        std::size_t length = 0; // 0 when free
        double kilobytes = 0;
    };
    static constexpr std::size_t kSlots = 512; // a fifth full: probes are rare

    // The unit's slot, or the free one where it would go.
    std::size_t slot_of(std::string_view unit) const noexcept { return slot_of(packed_text(unit), unit.size()); }
    std::size_t slot_of(std::uint64_t word, std::size_t size) const noexcept
    {
        std::size_t i = static_cast<std::size_t>(((word ^ size) * 0x9E3779B97F4A7C15ULL) >> 55);
        while (slots_[i].length != 0 && (slots_[i].word != word || slots_[i].length != size)) i = (i + 1) % kSlots;
        return i;
    }

    std::array<Slot, kSlots> slots_{};
};

// Made before main: the words it is made of are constants.
const ShortUnits kShortUnits;

// Kilobytes per second in one unit per second; 0 for a unit the clients do
// not write.
double unit_kilobytes(std::string_view unit)
{
    return unit.size() <= 8 ? kShortUnits.kilobytes(unit) : kilobytes_per_unit(unit).value_or(0);
}

} // namespace

std::optional<double> speed_in_kilobytes(std::string_view field)
{
    // Digits, then maybe a decimal mark ("." or the locale's ",") and
    // digits, then a blank and the unit: checked in one pass.
    std::size_t blank = 0;
    std::size_t mark = std::string_view::npos;
    std::uint64_t digits = 0; // used only when 15 digits or fewer
    for (; blank < field.size() && field[blank] != ' '; ++blank) {
        const char c = field[blank];
        if (is_digit(c)) {
            digits = digits * 10 + static_cast<unsigned>(c - '0');
            continue;
        }
        if ((c == '.' || c == ',') && mark == std::string_view::npos) {
            mark = blank;
            continue;
        }
        return std::nullopt;
    }
    if (blank == field.size() || blank == 0 || mark == 0 || mark + 1 == blank) return std::nullopt;
    const std::string_view number = field.substr(0, blank);
    const std::string_view unit = field.substr(blank + 1);
    const double factor = unit_kilobytes(unit);
    if (factor == 0) return std::nullopt;
    const std::size_t fraction_digits = mark == std::string_view::npos ? 0 : blank - mark - 1;
    const std::size_t digit_count = mark == std::string_view::npos ? blank : blank - 1;
    if (digit_count <= 15) {
        // Exact integers and an exact power of ten: the one rounding of the
        // division gives what reading the decimal text gives.
        return static_cast<double>(digits) / kPowersOfTen[fraction_digits] * factor;
    }
    std::string text(number);
    if (mark != std::string_view::npos) text[mark] = '.';
    return leading_number(text) * factor;
}

std::string_view skip_reason_text(SkipReason reason) noexcept
{
    switch (reason) {
    case SkipReason::none: break;
    case SkipReason::too_short: return "too short for a transfer";
    case SkipReason::no_date: return "no date and time at the start";
    case SkipReason::no_duration: return "no duration at the end";
    case SkipReason::unknown_speed: return "no speed, or an unknown speed unit";
    case SkipReason::no_size: return "no size field";
    case SkipReason::size_not_a_number: return "size not a number";
    case SkipReason::no_marker: return "no marker of this log's direction";
    case SkipReason::no_nickname: return "no nickname";
    case SkipReason::implausible_number: return "implausible number";
    case SkipReason::too_long: return "line too long (over 1 MiB)";
    }
    return {};
}

namespace {

// Upload lines carry 39 "A" where a hash would be: that is none.
bool is_no_hash(std::string_view hash) noexcept
{
    return hash.size() == kBase32IdLength && byte_scans::fast::all_letter_a(hash.data());
}

// Whether the line has the length of a transfer, in characters.
bool long_enough(std::string_view line, bool utf8, bool ascii) noexcept
{
    return ascii ? line.size() >= kMinimumLineLength : line_has_length(line, kMinimumLineLength, utf8);
}

BRIMWOLD_ALWAYS_INLINE bool separator_at(const char* text, std::size_t at) noexcept
{
    return text[at] == kFieldSeparator[0] && text[at + 1] == kFieldSeparator[1];
}

// The `digits` bytes of a line before `end` (at most eight, with at least
// eight bytes of the line before `end`) as a little-endian word, the bytes
// before them read as the digit zero.
BRIMWOLD_ALWAYS_INLINE std::uint64_t digits_word(const char* text, std::size_t end, std::size_t digits) noexcept
{
    const std::size_t zeros = 8 - digits;
    const std::uint64_t before = zeros == 0 ? 0 : (std::uint64_t{1} << (8 * zeros)) - 1;
    return (load8(text + end - 8) & ~before) | (0x3030303030303030ULL & before);
}

// speed_in_kilobytes for a speed field text[number, end) whose number (of
// digits and marks) ends at the blank: a number of up to eight bytes is
// checked and read as one word, with no branch per byte. The field lies
// in a line, after at least eight bytes of it and before at least eight
// more. -1 when the field is no speed (a plain number: an optional went
// through memory on the hot path).
BRIMWOLD_ALWAYS_INLINE double quick_speed(const char* text, std::size_t number, std::size_t blank, std::size_t end)
{
    const std::size_t length = blank - number;
    if constexpr (std::endian::native == std::endian::little) {
        if (length >= 1 && length <= 8 && blank >= 8) {
            std::uint64_t word = digits_word(text, blank, length);
            const std::size_t before = 8 - length; // the place of the number's first byte
            const std::uint64_t marks = zero_bytes(word ^ 0x2E2E2E2E2E2E2E2EULL) | zero_bytes(word ^ 0x2C2C2C2C2C2C2C2CULL);
            std::size_t fraction = 0;
            if (marks != 0) {
                // A mark neither first nor last; the digits before it move up
                // a byte over it (a second mark then fails the digit test).
                const auto mark = static_cast<std::size_t>(std::countr_zero(marks)) / 8;
                if (mark == before || mark == 7) return -1;
                const std::uint64_t up_to_mark = (std::uint64_t{1} << (8 * (mark + 1))) - 1;
                word = (word & ~up_to_mark) | ((word << 8) & up_to_mark) | 0x30;
                fraction = 7 - mark;
            }
            if (!all_eight_digits(word)) return -1;
            // Eight bytes from the unit's start lie in the line (the field
            // has eight more after it), masked to the unit.
            const std::size_t unit_size = end - blank - 1;
            const double factor = unit_size <= 8
                ? kShortUnits.kilobytes(load8(text + blank + 1) & (~std::uint64_t{0} >> (8 * (8 - unit_size))), unit_size)
                : unit_kilobytes({text + blank + 1, unit_size});
            if (factor == 0) return -1;
            return static_cast<double>(static_cast<std::int64_t>(eight_digits(word))) / kPowersOfTen[fraction] * factor;
        }
    }
    return speed_in_kilobytes({text + number, end - number}).value_or(-1);
}

// value_of_digits for the digits text[start, end) of a line with at least
// eight bytes before `end`: up to sixteen digits are read as two words
// ending where they end, the bytes before them read as zeros, with no loop
// (sizes have eight to eleven digits, hours one or two).
BRIMWOLD_ALWAYS_INLINE double quick_digits_value(const char* text, std::size_t start, std::size_t end)
{
    const std::size_t count = end - start;
    if constexpr (std::endian::native == std::endian::little) {
        if (count <= 16 && end >= 16) {
            if (count <= 8) return static_cast<double>(static_cast<std::int64_t>(eight_digits(digits_word(text, end, count))));
            const std::uint64_t high = eight_digits(digits_word(text, end - 8, count - 8));
            return static_cast<double>(static_cast<std::int64_t>(high * 100000000 + eight_digits(digits_word(text, end, 8))));
        }
    }
    return value_of_digits({text + start, count});
}

// Calls `take` with the parts of a line of the usual shape and returns true;
// false for any other line. The parts are made once, whole, when the line
// has been read (no copy, nothing cleared first: they are the hot path).
template <typename Take>
bool read_usual_line(std::string_view line, Direction direction, bool utf8, bool ascii, Take&& take)
{
    if (direction == Direction::none || !long_enough(line, utf8, ascii)) return false;
    const std::optional<LinePrefix> prefix = read_prefix(line);
    if (!prefix) return false;
    const ScanSet& scans = byte_scans::chosen_scans();
    // Each field is passed over once from the right, its separator where
    // the field's shape ends; a field's last byte is checked before its
    // first, and nothing of the prefix is read.
    const char* const text = line.data();
    const std::size_t floor = prefix->body;
    std::size_t end = line.size();
    std::string_view tth;
    if (end >= floor + kBase32IdLength + 2 && separator_at(text, end - kBase32IdLength - 2)) {
        const std::string_view hash = line.substr(end - kBase32IdLength);
        if (is_base32_id(hash)) {
            if (!is_no_hash(hash)) tth = hash;
            end -= kBase32IdLength + 2;
        }
    }
    // ", H:MM:SS"
    if (end < floor + 9 || text[end - 3] != ':' || text[end - 6] != ':' || !is_digit(text[end - 1])
        || !is_digit(text[end - 2]) || !is_digit(text[end - 4]) || !is_digit(text[end - 5])) {
        return false;
    }
    const std::size_t hours = byte_scans::fast::digit_run_start(text, end - 6, floor);
    if (hours == end - 6 || hours < floor + 2 || !separator_at(text, hours - 2)) return false;
    // Its hours read as the sizes are read.
    const double seconds = duration_seconds(quick_digits_value(text, hours, end - 6), text + end - 5);
    end = hours - 2;
    // ", SPEED UNIT", the unit without a blank
    // A speed's blank is a few bytes back: scanned inline.
    const std::size_t blank = byte_scans::fast::last_blank(line, end);
    if (blank == std::string_view::npos || blank < floor || blank + 1 == end) return false;
    const std::size_t number = byte_scans::fast::number_run_start(text, blank, floor);
    if (number < floor + 2 || !separator_at(text, number - 2)) return false;
    const double speed = quick_speed(text, number, blank, end);
    if (speed < 0) return false;
    end = number - 2;
    // ", SIZE (PART)"
    if (end < floor + 4 || text[end - 1] != ')') return false;
    const std::size_t part = byte_scans::fast::digit_run_start(text, end - 1, floor);
    if (part < floor + 2 || text[part - 1] != '(' || text[part - 2] != ' ') return false;
    const std::size_t open = part - 2;
    const std::size_t size = byte_scans::fast::digit_run_start(text, open, floor);
    if (size == open || size < floor + 2 || !separator_at(text, size - 2)) return false;
    const double size_value = quick_digits_value(text, size, open);
    // Clients that leave the brackets empty log the bytes of the transfer as SIZE.
    const double part_value = part + 1 == end ? size_value : quick_digits_value(text, part, end - 1);

    // Read from digits, none is negative or NaN: plausible_numbers comes
    // down to the bound (which infinity fails).
    if (std::max(std::max(size_value, part_value), std::max(speed, seconds)) > kLargestPlausibleNumber) return false;
    SkipReason why = SkipReason::none;
    const std::optional<LineMiddle> middle = split_middle({text + floor, size - 2 - floor}, direction, why, scans);
    if (!middle) return false;
    take(TransferParts{middle->nickname, middle->file_name, prefix->date, prefix->time, tth, size_value, part_value,
                       speed, seconds});
    return true;
}

} // namespace

std::optional<TransferParts> usual_line_parts(std::string_view line, Direction direction, bool utf8, bool ascii)
{
    std::optional<TransferParts> read;
    read_usual_line(line, direction, utf8, ascii, [&](const TransferParts& parts) { read = parts; });
    return read;
}

std::optional<TransferParts> line_parts_in_full(std::string_view line, Direction direction, SkipReason& why, bool utf8,
                                                bool ascii)
{
    if (direction == Direction::none) {
        why = SkipReason::no_marker;
        return std::nullopt;
    }
    if (!long_enough(line, utf8, ascii)) {
        why = SkipReason::too_short;
        return std::nullopt;
    }
    const std::optional<LinePrefix> prefix = read_prefix(line);
    if (!prefix) {
        why = SkipReason::no_date;
        return std::nullopt;
    }
    // The reference for the quick reader: byte by byte.
    const ScanSet& scans = byte_scans::scalar_scans();

    // From the right: [, HASH], then ", SIZE (PART), SPEED, TIME".
    std::size_t end = line.size();
    std::string_view tth;
    if (const auto hash = last_field(line, end, scans); hash && is_base32_id(hash->first)) {
        end = hash->second;
        if (!is_no_hash(hash->first)) tth = hash->first;
    }
    const auto time = last_field(line, end, scans);
    if (!time || !is_duration(time->first)) {
        why = SkipReason::no_duration;
        return std::nullopt;
    }
    const auto speed_field = last_field(line, time->second, scans);
    const std::optional<double> speed = speed_field ? speed_in_kilobytes(speed_field->first) : std::nullopt;
    if (!speed) {
        why = SkipReason::unknown_speed;
        return std::nullopt;
    }
    const auto sizes = last_field(line, speed_field->second, scans);
    if (!sizes || sizes->second < prefix->body) {
        why = SkipReason::no_size;
        return std::nullopt;
    }
    double size = 0;
    double part = 0;
    if (!read_sizes(sizes->first, size, part)) {
        why = SkipReason::size_not_a_number;
        return std::nullopt;
    }

    const std::optional<LineMiddle> middle =
        split_middle(line.substr(prefix->body, sizes->second - prefix->body), direction, why, scans);
    if (!middle) return std::nullopt;

    const TransferParts parts{middle->nickname, middle->file_name, prefix->date, prefix->time, tth,
                              size, part, *speed, duration_seconds(time->first)};
    if (!has_plausible_numbers(parts)) {
        why = SkipReason::implausible_number;
        return std::nullopt;
    }
    return parts;
}

namespace {

// Calls `take` with the line's parts, read the quick way when the line is
// of the usual shape; false, with the reason in `why`, when it has none.
template <typename Take>
bool take_apart(std::string_view line, Direction direction, SkipReason& why, bool utf8, bool ascii, Take&& take)
{
    if (read_usual_line(line, direction, utf8, ascii, take)) return true;
    const std::optional<TransferParts> parts = line_parts_in_full(line, direction, why, utf8, ascii);
    if (parts) take(*parts);
    return parts.has_value();
}

} // namespace

bool has_plausible_numbers(const TransferParts& parts) noexcept
{
    return plausible_numbers(parts.size, parts.part, parts.speed, parts.seconds);
}

LogLineFields make_transfer(const TransferParts& parts, Direction direction, CodePage code_page)
{
    std::string scratch;
    LogLineFields fields{std::string(decode_log_field(parts.nickname, scratch, code_page)), {}};
    clsFileProperties& record = fields.record;
    record.set_FileName(decode_log_field(parts.file_name, scratch, code_page));
    record.set_sizeComp(parts.size);
    record.set_sizePart(parts.part);
    record.set_fdate(parts.date);
    record.set_ftime(parts.time);
    record.set_timetaken(parts.seconds);
    record.set_speed(parts.speed);
    record.set_ulordl(direction_word(direction));
    record.set_tth(parts.tth);
    return fields;
}

std::optional<LogLineFields> read_log_line(std::string_view line, Direction direction, SkipReason* why,
                                           CodePage code_page)
{
    SkipReason reason = SkipReason::none;
    std::optional<LogLineFields> fields;
    const bool utf8 = is_valid_utf8(line);
    const auto make = [&](const TransferParts& parts) { fields = make_transfer(parts, direction, code_page); };
    if (!take_apart(line, direction, reason, utf8, false, make) && reason == SkipReason::no_marker && !utf8) {
        // The marker may be a translation's words in the code page.
        std::string decoded;
        code_page_to_utf8(line, code_page, decoded);
        SkipReason decoded_reason = SkipReason::none;
        if (take_apart(decoded, direction, decoded_reason, true, false, make)) reason = SkipReason::none;
    }
    if (why) *why = reason;
    return fields;
}

LineOutcome parse_log_line(std::string_view line, std::string_view ulordl, clsUserlist& userlist, SkipReason* why,
                          CodePage code_page, LineBytes bytes, TransferFiler* filer)
{
    if (is_blank_line(line)) return LineOutcome::blank;
    const Direction direction = direction_from_word(ulordl);
    SkipReason reason = SkipReason::none;
    const bool utf8 =
        bytes == LineBytes::unchecked ? is_valid_utf8(line) : bytes == LineBytes::utf8 || bytes == LineBytes::ascii;
    const auto file = [&](const TransferParts& parts) { file_parts(parts, direction, utf8, code_page, userlist, filer); };
    if (take_apart(line, direction, reason, utf8, bytes == LineBytes::ascii, file)) {
        if (why) *why = SkipReason::none;
        return LineOutcome::registered;
    }
    if (reason != SkipReason::no_marker || utf8) {
        if (why) *why = reason;
        return LineOutcome::not_understood;
    }
    std::optional<LogLineFields> fields = read_log_line(line, direction, why, code_page);
    if (!fields) return LineOutcome::not_understood;
    if (filer) {
        filer->file_record(fields->nickname, std::move(fields->record));
    } else {
        register_transfer(userlist, fields->nickname, std::move(fields->record));
    }
    return LineOutcome::registered;
}

void file_parts(const TransferParts& parts, Direction direction, bool utf8, CodePage code_page, clsUserlist& userlist,
                TransferFiler* filer)
{
    // Each thread reading a log has its own scratch.
    std::string& nickname_scratch = thread_scratch<std::string, struct NicknameScratch>();
    std::string& name_scratch = thread_scratch<std::string, struct FileNameScratch>();
    // Fields end at ASCII landmarks, so those of a UTF-8 line are UTF-8.
    const std::string_view nickname = utf8 ? parts.nickname : decode_log_field(parts.nickname, nickname_scratch, code_page);
    const std::string_view file_name = utf8 ? parts.file_name : decode_log_field(parts.file_name, name_scratch, code_page);
    const TransferValues values{file_name,   parts.date,    parts.time, parts.size, parts.part,
                                parts.speed, parts.seconds, direction,  parts.tth};
    if (filer) {
        filer->file(nickname, values);
    } else {
        file_transfer(userlist, nickname, values);
    }
}

const clsFileProperties& file_transfer(clsUserlist& userlist, std::string_view nickname, const TransferValues& values)
{
    return userlist.user_index(userlist.find_or_add_user(nickname)).filelist().add_transfer(values);
}

const clsFileProperties& register_transfer(clsUserlist& userlist, std::string_view nickname, clsFileProperties&& record)
{
    return userlist.user_index(userlist.find_or_add_user(nickname)).filelist().add_file(std::move(record));
}

} // namespace brimwold
