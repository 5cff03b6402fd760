#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brimwold {

// Case-insensitive search for a part of many names: the names case-folded
// into one UTF-8 text, so that a search is one pass over it rather than a
// look into each name where it lies in memory.
class NameSearch {
public:
    // Names 0 .. count-1, each UTF-8 (and without NUL, as log lines hold none).
    NameSearch(std::size_t count, const std::function<std::string_view(std::size_t)>& name);

    // Which names contain `part`, ignoring case; every name for an empty one.
    std::vector<bool> matching(const QString& part) const;

private:
    std::string text_;                // the folded names, each followed by a NUL
    std::vector<std::size_t> starts_; // where each name starts in text_
};

} // namespace brimwold
