#include "transfer_history.h"

#include "speed/run_both.h"
#include "userlist_in_period.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>

namespace brimwold {

namespace {

TransferHistory::DayTally tally_of_day(DayNumber day) noexcept
{
    TransferHistory::DayTally t;
    t.day = day;
    return t;
}

// Numbers one direction's files as they come: the same full name and size
// is the same file, and for downloads the same hash. A flat table of the
// hash's high half beside the number, sized once for the direction's
// records (at most three quarters full, as every record may be a file of
// its own); a file is known by its first record.
class FileNumbers {
public:
    FileNumbers(std::size_t records, bool by_hash)
        : slots_(std::bit_ceil(std::max<std::size_t>(1024, records + records / 3 + 1))), by_hash_(by_hash)
    {
    }

    std::uint32_t number(const clsFileProperties& record)
    {
        const std::string_view bits = by_hash_ ? record.tth_bits() : std::string_view();
        const std::uint64_t hash = key_hash(record, bits);
        if ((firsts_.size() + 1) * 4 > slots_.size() * 3) grow();
        const std::size_t mask = slots_.size() - 1;
        const std::uint64_t high = hash & 0xFFFFFFFF00000000ULL;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const std::uint64_t slot = slots_[i];
            if (slot == 0) {
                slots_[i] = high | (firsts_.size() + 1);
                firsts_.push_back(&record);
                return static_cast<std::uint32_t>(firsts_.size() - 1);
            }
            if ((slot & 0xFFFFFFFF00000000ULL) != high) continue;
            const auto number = static_cast<std::uint32_t>((slot & 0xFFFFFFFFULL) - 1);
            if (same_file(*firsts_[number], record, bits)) return number;
        }
    }

    std::uint32_t count() const noexcept { return static_cast<std::uint32_t>(firsts_.size()); }
    std::vector<const clsFileProperties*> take_firsts()
    {
        firsts_.shrink_to_fit();
        return std::move(firsts_);
    }

private:
    std::uint64_t key_hash(const clsFileProperties& record, std::string_view bits) const
    {
        if (!bits.empty()) return std::hash<std::string_view>{}(bits) * 0xff51afd7ed558ccdULL;
        return std::hash<std::string_view>{}(record.FileName()) ^ (std::hash<double>{}(record.sizeComp()) * 0x9E3779B97F4A7C15ULL);
    }

    bool same_file(const clsFileProperties& first, const clsFileProperties& record, std::string_view bits) const
    {
        const std::string_view first_bits = by_hash_ ? first.tth_bits() : std::string_view();
        if (first_bits.empty() != bits.empty()) return false;
        if (!bits.empty()) return first_bits == bits;
        return first.sizeComp() == record.sizeComp() && first.FileName() == record.FileName();
    }

    void grow()
    {
        std::vector<std::uint64_t> slots(slots_.size() * 2);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t k = 0; k < firsts_.size(); ++k) {
            const clsFileProperties& first = *firsts_[k];
            const std::uint64_t hash = key_hash(first, by_hash_ ? first.tth_bits() : std::string_view());
            std::size_t i = hash & mask;
            while (slots[i] != 0) i = (i + 1) & mask;
            slots[i] = (hash & 0xFFFFFFFF00000000ULL) | (k + 1);
        }
        slots_.swap(slots);
    }

    std::vector<std::uint64_t> slots_; // the hash's high half | the number + 1; 0 when free
    std::vector<const clsFileProperties*> firsts_;
    bool by_hash_;
};

// How many records of a direction the list holds (its tallies know).
std::size_t records_of(const clsUserlist& users, Direction direction)
{
    std::size_t records = 0;
    for (std::int64_t u = 0; u < users.numUsers(); ++u) {
        const clsFileList& files = users.user_index(u).filelist();
        records += static_cast<std::size_t>(direction == Direction::upload ? files.count_UL_Complete() : files.count_DL_Complete());
    }
    return records;
}

// Keeps the progress told and the question to stop asked every few
// thousand records, not at each.
class CountSteps {
public:
    explicit CountSteps(HistoryCountControl* control) : control_(control) {}
    ~CountSteps() { flush(); }
    CountSteps(const CountSteps&) = delete;
    CountSteps& operator=(const CountSteps&) = delete;

    // False once the count is to stop.
    bool step()
    {
        if (++pending_ < kEvery) return !stopped_;
        flush();
        return !stopped_;
    }
    bool stopped() const noexcept { return stopped_; }

private:
    static constexpr std::int64_t kEvery = 4096;
    void flush()
    {
        if (control_) {
            control_->records_done += pending_;
            if (control_->cancel.load(std::memory_order_relaxed)) stopped_ = true;
        }
        pending_ = 0;
    }
    HistoryCountControl* control_;
    std::int64_t pending_ = 0;
    bool stopped_ = false;
};

} // namespace

