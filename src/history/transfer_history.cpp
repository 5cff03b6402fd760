#include "transfer_history.h"

#include "userlist_in_period.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>

namespace brimwold {

namespace {

bool by_day(const TransferHistory::DayTally& a, const TransferHistory::DayTally& b) noexcept { return a.day < b.day; }

// Appends `tallies` (sorted by day) to `into`, equal days added together;
// what `into` held before stays as it was.
void merge_equal_days(std::vector<TransferHistory::DayTally>& tallies, std::vector<TransferHistory::DayTally>& into)
{
    const std::size_t before = into.size();
    for (const TransferHistory::DayTally& t : tallies) {
        if (into.size() > before && into.back().day == t.day) {
            into.back().add(t);
        } else {
            into.push_back(t);
        }
    }
}

TransferHistory::DayTally tally_of_day(DayNumber day) noexcept
{
    TransferHistory::DayTally t;
    t.day = day;
    return t;
}

struct NameAndSize {
    std::string_view name;
    double size;
    bool operator==(const NameAndSize&) const = default;
};

struct NameAndSizeHash {
    std::size_t operator()(const NameAndSize& key) const noexcept
    {
        return std::hash<std::string_view>{}(key.name) ^ (std::hash<double>{}(key.size) * 0x9E3779B97F4A7C15ULL);
    }
};

} // namespace

void TransferHistory::DayTally::add(const DayTally& other) noexcept
{
    uploaded += other.uploaded;
    downloaded += other.downloaded;
    uploads += other.uploads;
    downloads += other.downloads;
}

TransferHistory::TransferHistory(const clsUserlist& users)
{
    std::unordered_map<NameAndSize, std::uint32_t, NameAndSizeHash> by_name;
    std::unordered_map<std::string, std::uint32_t> by_hash;
    const auto file_of = [&](const clsFileProperties& f, bool by_its_hash) {
        const NameAndSize key{f.FileName(), f.sizeComp()};
        if (by_its_hash) {
            if (std::string hash = f.tth(); !hash.empty()) {
                const auto [at, added] = by_hash.try_emplace(std::move(hash), static_cast<std::uint32_t>(files_.size()));
                if (added) files_.push_back({key.name, key.size});
                return at->second;
            }
        }
        const auto [at, added] = by_name.try_emplace(key, static_cast<std::uint32_t>(files_.size()));
        if (added) files_.push_back({key.name, key.size});
        return at->second;
    };

    const std::int64_t count = users.numUsers();
    user_begin_.reserve(static_cast<std::size_t>(count) + 1);
    user_begin_.push_back(0);
    std::vector<DayTally> transfers;
    for (std::int64_t u = 0; u < count; ++u) {
        transfers.clear();
        const auto user = static_cast<std::uint32_t>(u);
        users.user_index(u).filelist().for_each_file([&](const clsFileProperties& f) {
            DayTally t;
            t.day = record_day(f);
            const double bytes = f.theory_size();
            switch (f.direction()) {
            case Direction::upload:
                t.uploaded = bytes;
                t.uploads = 1;
                uploads_.push_back({t.day, file_of(f, false), user, bytes});
                break;
            case Direction::download:
                t.downloaded = bytes;
                t.downloads = 1;
                downloads_.push_back({t.day, file_of(f, true), user, bytes});
                break;
            case Direction::none: return; // no figure counts it
            }
            transfers.push_back(t);
        });
        std::stable_sort(transfers.begin(), transfers.end(), by_day);
        merge_equal_days(transfers, days_);
        user_begin_.push_back(days_.size());
    }
    const auto transfer_by_day = [](const FileTransfer& a, const FileTransfer& b) { return a.day < b.day; };
    std::stable_sort(uploads_.begin(), uploads_.end(), transfer_by_day);
    std::stable_sort(downloads_.begin(), downloads_.end(), transfer_by_day);
    std::vector<DayTally> every_day = days_;
    std::stable_sort(every_day.begin(), every_day.end(), by_day);
    merge_equal_days(every_day, all_days_);
}

std::optional<DayNumber> TransferHistory::oldest_day() const noexcept
{
    for (const DayTally& t : all_days_) {
        if (t.day != kUndated) return t.day;
    }
    return std::nullopt;
}

std::optional<DayNumber> TransferHistory::newest_day() const noexcept
{
    if (all_days_.empty() || all_days_.back().day == kUndated) return std::nullopt;
    return all_days_.back().day;
}

namespace {

// The tallies of [begin, end) that lie in the period, summed.
template <typename Visit>
void for_each_in(const TransferHistory::DayTally* begin, const TransferHistory::DayTally* end, Period period, Visit&& visit)
{
    const TransferHistory::DayTally* at =
        std::lower_bound(begin, end, period.first, [](const TransferHistory::DayTally& t, DayNumber day) { return t.day < day; });
    for (; at != end && at->day <= period.last; ++at) visit(*at);
}

} // namespace

std::vector<TransferHistory::UserFigures> TransferHistory::users_in(Period period) const
{
    std::vector<UserFigures> figures;
    for (std::int64_t u = 0; u < user_count(); ++u) {
        UserFigures f;
        f.user = u;
        bool any = false;
        const auto index = static_cast<std::size_t>(u);
        for_each_in(days_.data() + user_begin_[index], days_.data() + user_begin_[index + 1], period, [&](const DayTally& t) {
            f.sums.add(t);
            any = true;
            if (t.day == kUndated) return;
            if (f.first == kUndated) f.first = t.day;
            f.last = t.day;
        });
        if (any) figures.push_back(f);
    }
    return figures;
}

std::pair<std::size_t, std::size_t> TransferHistory::range_of(const std::vector<FileTransfer>& transfers, Period period)
{
    const auto begin = std::lower_bound(transfers.begin(), transfers.end(), period.first,
                                        [](const FileTransfer& t, DayNumber day) { return t.day < day; });
    const auto end = std::upper_bound(begin, transfers.end(), period.last,
                                      [](DayNumber day, const FileTransfer& t) { return day < t.day; });
    return {static_cast<std::size_t>(begin - transfers.begin()), static_cast<std::size_t>(end - transfers.begin())};
}

std::int64_t TransferHistory::distinct_files(const std::vector<FileTransfer>& transfers, Period period)
{
    const auto [begin, end] = range_of(transfers, period);
    std::vector<std::uint32_t> files;
    files.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) files.push_back(transfers[i].file);
    std::sort(files.begin(), files.end());
    return std::unique(files.begin(), files.end()) - files.begin();
}

