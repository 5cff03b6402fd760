#pragma once

#include <cstdint>
#include <filesystem>

namespace brimwold::bench {

// Logs like real ones, for measuring: half uploads and half downloads, half
// in the layout of 2004 and half in today's (client ids, hashes), a tenth in
// German, Russian or Chinese words and units, file paths of 40 to 80 bytes
// (one in twenty not ASCII), and nicknames long-tailed over `users` users,
// or drawn evenly.
struct GeneratorOptions {
    std::int64_t lines = 1'000'000; // both logs together
    int users = 5000;
    bool even_users = false;
    std::uint32_t seed = 42;
    // Every line in today's layout and English words, and a client settings
    // file beside the logs that sets that layout as the user's own format.
    bool today_english_only = false;
    bool client_settings = false;
};

// The line formats of today's layout that the settings file sets.
inline constexpr const char* kTodayUploadFormat =
    "%Y-%m-%d %H:%M: %[source] uploaded to %[userNI] (%[userCID]), %[fileSI] (%[fileSIactual]), %[speed], %[time], %[fileTR]";
inline constexpr const char* kTodayDownloadFormat =
    "%Y-%m-%d %H:%M: %[target] downloaded from %[userNI] (%[userCID]), %[fileSI] (%[fileSIactual]), %[speed], %[time], "
    "%[fileTR]";

// Writes Uploads.log and Downloads.log into `folder` (which must exist);
// returns the bytes written.
std::int64_t generate_logs(const std::filesystem::path& folder, const GeneratorOptions& options);

} // namespace brimwold::bench
