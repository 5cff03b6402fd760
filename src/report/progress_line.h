#pragma once

#include "log_import/import_run.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

namespace brimwold {

// Logs smaller than this load too fast for a progress line to help.
inline constexpr std::uint64_t kProgressFromBytes = 50'000'000;
inline constexpr std::uint64_t kNoProgress = UINT64_MAX;

// A one-line progress indicator for a terminal, redrawn in place while a
// load runs and erased when it ends, shown only for logs of at least
// `from_bytes` bytes.
class ProgressLine {
public:
    ProgressLine(std::ostream& err, const LoadControl& control, std::uint64_t from_bytes)
        : err_(err), control_(control), from_bytes_(from_bytes)
    {
    }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Redraws the line every few tenths of a second while in scope.
    class Running {
    public:
        explicit Running(ProgressLine& line);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        ProgressLine& line_;
        std::thread drawer_;
    };

    // Takes the line off the terminal while a message is written.
    class Pause {
    public:
        explicit Pause(ProgressLine& line) : lock_(line.mutex_) { line.erase_locked(); }

    private:
        std::unique_lock<std::mutex> lock_;
    };

    // Draws the line once, if the logs are big enough.
    void draw();
    // Erases the line for good.
    void finish();
    // "Reading logs: 42% (80 of 191 MB)".
    static std::string text(std::uint64_t done, std::uint64_t total);

private:
    void erase_locked();

    std::ostream& err_;
    const LoadControl& control_;
    const std::uint64_t from_bytes_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool finished_ = false;
    std::size_t shown_length_ = 0; // what is on the terminal now
};

} // namespace brimwold
