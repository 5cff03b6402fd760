/*
 * Checks that a transfer line is read in the words of each language in a table. The table gives
 * the marker for each direction and a speed as it is written there; lines are built from it around
 * fixed sizes, duration and id, then read back and compared. The first two tests work on single
 * lines through read_log_line. The last one goes a step further and files lines of two languages
 * into one user list with import_log_line, runs the statistics passes and reads the sums.
 */
#include "log_import/import_run.h"
#include "log_import/log_line_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace brimwold {
namespace {

// The marker words of every DC++ translation, as the clients' documentation
// lists them, each with a speed written as that language writes it.
struct Language {
    const char* name;
    // The words between file name and nickname, without the blanks round them; some end in a colon
    // that belongs to the marker.
    const char* downloaded_from;
    const char* uploaded_to;
    const char* speed;
    // The speed in units of 1024 bytes: 1,25 MiB/s is 1.25 * 1024 = 1280 and 1,00 Gb/s is 1024 *
    // 1024 = 1048576, the b being no sign of bits here.
    double kilobytes_per_second;
};
const Language kLanguages[] = {
        {"bg", "свален от", "качен на", "512 B/s", 0.5},
        {"bs", "skinuto sa", "poslano sa", "85,33 KiB/s", 85.33},
        {"cs", "staženo z", "odesláno do", "85,33 KiB/s", 85.33},
        {"da", "downloadet fra", "uploadet til", "85,33 KiB/s", 85.33},
        {"de", "heruntergeladen von", "hochgeladen an", "1,25 MiB/s", 1280.0},
        {"el", "κατέβηκε από", "ανέβηκε σε", "85,33 KiB/s", 85.33},
        {"en, en_GB, ko", "downloaded from", "uploaded to", "85,33 KiB/s", 85.33},
        {"es", "descargado desde", "enviado a", "85,33 KiB/s", 85.33},
        {"et", "alla laetud:", "üles laetud:", "85,33 KiB/s", 85.33},
        {"fi", "ladattu käyttäjältä", "lähetetty käyttäjälle", "2,00 Mt/s", 2048.0},
        {"fr", "téléchargé de", "envoyé à", "512,00 Kio/s", 512.0},
        {"gl", "baixado de", "subido a", "85,33 KiB/s", 85.33},
        {"he", "הורד מהמיקום", "הועלה אל", "1.50 מ\"ב/s", 1536.0},
        {"hi", "से डाउनलोड किया", "पर अपलोड की गई", "85,33 KiB/s", 85.33},
        {"hr", "preuzeto sa", "otpremljeno na", "85,33 KiB/s", 85.33},
        {"hu", "letöltve innen:", "feltöltve ide:", "85,33 KiB/s", 85.33},
        {"it", "scaricato da", "upload eseguito da", "85,33 KiB/s", 85.33},
        {"lt", "parsisiųsta iš", "išsiųsta į", "85,33 KiB/s", 85.33},
        {"ms", "Dimuat turun dari", "Dimuat naik ke", "85,33 KiB/s", 85.33},
        {"nb", "Nedlastet fra", "Opplastet til", "85,33 KiB/s", 85.33},
        {"nl", "gedownload van", "geupload naar", "85,33 KiB/s", 85.33},
        {"pl", "pobrany z", "wysłany do", "1,00 Gb/s", 1048576.0},
        {"pt", "transferido de", "enviado para", "2,00 MB/s", 2048.0},
        {"pt_BR", "baixado de", "enviado para", "85,33 KiB/s", 85.33},
        {"ro", "descărcat de la", "trimis spre", "85,33 KiB/s", 85.33},
        {"ru", "закачано с", "отдано", "1,25 МиБ/с", 1280.0},
        {"sk", "stiahnuté od", "nahrané komu", "85,33 KiB/s", 85.33},
        {"sl", "odjemano od", "oddano k", "85,33 KiB/s", 85.33},
        {"sr", "skinuto od", "poslato do", "85,33 KiB/s", 85.33},
        {"sv", "nedladdad från", "uppladdad till", "85,33 KiB/s", 85.33},
        {"tr", "indirildi:", "yüklendi:", "85,33 KiB/s", 85.33},
        {"zh_CN", "下载自", "上传至", "3.00 MiB/秒", 3072.0},
    {"ar", "downloaded from", "uploaded to", "1,00 كيلو  بايت/s", 1.0}, // English words, Arabic units
};

constexpr const char* kCid = "Q4WQMV7Q2X4YYKBEQNQ6RKJK3W4NZ2N7ZHYBGRA";
// Closes every line, in both directions, so that the duration is not the last field.
constexpr const char* kHash = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";

// Puts one transfer line together; only file, marker, nickname and speed vary. The fixed 0:09:20
// is 9 * 60 + 20 = 560 seconds, and the size, 734003200 bytes, is both whole and part.
std::string line_with(std::string_view file, std::string_view marker, std::string_view nick, std::string_view speed)
{
    return "2012-03-04 21:15: " + std::string(file) + " " + std::string(marker) + " " + std::string(nick) + " ("
         + kCid + "), 734003200 (734003200), " + std::string(speed) + ", 0:09:20, " + kHash;
}

// The line as AirDC++ writes it: two blanks each side of the words.
std::string doubled_blanks(std::string line, std::string_view marker)
{
    // The marker must be in the line, and its first occurrence is taken, so the file name must not
    // hold it.
    const std::size_t at = line.find(marker);
    // The blank behind the marker goes in first; put in second, its place would have moved by one.
    line.insert(at + marker.size(), 1, ' ');
    line.insert(at, 1, ' ');
    return line;
}

// Every language's words, in both directions, single or doubled blanks
// (AirDC++), with its own speed unit; a line of one direction is never read
// as the other.
TEST(read_log_line, EveryLanguage)
{
    for (const Language& language : kLanguages) {
        for (Direction direction : {Direction::upload, Direction::download}) {
            const char* marker = direction == Direction::upload ? language.uploaded_to : language.downloaded_from;
            const std::string line = line_with("C:\\Share\\Urlaub.avi", marker, "Kolibri", language.speed);
            // Both spacings must give the same record, so the extra blanks belong neither to the
            // file name nor to the nickname.
            for (const std::string& written : {line, doubled_blanks(line, marker)}) {
                const std::optional<LogLineFields> fields = read_log_line(written, direction);
                ASSERT_TRUE(fields) << language.name << ": " << written;
                EXPECT_EQ(fields->nickname, "Kolibri") << language.name;
                EXPECT_EQ(fields->record.FileName(), "C:\\Share\\Urlaub.avi") << language.name;
                EXPECT_EQ(fields->record.sizePart(), 734003200) << language.name;
                EXPECT_DOUBLE_EQ(fields->record.speed(), language.kilobytes_per_second) << language.name;
                EXPECT_EQ(fields->record.timetaken(), 560) << language.name;
            }
            const Direction other = direction == Direction::upload ? Direction::download : Direction::upload;
            EXPECT_FALSE(read_log_line(line, other)) << language.name << ": " << line;
        }
    }
}

// The rightmost marker separates file and nickname in every language, so a
// file name holding the words, or a nickname holding ", ", is not cut.
TEST(read_log_line, MarkerInFileNameAndCommaInNicknameInEveryLanguage)
{
    for (const Language& language : kLanguages) {
        // In English the line reads "Talks uploaded to X.mp3 uploaded to Red, Fox (...)": cutting
        // at the first marker would give the file "Talks", and cutting at the first comma the
        // nickname "Red".
        const std::string file = std::string("Talks ") + language.uploaded_to + " X.mp3";
        const std::optional<LogLineFields> fields =
            read_log_line(line_with(file, language.uploaded_to, "Red, Fox", language.speed), Direction::upload);
        ASSERT_TRUE(fields) << language.name;
        EXPECT_EQ(fields->record.FileName(), file) << language.name;
        EXPECT_EQ(fields->nickname, "Red, Fox") << language.name;
    }
}

// A user who switched the client's language has both in one log.
TEST(import_log_line, EnglishAndGermanInOneLog)
{
    clsUserlist users;
    LogReadCount count;
    for (const char* line : {
             "2012-03-04 21:15: C:\\Share\\a.avi uploaded to Kolibri (), 1000000 (1000000), 1.00 MiB/s, 0:00:01",
             "2012-03-05 21:15: C:\\Share\\b.avi hochgeladen an Kolibri (), 2000000 (2000000), 1,00 MiB/s, 0:00:02",
             "2012-03-06 21:15: C:\\Share\\c.avi hochgeladen an Zaunkönig (), 3000000 (3000000), 512,00 KiB/s, 0:00:03",
         }) {
        import_log_line(line, "upload", users, count);
    }
    EXPECT_EQ(count.records, 3);
    EXPECT_EQ(count.not_understood, 0);
    // Two users from three lines: Kolibri's English and German lines must meet under one name.
    ASSERT_EQ(users.numUsers(), 2);
    // Kolibri's total is 1000000 + 2000000; Zaunkönig has a single transfer, so its average is
    // that transfer's 512 KiB/s. Both are read only after the passes have run.
    run_statistics_passes(users);
    EXPECT_EQ(users.user_info("Kolibri")->filelist().size_UL_Theory(), 3000000);
    EXPECT_EQ(users.user_info("Zaunkönig")->filelist().speed_UL_average(), 512);
}

} // namespace
} // namespace brimwold
