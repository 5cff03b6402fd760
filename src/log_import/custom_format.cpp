#include "custom_format.h"

#include "duration_text.h"
#include "text_decoding.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace brimwold {

namespace {

using Shape = FormatPiece::Shape;

// What a field of the format holds; a piece's tag.
enum class Role { none = -1, year, month, day, hour, minute, file, nickname, size, part, speed, time, tth };
constexpr std::size_t kRoles = static_cast<std::size_t>(Role::tth) + 1;

struct Variable {
    std::string_view name;
    Shape shape;
    std::uint32_t least;
    Role role;
};

// The %[...] variables of DC++ 0.790 and later, and those of older clients.
constexpr std::array<Variable, 20> kVariables{{
    {"source", Shape::any_longest, 0, Role::file},
    {"target", Shape::any_longest, 0, Role::file},
    {"userNI", Shape::any_shortest, 1, Role::nickname},
    {"user", Shape::any_shortest, 1, Role::nickname},
    {"userCID", Shape::base32, 0, Role::none},
    {"userI4", Shape::address, 0, Role::none},
    {"hub", Shape::any_shortest, 0, Role::none},
    {"hubURL", Shape::any_shortest, 0, Role::none},
    {"fileSI", Shape::digits, 1, Role::size},
    {"size", Shape::digits, 1, Role::size},
    {"fileSIactual", Shape::digits, 0, Role::part},
    {"fileSIchunk", Shape::digits, 0, Role::part},
    {"fileSIsession", Shape::digits, 0, Role::part},
    {"chunksize", Shape::digits, 0, Role::part},
    {"fileSIshort", Shape::any_shortest, 0, Role::none},
    {"fileSIactualshort", Shape::any_shortest, 0, Role::none},
    {"speed", Shape::any_shortest, 1, Role::speed},
    {"time", Shape::duration, 0, Role::time},
    {"fileTR", Shape::base32, 0, Role::tth},
    {"filePath", Shape::any_shortest, 0, Role::none},
}};

struct Compiled {
    std::vector<FormatPiece> pieces;
    std::vector<std::string> names; // of each piece, as the format writes it
    std::vector<std::string> missing;
    std::string problem;
};

Compiled compile(std::string_view format)
{
    Compiled compiled;
    if (format.size() > CustomLineFormat::kLongestFormat) {
        compiled.problem = "it is longer than 64 KiB";
        return compiled;
    }
    std::vector<FormatPiece>& pieces = compiled.pieces;
    std::vector<std::string>& names = compiled.names;
    const auto add_text = [&](std::string_view text) {
        if (!pieces.empty() && pieces.back().shape == Shape::text) {
            pieces.back().text += text;
            return;
        }
        pieces.push_back({Shape::text, 0, std::string(text), -1});
        names.emplace_back();
    };
    const auto add_field = [&](Shape shape, std::uint32_t least, Role role, std::string_view name) {
        pieces.push_back({shape, least, {}, static_cast<int>(role)});
        names.emplace_back(name);
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            add_text(format.substr(i, 1));
            continue;
        }
        const char next = format[++i];
        if (next == '[') {
            const std::size_t close = format.find(']', i);
            if (close == std::string_view::npos) { // no variable after all
                add_text("%[");
                continue;
            }
            const std::string_view name = format.substr(i + 1, close - i - 1);
            const std::string_view written = format.substr(i - 1, close - i + 2);
            i = close;
            const auto known = std::find_if(kVariables.begin(), kVariables.end(),
                                            [&](const Variable& v) { return v.name == name; });
            if (known == kVariables.end()) continue; // the client writes an unknown variable as nothing
            add_field(known->shape, known->least, known->role, written);
            continue;
        }
        const std::string_view written = format.substr(i - 1, 2);
        switch (next) {
        case 'Y': add_field(Shape::fixed_digits, 4, Role::year, written); break;
        case 'm': add_field(Shape::fixed_digits, 2, Role::month, written); break;
        case 'd': add_field(Shape::fixed_digits, 2, Role::day, written); break;
        case 'H': add_field(Shape::fixed_digits, 2, Role::hour, written); break;
        case 'M': add_field(Shape::fixed_digits, 2, Role::minute, written); break;
        case 'S': case 'y': add_field(Shape::fixed_digits, 2, Role::none, written); break;
        case '%': add_text("%"); break;
        default: add_field(Shape::any_shortest, 0, Role::none, written); break; // names of days and months, time zones ...
        }
    }