// Adds the sums and counts but leaves `day` alone, so the caller must see to it that the days
// belong together.
void TransferHistory::DayTally::add(const DayTally& other) noexcept
{
    uploaded += other.uploaded;
    downloaded += other.downloaded;
    uploads += other.uploads;
    downloads += other.downloads;
}

namespace {

// One direction's transfers in record order and their days, sorted by day
// into `side` (stable: a day's transfers keep their order).
template <typename Side, typename Transfer>
void sort_by_day(std::vector<Transfer>& in_order, std::vector<DayNumber>& days, Side& side)
{
    DayNumber first = std::numeric_limits<DayNumber>::max();
    DayNumber last = kUndated;
    for (const DayNumber day : days) {
        if (day == kUndated) continue;
        first = std::min(first, day);
        last = std::max(last, day);
    }
    side.transfers.resize(in_order.size());
    constexpr std::int64_t kLongestArray = 1 << 16; // about 180 years: a log may name the year 1 or 9999
    if (last < first || std::int64_t{last} - first < kLongestArray) {
        // A count per day, undated first: slot 0 the undated, slot k the day first + k - 1.
        const std::size_t span = last >= first ? static_cast<std::size_t>(last - first) + 1 : 0;
        const auto slot = [&](DayNumber day) { return day == kUndated ? 0 : static_cast<std::size_t>(day - first) + 1; };
        std::vector<std::uint32_t> starts(span + 1, 0);
        for (const DayNumber day : days) ++starts[slot(day)];
        std::uint32_t running = 0;
        for (std::size_t k = 0; k < starts.size(); ++k) {
            const std::uint32_t count = starts[k];
            if (count != 0) side.days.push_back({k == 0 ? kUndated : first + static_cast<DayNumber>(k - 1), running});
            starts[k] = running;
            running += count;
        }
        for (std::size_t i = 0; i < in_order.size(); ++i) side.transfers[starts[slot(days[i])]++] = in_order[i];
    } else {
        std::vector<std::uint32_t> order(in_order.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
        std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return days[a] < days[b]; });
        for (std::size_t i = 0; i < order.size(); ++i) {
            const DayNumber day = days[order[i]];
            if (side.days.empty() || side.days.back().day != day) side.days.push_back({day, static_cast<std::uint32_t>(i)});
            side.transfers[i] = in_order[order[i]];
        }
    }
    side.days.shrink_to_fit();
}

} // namespace

bool TransferHistory::count_records(const clsUserlist& users, HistoryCountControl* control)
{
    user_count_ = users.numUsers();
    const auto fill = [&](Direction direction, Side& side, std::vector<const clsFileProperties*>* files) {
        const std::size_t expected = records_of(users, direction);
        FileNumbers numbers(expected, direction == Direction::download);
        std::vector<Transfer> in_order;
        std::vector<DayNumber> days;
        in_order.reserve(expected);
        days.reserve(expected);
        CountSteps steps(control);
        // Lines come day by day: the last date's day is usually the next one's.
        std::uint32_t last_digits = 0;
        DayNumber last_day = kUndated;
        for (std::int64_t u = 0; u < user_count_ && !steps.stopped(); ++u) {
            const auto user = static_cast<std::uint32_t>(u);
            users.user_index(u).filelist().for_each_file([&](const clsFileProperties& f) {
                if (!steps.step() || f.direction() != direction) return;
                if (const std::uint32_t digits = f.date_digits(); digits != last_digits || digits == 0) {
                    last_digits = digits;
                    last_day = record_day(f);
                }
                in_order.push_back({numbers.number(f), user, f.theory_size()});
                days.push_back(last_day);
            });
        }
        if (steps.stopped()) return false;
        side.file_count = numbers.count();
        if (files) *files = numbers.take_firsts();
        numbers = FileNumbers(0, false); // its table goes before the sorted copy is made
        sort_by_day(in_order, days, side);
        return true;
    };
    bool uploads_counted = false;
    bool downloads_counted = false;
    run_both([&] { uploads_counted = fill(Direction::upload, uploads_, &upload_files_); },
             [&] { downloads_counted = fill(Direction::download, downloads_, nullptr); });
    if (!uploads_counted || !downloads_counted) return false;

    // Every user's days together, both directions.
    std::vector<DayTally> up;
    std::vector<DayTally> down;
    for (const auto& [side, each_day, is_upload] : {std::tuple{&uploads_, &up, true}, std::tuple{&downloads_, &down, false}}) {
        side->for_each_in(kAllTime, [tallies = each_day, upload = is_upload](DayNumber day, const Transfer& t) {
            if (tallies->empty() || tallies->back().day != day) tallies->push_back(tally_of_day(day));
            DayTally& tally = tallies->back();
            (upload ? tally.uploaded : tally.downloaded) += t.bytes;
            ++(upload ? tally.uploads : tally.downloads);
        });
    }
    all_days_.reserve(up.size() + down.size());
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < up.size() || j < down.size()) {
        if (j == down.size() || (i < up.size() && up[i].day < down[j].day)) {
            all_days_.push_back(up[i++]);
        } else if (i == up.size() || down[j].day < up[i].day) {
            all_days_.push_back(down[j++]);
        } else {
            all_days_.push_back(up[i++]);
            all_days_.back().add(down[j++]);
        }
    }
    return true;
}

