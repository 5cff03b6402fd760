#include "history_count.h"

#include <chrono>
#include <new>

namespace brimwold {

namespace {

// The history and the list it reads, kept together.
struct HeldHistory {
    std::shared_ptr<const clsUserlist> users;
    std::unique_ptr<TransferHistory> history;
};

std::atomic<bool> counts_held{false};

} // namespace

void HistoryCount::hold_counts(bool hold) noexcept { counts_held = hold; }

HistoryCount::HistoryCount(std::shared_ptr<const clsUserlist> users)
{
    thread_ = std::thread([this, users = std::move(users)] {
        while (counts_held && !control_.cancel) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        try {
            auto held = std::make_shared<HeldHistory>(HeldHistory{users, TransferHistory::count(*users, control_)});
            if (held->history) history_ = std::shared_ptr<const TransferHistory>(held, held->history.get());
        } catch (const std::bad_alloc&) {
            history_.reset(); // History says it could not be counted
        }
        done_.store(true, std::memory_order_release);
    });
}

HistoryCount::~HistoryCount()
{
    cancel();
    thread_.join();
}

double HistoryCount::progress() const noexcept
{
    const auto total = control_.records_total.load(std::memory_order_relaxed);
    if (done()) return 1.0;
    if (total <= 0) return 0.0;
    return std::min(1.0, static_cast<double>(control_.records_done.load(std::memory_order_relaxed)) / static_cast<double>(total));
}

} // namespace brimwold
