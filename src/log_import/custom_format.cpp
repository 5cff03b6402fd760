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
    std::vector<std::string> names; // of each piece, as the format writes it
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

} // namespace

CustomLineFormat::CustomLineFormat(std::string_view format) : matcher_(std::vector<FormatPiece>{})
{
    Compiled compiled = compile(format);
    missing_ = std::move(compiled.missing);
    problem_ = std::move(compiled.problem);
    usable_ = missing_.empty() && problem_.empty();
    if (usable_) matcher_ = LineFormatMatcher(std::move(compiled.pieces));
}

std::optional<TransferParts> CustomLineFormat::read_parts(std::string_view line, CustomLineScratch& scratch) const
{
    if (!usable_ || !matcher_.match(line, scratch.ends)) return std::nullopt;
    std::string_view values[kRoles] = {};
    bool seen[kRoles] = {};
    const std::vector<FormatPiece>& pieces = matcher_.pieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].tag < 0) continue;
        const auto role = static_cast<std::size_t>(pieces[i].tag);
        if (seen[role]) continue; // a variable written twice: the first counts
        seen[role] = true;
        const std::size_t from = i == 0 ? 0 : scratch.ends[i - 1];
        values[role] = line.substr(from, scratch.ends[i] - from);
    }
    const auto value = [&](Role role) { return values[static_cast<std::size_t>(role)]; };
    if (value(Role::nickname).empty()) return std::nullopt;

    const std::optional<double> speed = value(Role::speed).empty() ? std::optional<double>(0.0)
                                                                   : speed_in_kilobytes(value(Role::speed));
    if (!speed) return std::nullopt;
    TransferParts parts{value(Role::nickname), value(Role::file), {}, {}, {}, leading_number(value(Role::size)), 0, *speed,
                        parse_duration(value(Role::time))};
    // Upload lines carry 39 "A" where a hash would be: that is none.
    if (value(Role::tth).find_first_not_of('A') != std::string_view::npos) parts.tth = value(Role::tth);
    parts.part = value(Role::part).empty() ? parts.size : leading_number(value(Role::part));
    if (!has_plausible_numbers(parts)) return std::nullopt;
    // The date and time fields are all digits, of four and two.
    if (seen[static_cast<std::size_t>(Role::year)] && seen[static_cast<std::size_t>(Role::month)]
        && seen[static_cast<std::size_t>(Role::day)]) {
        std::memcpy(scratch.date, value(Role::year).data(), 4);
        scratch.date[4] = '-';
        std::memcpy(scratch.date + 5, value(Role::month).data(), 2);
        scratch.date[7] = '-';
        std::memcpy(scratch.date + 8, value(Role::day).data(), 2);
        parts.date = std::string_view(scratch.date, sizeof scratch.date);
    }
    if (seen[static_cast<std::size_t>(Role::hour)] && seen[static_cast<std::size_t>(Role::minute)]) {
        std::memcpy(scratch.time, value(Role::hour).data(), 2);
        scratch.time[2] = ':';
        std::memcpy(scratch.time + 3, value(Role::minute).data(), 2);
        parts.time = std::string_view(scratch.time, sizeof scratch.time);
    }
    return parts;
}

std::optional<LogLineFields> CustomLineFormat::read(std::string_view line, Direction direction, CodePage code_page) const
{
    if (direction == Direction::none) return std::nullopt;
    CustomLineScratch scratch;
    const std::optional<TransferParts> parts = read_parts(line, scratch);
    if (!parts) return std::nullopt;
    return make_transfer(*parts, direction, code_page);
}

} // namespace brimwold
