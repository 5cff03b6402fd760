#pragma once

#include "calendar.h"
#include "model/clsUserlist.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace brimwold {

// A loaded user list's transfers by day, counted once so that any period,
// step or user can be shown at once. It reads the list's records (names
// included) as long as it lives: the list must outlive it.
class TransferHistory {
public:
    explicit TransferHistory(const clsUserlist& users);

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
        std::int64_t transfers = 0;
        std::int64_t users = 0; // distinct
        double bytes = 0;       // moved
        DayNumber last = kUndated;
    };
    std::vector<FileFigures> uploaded_files_in(Period period) const;
    std::string_view file_name(std::uint32_t file) const { return files_[file].name; }
    double file_size(std::uint32_t file) const { return files_[file].size; }
    std::uint32_t file_count() const noexcept { return static_cast<std::uint32_t>(files_.size()); }
    // The users who took the file in the period, in list order.
    std::vector<std::int64_t> users_of_file(std::uint32_t file, Period period) const;

    std::int64_t user_count() const noexcept { return static_cast<std::int64_t>(user_begin_.size()) - 1; }

private:
    struct File {
        std::string_view name;
        double size = 0;
    };
    // A transfer of a known file, for the file table and distinct counts.
    struct FileTransfer {
        DayNumber day = kUndated;
        std::uint32_t file = 0;
        std::uint32_t user = 0;
        double bytes = 0;
    };
    static std::pair<std::size_t, std::size_t> range_of(const std::vector<FileTransfer>& transfers, Period period);
    std::int64_t distinct_files(const std::vector<FileTransfer>& transfers, Period period) const;

    // Each user's day tallies, by day: those of user u are
    // [user_begin_[u], user_begin_[u + 1]).
    std::vector<DayTally> days_;
    std::vector<std::size_t> user_begin_;
    // Every user's together, by day.
    std::vector<DayTally> all_days_;
    std::vector<File> files_;
    std::vector<FileTransfer> uploads_;   // by day
    std::vector<FileTransfer> downloads_; // by day; files by hash where there is one
};

} // namespace brimwold
