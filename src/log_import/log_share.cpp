#include "log_share.h"

#include <algorithm>
#include <utility>

namespace brimwold {

void LogShare::open_file(const std::filesystem::path& file, std::function<void(HelpedPart&)> take)
{
    const std::lock_guard lock(mutex_);
    state_ = State::waiting;
    file_ = file;
    take_ = std::move(take);
    size_ = claimed_ = split_ = 0;
    part_.reset();
}

void LogShare::owner_finished()
{
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
    }
    changed_.notify_all();
}

std::uint64_t LogShare::may_read(std::uint64_t offset, std::uint64_t want, std::uint64_t size, bool shareable)
{
    if (most_per_read_ != 0) want = std::min(want, most_per_read_);
    std::unique_lock lock(mutex_);
    if (state_ == State::waiting && offset > 0) {
        // Its first bytes are read: whether it can be shared is known.
        state_ = shareable ? State::open : State::closed;
        size_ = size;
        claimed_ = offset;
        changed_.notify_all();
        if (owner_waits_) changed_.wait(lock, [this] { return state_ != State::open || helper_done_; });
    }
    if (state_ == State::claimed || state_ == State::given) {
        if (offset >= split_) return 0;
        want = std::min<std::uint64_t>(want, split_ - offset);
    }
    claimed_ = offset + want;
    return want;
}

std::uint64_t LogShare::handed_over(std::uint64_t offset)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return state_ == State::given; });
    state_ = State::closed;
    std::unique_ptr<HelpedPart> part = std::move(part_);
    lock.unlock();
    // A part that does not begin where the owner's line ended was read from
    // other bytes (the file changed): the owner reads on itself.
    if (!part || part->begin != offset) return offset;
    take_(*part);
    return part->end;
}

void LogShare::reader_done() noexcept
{
    std::unique_lock lock(mutex_);
    // A helper still at work on this file is waited for; its part is not
    // needed (the reader ended before it).
    if (state_ == State::claimed) {
        owner_waiting_ = true;
        changed_.wait(lock, [this] { return state_ != State::claimed; });
        owner_waiting_ = false;
    }
    state_ = State::closed;
    part_.reset();
    lock.unlock();
    changed_.notify_all();
}

void LogShare::helper_done()
{
    {
        const std::lock_guard lock(mutex_);
        helper_done_ = true;
    }
    changed_.notify_all();
}

std::optional<LogShare::Part> LogShare::claim()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return state_ != State::waiting || finished_; });
    if (state_ != State::open || claimed_ >= size_ || size_ - claimed_ < least_bytes_) return std::nullopt;
    split_ = claimed_ + (size_ - claimed_) / 2;
    state_ = State::claimed;
    return Part{file_, split_, size_};
}

void LogShare::give(std::unique_ptr<HelpedPart> part)
{
    {
        const std::lock_guard lock(mutex_);
        part_ = std::move(part);
        state_ = State::given;
    }
    changed_.notify_all();
}

} // namespace brimwold