TransferHistory::TransferHistory(const clsUserlist& users) { count_records(users, nullptr); }

std::unique_ptr<TransferHistory> TransferHistory::count(const clsUserlist& users, HistoryCountControl& control)
{
    std::int64_t records = 0;
    for (std::int64_t u = 0; u < users.numUsers(); ++u) records += users.user_index(u).filelist().filecount();
    control.records_total = 2 * records; // each direction's pass reads every record
    std::unique_ptr<TransferHistory> history(new TransferHistory());
    if (!history->count_records(users, &control)) return nullptr;
    return history;
}

std::pair<std::size_t, std::size_t> TransferHistory::Side::range(Period period) const noexcept
{
    const auto first = std::lower_bound(days.begin(), days.end(), period.first,
                                        [](const DayStart& d, DayNumber day) { return d.day < day; });
    const auto end = std::upper_bound(first, days.end(), period.last, [](DayNumber day, const DayStart& d) { return day < d.day; });
    const auto at = [&](std::vector<DayStart>::const_iterator it) {
        return it == days.end() ? transfers.size() : std::size_t{it->begin};
    };
    return {at(first), at(end)};
}

template <typename Visit>
void TransferHistory::Side::for_each_in(Period period, Visit&& visit) const
{
    auto d = std::lower_bound(days.begin(), days.end(), period.first, [](const DayStart& s, DayNumber day) { return s.day < day; });
    for (; d != days.end() && d->day <= period.last; ++d) {
        const std::size_t end = d + 1 == days.end() ? transfers.size() : std::size_t{(d + 1)->begin};
        for (std::size_t i = d->begin; i < end; ++i) visit(d->day, transfers[i]);
    }
}

std::int64_t TransferHistory::Side::distinct_files(Period period) const
{
    const auto [begin, end] = range(period);
    std::vector<bool> seen(file_count);
    std::int64_t distinct = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (seen[transfers[i].file]) continue;
        seen[transfers[i].file] = true;
        ++distinct;
    }
    return distinct;
}

std::optional<DayNumber> TransferHistory::oldest_day() const noexcept
{
    for (const DayTally& t : all_days_) {
        // At most one undated tally comes first, so the second entry settles it at the latest.
        if (t.day != kUndated) return t.day;
    }
    return std::nullopt;
}

std::optional<DayNumber> TransferHistory::newest_day() const noexcept
{
    // If the last tally is the undated one, there is no dated one at all.
    if (all_days_.empty() || all_days_.back().day == kUndated) return std::nullopt;
    return all_days_.back().day;
}

std::vector<TransferHistory::UserFigures> TransferHistory::users_in(Period period) const
{
    std::vector<UserFigures> each(static_cast<std::size_t>(user_count_));
    for (const auto& [side, upload] : {std::pair{&uploads_, true}, std::pair{&downloads_, false}}) {
        side->for_each_in(period, [&, upload = upload](DayNumber day, const Transfer& t) {
            UserFigures& f = each[t.user];
            (upload ? f.sums.uploaded : f.sums.downloaded) += t.bytes;
            ++(upload ? f.sums.uploads : f.sums.downloads);
            if (day == kUndated) return;
            if (f.first == kUndated || day < f.first) f.first = day;
            f.last = std::max(f.last, day);
        });
    }
    std::vector<UserFigures> figures;
    for (std::size_t u = 0; u < each.size(); ++u) {
        if (each[u].sums.uploads + each[u].sums.downloads == 0) continue;
        figures.push_back(each[u]);
        figures.back().user = static_cast<std::int64_t>(u);
    }
    return figures;
}

