#include "log_import/code_pages.h"
#include "log_import/import_run.h"
#include "log_import/log_line_parser.h"

#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace brimwold {
namespace {

TEST(code_page_to_utf8, EachCodePage)
{
    struct Case {
        const char* bytes;
        CodePage code_page;
        const char* text;
    };
    for (const Case& c : {Case{"\xCF\xF0\xE8\xE2\xE5\xF2", CodePage::windows1251, "Привет"},
                          Case{"\xB3\xB9\xAF", CodePage::windows1250, "łąŻ"},
                          Case{"\xE1\xE2\xDE", CodePage::windows1253, "αβή"},
                          Case{"\xFD\xF0\xDD", CodePage::windows1254, "ığİ"},
                          Case{"\x80\xE9\x81", CodePage::windows1252, "€é\xC2\x81"},
                          Case{"plain", CodePage::windows1251, "plain"}}) {
        std::string out;
        code_page_to_utf8(c.bytes, c.code_page, out);
        EXPECT_EQ(out, c.text) << static_cast<int>(c.code_page);
    }
    EXPECT_EQ(code_page_from_number(1251), CodePage::windows1251);
    EXPECT_FALSE(code_page_from_number(437));
}

// A line in each code page of the old clients: the log's code page is
// decided from it, and the line reads right in it.
struct CodePageLine {
    const char* line;
    CodePage code_page;
    const char* nickname;
    const char* file_name;
};
const CodePageLine kLines[] = {
        {"2004-02-11 08:02: C:\\\xD4" "\xE8" "\xEB" "\xFC" "\xEC" "\xFB" "\\\xCA" "\xE8" "\xED" "\xEE" ".avi \xEE" "\xF2" "\xE4" "\xE0" "\xED" "\xEE" " \xCC" "\xE5" "\xE4" "\xE2" "\xE5" "\xE4" "\xFC" ", 1000000 (1000000), 1.00 kB/s, 0:00:01", CodePage::windows1251, "Медведь", "C:\\Фильмы\\Кино.avi"},
        {"2004-02-11 08:02: D:\\\xCC" "\xF3" "\xE7" "\xFB" "\xEA" "\xE0" "\\\xCF" "\xE5" "\xF1" "\xED" "\xFF" ".mp3 uploaded to \xC8" "\xE2" "\xE0" "\xED" ", 1000000 (1000000), 1.00 kB/s, 0:00:01", CodePage::windows1251, "Иван", "D:\\Музыка\\Песня.mp3"},
        {"2004-02-11 08:02: D:\\Muzyka\\Dzi\xEA" "kuj\xEA" ".mp3 uploaded to \xA3" "ukasz, 1000000 (1000000), 1.00 kB/s, 0:00:01", CodePage::windows1250, "Łukasz", "D:\\Muzyka\\Dziękuję.mp3"},
        {"2004-02-11 08:02: D:\\Musik\\Gr\xFC" "\xDF" "e.mp3 uploaded to J\xF6" "rg, 1000000 (1000000), 1.00 kB/s, 0:00:01", CodePage::windows1252, "Jörg", "D:\\Musik\\Grüße.mp3"},
        {"2004-02-11 08:02: D:\\\xCC" "\xEF" "\xF5" "\xF3" "\xE9" "\xEA" "\xDE" "\\\xD4" "\xF1" "\xE1" "\xE3" "\xEF" "\xFD" "\xE4" "\xE9" ".mp3 uploaded to \xC3" "\xE9" "\xFE" "\xF1" "\xE3" "\xEF" "\xF2" ", 1000000 (1000000), 1.00 kB/s, 0:00:01", CodePage::windows1253, "Γιώργος", "D:\\Μουσική\\Τραγούδι.mp3"},
};

TEST(CodePageVote, DecidesEachCodePageAndTheLineReadsInIt)
{
    for (const CodePageLine& c : kLines) {
        CodePageVote vote;
        vote.add_line(c.line);
        EXPECT_EQ(vote.decide(), c.code_page) << c.nickname;
        const std::optional<LogLineFields> fields = read_log_line(c.line, Direction::upload, nullptr, c.code_page);
        ASSERT_TRUE(fields) << c.nickname;
        EXPECT_EQ(fields->nickname, c.nickname);
        EXPECT_EQ(fields->record.FileName(), c.file_name);
    }
    EXPECT_EQ(CodePageVote{}.decide(), CodePage::windows1252); // nothing decides
}

// A whole log in Windows-1251: its code page is found, named in the summary,
// and its lines read; an option overrides it.
TEST(import_logs, ALogInTheCyrillicCodePage)
{
    const testing::TempFolder folder;
    std::string log;
    for (const CodePageLine& c : kLines) {
        if (c.code_page == CodePage::windows1251) log += std::string(c.line) + "\r\n";
    }
    folder.write("Uploads.log", log);
    folder.write("Downloads.log", "2004-02-11 08:02: a.avi downloaded from Ann, 1 (1), 1.00 kB/s, 0:00:01\r\n");
    for (const std::optional<CodePage> forced : {std::optional<CodePage>{}, std::optional{CodePage::windows1252}}) {
        clsUserlist users;
        testing::ScriptedPrompts prompts;
        ImportSummary summary;
        ImportOptions options;
        options.code_page = forced;
        ASSERT_EQ(import_logs(folder.path(), users, prompts, summary, options), LoadOutcome::read);
        EXPECT_EQ(summary.uploads.code_page, forced.value_or(CodePage::windows1251));
        EXPECT_FALSE(summary.downloads.code_page); // every line UTF-8
        EXPECT_EQ(users.user_info("Медведь") != nullptr, !forced);
        EXPECT_EQ(users.user_info("Иван") != nullptr, !forced);
        EXPECT_EQ(summary.uploads.records, forced ? 1 : 2); // the Russian words are no marker in 1252
    }
}

// UTF-8 text written in a code page, as an old client wrote it.
std::string in_code_page(std::string_view utf8, CodePage page)
{
    std::string bytes;
    std::string decoded;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view character = utf8.substr(at, length);
        at += length;
        if (length == 1) {
            bytes += character;
            continue;
        }
        bool found = false;
        for (int byte = 0x80; byte < 0x100 && !found; ++byte) {
            code_page_to_utf8(std::string(1, static_cast<char>(byte)), page, decoded);
            if (decoded == character) {
                bytes += static_cast<char>(byte);
                found = true;
            }
        }
        EXPECT_TRUE(found) << character << " is not in code page " << static_cast<int>(page);
    }
    return bytes;
}

