/*
 * Works out which Windows code page old log text was written in, and turns such text into UTF-8.
 * CodePageVote decodes each line in every page of kCodePages and keeps scores per page: lines with
 * a marker word, and bytes that read as plausible words. FolderCodePageVote passes lines on to it,
 * gathers nicknames from old and UTF-8 logs, and goes from the strongest evidence to the weakest
 * in decide(). Lines and nicknames have to be added first, since decide() judges only what has
 * been gathered. The score arrays and kHighHalves share the order of kCodePages, so one index
 * serves them all.
 */
#include "code_pages.h"

#include "log_words.h"
#include "text_decoding.h"

#include <algorithm>

namespace brimwold {

namespace {

// Bytes 0x80 to 0xFF of each code page, in the order of kCodePages.
constexpr std::array<std::array<char16_t, 128>, kCodePages.size()> kHighHalves{{
    // Windows-1250
    {{
        0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
        0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
        0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
        0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
        0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
        0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
        0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
        0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
        0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
        0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
        0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
        0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
        0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
        0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
    }},
    // Windows-1251
    {{
        0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
        0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
        0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
        0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
        0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
        0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
        0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
        0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
        0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
        0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
        0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
        0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
        0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
        0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
        0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
    }},
    // Windows-1252
    {{
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
        0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
        0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
        0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
        0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
        0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
        0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
        0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
        0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
        0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
        0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
        0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
        0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
    }},
    // Windows-1253
    {{
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x0088, 0x2030, 0x008A, 0x2039, 0x008C, 0x008D, 0x008E, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x0098, 0x2122, 0x009A, 0x203A, 0x009C, 0x009D, 0x009E, 0x009F,
        0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
        0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,
        0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7,
        0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F,
        0x0390, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397,
        0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F,
        0x03A0, 0x03A1, 0x00D2, 0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7,
        0x03A8, 0x03A9, 0x03AA, 0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF,
        0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7,
        0x03B8, 0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF,
        0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7,
        0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0x00FF,
    }},
    // Windows-1254
    {{
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
        0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
        0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
        0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
        0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
        0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
        0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
        0x011E, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
        0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x0130, 0x015E, 0x00DF,
        0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
        0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
        0x011F, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
        0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0131, 0x015F, 0x00FF,
    }},
}};

// The page has to be one of kCodePages, since the result is used directly as an index into the
// tables and scores.
std::size_t index_of(CodePage code_page) noexcept
{
    return static_cast<std::size_t>(std::find(kCodePages.begin(), kCodePages.end(), code_page) - kCodePages.begin());
}

char32_t decode_byte(unsigned char byte, std::size_t page) noexcept
{
    // ASCII is the same in every page. Byte 0xE4 looks up entry 0x64: 0x00E4 in the Windows-1252
    // table, 0x0434 in the Windows-1251 one.
    return byte < 0x80 ? char32_t{byte} : char32_t{kHighHalves[page][byte - 0x80]};
}

// none covers whatever is not a letter of the three scripts: digits, punctuation, symbols and
// control codes.
enum class Script { none, latin, greek, cyrillic };

Script script_of(char32_t c) noexcept
{
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return Script::latin;
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented
    // letters.
    if (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) return Script::latin;
    if (c == 0x192) return Script::latin;
    // 0x387 is a raised dot, punctuation within the Greek letters; the bare accents 0x384 and
    // 0x385 fall just before the range.
    if (c >= 0x386 && c <= 0x3FF && c != 0x387) return Script::greek;
    if (c >= 0x400 && c <= 0x4FF) return Script::cyrillic;
    return Script::none;
}

// Upper case as far as the three scripts go: enough to see a word's case pattern.
bool is_upper(char32_t c) noexcept
{
    if (c < 0x80) return c >= U'A' && c <= U'Z';
    if (c >= 0xC0 && c <= 0xDE) return c != 0xD7;
    // Capitals and small letters alternate from here on, but which of them is even changes where a
    // letter stands without a partner, hence the separate ranges. 0x160 is even and a capital;
    // 0x141, in the next range, is odd and a capital, and 0x142 is its small letter.
    if (c >= 0x100 && c <= 0x137) return c % 2 == 0;
    if (c >= 0x139 && c <= 0x148) return c % 2 == 1;
    if (c >= 0x14A && c <= 0x177) return c % 2 == 0;
    if (c == 0x178) return true;
    if (c >= 0x179 && c <= 0x17E) return c % 2 == 1;
    // 0x390 falls between the ranges because it is a small letter.
    if (c == 0x386 || (c >= 0x388 && c <= 0x38F) || (c >= 0x391 && c <= 0x3AB)) return true;
    return c >= 0x400 && c <= 0x42F;
}

// Whether a run of non-ASCII characters reads as (part of) a word: letters
// of one script, in one case or capitalised.
bool plausible_word(const std::u32string& run)
{
    // The run must not be empty; score_run returns before calling this with an empty one.
    const Script script = script_of(run.front());
    if (script == Script::none) return false;
    // Accented Latin letters mostly stand among ASCII ones, so a long run of them points to
    // another script misread. The bytes EC E8 F0 are three Cyrillic letters in Windows-1251 and
    // pass there, but three accented Latin letters in Windows-1252, where they fail.
    if (script == Script::latin && run.size() > 2) return false;
    bool lower_seen = false;
    for (char32_t c : run) {
        if (script_of(c) != script) return false;
        const bool upper = is_upper(c);
        if (upper && lower_seen) return false; // "aBc": read in the wrong code page
        if (!upper) lower_seen = true;
    }
    return true;
}

bool is_ascii(std::string_view text)
{
    // Where char is signed, bytes from 0x80 up are negative and would pass the comparison without
    // the cast. Empty text counts as ASCII.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Whether `word` stands in `text` with a blank on each side, as markers do.
bool stands_between_blanks(std::string_view text, std::string_view word)
{
    // The search goes on one byte after each hit, so a word glued to other text does not hide a
    // proper one later in the line. A hit at the very start or end of the text does not count, as
    // it lacks a blank on one side.
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if (at > 0 && text[at - 1] == ' ' && end < text.size() && text[end] == ' ') return true;
    }
    return false;
}

// Whether `text` holds a marker word of any translation or, with `page`,
// one with letters beyond ASCII of a language written in that page.
bool holds_marker_word(std::string_view text, std::optional<CodePage> page = std::nullopt)
{
    for (const MarkerWords& language : marker_words()) {
        // A language without a code page of ours compares unequal to any page, so it is passed
        // over too.
        if (page && code_page_of_language(language.language) != page) continue;
        for (std::string_view word : {language.downloaded_from, language.uploaded_to}) {
            // An ASCII word reads the same in every page and so cannot speak for one of them.
            if (page && is_ascii(word)) continue;
            if (stands_between_blanks(text, word)) return true;
        }
    }
    return false;
}

} // namespace

std::optional<CodePage> code_page_of_language(std::string_view language) noexcept
{
    // The Windows code page of each language the clients were translated
    // into; Baltic, Hebrew, Hindi and Chinese are of none of ours.
    static constexpr std::array<std::pair<std::string_view, CodePage>, 27> kLanguages{{
        {"bs", CodePage::windows1250}, {"cs", CodePage::windows1250}, {"hr", CodePage::windows1250},
        {"hu", CodePage::windows1250}, {"pl", CodePage::windows1250}, {"ro", CodePage::windows1250},
        {"sk", CodePage::windows1250}, {"sl", CodePage::windows1250}, {"sr", CodePage::windows1250},
        {"bg", CodePage::windows1251}, {"ru", CodePage::windows1251}, {"da", CodePage::windows1252},
        {"de", CodePage::windows1252}, {"en", CodePage::windows1252}, {"es", CodePage::windows1252},
        {"fi", CodePage::windows1252}, {"fr", CodePage::windows1252}, {"gl", CodePage::windows1252},
        {"it", CodePage::windows1252}, {"ms", CodePage::windows1252}, {"nb", CodePage::windows1252},
        {"nl", CodePage::windows1252}, {"pt", CodePage::windows1252}, {"pt_BR", CodePage::windows1252},
        {"sv", CodePage::windows1252}, {"el", CodePage::windows1253}, {"tr", CodePage::windows1254},
    }};
    // The match is exact, case included: "pt_BR" is found, "pt_br" is not.
    for (const auto& [name, page] : kLanguages) {
        if (name == language) return page;
    }
    return std::nullopt;
}

// Compares with the known pages instead of casting, so a number outside kCodePages gives nothing
// rather than an invalid CodePage.
std::optional<CodePage> code_page_from_number(int number) noexcept
{
    for (CodePage page : kCodePages) {
        if (static_cast<int>(page) == number) return page;
    }
    return std::nullopt;
}

// `out` is replaced, not appended to, so a caller can reuse one string for many texts. It must not
// hold the memory `bytes` points into, as it is cleared before they are read.
void code_page_to_utf8(std::string_view bytes, CodePage code_page, std::string& out)
{
    const std::size_t page = index_of(code_page);
    out.clear();
    // Only an estimate: characters below 0x800 take at most two bytes in UTF-8, but one like
    // 0x20AC takes three, and the string then grows by itself.
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) append_utf8(out, decode_byte(static_cast<unsigned char>(ch), page));
}