    const auto has = [&](Role role) {
        return std::any_of(pieces.begin(), pieces.end(), [&](const FormatPiece& p) { return p.tag == static_cast<int>(role); });
    };
    if (!has(Role::size)) compiled.missing.emplace_back("%[fileSI]");
    if (!has(Role::nickname)) compiled.missing.emplace_back("%[userNI]");
    if (!has(Role::time)) compiled.missing.emplace_back("%[time]");
    if (!compiled.missing.empty()) return compiled;

    const auto fields = static_cast<std::size_t>(
        std::count_if(pieces.begin(), pieces.end(), [](const FormatPiece& p) { return p.shape != Shape::text; }));
    if (fields > CustomLineFormat::kMostVariables) {
        compiled.problem = "it has " + std::to_string(fields) + " variables, more than the "
                         + std::to_string(CustomLineFormat::kMostVariables) + " read";
        return compiled;
    }
    // Two fields side by side can be told apart only when the first takes
    // bytes of one kind (digits, a hash or client id), which the next does
    // not begin with or which the search tries back from.
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        if (pieces[i].shape == Shape::text || pieces[i + 1].shape == Shape::text) continue;
        if (has_fixed_shape(pieces[i].shape)) continue;
        compiled.problem = names[i] + " and " + names[i + 1]
                         + " stand side by side with no text between them, so where one ends cannot be told";
        return compiled;
    }
    return compiled;
}

// What upload lines carry where a hash would be, compared at once.
constexpr std::string_view kNoHash = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";

// The bytes of piece `piece` of a line split at `ends`; none for no piece.
std::string_view piece_text(std::string_view line, const std::vector<std::uint32_t>& ends, int piece)
{
    if (piece < 0) return {};
    const auto at = static_cast<std::size_t>(piece);
    const std::size_t from = at == 0 ? 0 : ends[at - 1];
    return line.substr(from, ends[at] - from);
}

// The value of a field of digits, as leading_number reads it: up to 19
// digits are exact in 64 bits and rounded once to a double, as from_chars
// rounds their text.
double digits_number(std::string_view digits)
{
    if (digits.size() > 19) return leading_number(digits);
    std::uint64_t value = 0;
    for (const char c : digits) value = value * 10 + static_cast<unsigned>(c - '0');
    return static_cast<double>(value);
}

// The seconds of a field "H+:MM:SS", added up as parse_duration adds them.
double duration_seconds(std::string_view duration)
{
    const std::size_t colon = duration.size() - 6;
    const auto two = [&](std::size_t at) { return static_cast<double>((duration[at] - '0') * 10 + (duration[at + 1] - '0')); };
    double seconds = 0;
    seconds += digits_number(duration.substr(0, colon)) * 3600;
    seconds += two(colon + 1) * 60;
    seconds += two(colon + 4);
    return seconds;
}

} // namespace

CustomLineFormat::CustomLineFormat(std::string_view format) : matcher_(std::vector<FormatPiece>{})
{
    Compiled compiled = compile(format);
    missing_ = std::move(compiled.missing);
    problem_ = std::move(compiled.problem);
    usable_ = missing_.empty() && problem_.empty();
    if (!usable_) return;
    // A variable written twice: the first counts.
    role_pieces_.assign(kRoles, -1);
    for (std::size_t i = compiled.pieces.size(); i-- > 0;) {
        if (compiled.pieces[i].tag >= 0) role_pieces_[static_cast<std::size_t>(compiled.pieces[i].tag)] = static_cast<int>(i);
    }
    names_ = std::move(compiled.names);
    for (std::size_t i = 0; i < names_.size(); ++i) {
        // A fixed text is named by its first bytes, in quotes, and the field
        // before it: a format may have many ", ".
        if (compiled.pieces[i].shape != Shape::text) continue;
        names_[i] = '"' + compiled.pieces[i].text.substr(0, 24) + '"';
        if (i > 0) names_[i] += " after " + names_[i - 1];
    }
    matcher_ = LineFormatMatcher(std::move(compiled.pieces));
}

