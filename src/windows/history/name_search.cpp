#include "name_search.h"

#include <algorithm>

namespace brimwold {

namespace {

// ASCII folded here; other names by Qt's case folding, back to UTF-8.
void append_folded(std::string& text, std::string_view name)
{
    const std::size_t start = text.size();
    text.append(name);
    unsigned char high = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        high |= c;
        if (c >= 'A' && c <= 'Z') text[i] = static_cast<char>(c + ('a' - 'A'));
    }
    if (high < 0x80) return;
    text.resize(start);
    const QByteArray folded = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toCaseFolded().toUtf8();
    text.append(folded.constData(), static_cast<std::size_t>(folded.size()));
}

} // namespace

NameSearch::NameSearch(std::size_t count, const std::function<std::string_view(std::size_t)>& name)
{
    starts_.reserve(count);
    std::size_t room = 0;
    for (std::size_t i = 0; i < count; ++i) room += name(i).size() + 1;
    text_.reserve(room);
    for (std::size_t i = 0; i < count; ++i) {
        starts_.push_back(text_.size());
        append_folded(text_, name(i));
        text_ += '\0';
    }
}

std::vector<bool> NameSearch::matching(const QString& part) const
{
    std::string needle;
    const QByteArray utf8 = part.toUtf8();
    append_folded(needle, {utf8.constData(), static_cast<std::size_t>(utf8.size())});
    if (needle.empty()) return std::vector<bool>(starts_.size(), true);
    // UTF-8 finds a whole character's bytes only where that character starts.
    std::vector<bool> found(starts_.size());
    const std::string_view text(text_);
    for (std::size_t at = text.find(needle); at != std::string_view::npos;) {
        const auto next = std::upper_bound(starts_.begin(), starts_.end(), at);
        found[static_cast<std::size_t>(next - starts_.begin()) - 1] = true;
        // A needle holds no NUL, so a hit lies within one name: go on from the next.
        if (next == starts_.end()) break;
        at = text.find(needle, *next);
    }
    return found;
}

} // namespace brimwold