// Takes the line's bytes undecoded and scores them once for each page. The marker counts rise by
// at most one per line, while the word score moves by the number of bytes beyond ASCII and can go
// below zero.
void CodePageVote::add_line(std::string_view line)
{
    ++lines_;
    for (std::size_t page = 0; page < kCodePages.size(); ++page) {
        code_page_to_utf8(line, kCodePages[page], scratch_);
        // A marker word in plain ASCII raises this count for every page alike and so favours none;
        // the count below leaves such words out.
        if (holds_marker_word(scratch_)) ++marker_lines_[page];
        if (holds_marker_word(scratch_, kCodePages[page])) ++own_marker_lines_[page];
        std::u32string run;
        bool letter_before = false; // an ASCII letter just before the run
        // Scores the run just ended. In "f", 0xFC, "r", Windows-1252 reads a Latin letter and
        // gains 1; Windows-1251 reads a Cyrillic letter between Latin ones and loses 1. A run that
        // is merely implausible changes nothing.
        const auto score_run = [&](bool letter_after) {
            // Called at each ASCII byte, so there is often no run to score.
            if (run.empty()) return;
            const auto size = static_cast<std::int64_t>(run.size());
            const Script script = script_of(run.front());
            if (script != Script::latin && script != Script::none && (letter_before || letter_after)) {
                word_bytes_[page] -= size; // Greek or Cyrillic glued to Latin letters: the wrong code page
            } else if (plausible_word(run)) {
                word_bytes_[page] += size;
            }
            run.clear();
        };
        for (char ch : line) {
            const auto byte = static_cast<unsigned char>(ch);
            if (byte >= 0x80) {
                run.push_back(decode_byte(byte, page));
                continue;
            }
            const bool letter = script_of(byte) == Script::latin;
            // The run is scored before letter_before is updated, because it still needs the letter
            // in front of it. Bytes beyond ASCII skip the update, so the value holds through the
            // whole run.
            score_run(letter);
            letter_before = letter;
        }
        // A run that reaches the end of the line has met no ASCII byte to close it.
        score_run(false);
    }
}