std::string line(const char* date, const char* file, const char* marker, const char* nick)
{
    return std::string(date) + ": " + file + " " + marker + " " + nick + ", 1000000 (1000000), 1.00 kB/s, 0:00:01\r\n";
}

// Folders of old clients' logs: one code page for every log of a folder,
// decided by a translation's words, by a nickname also written in UTF-8,
// or by the letters of all the logs together; the right users, whatever
// letters each log happens to hold.
TEST(import_logs, OneCodePageForTheWholeFolder)
{
    struct Case {
        const char* name;
        std::string uploads;
        std::string downloads;
        CodePage code_page;
        CodePageReason reason;
        std::vector<std::string> users;
        std::vector<std::int64_t> transfers; // of each user
    };
    const auto cp = [](std::string_view utf8, CodePage page) { return in_code_page(utf8, page); };
    const CodePage cz = CodePage::windows1250;
    const std::vector<Case> cases = {
        // The uploads hold a "ť" that Windows-1252 lacks; the downloads only
        // letters both code pages have, read alike with the uploads.
        {"Czech", cp(line("2004-02-11 08:02", "Šťastný.avi", "uploaded to", "Jiří"), cz),
         cp(line("2004-02-12 08:02", "píseň.mp3", "downloaded from", "Jiří") + line("2004-02-12 09:02", "a.mp3", "downloaded from", "Jiří"), cz),
         cz, CodePageReason::letters, {"Jiří"}, {3}},
        // 2005's lines in 1250, later ones in UTF-8: the same user.
        {"Hungarian",
         cp(line("2005-03-01 10:00", "dal.mp3", "uploaded to", "Győző"), cz) + line("2007-03-01 10:00", "dal.mp3", "uploaded to", "Győző"),
         "", cz, CodePageReason::nicknames, {"Győző"}, {2}},
        // A Turkish client's own words.
        {"Turkish",
         cp(line("2004-05-01 10:00", "ışık.mp3", "yüklendi:", "Şükrü") + line("2004-05-01 11:00", "a.mp3", "yüklendi:", "İpek"),
            CodePage::windows1254),
         cp(line("2004-05-02 10:00", "b.mp3", "indirildi:", "Şükrü"), CodePage::windows1254), CodePage::windows1254,
         CodePageReason::marker_words, {"Şükrü", "İpek"}, {2, 1}},
        {"Greek", cp(line("2004-06-01 10:00", "τραγούδι.mp3", "ανέβηκε σε", "Γιώργος"), CodePage::windows1253),
         cp(line("2004-06-02 10:00", "b.mp3", "κατέβηκε από", "Νίκος"), CodePage::windows1253), CodePage::windows1253,
         CodePageReason::marker_words, {"Γιώργος", "Νίκος"}, {1, 1}},
        // Letters every Western and Central European code page shares.
        {"undecided", cp(line("2004-06-01 10:00", "a.mp3", "uploaded to", "Jörg"), CodePage::windows1252), "",
         CodePage::windows1252, CodePageReason::guessed, {"Jörg"}, {1}},
    };
    for (const Case& c : cases) {
        const testing::TempFolder folder;
        folder.write("Uploads.log", c.uploads);
        if (!c.downloads.empty()) folder.write("Downloads.log", c.downloads);
        clsUserlist users;
        testing::ScriptedPrompts prompts({true});
        ImportSummary summary;
        ASSERT_EQ(import_logs(folder.path(), users, prompts, summary), LoadOutcome::read) << c.name;
        EXPECT_EQ(summary.code_page, c.code_page) << c.name;
        EXPECT_EQ(summary.code_page_reason, c.reason) << c.name;
        run_statistics_passes(users);
        std::vector<std::string> names;
        std::vector<std::int64_t> transfers;
        for (std::int64_t i = 0; i < users.numUsers(); ++i) {
            names.push_back(users.user_index(i).user());
            transfers.push_back(users.user_index(i).filelist().filecount());
        }
        EXPECT_EQ(names, c.users) << c.name;
        EXPECT_EQ(transfers, c.transfers) << c.name;
        EXPECT_DOUBLE_EQ(users.size_total_UL() + users.size_total_DL(), 1e6 * static_cast<double>(c.transfers.size() == 1 ? c.transfers[0] : c.transfers[0] + c.transfers[1])) << c.name;
        EXPECT_EQ(summary.uploads.not_understood + summary.downloads.not_understood, 0) << c.name;
    }
}

} // namespace
} // namespace brimwold