std::string CustomLineFormat::mismatch(std::string_view line) const
{
    if (!usable_) return {};
    const std::size_t failing = matcher_.failing_piece(line);
    if (failing == names_.size()) return "the end of the line";
    if (failing < names_.size()) return names_[failing];
    // Every piece fits; one of the values does not.
    CustomLineScratch scratch;
    if (!matcher_.match(line, scratch.ends)) return "the end of the line";
    const auto name_of = [&](Role role) { return names_[static_cast<std::size_t>(role_pieces_[static_cast<std::size_t>(role)])]; };
    const auto value = [&](Role role) { return piece_text(line, scratch.ends, role_pieces_[static_cast<std::size_t>(role)]); };
    if (value(Role::nickname).empty()) return name_of(Role::nickname);
    if (!value(Role::speed).empty()) {
        const std::optional<double> speed = speed_in_kilobytes(value(Role::speed));
        if (!speed || !plausible_numbers(0, 0, *speed, 0)) return name_of(Role::speed);
    }
    if (!plausible_numbers(digits_number(value(Role::size)), 0, 0, 0)) return name_of(Role::size);
    if (role_pieces_[static_cast<std::size_t>(Role::part)] >= 0 && !plausible_numbers(0, digits_number(value(Role::part)), 0, 0)) {
        return name_of(Role::part);
    }
    return name_of(Role::time);
}

bool CustomLineFormat::read_parts(std::string_view line, CustomLineScratch& scratch, TransferParts& parts) const
{
    if (!usable_ || !matcher_.match(line, scratch.ends)) return false;
    const auto value = [&](Role role) { return piece_text(line, scratch.ends, role_pieces_[static_cast<std::size_t>(role)]); };
    const auto has = [&](Role role) { return role_pieces_[static_cast<std::size_t>(role)] >= 0; };
    parts.nickname = value(Role::nickname);
    if (parts.nickname.empty()) return false;

    const std::string_view speed_text = value(Role::speed);
    const std::optional<double> speed = speed_text.empty() ? std::optional<double>(0.0) : speed_in_kilobytes(speed_text);
    if (!speed) return false;
    parts.speed = *speed;
    parts.file_name = value(Role::file);
    // Every format has a size and a duration, which their shapes made digits.
    parts.size = digits_number(value(Role::size));
    const std::string_view part = value(Role::part);
    parts.part = part.empty() ? parts.size : digits_number(part);
    parts.seconds = duration_seconds(value(Role::time));
    if (!has_plausible_numbers(parts)) return false;
    // Upload lines carry 39 "A" where a hash would be: that is none.
    const std::string_view tth = value(Role::tth);
    const bool no_hash = tth.size() <= kNoHash.size() ? tth == kNoHash.substr(0, tth.size())
                                                      : tth.find_first_not_of('A') == std::string_view::npos;
    parts.tth = no_hash ? std::string_view() : tth;
    // The date and time fields are all digits, of four and two.
    parts.date = {};
    if (has(Role::year) && has(Role::month) && has(Role::day)) {
        std::memcpy(scratch.date, value(Role::year).data(), 4);
        scratch.date[4] = '-';
        std::memcpy(scratch.date + 5, value(Role::month).data(), 2);
        scratch.date[7] = '-';
        std::memcpy(scratch.date + 8, value(Role::day).data(), 2);
        parts.date = std::string_view(scratch.date, sizeof scratch.date);
    }
    parts.time = {};
    if (has(Role::hour) && has(Role::minute)) {
        std::memcpy(scratch.time, value(Role::hour).data(), 2);
        scratch.time[2] = ':';
        std::memcpy(scratch.time + 3, value(Role::minute).data(), 2);
        parts.time = std::string_view(scratch.time, sizeof scratch.time);
    }
    return true;
}

std::optional<LogLineFields> CustomLineFormat::read(std::string_view line, Direction direction, CodePage code_page) const
{
    if (direction == Direction::none) return std::nullopt;
    CustomLineScratch scratch;
    TransferParts parts;
    if (!read_parts(line, scratch, parts)) return std::nullopt;
    return make_transfer(parts, direction, code_page);
}

} // namespace brimwold