TransferHistory::Totals TransferHistory::totals_in(Period period) const
{
    Totals totals;
    const auto begin = std::lower_bound(all_days_.begin(), all_days_.end(), period.first,
                                        [](const DayTally& t, DayNumber day) { return t.day < day; });
    for (auto t = begin; t != all_days_.end() && t->day <= period.last; ++t) {
        totals.sums.add(*t);
        if (t->day == kUndated) continue;
        if (!totals.first) totals.first = t->day;
        totals.last = t->day;
    }
    totals.distinct_uploaded_files = uploads_.distinct_files(period);
    totals.distinct_downloaded_files = downloads_.distinct_files(period);
    return totals;
}

std::vector<TransferHistory::DayTally> TransferHistory::bars(Period period, Step step, std::optional<std::int64_t> user) const
{
    // Undated transfers have no bar.
    if (period.first == kUndated) period.first = kUndated + 1;
    std::vector<DayTally> one_users;
    if (user) {
        if (*user < 0 || *user >= user_count_) return {};
        const auto wanted = static_cast<std::uint32_t>(*user);
        std::size_t uploads_seen = 0;
        for (const auto& [side, upload] : {std::pair{&uploads_, true}, std::pair{&downloads_, false}}) {
            side->for_each_in(period, [&, upload = upload](DayNumber day, const Transfer& t) {
                if (t.user != wanted) return;
                DayTally tally = tally_of_day(day);
                (upload ? tally.uploaded : tally.downloaded) = t.bytes;
                (upload ? tally.uploads : tally.downloads) = 1;
                one_users.push_back(tally);
            });
            if (upload) uploads_seen = one_users.size();
        }
        // Each direction's come by day: the two runs merge into one.
        std::inplace_merge(one_users.begin(), one_users.begin() + static_cast<std::ptrdiff_t>(uploads_seen), one_users.end(),
                           [](const DayTally& a, const DayTally& b) { return a.day < b.day; });
    }
    const std::vector<DayTally>& days = user ? one_users : all_days_;
    std::vector<DayTally> bars;
    DayNumber next = kUndated;
    const auto begin = std::lower_bound(days.begin(), days.end(), period.first,
                                        [](const DayTally& t, DayNumber day) { return t.day < day; });
    for (auto t = begin; t != days.end() && t->day <= period.last; ++t) {
        if (bars.empty()) {
            bars.push_back(tally_of_day(step_start(t->day, step)));
            next = next_step_start(bars.back().day, step);
        }
        while (t->day >= next) {
            bars.push_back(tally_of_day(next));
            next = next_step_start(next, step);
        }
        bars.back().add(*t);
    }
    return bars;
}

std::vector<TransferHistory::FileFigures> TransferHistory::uploaded_files_in(Period period) const
{
    // Each file's row, found by the file's number: counted first, so the
    // rows are made at once.
    std::vector<std::uint32_t> row_of(upload_files_.size(), UINT32_MAX);
    std::uint32_t rows_count = 0;
    uploads_.for_each_in(period, [&](DayNumber, const Transfer& t) {
        if (row_of[t.file] == UINT32_MAX) row_of[t.file] = rows_count++;
    });
    std::vector<FileFigures> rows(rows_count);
    uploads_.for_each_in(period, [&](DayNumber day, const Transfer& t) {
        FileFigures& row = rows[row_of[t.file]];
        row.file = t.file;
        row.users = 1;
        ++row.transfers;
        row.bytes += t.bytes;
        row.last = std::max(row.last, day);
    });
    // Most files went once: only the others need their users counted.
    std::vector<std::uint64_t> file_and_user;
    uploads_.for_each_in(period, [&](DayNumber, const Transfer& t) {
        if (rows[row_of[t.file]].transfers > 1) file_and_user.push_back((std::uint64_t{t.file} << 32) | t.user);
    });
    std::sort(file_and_user.begin(), file_and_user.end());
    const auto unique_end = std::unique(file_and_user.begin(), file_and_user.end());
    for (auto it = file_and_user.begin(); it != unique_end; ++it) rows[row_of[static_cast<std::uint32_t>(*it >> 32)]].users = 0;
    for (auto it = file_and_user.begin(); it != unique_end; ++it) ++rows[row_of[static_cast<std::uint32_t>(*it >> 32)]].users;
    return rows;
}

std::vector<std::int64_t> TransferHistory::users_of_file(std::uint32_t file, Period period) const
{
    std::vector<std::int64_t> users;
    uploads_.for_each_in(period, [&](DayNumber, const Transfer& t) {
        if (t.file == file) users.push_back(t.user);
    });
    std::sort(users.begin(), users.end());
    users.erase(std::unique(users.begin(), users.end()), users.end());
    return users;
}

} // namespace brimwold
