#include "text_order.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>

namespace brimwold {

namespace {

// Each UTF-16 unit written as UTF-8 writes a value (surrogates included):
// the bytes compare as the units do, so memcmp orders the texts as
// QString::compare would, over one contiguous buffer.
void append_unit_order_bytes(const QString& text, std::string& out)
{
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            out.push_back(static_cast<char>(u));
        } else if (u < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (u >> 6)));
            out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (u >> 12)));
            out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        }
    }
}

// The case-folded text's unit-order bytes. ASCII folds A-Z to a-z and
// nothing else, so an ASCII text needs no folded copy.
void append_folded(const QString& text, std::string& out)
{
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x80; });
    if (!ascii) {
        append_unit_order_bytes(text.toCaseFolded(), out);
        return;
    }
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(text.size()));
    char* to = out.data() + at;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        *to++ = static_cast<char>(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u);
    }
}

// Sixteen bytes: names of a list often share their first eight ("track 01",
// "user1234"), and each tie would cost a memcmp.
constexpr std::size_t kPrefixBytes = 16;

struct SortKey {
    // The first 16 bytes, zero-padded, as two big-endian words.
    std::uint64_t high;
    std::uint64_t low;
    std::uint32_t offset;
    std::uint32_t length;
    int text;
};

std::uint64_t prefix_of(const char* bytes, std::size_t length)
{
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        prefix = (prefix << 8) | (i < length ? static_cast<unsigned char>(bytes[i]) : 0u);
    }
    return prefix;
}

} // namespace

std::vector<int> text_ranks(const std::vector<QString>& texts)
{
    std::string folded_bytes;
    std::vector<SortKey> keys(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::size_t offset = folded_bytes.size();
        append_folded(texts[i], folded_bytes);
        const std::size_t length = folded_bytes.size() - offset;
        const char* const bytes = folded_bytes.data() + offset;
        keys[i] = {prefix_of(bytes, length), length > 8 ? prefix_of(bytes + 8, length - 8) : 0,
                   static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length), static_cast<int>(i)};
    }

    // <0, 0, >0 as the folded texts compare.
    const auto compare_folded = [&](const SortKey& a, const SortKey& b) {
        if (a.high != b.high) return a.high < b.high ? -1 : 1;
        if (a.low != b.low) return a.low < b.low ? -1 : 1;
        const std::uint32_t common = std::min(a.length, b.length);
        if (common > kPrefixBytes) {
            const int c = std::memcmp(folded_bytes.data() + a.offset + kPrefixBytes, folded_bytes.data() + b.offset + kPrefixBytes,
                                      common - kPrefixBytes);
            if (c != 0) return c;
        }
        return a.length == b.length ? 0 : (a.length < b.length ? -1 : 1);
    };
    const auto compare = [&](const SortKey& a, const SortKey& b) {
        const int folded = compare_folded(a, b);
        if (folded != 0) return folded;
        return texts[static_cast<std::size_t>(a.text)].compare(texts[static_cast<std::size_t>(b.text)]);
    };
    std::sort(keys.begin(), keys.end(), [&](const SortKey& a, const SortKey& b) { return compare(a, b) < 0; });

    std::vector<int> ranks(texts.size());
    int rank = -1;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i == 0 || compare(keys[i - 1], keys[i]) != 0) ++rank;
        ranks[static_cast<std::size_t>(keys[i].text)] = rank;
    }
    return ranks;
}

} // namespace brimwold
