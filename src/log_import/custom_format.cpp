#include "custom_format.h"

#include "duration_text.h"

#include <algorithm>
#include <array>
#include <regex>
#include <utility>

namespace brimwold {

namespace {

// What a captured part of the line is.
enum class Role { year, month, day, hour, minute, file, nickname, size, part, speed, time, tth };
constexpr std::size_t kRoles = static_cast<std::size_t>(Role::tth) + 1;

struct VariablePattern {
    std::string_view name;
    std::string_view pattern; // ECMAScript; a capture group when the value is used
    std::optional<Role> role;
};

// The %[...] variables of DC++ 0.790 and later, and those of older clients.
constexpr std::array<VariablePattern, 20> kVariables{{
    {"source", "(.*)", Role::file},
    {"target", "(.*)", Role::file},
    {"userNI", "(.+?)", Role::nickname},
    {"user", "(.+?)", Role::nickname},
    {"userCID", "[A-Z2-7]*", std::nullopt},
    {"userI4", "[0-9A-Fa-f.:\\[\\]]*", std::nullopt},
    {"hub", ".*?", std::nullopt},
    {"hubURL", ".*?", std::nullopt},
    {"fileSI", "(\\d+)", Role::size},
    {"size", "(\\d+)", Role::size},
    {"fileSIactual", "(\\d*)", Role::part},
    {"fileSIchunk", "(\\d*)", Role::part},
    {"fileSIsession", "(\\d*)", Role::part},
    {"chunksize", "(\\d*)", Role::part},
    {"fileSIshort", ".*?", std::nullopt},
    {"fileSIactualshort", ".*?", std::nullopt},
    {"speed", "(.+?)", Role::speed},
    {"time", "(\\d+:\\d{2}:\\d{2})", Role::time},
    {"fileTR", "([A-Z2-7]*)", Role::tth},
    {"filePath", ".*?", std::nullopt},
}};

std::string escaped(char c)
{
    static constexpr std::string_view kSpecial = "\\^$.|?*+()[]{}/";
    return kSpecial.find(c) == std::string_view::npos ? std::string(1, c) : std::string{'\\', c};
}

} // namespace

struct CustomLineFormat::Matcher {
    std::regex pattern;
    std::vector<Role> roles; // of the capture groups, in order
};

CustomLineFormat::CustomLineFormat(std::string_view format)
{
    auto matcher = std::make_unique<Matcher>();
    std::string pattern;
    std::string literal;
    const auto end_literal = [&] {
        if (!literal.empty()) literals_.push_back(std::exchange(literal, {}));
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            pattern += escaped(format[i]);
            literal += format[i];
            continue;
        }
        end_literal();
        const char next = format[++i];
        if (next == '[') {
            const std::size_t close = format.find(']', i);
            if (close == std::string_view::npos) { // no variable after all
                pattern += escaped('%') + escaped('[');
                continue;
            }
            const std::string_view name = format.substr(i + 1, close - i - 1);
            i = close;
            const auto known = std::find_if(kVariables.begin(), kVariables.end(),
                                            [&](const VariablePattern& v) { return v.name == name; });
            if (known == kVariables.end()) continue; // the client writes an unknown variable as nothing
            pattern += known->pattern;
            if (known->role) matcher->roles.push_back(*known->role);
            continue;
        }
        switch (next) {
        case 'Y': pattern += "(\\d{4})"; matcher->roles.push_back(Role::year); break;
        case 'm': pattern += "(\\d{2})"; matcher->roles.push_back(Role::month); break;
        case 'd': pattern += "(\\d{2})"; matcher->roles.push_back(Role::day); break;
        case 'H': pattern += "(\\d{2})"; matcher->roles.push_back(Role::hour); break;
        case 'M': pattern += "(\\d{2})"; matcher->roles.push_back(Role::minute); break;
        case 'S': case 'y': pattern += "\\d{2}"; break;
        case '%': pattern += escaped('%'); break;
        default: pattern += ".*?"; break; // names of days and months, time zones ...
        }
    }
    end_literal();
    const auto has = [&](Role role) { return std::find(matcher->roles.begin(), matcher->roles.end(), role) != matcher->roles.end(); };
    if (!has(Role::size)) missing_.emplace_back("%[fileSI]");
    if (!has(Role::nickname)) missing_.emplace_back("%[userNI]");
    if (!has(Role::time)) missing_.emplace_back("%[time]");
    if (!missing_.empty()) return;
    matcher->pattern = std::regex(pattern, std::regex::ECMAScript | std::regex::optimize);
    matcher_ = std::move(matcher);
}

CustomLineFormat::~CustomLineFormat() = default;
CustomLineFormat::CustomLineFormat(CustomLineFormat&&) noexcept = default;
CustomLineFormat& CustomLineFormat::operator=(CustomLineFormat&&) noexcept = default;

std::optional<LogLineFields> CustomLineFormat::read(std::string_view line, Direction direction, CodePage code_page) const
{
    if (!matcher_ || direction == Direction::none || line.size() > kLongestCustomLine) return std::nullopt;
    // A line without the format's fixed texts, in order, is none of its lines.
    std::size_t from = 0;
    for (const std::string& literal : literals_) {
        const std::size_t at = line.find(literal, from);
        if (at == std::string_view::npos) return std::nullopt;
        from = at + literal.size();
    }
    std::match_results<std::string_view::const_iterator> match;
    try {
        if (!std::regex_match(line.begin(), line.end(), match, matcher_->pattern)) return std::nullopt;
    } catch (const std::regex_error&) { // too complex for the matcher: not one of its lines
        return std::nullopt;
    }

    std::string_view values[kRoles] = {};
    bool seen[kRoles] = {};
    for (std::size_t group = 0; group < matcher_->roles.size(); ++group) {
        const auto role = static_cast<std::size_t>(matcher_->roles[group]);
        if (seen[role]) continue; // a variable written twice: the first counts
        seen[role] = true;
        const auto& sub = match[group + 1];
        if (sub.matched) {
            values[role] = line.substr(static_cast<std::size_t>(sub.first - line.begin()), static_cast<std::size_t>(sub.length()));
        }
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
    std::string date;
    if (!value(Role::year).empty() && !value(Role::month).empty() && !value(Role::day).empty()) {
        date.append(value(Role::year)).append(1, '-').append(value(Role::month)).append(1, '-').append(value(Role::day));
    }
    std::string time;
    if (!value(Role::hour).empty() && !value(Role::minute).empty()) {
        time.append(value(Role::hour)).append(1, ':').append(value(Role::minute));
    }
    parts.date = date;
    parts.time = time;
    return make_transfer(parts, direction, code_page);
}

} // namespace brimwold
