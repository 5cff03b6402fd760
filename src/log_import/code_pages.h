#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brimwold {

// The Windows code pages the clients of 2002-2006 wrote their logs in,
// after the user's system: Central European, Cyrillic, Western, Greek,
// Turkish.
enum class CodePage : std::uint16_t {
    windows1250 = 1250,
    windows1251 = 1251,
    windows1252 = 1252,
    windows1253 = 1253,
    windows1254 = 1254,
};
inline constexpr std::array<CodePage, 5> kCodePages{CodePage::windows1250, CodePage::windows1251, CodePage::windows1252,
                                                    CodePage::windows1253, CodePage::windows1254};

// The code page of that number, if it is one of ours.
std::optional<CodePage> code_page_from_number(int number) noexcept;

// The bytes read in the code page, as UTF-8 in `out` (its contents replaced).
// Bytes the code page leaves undefined become the C1 controls of the same
// value, as Windows decodes them.
void code_page_to_utf8(std::string_view bytes, CodePage code_page, std::string& out);

// Decides the code page of a log from its lines that are not UTF-8. Prefers
// the code pages in which the most lines hold a marker word of the clients'
// translations; among those, the one that turns the most non-ASCII bytes
// into plausible words: runs of letters of a single script, in one case or
// capitalised (and, for Latin letters, at most two in a row: longer runs of
// accented letters are another script read wrongly), counting against it
// Greek or Cyrillic letters glued to Latin ones; Windows-1252 when nothing
// decides.
class CodePageVote {
public:
    void add_line(std::string_view line);
    CodePage decide() const;
    std::int64_t lines() const noexcept { return lines_; }

private:
    std::array<std::int64_t, kCodePages.size()> marker_lines_{};
    std::array<std::int64_t, kCodePages.size()> word_bytes_{};
    std::int64_t lines_ = 0;
    std::string scratch_;
};

} // namespace brimwold
