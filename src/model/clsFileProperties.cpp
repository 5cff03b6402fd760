#include "clsFileProperties.h"

#include "speed/record_arena.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace brimwold {

namespace {

bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

// Digits at the positions of `shape` where it has '9', the other characters
// as they are; the digits packed four bits each, first digit highest.
template <typename Packed>
bool pack_digits(std::string_view text, std::string_view shape, Packed& packed) noexcept
{
    // On false `packed` is left untouched, so the caller's initial 0 stays. Only the shape is
    // checked, not the calendar: "2024-99-99" packs too.
    if (text.size() != shape.size()) return false;
    std::uint32_t digits = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == '9') {
            if (!is_digit(text[i])) return false;
            digits = (digits << 4) | static_cast<std::uint32_t>(text[i] - '0');
        } else if (text[i] != shape[i]) {
            return false;
        }
    }
    // "2024-03-05" becomes 0x20240305 and "12:34" becomes 0x1234. The shape may hold no more than
    // eight 9s, or four for a 16-bit Packed, or the first digits are lost.
    packed = static_cast<Packed>(digits);
    return true;
}

// Works from the last character back, as the last digit sits in the lowest four bits: 0x1234 with
// "99:99" fills in 4, 3, skips the colon, then 2 and 1.
std::string unpack_digits(std::uint32_t digits, std::string_view shape)
{
    std::string text(shape);
    int shift = 0;
    for (std::size_t i = shape.size(); i-- > 0;) {
        if (shape[i] != '9') continue;
        text[i] = static_cast<char>('0' + ((digits >> shift) & 0xF));
        shift += 4;
    }
    return text;
}

constexpr std::string_view kDateShape = "9999-99-99";
constexpr std::string_view kTimeShape = "99:99";

// Must agree with write_varint, since the block is allocated from this count. Zero still takes one
// byte, 127 takes one and 128 takes two.
std::size_t varint_size(std::size_t value) noexcept
{
    std::size_t bytes = 1;
    for (; value >= 0x80; value >>= 7) ++bytes;
    return bytes;
}

// Seven bits a byte, lowest first, the top bit set on all but the last: 300 is written as 0xAC
// 0x02.
char* write_varint(char* out, std::size_t value) noexcept
{
    for (; value >= 0x80; value >>= 7) *out++ = static_cast<char>((value & 0x7F) | 0x80);
    *out++ = static_cast<char>(value);
    return out;
}

// Stops at the first byte below 0x80 and has no end pointer to check, so `in` must point at
// something write_varint wrote. Returns the position just after it.
const char* read_varint(const char* in, std::size_t& value) noexcept
{
    value = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*in++);
        value |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if (byte < 0x80) return in;
    }
}

constexpr std::size_t kTthLength = 39;
constexpr std::size_t kTthBytes = (kTthLength * 5 + 7) / 8; // 25

constexpr std::string_view kBase32Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
// Each base-32 character's five bits, or -1.
constexpr std::array<std::int8_t, 256> kBase32Values = [] {
    std::array<std::int8_t, 256> values{};
    // The array starts as zeros, and 0 is the value of 'A', so characters outside the alphabet
    // need a mark of their own.
    values.fill(-1);
    for (std::size_t i = 0; i < kBase32Alphabet.size(); ++i) {
        values[static_cast<unsigned char>(kBase32Alphabet[i])] = static_cast<std::int8_t>(i);
    }
    return values;
}();

// The hash's 39 characters as a stream of five-bit values, first highest;
// false when `tth` is not of that shape. A quarter of a million lines carry
// one: bits are gathered in a word and written a byte at a time.
bool pack_tth(std::string_view tth, char* out) noexcept
{
    if (tth.size() != kTthLength) return false;
    std::uint64_t gathered = 0;
    int bits = 0;
    for (char c : tth) {
        // The cast keeps bytes above 0x7F from becoming negative indexes where char is signed.
        const int value = kBase32Values[static_cast<unsigned char>(c)];
        // Lower-case letters are refused as well. `out` may be partly written by then, so its
        // contents count only when the result is true.
        if (value < 0) return false;
        gathered = (gathered << 5) | static_cast<std::uint64_t>(value);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            *out++ = static_cast<char>(gathered >> bits);
        }
    }
    *out = static_cast<char>(gathered << (8 - bits)); // the last three bits, highest first
    return true;
}