TransferHistory::Totals TransferHistory::totals_in(Period period) const
{
    Totals totals;
    for_each_in(all_days_.data(), all_days_.data() + all_days_.size(), period, [&](const DayTally& t) {
        totals.sums.add(t);
        if (t.day == kUndated) return;
        if (!totals.first) totals.first = t.day;
        totals.last = t.day;
    });
    totals.distinct_uploaded_files = distinct_files(uploads_, period);
    totals.distinct_downloaded_files = distinct_files(downloads_, period);
    return totals;
}

std::vector<TransferHistory::DayTally> TransferHistory::bars(Period period, Step step, std::optional<std::int64_t> user) const
{
    const DayTally* begin = all_days_.data();
    const DayTally* end = begin + all_days_.size();
    if (user) {
        if (*user < 0 || *user >= user_count()) return {};
        const auto index = static_cast<std::size_t>(*user);
        begin = days_.data() + user_begin_[index];
        end = days_.data() + user_begin_[index + 1];
    }
    // Undated transfers have no bar.
    if (period.first == kUndated) period.first = kUndated + 1;
    std::vector<DayTally> bars;
    DayNumber next = kUndated;
    for_each_in(begin, end, period, [&](const DayTally& t) {
        if (bars.empty()) {
            bars.push_back(tally_of_day(step_start(t.day, step)));
            next = next_step_start(bars.back().day, step);
        }
        while (t.day >= next) {
            bars.push_back(tally_of_day(next));
            next = next_step_start(next, step);
        }
        bars.back().add(t);
    });
    return bars;
}

std::vector<TransferHistory::FileFigures> TransferHistory::uploaded_files_in(Period period) const
{
    const auto [begin, end] = range_of(uploads_, period);
    // Each file's row, found by the file's number.
    std::vector<std::uint32_t> row_of(files_.size(), UINT32_MAX);
    std::vector<FileFigures> rows;
    std::vector<std::uint64_t> file_and_user;
    file_and_user.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) {
        const FileTransfer& t = uploads_[i];
        if (row_of[t.file] == UINT32_MAX) {
            row_of[t.file] = static_cast<std::uint32_t>(rows.size());
            FileFigures row;
            row.file = t.file;
            rows.push_back(row);
        }
        FileFigures& row = rows[row_of[t.file]];
        ++row.transfers;
        row.bytes += t.bytes;
        row.last = std::max(row.last, t.day);
        file_and_user.push_back((std::uint64_t{t.file} << 32) | t.user);
    }
    std::sort(file_and_user.begin(), file_and_user.end());
    const auto unique_end = std::unique(file_and_user.begin(), file_and_user.end());
    for (auto it = file_and_user.begin(); it != unique_end; ++it) ++rows[row_of[static_cast<std::uint32_t>(*it >> 32)]].users;
    return rows;
}

std::vector<std::int64_t> TransferHistory::users_of_file(std::uint32_t file, Period period) const
{
    const auto [begin, end] = range_of(uploads_, period);
    std::vector<std::int64_t> users;
    for (std::size_t i = begin; i < end; ++i) {
        if (uploads_[i].file == file) users.push_back(uploads_[i].user);
    }
    std::sort(users.begin(), users.end());
    users.erase(std::unique(users.begin(), users.end()), users.end());
    return users;
}

} // namespace brimwold
