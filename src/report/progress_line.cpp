/*
 * Shows load progress from a thread of its own, which wakes every 250 ms and redraws the line.
 * mutex_ guards the line, its length and finished_, so drawing, erasing and a Pause do not
 * overlap. Ending a Running erases the line, then joins the thread.
 */
#include "progress_line.h"

#include <algorithm>
#include <chrono>

namespace brimwold {

ProgressLine::Running::Running(ProgressLine& line) : line_(line)
{
    if (line_.from_bytes_ == kNoProgress) return;
    drawer_ = std::thread([this] {
        std::unique_lock lock(line_.mutex_);
        while (!line_.wake_.wait_for(lock, std::chrono::milliseconds(250), [this] { return line_.finished_; })) {
            // draw locks mutex_ itself, and one thread cannot lock a std::mutex twice.
            lock.unlock();
            line_.draw();
            lock.lock();
        }
    });
}

ProgressLine::Running::~Running()
{
    line_.finish();
    if (drawer_.joinable()) drawer_.join();
}

void ProgressLine::finish()
{
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
        erase_locked();
    }
    wake_.notify_all();
}

std::string ProgressLine::text(std::uint64_t done, std::uint64_t total)
{
    done = std::min(done, total);
    const std::uint64_t percent = total == 0 ? 100 : done * 100 / total;
    constexpr std::uint64_t kMegabyte = 1'000'000;
    // 80,500,000 of 190,200,000 bytes reads "42% (80 of 191 MB)": done is rounded down, the total
    // up.
    return "Reading logs: " + std::to_string(percent) + "% (" + std::to_string(done / kMegabyte) + " of "
        + std::to_string((total + kMegabyte - 1) / kMegabyte) + " MB)";
}

void ProgressLine::draw()
{
    const std::uint64_t total = control_.bytes_total();
    if (total < from_bytes_) return;
    const std::lock_guard lock(mutex_);
    // A draw that waited for the lock while finish erased the line must not put it back.
    if (finished_) return;
    const std::string line = text(control_.bytes_done(), total);
    // Blanks over the rest of a longer line drawn before.
    const std::size_t pad = shown_length_ > line.size() ? shown_length_ - line.size() : 0;
    err_ << '\r' << line << std::string(pad, ' ') << std::flush;
    shown_length_ = line.size();
}

void ProgressLine::erase_locked()
{
    if (shown_length_ == 0) return;
    err_ << '\r' << std::string(shown_length_, ' ') << '\r' << std::flush;
    shown_length_ = 0;
}

} // namespace brimwold
