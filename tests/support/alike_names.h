#pragma once

#include "model/clsUserlist.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

namespace brimwold::testing {

// Two names whose hashes agree in the half a list's table keeps, which
// also places them in it, so that only their bytes tell them apart (found
// by trying names of the shape `stem` + number, once per stem).
inline std::pair<std::string, std::string> names_alike_to_the_table(const std::string& stem)
{
    static std::map<std::string, std::pair<std::string, std::string>> found;
    if (const auto known = found.find(stem); known != found.end()) return known->second;
    std::unordered_map<std::uint64_t, int> seen;
    seen.reserve(1 << 20);
    std::string name = stem;
    for (int i = 0;; ++i) {
        name.resize(stem.size());
        name += std::to_string(i);
        const std::uint64_t hash = clsUserlist::name_hash(name);
        const std::uint64_t kept = hash >> 32;
        const auto [it, added] = seen.emplace(kept, i);
        if (!added) return found[stem] = {stem + std::to_string(it->second), name};
    }
}

} // namespace brimwold::testing
