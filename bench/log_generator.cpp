/*
 * Makes up transfer logs from a seeded random stream. generate_logs fills the upload log, then the
 * download log, asking one LineMaker for each line; the old and the current layout take turns,
 * unless today_english_only asks for the current one alone. The maker builds a line from left to
 * right, and each part takes its draws from the shared stream as it is added. The download log
 * therefore depends on how many upload lines came before it.
 */
#include "log_generator.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace brimwold::bench {

namespace {

// The words and marks that change with the client's language. The unit and the decimal mark are
// used in the current layout; the old one takes just the marker words from here.
struct Language {
    std::string_view uploaded_to;
    std::string_view downloaded_from;
    std::string_view mebibytes_per_second; // the unit
    char decimal_mark;
};
// English has to stay first: line() takes entry 0 for ordinary lines and draws from entries 1 to 3
// for foreign ones, so a further language also needs a larger draw there.
constexpr std::array<Language, 4> kLanguages{{
    {"uploaded to", "downloaded from", "MiB/s", '.'},
    {"hochgeladen an", "heruntergeladen von", "MiB/s", ','},
    {"отдано", "закачано с", "МиБ/с", ','},
    {"上传至", "下载自", "MiB/秒", '.'},
}};

constexpr std::array<std::string_view, 12> kWords{"Music", "Video", "Share", "Albums", "Live", "Archive",
                                                  "Documents", "Series", "Season", "Collection", "Best of", "Misc"};
constexpr std::array<std::string_view, 6> kForeignWords{"Grüße", "Музыка", "音楽", "Été", "Ελληνικά", "Żółw"};
constexpr std::array<std::string_view, 6> kExtensions{".mp3", ".avi", ".mkv", ".flac", ".zip", ".iso"};

class LineMaker {
public:
    explicit LineMaker(const GeneratorOptions& options) : options_(options), random_(options.seed) {}

