#include "byte_scans/byte_scans.h"
#include "byte_scans/field_checks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace brimwold::byte_scans {
namespace {

// Lines of every length up to 140 bytes, with a line end, a blank, a
// separator or a byte above ASCII at each place around 16, 32 and 64 bytes,
// and random lines of those bytes.
std::vector<std::string> inputs()
{
    const std::vector<std::string> specials = {"\n", "\r", std::string(1, '\0'), " ", ", ", " (", "\xE9", "\xC3\xA9"};
    std::vector<std::string> all;
    for (std::size_t length = 0; length <= 140; ++length) {
        const std::string plain(length, 'a');
        all.push_back(plain);
        for (const std::string& special : specials) {
            for (const std::size_t at : {std::size_t{0}, length / 3, length / 2, length > 0 ? length - 1 : 0}) {
                if (at > length) continue;
                std::string with = plain;
                with.insert(at, special);
                all.push_back(with);
            }
        }
    }
    std::mt19937 random(20261219);
    const std::string alphabet = std::string("a ,(\n\r\xE9", 7) + std::string(1, '\0');
    for (int i = 0; i < 3000; ++i) {
        std::string line(random() % 200, 'a');
        for (char& c : line) {
            if (random() % 4 == 0) c = alphabet[random() % alphabet.size()];
        }
        all.push_back(line);
    }
    return all;
}

TEST(ByteScans, EverySetFindsWhatTheScalarSetFinds)
{
    const ScanSet& scalar = scalar_scans();
    const std::vector<std::string> lines = inputs();
    // The inline scan of a field as short as a speed, which the quick reader calls directly.
    for (const std::string& line : lines) {
        for (std::size_t at = 0; at <= line.size(); ++at) {
            ASSERT_EQ(fast::last_blank(line, at), scalar::last_blank(line, at)) << at << ": " << line;
        }
    }
    for (const ScanSet* set : runnable_scan_sets()) {
        SCOPED_TRACE(set->name);
        for (const std::string& line : lines) {
            const std::string_view text = line;
            for (std::size_t at = 0; at <= text.size(); ++at) {
                bool ascii = true;
                bool expected_ascii = true;
                ASSERT_EQ(set->line_end(text, at, ascii), scalar.line_end(text, at, expected_ascii)) << at << ": " << line;
                ASSERT_EQ(ascii, expected_ascii) << at << ": " << line;
                ASSERT_EQ(set->first_non_ascii(text, at), scalar.first_non_ascii(text, at)) << at << ": " << line;
                ASSERT_EQ(set->blanks_before(text, at), scalar.blanks_before(text, at)) << at << ": " << line;
                ASSERT_EQ(set->last_pair(text, at, ',', ' '), scalar.last_pair(text, at, ',', ' ')) << at << ": " << line;
                ASSERT_EQ(set->last_pair(text, at, ' ', '('), scalar.last_pair(text, at, ' ', '(')) << at << ": " << line;
            }
        }
    }
}

TEST(ByteScans, TheScalarSetScansByteByByte)
{
    const ScanSet& scalar = scalar_scans();
    bool ascii = true;
    EXPECT_EQ(scalar.line_end("ab\xE9" "c\r\nd", 0, ascii), 4u);
    EXPECT_FALSE(ascii);
    ascii = true;
    EXPECT_EQ(scalar.line_end("ab\xE9" "c\r\nd", 5, ascii), 5u);
    EXPECT_TRUE(ascii);
    EXPECT_EQ(scalar.line_end("abc", 0, ascii), 3u);
    EXPECT_EQ(scalar.first_non_ascii("ab\xE9" "c", 0), 2u);
    EXPECT_EQ(scalar.first_non_ascii("abc", 1), 3u);
    EXPECT_EQ(scalar::last_blank("a b c", 5), 3u);
    EXPECT_EQ(scalar::last_blank("a b c", 3), 1u);
    EXPECT_EQ(scalar::last_blank("abc", 3), std::string_view::npos);
    EXPECT_EQ(scalar.blanks_before("a b c", 5), (std::uint64_t{1} << 60) | (std::uint64_t{1} << 62));
    EXPECT_EQ(scalar.blanks_before("a b c", 4), (std::uint64_t{1} << 61) | (std::uint64_t{1} << 63));
    const std::string long_text = " " + std::string(70, 'x') + " ";
    EXPECT_EQ(scalar.blanks_before(long_text, long_text.size()), std::uint64_t{1} << 63); // the first blank is 72 back
    EXPECT_EQ(scalar.last_pair("a, b, c", 7, ',', ' '), 4u);
    EXPECT_EQ(scalar.last_pair("a, b, c", 5, ',', ' '), 1u); // the pair must end by `end`
    EXPECT_EQ(scalar.last_pair(",", 1, ',', ' '), std::string_view::npos);
}

// Every x86-64 processor runs SSE2; the program reads with the widest set.
TEST(ByteScans, TheWidestSetTheProcessorRunsIsChosen)
{
    const std::vector<const ScanSet*> sets = runnable_scan_sets();
    ASSERT_FALSE(sets.empty());
    EXPECT_EQ(sets.front(), &scalar_scans());
    EXPECT_EQ(&chosen_scans(), sets.back());
#if defined(__x86_64__) || defined(_M_X64)
    EXPECT_GE(sets.size(), 2u);
#endif
    std::string names;
    for (const ScanSet* set : sets) names += std::string(set->name) + " ";
    RecordProperty("scan_sets", names);
}

TEST(FieldChecks, TheQuickFormsAnswerAsTheScalarOnes)
{
    const std::string id = "Q4WQMV7Q2X4YYKBEQNQ6RKJK3W4NZ2N7ZHYBGRA";
    const std::string none(kBase32IdLength, 'A');
    const std::string date = "2026-12-19 18:47";
    // Each byte of each field changed to bytes on and off its class's edges.
    const std::string changes = std::string("@AZ[1278 -:/09;\x80\xFF", 18);
    for (const std::string& field : {id, none, date}) {
        std::vector<std::string> variants{field};
        for (std::size_t at = 0; at < field.size(); ++at) {
            for (const char c : changes) {
                std::string changed = field;
                changed[at] = c;
                variants.push_back(changed);
            }
        }
        for (const std::string& text : variants) {
            const std::string padded = text + std::string(kBase32IdLength, '\0');
            EXPECT_EQ(fast::all_base32(padded.data()), scalar::all_base32(padded.data())) << text;
            EXPECT_EQ(fast::all_letter_a(padded.data()), scalar::all_letter_a(padded.data())) << text;
            EXPECT_EQ(fast::has_date_and_time_shape(padded.data()), scalar::has_date_and_time_shape(padded.data())) << text;
        }
    }
    EXPECT_TRUE(fast::all_base32(id.data()));
    EXPECT_TRUE(fast::all_letter_a(none.data()));
    EXPECT_TRUE(fast::has_date_and_time_shape(date.data()));
    EXPECT_FALSE(fast::all_base32(date.c_str()));

    // Runs of digits and of a speed's number, ending anywhere, with any floor.
    std::mt19937 random(19);
    const std::string bytes = "0123456789.,a /";
    for (int i = 0; i < 4000; ++i) {
        std::string text(random() % 60, '0');
        for (char& c : text) {
            if (random() % 6 == 0) c = bytes[random() % bytes.size()];
        }
        for (std::size_t end = 0; end <= text.size(); ++end) {
            for (const std::size_t floor : {std::size_t{0}, end / 2, end}) {
                ASSERT_EQ(fast::digit_run_start(text.data(), end, floor), scalar::digit_run_start(text.data(), end, floor))
                    << text << " " << end << " " << floor;
                ASSERT_EQ(fast::number_run_start(text.data(), end, floor), scalar::number_run_start(text.data(), end, floor))
                    << text << " " << end << " " << floor;
            }
        }
    }
    EXPECT_EQ(scalar::digit_run_start("ab1.5", 5, 0), 4u);
    EXPECT_EQ(scalar::number_run_start("ab1.5", 5, 0), 2u);
    EXPECT_EQ(scalar::number_run_start("ab1.5", 5, 3), 3u);
}

} // namespace
} // namespace brimwold::byte_scans
