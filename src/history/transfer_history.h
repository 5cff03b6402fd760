#pragma once

#include "calendar.h"
#include "model/clsUserlist.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace brimwold {

// Asked of a count that runs on another thread: how far it has come, and
// to stop.
struct HistoryCountControl {
    std::atomic<std::int64_t> records_total{0}; // set as the count starts
    std::atomic<std::int64_t> records_done{0};
    std::atomic<bool> cancel{false};
};

// A loaded user list's transfers by day, counted once so that any period,
// step or user can be shown at once. It reads the list's records (names
// included) as long as it lives: the list must outlive it. Each transfer
// takes 16 bytes and each uploaded file 8: a period's figures are summed
// from the transfers when asked for, not kept for every user and day.
class TransferHistory {
public:
    explicit TransferHistory(const clsUserlist& users);
    // The count with progress and a way to stop: nothing when stopped.
    static std::unique_ptr<TransferHistory> count(const clsUserlist& users, HistoryCountControl& control);

    // One user's transfers of one day (or all undated ones, on kUndated).
    struct DayTally {
        DayNumber day = kUndated;
        double uploaded = 0; // bytes moved
        double downloaded = 0;
        std::int64_t uploads = 0; // lines
        std::int64_t downloads = 0;
        void add(const DayTally& other) noexcept;
    };

    // The first and last day with a dated transfer; nothing when none has one.
    std::optional<DayNumber> oldest_day() const noexcept;
    std::optional<DayNumber> newest_day() const noexcept;

    // A user's figures over a period.
    struct UserFigures {
        std::int64_t user = 0; // index in the user list
        DayTally sums;         // its day is not used
        DayNumber first = kUndated; // first and last dated transfer
        DayNumber last = kUndated;
    };
    // The users with at least one transfer in the period, in list order.
    std::vector<UserFigures> users_in(Period period) const;

    // Everything in a period.
    struct Totals {
        DayTally sums;
        std::int64_t distinct_uploaded_files = 0;
        std::int64_t distinct_downloaded_files = 0;
        std::optional<DayNumber> first; // of the dated transfers
        std::optional<DayNumber> last;
        std::int64_t transfers() const noexcept { return sums.uploads + sums.downloads; }
    };
    Totals totals_in(Period period) const;

    // One bar of a chart: the transfers of the step that starts on `day`.
    // Bars run from the period's first dated transfer's step to its last's,
    // empty ones included; undated transfers have none. With `user`, only
    // that user's.
    std::vector<DayTally> bars(Period period, Step step, std::optional<std::int64_t> user = std::nullopt) const;

    // A file uploaded in a period: the same full name and SIZE.
    struct FileFigures {
        std::uint32_t file = 0;
        std::uint32_t transfers = 0;
        std::uint32_t users = 0; // distinct
        DayNumber last = kUndated;
        double bytes = 0; // moved
    };
    std::vector<FileFigures> uploaded_files_in(Period period) const;
    std::string_view file_name(std::uint32_t file) const { return upload_files_[file]->FileName(); }
    double file_size(std::uint32_t file) const { return upload_files_[file]->sizeComp(); }
    std::uint32_t file_count() const noexcept { return static_cast<std::uint32_t>(upload_files_.size()); }
    // The users who took the file in the period, in list order.
    std::vector<std::int64_t> users_of_file(std::uint32_t file, Period period) const;

    std::int64_t user_count() const noexcept { return user_count_; }

private:
    TransferHistory() = default;
    // False when the control asked to stop.
    bool count_records(const clsUserlist& users, HistoryCountControl* control);

    // A transfer of a known file: uploads by full name and size, downloads
    // by hash where there is one.
    struct Transfer {
        std::uint32_t file = 0;
        std::uint32_t user = 0;
        double bytes = 0;
    };
    // One direction's transfers by day, and where each day's begin.
    struct Side {
        struct DayStart {
            DayNumber day;
            std::uint32_t begin;
        };
        std::vector<Transfer> transfers;
        std::vector<DayStart> days; // undated first, then by day
        std::uint32_t file_count = 0;
        // The transfers of the period's days.
        std::pair<std::size_t, std::size_t> range(Period period) const noexcept;
        // Calls visit(day, transfer) for each transfer of the period, by day.
        template <typename Visit>
        void for_each_in(Period period, Visit&& visit) const;
        std::int64_t distinct_files(Period period) const;
    };
    static_assert(sizeof(Transfer) == 16);

    Side uploads_;
    Side downloads_;
    // Every user's together, by day, undated first.
    std::vector<DayTally> all_days_;
    // Each uploaded file's first record, for its name and size.
    std::vector<const clsFileProperties*> upload_files_;
    std::int64_t user_count_ = 0;
};

} // namespace brimwold