std::string unpack_tth(std::string_view packed)
{
    std::string tth(kTthLength, 'A');
    std::uint64_t gathered = 0;
    int bits = 0;
    std::size_t next = 0;
    for (char& c : tth) {
        if (bits < 5) {
            // A byte is fetched only when fewer than five bits are left, so 39 characters take 195
            // of the 200 bits and `next` never passes 25.
            gathered = (gathered << 8) | static_cast<unsigned char>(packed[next++]);
            bits += 8;
        }
        bits -= 5;
        c = kBase32Alphabet[(gathered >> bits) & 0x1F];
    }
    return tth;
}

} // namespace

clsFileProperties::clsFileProperties(const TransferValues& values, bool file_list, RecordArena* arena)
{
    f_.size_comp_ = values.size;
    f_.size_part_ = values.part;
    f_.speed_ = values.speed;
    f_.timetaken_ = values.seconds;
    f_.direction_ = values.direction;
    f_.file_list_ = file_list;
    store_texts(values.file_name, values.date, values.time, values.tth, arena);
}

clsFileProperties::clsFileProperties(const clsFileProperties& other, bool file_list, RecordArena& arena)
    : f_(other.f_)
{
    // The copied fields still name the other record's block; without this reset, the release_texts
    // call inside store_texts could free it.
    f_.block_ = nullptr;
    f_.owns_block_ = false;
    f_.file_list_ = file_list;
    store_texts(other.FileName(), other.fdate(), other.ftime(), other.tth(), &arena);
}

clsFileProperties::clsFileProperties(clsFileProperties&& other) noexcept : f_(other.f_) { other.disown(); }

clsFileProperties& clsFileProperties::operator=(clsFileProperties&& other) noexcept
{
    if (this == &other) return *this;
    release_texts();
    f_ = other.f_;
    other.disown();
    return *this;
}

clsFileProperties::~clsFileProperties() { release_texts(); }

void clsFileProperties::release_texts() noexcept
{
    // An arena's block is merely forgotten here; its memory goes when the arena's does.
    if (f_.owns_block_) delete[] f_.block_;
    disown();
}

// The digits keep their old values, but with the flags down the getters no longer read them.
// Sizes, speed, direction and the file list mark stay as they were.
void clsFileProperties::disown() noexcept
{
    f_.owns_block_ = false;
    f_.block_ = nullptr;
    f_.texts_in_block_ = false;
    f_.has_date_ = false;
    f_.has_time_ = false;
    f_.has_tth_ = false;
}

clsFileProperties::Texts clsFileProperties::texts() const noexcept
{
    if (!f_.block_) return {};
    std::size_t name_length = 0;
    const char* at = read_varint(f_.block_, name_length);
    Texts t;
    if (f_.texts_in_block_) {
        // Date length in the low four bits, time length in the high four: 10 and 5 give 0x5A. Both
        // fit because store_texts cuts the texts to those lengths.
        const auto lengths = static_cast<unsigned char>(*at++);
        const std::size_t date_length = lengths & 0xF;
        const std::size_t time_length = lengths >> 4;
        t.date = {at, date_length};
        t.time = {at + date_length, time_length};
        at += date_length + time_length;
    }
    if (f_.has_tth_) {
        t.tth_bits = {at, kTthBytes};
        at += kTthBytes;
    }
    t.name = {at, name_length};
    return t;
}

