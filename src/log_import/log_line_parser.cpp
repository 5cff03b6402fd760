#include "log_line_parser.h"

#include "duration_text.h"
#include "text_decoding.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brimwold {

namespace {

// Shorter lines cannot hold the fixed prefix and the landmarks.
constexpr std::size_t kMinimumLineLength = 51;
// "YYYY-MM-DD HH:MM: ": the date, the time of day, then the file name.
constexpr std::size_t kDateStart = 0;
constexpr std::size_t kTimeStart = 11;
constexpr std::size_t kPrefixAsciiBytes = 16;
constexpr std::size_t kFileNameStartChar = 18;

constexpr std::string_view kUploadMarker = "uploaded to";
constexpr std::string_view kDownloadMarker = "downloaded from";
constexpr std::string_view kFieldSeparator = ", ";
constexpr std::string_view kPartOpen = " (";

bool is_blank_line(std::string_view line) noexcept
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool is_ascii(std::string_view text) noexcept
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

constexpr double kKibi = 1024.0;
constexpr std::array<std::pair<std::string_view, double>, 10> kSpeedUnits{{
    {"B/s", 1.0 / kKibi},
    {"kB/s", 1.0},
    {"KB/s", 1.0},
    {"KiB/s", 1.0},
    {"MB/s", kKibi},
    {"MiB/s", kKibi},
    {"GB/s", kKibi * kKibi},
    {"GiB/s", kKibi * kKibi},
    {"TB/s", kKibi * kKibi * kKibi},
    {"TiB/s", kKibi * kKibi * kKibi},
}};

// The text up to the next ", " (or the end), and where the text after it starts.
std::pair<std::string_view, std::size_t> next_field(std::string_view text, std::size_t from)
{
    const std::size_t end = text.find(kFieldSeparator, from);
    if (end == std::string_view::npos) return {text.substr(from), text.size()};
    return {text.substr(from, end - from), end + kFieldSeparator.size()};
}

} // namespace

std::optional<double> speed_in_kilobytes(std::string_view field)
{
    const std::size_t blank = field.rfind(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const std::string_view unit = field.substr(blank + 1);
    for (const auto& [name, factor] : kSpeedUnits) {
        if (unit == name) return leading_number(field.substr(0, blank)) * factor;
    }
    return std::nullopt;
}

std::optional<LogLineFields> read_log_line(std::string_view line, Direction direction)
{
    if (direction == Direction::none || is_blank_line(line)) return std::nullopt;
    // Fixed positions count characters; the date and time of day must be
    // plain ASCII so their bytes are their characters.
    if (utf8_length(line) < kMinimumLineLength || !is_ascii(line.substr(0, kPrefixAsciiBytes))) return std::nullopt;

    const std::string_view marker = direction == Direction::upload ? kUploadMarker : kDownloadMarker;
    const std::size_t body = utf8_offset(line, kFileNameStartChar);
    const std::size_t m = line.find(marker, body);
    if (m == std::string_view::npos) return std::nullopt;
    const std::size_t e = m + marker.size(); // the blank behind the marker
    const std::size_t d = line.find(kFieldSeparator, e);
    if (d == std::string_view::npos) return std::nullopt;
    const std::size_t r = line.find(kPartOpen, d + kFieldSeparator.size());
    if (r == std::string_view::npos) return std::nullopt;
    const std::size_t part_start = r + kPartOpen.size();
    const std::size_t close = line.find(')', part_start);
    if (close == std::string_view::npos) return std::nullopt;

    // After the bracket: ", SPEED, TIME", maybe followed by fields of later clients.
    if (line.substr(close + 1, kFieldSeparator.size()) != kFieldSeparator) return std::nullopt;
    const auto [speed_field, time_start] = next_field(line, close + 1 + kFieldSeparator.size());
    if (time_start >= line.size()) return std::nullopt;
    const std::string_view time_field = next_field(line, time_start).first;
    if (std::count(time_field.begin(), time_field.end(), ':') < 2) return std::nullopt;
    const std::optional<double> speed = speed_in_kilobytes(speed_field);
    if (!speed) return std::nullopt;

    const std::string_view nickname = d > e ? line.substr(e + 1, d - e - 1) : std::string_view{};
    if (nickname.empty()) return std::nullopt;

    LogLineFields fields{nickname, {}};
    clsFileProperties& rec = fields.record;
    rec.set_FileName(std::string(m > body + 1 ? line.substr(body, m - 1 - body) : std::string_view{}));
    rec.set_sizeComp(leading_number(line.substr(d + kFieldSeparator.size(), r - d - kFieldSeparator.size())));
    rec.set_sizePart(leading_number(line.substr(part_start, close - part_start)));
    rec.set_fdate(line.substr(kDateStart, clsFileProperties::kDateLength));
    rec.set_ftime(line.substr(kTimeStart, clsFileProperties::kTimeLength));
    rec.set_timetaken(parse_duration(time_field));
    rec.set_speed(*speed);
    rec.set_ulordl(direction_word(direction));
    return fields;
}

LineOutcome parse_log_line(std::string_view line, std::string_view ulordl, clsUserlist& userlist)
{
    if (is_blank_line(line)) return LineOutcome::blank;
    std::optional<LogLineFields> fields = read_log_line(line, direction_from_word(ulordl));
    if (!fields) return LineOutcome::not_understood;
    register_transfer(userlist, fields->nickname, std::move(fields->record));
    return LineOutcome::registered;
}

clsFileProperties& register_transfer(clsUserlist& userlist, std::string_view nickname, clsFileProperties&& record)
{
    std::int64_t position = userlist.userexists(nickname);
    if (position < 0) position = userlist.add_user(nickname);
    return userlist.user_index(position).filelist().add_file(std::move(record));
}

} // namespace brimwold
