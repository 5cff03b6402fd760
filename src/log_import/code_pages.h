#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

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
    // Whether decide() had anything to go by: not a tie that Windows-1252
    // wins by default (other ties go to the first code page, as decide()).
    bool decisive() const;
    std::int64_t lines() const noexcept { return lines_; }
    // The lines that, read in a code page, hold a marker word with letters
    // beyond ASCII of a language written in that code page ("odesláno do"
    // read in 1250, "yüklendi:" in 1254).
    const std::array<std::int64_t, kCodePages.size()>& own_marker_lines() const noexcept { return own_marker_lines_; }

private:
    // The code pages with the most marker lines and, among them, the most
    // plausible word bytes.
    std::array<bool, kCodePages.size()> winners() const;

    std::array<std::int64_t, kCodePages.size()> marker_lines_{};
    std::array<std::int64_t, kCodePages.size()> own_marker_lines_{};
    std::array<std::int64_t, kCodePages.size()> word_bytes_{};
    std::int64_t lines_ = 0;
    std::string scratch_;
};

// The code page a client's translation into `language` ("cs", "pt_BR")
// wrote its logs in, where it is one of ours.
std::optional<CodePage> code_page_of_language(std::string_view language) noexcept;

// What decided the code page of a load's lines that are not UTF-8.
enum class CodePageReason : std::uint8_t {
    chosen,       // the user's choice
    marker_words, // a translation's marker words
    nicknames,    // nicknames also written in UTF-8
    letters,      // the letters of the names
    guessed,      // nothing: Windows-1252
};

// One vote for every log of a load: the lines that are not UTF-8 (each with
// its nickname's bytes, when it gave one) and the nicknames written in
// UTF-8. In order: a translation's marker words with letters beyond ASCII,
// of languages of a single code page; a nickname written both ways, that
// reads as its UTF-8 self in exactly one code page; the letters, as
// CodePageVote weighs them; Windows-1252, guessed.
class FolderCodePageVote {
public:
    void add_line(std::string_view line, std::string_view nickname);
    void add_utf8_nickname(std::string_view nickname);

    struct Decision {
        CodePage code_page = CodePage::windows1252;
        CodePageReason reason = CodePageReason::guessed;
    };
    Decision decide() const;

private:
    CodePageVote letters_;
    std::unordered_set<std::string> utf8_nicknames_;
    std::unordered_set<std::string> old_nicknames_;
};

} // namespace brimwold