void clsFileProperties::store_texts(std::string_view name, std::string_view date, std::string_view time,
                                    std::string_view tth, RecordArena* arena)
{
    // Log lines are at most 1 MiB; a longer name comes from no log.
    if (name.size() > UINT32_MAX) throw std::length_error("set_FileName: name too long");
    date = date.substr(0, kDateLength);
    time = time.substr(0, kTimeLength);
    std::uint32_t date_digits = 0;
    std::uint16_t time_digits = 0;
    const bool date_as_digits = date.empty() || pack_digits(date, kDateShape, date_digits);
    const bool time_as_digits = time.empty() || pack_digits(time, kTimeShape, time_digits);
    // One odd shape sends both texts to the block, even if the other would pack; an empty text
    // counts as packable.
    const bool texts_in_block = !date_as_digits || !time_as_digits;
    std::array<char, kTthBytes> tth_bits{};
    const bool has_tth = pack_tth(tth, tth_bits.data());

    char* block = nullptr;
    if (texts_in_block || has_tth || !name.empty()) {
        // A 10-character name with a hash and a usual date and time takes 1 + 25 + 10 = 36 bytes.
        const std::size_t size = varint_size(name.size()) + (texts_in_block ? 1 + date.size() + time.size() : 0)
                               + (has_tth ? kTthBytes : 0) + name.size();
        block = arena ? static_cast<char*>(arena->allocate(size, 1)) : new char[size];
        char* at = write_varint(block, name.size());
        if (texts_in_block) {
            *at++ = static_cast<char>(date.size() | (time.size() << 4));
            at = std::copy(date.begin(), date.end(), at);
            at = std::copy(time.begin(), time.end(), at);
        }
        if (has_tth) at = std::copy(tth_bits.begin(), tth_bits.end(), at);
        std::copy(name.begin(), name.end(), at);
    }
    // The old block goes only now: the arguments may be views into it, and if the allocation
    // throws the record is unchanged.
    release_texts();
    f_.block_ = block;
    f_.owns_block_ = block && !arena;
    f_.texts_in_block_ = texts_in_block;
    f_.has_date_ = !texts_in_block && !date.empty();
    f_.has_time_ = !texts_in_block && !time.empty();
    f_.has_tth_ = has_tth;
    f_.date_digits_ = date_digits;
    f_.time_digits_ = time_digits;
}

// The other texts are decoded and stored again with the new name, since they share a block. With
// no arena given, the record owns the new block even if the old one lay in an arena. The file list
// mark is not worked out again.
void clsFileProperties::set_FileName(std::string_view lfilename)
{
    const std::string date = fdate();
    const std::string time = ftime();
    const std::string hash = tth();
    store_texts(lfilename, date, time, hash, nullptr);
}

std::string clsFileProperties::fdate() const
{
    if (f_.texts_in_block_) return std::string(texts().date);
    return f_.has_date_ ? unpack_digits(f_.date_digits_, kDateShape) : std::string();
}

std::string clsFileProperties::ftime() const
{
    if (f_.texts_in_block_) return std::string(texts().time);
    return f_.has_time_ ? unpack_digits(f_.time_digits_, kTimeShape) : std::string();
}

void clsFileProperties::set_fdate(std::string_view ldate)
{
    const std::string name(FileName());
    const std::string time = ftime();
    const std::string hash = tth();
    store_texts(name, ldate, time, hash, nullptr);
}

void clsFileProperties::set_ftime(std::string_view ltime)
{
    const std::string name(FileName());
    const std::string date = fdate();
    const std::string hash = tth();
    store_texts(name, date, ltime, hash, nullptr);
}

std::string clsFileProperties::tth() const { return f_.has_tth_ ? unpack_tth(texts().tth_bits) : std::string(); }

// A text that is not 39 characters of the base32 alphabet leaves the record without a hash.
void clsFileProperties::set_tth(std::string_view ltth)
{
    const std::string name(FileName());
    const std::string date = fdate();
    const std::string time = ftime();
    store_texts(name, date, time, ltth, nullptr);
}

std::string clsFileProperties::sizeTheory() const
{
    const double size = theory_size();
    if (size < 0) return {};
    return plain_number_text(size);
}

// "a\b/c.txt" gives "c.txt", a path ending in a separator gives an empty view, and one without any
// comes back whole. The result points into `path`.
std::string_view name_after_folders(std::string_view path) noexcept
{
    // A plain loop: find_last_of would search the two-character set once per byte.
    for (std::size_t at = path.size(); at-- > 0;) {
        if (path[at] == '\\' || path[at] == '/') return path.substr(at + 1);
    }
    return path;
}

std::string plain_number_text(double value)
{
    if (value == 0) return "0"; // also folds -0
    // to_chars, unlike printf, ignores the C locale's decimal mark.
    char buf[64];
    // Whole numbers below 10^15 print with no decimals; the rest get 15 significant digits, so 0.1
    // + 0.2 reads "0.3" and 10^15 itself reads "1e+15".
    const auto format = std::fabs(value) < 1e15 && value == std::trunc(value) ? std::chars_format::fixed
                                                                                : std::chars_format::general;
    const int precision = format == std::chars_format::fixed ? 0 : 15;
    // Neither format comes near 64 characters here, fixed being held to 15 digits and a sign, so
    // the error code is not consulted.
    const auto result = std::to_chars(buf, buf + sizeof buf, value, format, precision);
    return {buf, result.ptr};
}

} // namespace brimwold
