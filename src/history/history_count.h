#pragma once

#include "transfer_history.h"

#include <atomic>
#include <memory>
#include <thread>

namespace brimwold {

// A loaded list's history, counted on a thread of its own from the moment
// the list is loaded, so that History opens at once; it can be asked how
// far it has come, and stopped.
class HistoryCount {
public:
    // For tests: while held, a count waits at its start (until released or
    // stopped), as a long one would run.
    static void hold_counts(bool hold) noexcept;

    explicit HistoryCount(std::shared_ptr<const clsUserlist> users);
    ~HistoryCount(); // stops the count and waits for its thread
    HistoryCount(const HistoryCount&) = delete;
    HistoryCount& operator=(const HistoryCount&) = delete;

    bool done() const noexcept { return done_.load(std::memory_order_acquire); }
    // From 0 to 1.
    double progress() const noexcept;
    void cancel() noexcept { control_.cancel = true; }
    // Once done: the history (which keeps the list alive), or nothing when
    // it was stopped or memory ran out.
    std::shared_ptr<const TransferHistory> history() const { return done() ? history_ : nullptr; }

private:
    HistoryCountControl control_;
    std::shared_ptr<const TransferHistory> history_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

} // namespace brimwold
