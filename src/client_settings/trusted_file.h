#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace brimwold {

// A file read only if no other user can have written it: what a settings
// file found in a shared folder must pass before its formats are used.
struct TrustedFileRead {
    bool found = false;  // false: there is no such file, and nothing to say
    std::string bytes;   // the whole file, when read
    std::string refusal; // why it was not read ("owned by another user" ...); empty when it was
};

// Reads `file` when it is a regular file of at most `most_bytes`, owned by
// the running user or the system (root; on Windows also the
// administrators), and not writable by anyone else. The checks are made on
// the opened file, so it cannot be swapped between check and read.
TrustedFileRead read_trusted_file(const std::filesystem::path& file, std::uint64_t most_bytes);

} // namespace brimwold