// Marker lines come first, and word scores only separate the pages that share the most of them.
// With 2, 5 and 5 marker lines and word scores of 90, 40 and 10, the second page alone wins; the
// 90 does not count. Equal scores give several winners.
std::array<bool, kCodePages.size()> CodePageVote::winners() const
{
    const std::int64_t most_markers = *std::max_element(marker_lines_.begin(), marker_lines_.end());
    std::int64_t most_words = -1;
    for (std::size_t page = 0; page < kCodePages.size(); ++page) {
        if (marker_lines_[page] == most_markers) most_words = std::max(most_words, word_bytes_[page]);
    }
    std::array<bool, kCodePages.size()> wins{};
    for (std::size_t page = 0; page < kCodePages.size(); ++page) {
        wins[page] = marker_lines_[page] == most_markers && word_bytes_[page] == most_words;
    }
    return wins;
}

bool CodePageVote::decisive() const
{
    // Windows-1252 among others wins by default only: nothing decided.
    const std::array<bool, kCodePages.size()> wins = winners();
    // With no evidence at all every page ties, Windows-1252 among them, and the answer is false. A
    // tie that leaves Windows-1252 out counts as decided.
    return !wins[index_of(CodePage::windows1252)] || std::count(wins.begin(), wins.end(), true) == 1;
}