    std::string line(bool upload, bool today)
    {
        const bool foreign = below(10) == 0 && !options_.today_english_only;
        const Language& language = kLanguages[foreign ? 1 + below(3) : 0];
        std::string text;
        text.reserve(160);
        append_prefix(text);
        append_path(text);
        text += ' ';
        text += upload ? language.uploaded_to : language.downloaded_from;
        text += ' ';
        text += nickname();
        // From 1,000 to 4,000,000,999 bytes, so sizes can go beyond a signed 32-bit number.
        const std::uint64_t size = 1000 + below64(4'000'000'000ULL);
        if (today) {
            text += " (" + base32() + "), " + std::to_string(size) + " (), ";
            text += decimal(below(2000), language.decimal_mark) + " " + std::string(language.mebibytes_per_second);
        } else {
            // One line in four gives a third of the size in the brackets, 3000 (1000) for example;
            // the others repeat the size.
            const std::uint64_t part = below(4) == 0 ? size / 3 : size;
            text += ", " + std::to_string(size) + " (" + std::to_string(part) + "), ";
            text += below(8) == 0 ? std::to_string(below(1024)) + " B/s" : decimal(below(900), '.') + " kB/s";
        }
        // Drawn apart from size and speed, so the three figures of a line do not agree with each
        // other.
        text += ", " + std::to_string(below(3)) + ":" + two_digits(below(60)) + ":" + two_digits(below(60));
        if (today) text += ", " + (upload ? std::string(39, 'A') : base32());
        return text;
    }

private:
    // A number from 0 to n - 1; n must not be 0, as it is the divisor.
    unsigned below(unsigned n) { return static_cast<unsigned>(random_() % n); }
    // The generator gives 32 bits a draw, so two draws are joined into 64 bits before the
    // remainder is taken.
    std::uint64_t below64(std::uint64_t n) { return (static_cast<std::uint64_t>(random_()) << 32 | random_()) % n; }

    static std::string two_digits(unsigned n)
    {
        std::string digits = std::to_string(n);
        if (n < 10) digits.insert(digits.begin(), '0');
        return digits;
    }

    // Two digits after the mark: 12 and a drawn 5 give 12.05, where an unpadded 5 would read as
    // 12.5.
    std::string decimal(unsigned whole, char mark)
    {
        std::string text = std::to_string(whole);
        text += mark;
        text += two_digits(below(100));
        return text;
    }

    std::string base32()
    {
        static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
        std::string id(39, 'A');
        for (char& c : id) c = kAlphabet[below(32)];
        return id;
    }

    void append_prefix(std::string& text)
    {
        // Days stop at 28 so that the date exists in every month. The text takes 18 characters and
        // its end mark, well within the buffer.
        char prefix[32];
        std::snprintf(prefix, sizeof prefix, "%04u-%02u-%02u %02u:%02u: ", 2003 + below(22), 1 + below(12), 1 + below(28),
                      below(24), below(60));
        text += prefix;
    }

    // 40 to 80 bytes, nearly every one distinct.
    void append_path(std::string& text)
    {
        const std::size_t start = text.size();
        const std::size_t length = 40 + below(41);
        text += "D:\\";
        // Leaves 16 bytes for a name such as "track 123456.mp3". With a length of 40, folders are
        // added until the path has at least 24 bytes.
        while (text.size() - start < length - 16) {
            text += kWords[below(kWords.size())];
            text += '\\';
        }
        if (below(20) == 0) {
            text += kForeignWords[below(kForeignWords.size())];
            text += '\\';
        }
        text += "track " + std::to_string(random_() % 1000000);
        text += kExtensions[below(kExtensions.size())];
    }

    // Long-tailed: a few users take most transfers, unless drawn evenly.
    std::string nickname()
    {
        const auto users = static_cast<unsigned>(options_.users);
        unsigned user = below(users);
        if (!options_.even_users) {
            // Cubing r pulls the draws towards low numbers: of 5000 users, r = 0.5 gives user 625,
            // so half of the transfers go to the first 625.
            const double r = std::uniform_real_distribution<double>(0, 1)(random_);
            user = static_cast<unsigned>(std::floor(users * r * r * r));
        }
        std::string nick = user % 3 == 0 ? "Night_Owl" : "user";
        nick += std::to_string(user);
        return nick;
    }

    // Held by reference, so the options must outlive the maker.
    const GeneratorOptions& options_;
    // The same build and options give the same logs for a seed. A draw added, dropped or moved
    // changes what follows it.
    std::mt19937 random_;
};

} // namespace

std::int64_t generate_logs(const std::filesystem::path& folder, const GeneratorOptions& options)
{
    LineMaker maker(options);
    std::int64_t bytes = 0;
    for (const bool upload : {true, false}) {
        // Binary mode keeps the line ends as written on every platform, which the two bytes
        // counted for each of them rely on.
        std::ofstream out(folder / (upload ? "Uploads.log" : "Downloads.log"), std::ios::binary);
        // An odd number of lines is rounded down: 5 gives two lines in each log.
        for (std::int64_t i = 0; i < options.lines / 2; ++i) {
            const std::string line = maker.line(upload, options.today_english_only || i % 2 == 1);
            out << line << "\r\n";
            bytes += static_cast<std::int64_t>(line.size()) + 2;
        }
    }
    // The formats go into the XML unescaped, which works as long as they hold no & or <. They must
    // also match what line() writes for the current layout in English. These bytes are not part of
    // the returned count.
    if (options.client_settings) {
        std::ofstream out(folder / "DCPlusPlus.xml", std::ios::binary);
        out << "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\r\n<DCPlusPlus>\r\n\t<Settings>\r\n"
            << "\t\t<LogFormatPostUpload type=\"string\">" << kTodayUploadFormat << "</LogFormatPostUpload>\r\n"
            << "\t\t<LogFormatPostDownload type=\"string\">" << kTodayDownloadFormat << "</LogFormatPostDownload>\r\n"
            << "\t</Settings>\r\n</DCPlusPlus>\r\n";
    }
    return bytes;
}

} // namespace brimwold::bench
