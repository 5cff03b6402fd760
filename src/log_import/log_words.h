#pragma once

#include <span>
#include <string_view>

namespace brimwold {

// The words the clients write between a file and a nickname, in every
// language of their translations: what stands in "FILE uploaded to NICK".
// The same word can mean different directions in different languages, so
// the direction always comes from the log being read.
struct MarkerWords {
    std::string_view language;
    std::string_view downloaded_from;
    std::string_view uploaded_to;
};
std::span<const MarkerWords> marker_words();

// A size unit of a speed field ("KiB" in "1.25 KiB/s") in any of the
// clients' languages, and its power of 1024 in bytes.
struct SizeUnit {
    std::string_view name;
    int power; // 0 bytes, 1 kibibytes, 2 mebibytes ...
};
std::span<const SizeUnit> size_units();

// "/s" and its translations, which end every speed field.
std::span<const std::string_view> per_second_words();

} // namespace brimwold