CodePage CodePageVote::decide() const
{
    const std::array<bool, kCodePages.size()> wins = winners();
    // Windows-1252 takes any tie it is part of; among other winners, the first in kCodePages order
    // is taken.
    if (wins[index_of(CodePage::windows1252)]) return CodePage::windows1252;
    for (std::size_t page = 0; page < kCodePages.size(); ++page) {
        if (wins[page]) return kCodePages[page];
    }
    return CodePage::windows1252;
}

namespace {

// The one code page with the most votes; nothing when none has any or two
// share the most.
std::optional<CodePage> single_most(const std::array<std::int64_t, kCodePages.size()>& votes)
{
    const auto most = std::max_element(votes.begin(), votes.end());
    if (*most <= 0 || std::count(votes.begin(), votes.end(), *most) > 1) return std::nullopt;
    return kCodePages[static_cast<std::size_t>(most - votes.begin())];
}

// A few hundred thousand names are plenty to find the same user twice.
constexpr std::size_t kMostNicknames = 200'000;

} // namespace

void FolderCodePageVote::add_line(std::string_view line, std::string_view nickname)
{
    letters_.add_line(line);
    // The name is kept as raw bytes, since its code page is not known until decide() tries each.
    // ASCII names read the same in every page and would tell nothing; once the set is full,
    // further names are dropped.
    if (!nickname.empty() && !is_ascii(nickname) && old_nicknames_.size() < kMostNicknames) {
        old_nicknames_.emplace(nickname);
    }
}

void FolderCodePageVote::add_utf8_nickname(std::string_view nickname)
{
    // An empty name counts as ASCII and is left out as well.
    if (!is_ascii(nickname) && utf8_nicknames_.size() < kMostNicknames) utf8_nicknames_.emplace(nickname);
}

FolderCodePageVote::Decision FolderCodePageVote::decide() const
{
    // These counts hold only marker words beyond ASCII in a language of that very page, so a
    // single leader settles the matter before names or letters are looked at.
    if (const std::optional<CodePage> page = single_most(letters_.own_marker_lines())) {
        return {*page, CodePageReason::marker_words};
    }
    std::array<std::int64_t, kCodePages.size()> same_user{};
    std::string decoded;
    // A user seen in both old and UTF-8 logs gives the page away: it is the one in which the old
    // bytes become the known name. Byte 0xE8 is 0x010D in Windows-1250 but 0x00E8 in Windows-1252,
    // so a UTF-8 name with 0x010D in that place speaks for Windows-1250.
    for (const std::string& old : old_nicknames_) {
        std::size_t matches = 0;
        std::size_t matched = 0;
        for (std::size_t page = 0; page < kCodePages.size(); ++page) {
            code_page_to_utf8(old, kCodePages[page], decoded);
            if (utf8_nicknames_.contains(decoded)) {
                ++matches;
                matched = page;
            }
        }
        // A name that fits in several pages gives no vote. Byte 0xFC, for one, is the same letter
        // in Windows-1250, 1252 and 1254.
        if (matches == 1) ++same_user[matched];
    }
    // Pages sharing the most names settle nothing, and the letters are asked next.
    if (const std::optional<CodePage> page = single_most(same_user)) return {*page, CodePageReason::nicknames};
    if (letters_.decisive()) return {letters_.decide(), CodePageReason::letters};
    // The page is the same as when the letters win for Windows-1252; only the reason tells the
    // caller that nothing supported it clearly.
    return {CodePage::windows1252, CodePageReason::guessed};
}

} // namespace brimwold
