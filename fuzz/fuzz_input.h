#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace brimwold::fuzz {

// The fuzzer's bytes as a log, and the piece size to feed them in: the
// first byte chooses it, the rest is the log.
struct FuzzInput {
    std::string_view log;
    std::size_t piece;
};

inline FuzzInput fuzz_input(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return {{}, 1};
    return {{reinterpret_cast<const char*>(data + 1), size - 1}, std::size_t{data[0]} % 17 + 1};
}

// Feeds `log` to `feeder` whole, or in pieces of `piece` bytes.
template <typename Feed>
void feed_in_pieces(std::string_view log, std::size_t piece, Feed&& feeder)
{
    for (std::size_t at = 0; at < log.size(); at += piece) feeder(log.substr(at, piece));
}

#define BRIMWOLD_FUZZ_CHECK(condition)                                                                  \
    do {                                                                                                \
        if (!(condition)) {                                                                             \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition);      \
            std::abort();                                                                               \
        }                                                                                               \
    } while (false)

} // namespace brimwold::fuzz
