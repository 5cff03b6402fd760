#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The byte scans the readers spend their time in, one set per kind of
// processor. Every set finds exactly what the scalar set finds; the program
// takes the widest its processor runs, chosen once when it starts.
namespace brimwold::byte_scans {

struct ScanSet {
    std::string_view name;
    // The first CR, LF or NUL at or after `from`, or the size; `ascii` turns
    // false when a byte from `from` to it has its top bit set.
    std::size_t (*line_end)(std::string_view bytes, std::size_t from, bool& ascii) noexcept;
    // The first byte at or after `from` with its top bit set, or the size.
    std::size_t (*first_non_ascii)(std::string_view bytes, std::size_t from) noexcept;
    // The blanks among the 64 bytes before `end` as bits, bit i for byte
    // end - 64 + i (none for places before the text): the blanks a marker
    // may start at, from the right, in one call.
    std::uint64_t (*blanks_before)(std::string_view text, std::size_t end) noexcept;
    // Where the last pair "ab" within text[0, end) starts, or npos.
    std::size_t (*last_pair)(std::string_view text, std::size_t end, char a, char b) noexcept;
};

// Byte by byte: what every other set must match, and what the reference
// reader uses.
const ScanSet& scalar_scans() noexcept;

// The sets this processor runs, the scalar one first and the widest last.
std::vector<const ScanSet*> runnable_scan_sets();

namespace detail {
extern std::atomic<const ScanSet*> chosen;
}

// The set the readers use: the widest this processor runs.
inline const ScanSet& chosen_scans() noexcept { return *detail::chosen.load(std::memory_order_relaxed); }

// Makes the readers use `set` from now on (tests and benchmarks compare the
// sets through the readers). Not while a log is being read.
void choose_scans(const ScanSet& set) noexcept;

// Chooses the widest set again.
void choose_widest_scans() noexcept;

} // namespace brimwold::byte_scans
