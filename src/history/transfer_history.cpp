/*
 * Turns a user list into tables sorted by day and answers questions about periods from them. The
 * constructor goes through the records once, building day tallies per user, a list of transfers
 * per direction and a number for each distinct file; the users' tallies are then merged into one
 * series for all of them. The queries only read these tables, finding a period by binary search,
 * so they depend on the order the constructor leaves. Sums come from the tallies, while distinct
 * files and users need the single transfers. kUndated sorts before every real day, so undated
 * transfers stand first and are kept out of first and last days.
 */
#include "transfer_history.h"

#include "userlist_in_period.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>

namespace brimwold {

namespace {

// Leaves the order of equal days to the sort; the stable sorts used with it add the byte sums in
// the order the tallies came.
bool by_day(const TransferHistory::DayTally& a, const TransferHistory::DayTally& b) noexcept { return a.day < b.day; }

// Appends `tallies` (sorted by day) to `into`, equal days added together;
// what `into` held before stays as it was.
void merge_equal_days(std::vector<TransferHistory::DayTally>& tallies, std::vector<TransferHistory::DayTally>& into)
{
    // Only tallies appended by this call are merged. When one user's last day is also the next
    // user's first, the two stay apart, as each user's range in days_ must hold that user's
    // transfers alone.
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

// Numbers files as they come: the same name and size, or the same hash, is
// the same file. A flat table, as a million records pass through it.
class FileNumbers {
public:
    // The file's number; a new file gets the next one.
    std::uint32_t number(std::string_view name, double size, const std::string& tth)
    {
        // A file with a hash is known by that alone, whatever its name; without one, name and size
        // must both match.
        const bool by_hash = !tth.empty();
        const std::uint64_t hash = by_hash ? std::hash<std::string>{}(tth)
                                           : std::hash<std::string_view>{}(name) ^ (std::hash<double>{}(size) * 0x9E3779B97F4A7C15ULL);
        // Keeps at least half of the slots free, so the probe below always reaches a free slot and
        // ends. It also makes the first table, as an empty one has no slots.
        if ((keys_.size() + 1) * 2 > slots_.size()) grow();
        const std::size_t mask = slots_.size() - 1;
        // A slot holds the hash's high half beside the number, so a probe
        // of another file rarely looks at its key.
        const std::uint64_t high = hash & 0xFFFFFFFF00000000ULL;
        // The mask works as a remainder because the table's size is a power of two. A taken slot
        // sends the probe to the next one, round the end to the start.
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const std::uint64_t slot = slots_[i];
            if (slot == 0) {
                // The number is stored plus one, since 0 marks a free slot: file 0 is stored as 1.
                slots_[i] = high | (keys_.size() + 1);
                // The key keeps a view of the name, not a copy, so the text behind it must stay in
                // place as long as the table is used.
                Key key{hash, name, size, -1};
                if (by_hash) {
                    key.tth = static_cast<std::int32_t>(tths_.size());
                    tths_.push_back(tth);
                }
                keys_.push_back(key);
                return static_cast<std::uint32_t>(keys_.size() - 1);
            }
            if ((slot & 0xFFFFFFFF00000000ULL) != high) continue;
            const auto number = static_cast<std::uint32_t>((slot & 0xFFFFFFFFULL) - 1);
            const Key& key = keys_[number];
            // A file known by its hash and one known by name and size never match, even if their
            // hash values are equal.
            if (key.hash != hash || (key.tth >= 0) != by_hash) continue;
            if (by_hash ? tths_[static_cast<std::size_t>(key.tth)] == tth : key.size == size && key.name == name) return number;
        }
    }

private:
    struct Key {
        std::uint64_t hash;
        std::string_view name;
        double size;
        std::int32_t tth; // in tths_, or -1 for a file known by name and size
    };

    // Starts at 1024 slots and doubles, which keeps the size a power of two. Files are placed
    // again from their stored hashes without comparing them, as the keys are already distinct, and
    // they keep their numbers.
    void grow()
    {
        std::vector<std::uint64_t> slots(std::max<std::size_t>(1024, slots_.size() * 2));
        const std::size_t mask = slots.size() - 1;
        for (std::size_t k = 0; k < keys_.size(); ++k) {
            std::size_t i = keys_[k].hash & mask;
            while (slots[i] != 0) i = (i + 1) & mask;
            slots[i] = (keys_[k].hash & 0xFFFFFFFF00000000ULL) | (k + 1);
        }
        slots_.swap(slots);
    }

    std::vector<std::uint64_t> slots_; // the hash's high half | the number + 1; 0 when free
    std::vector<Key> keys_;
    std::vector<std::string> tths_;
};

// Every user's days together, by day: counted into an array of the days
// between the first and last when that is not too long (a log may name the
// year 1 or 9999), sorted otherwise.
std::vector<TransferHistory::DayTally> every_day(const std::vector<TransferHistory::DayTally>& days)
{
    constexpr std::int64_t kLongestArray = 1 << 16; // about 180 years
    // Start values that cross, so with no dated tally `last` stays below `first` and the array
    // below is empty.
    DayNumber first = std::numeric_limits<DayNumber>::max();
    DayNumber last = kUndated;
    for (const TransferHistory::DayTally& t : days) {
        if (t.day == kUndated) continue;
        first = std::min(first, t.day);
        last = std::max(last, t.day);
    }
    std::vector<TransferHistory::DayTally> merged;
    // Subtracts in 64 bits, as two far dates may lie further apart than a DayNumber can hold.
    if (last >= first && std::int64_t{last} - first >= kLongestArray) {
        std::vector<TransferHistory::DayTally> sorted = days;
        std::stable_sort(sorted.begin(), sorted.end(), by_day);
        merge_equal_days(sorted, merged);
        return merged;
    }
    TransferHistory::DayTally undated = tally_of_day(kUndated);
    std::vector<TransferHistory::DayTally> by_number(last >= first ? static_cast<std::size_t>(last - first) + 1 : 0);
    for (const TransferHistory::DayTally& t : days) {
        // Undated tallies are kept out of the array: kUndated minus `first` would be no index.
        if (t.day == kUndated) {
            undated.add(t);
        } else {
            by_number[static_cast<std::size_t>(t.day - first)].add(t);
        }
    }
    // Goes in first, which keeps the result sorted, as kUndated is below every real day.
    if (undated.uploads + undated.downloads > 0) merged.push_back(undated);
    for (std::size_t i = 0; i < by_number.size(); ++i) {
        // A day without transfers gets no tally, so the result looks the same as from the sorted
        // way.
        if (by_number[i].uploads + by_number[i].downloads == 0) continue;
        merged.push_back(by_number[i]);
        // The array's tallies were never given a day; it follows from their place.
        merged.back().day = first + static_cast<DayNumber>(i);
    }
    return merged;
}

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

TransferHistory::TransferHistory(const clsUserlist& users)
{
    FileNumbers numbers;
    const std::string no_hash;
    const auto file_of = [&](const clsFileProperties& f, bool by_its_hash) {
        const std::uint32_t file = numbers.number(f.FileName(), f.sizeComp(), by_its_hash ? f.tth() : no_hash);
        // Numbers are given out in order, so a new file's number is exactly the size of files_.
        // Adding it here keeps files_[number] the entry of that file.
        if (file == files_.size()) files_.push_back({f.FileName(), f.sizeComp()});
        return file;
    };

    const std::int64_t count = users.numUsers();
    std::size_t records = 0;
    for (std::int64_t u = 0; u < count; ++u) records += static_cast<std::size_t>(users.user_index(u).filelist().filecount());
    // Each direction gets room for all records, since the split is not known yet; shrink_to_fit
    // below gives back the rest.
    uploads_.reserve(records);
    downloads_.reserve(records);
    user_begin_.reserve(static_cast<std::size_t>(count) + 1);
    // User u's days are days_[user_begin_[u]] up to, not including, days_[user_begin_[u + 1]].
    // Offsets 0, 3, 3, 5 mean that user 1 has none.
    user_begin_.push_back(0);
    std::vector<DayTally> transfers;
    // Lines come day by day: the last date's day is usually the next one's.
    std::uint32_t last_digits = 0;
    DayNumber last_day = kUndated;
    const auto day_of = [&](const clsFileProperties& f) {
        const std::uint32_t digits = f.date_digits();
        // The day is worked out again only when the digits differ from the record before. The
        // start pair of 0 and kUndated makes leading records with digits 0 undated.
        if (digits != last_digits) {
            last_digits = digits;
            last_day = record_day(f);
        }
        return last_day;
    };
    for (std::int64_t u = 0; u < count; ++u) {
        transfers.clear();
        const auto user = static_cast<std::uint32_t>(u);
        users.user_index(u).filelist().for_each_file([&](const clsFileProperties& f) {
            DayTally t;
            t.day = day_of(f);
            const double bytes = f.theory_size();
            switch (f.direction()) {
            case Direction::upload:
                t.uploaded = bytes;
                t.uploads = 1;
                // Uploads are told apart by name and size even where the record has a hash.
                uploads_.push_back({t.day, file_of(f, false), user, bytes});
                break;
            case Direction::download:
                t.downloaded = bytes;
                t.downloads = 1;
                // Downloads go by hash. One without a hash falls back to name and size, and then
                // shares its number with an upload of the same name and size.
                downloads_.push_back({t.day, file_of(f, true), user, bytes});
                break;
            // Leaves before the push below, so such a record is in no table.
            case Direction::none: return; // no figure counts it
            }
            transfers.push_back(t);
        });
        std::stable_sort(transfers.begin(), transfers.end(), by_day);
        merge_equal_days(transfers, days_);
        // Done for a user without transfers too, or the offsets of all later users would shift.
        user_begin_.push_back(days_.size());
    }
    const auto transfer_by_day = [](const FileTransfer& a, const FileTransfer& b) { return a.day < b.day; };
    // range_of searches these lists by day, so they must be sorted. Stable, so transfers of one
    // day stay in the order of the users.
    std::stable_sort(uploads_.begin(), uploads_.end(), transfer_by_day);
    std::stable_sort(downloads_.begin(), downloads_.end(), transfer_by_day);
    uploads_.shrink_to_fit();
    downloads_.shrink_to_fit();
    days_.shrink_to_fit();
    all_days_ = every_day(days_);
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

namespace {

// Visits the tallies of [begin, end) (sorted by day) that lie in the period.
template <typename Visit>
void for_each_in(const TransferHistory::DayTally* begin, const TransferHistory::DayTally* end, Period period, Visit&& visit)
{
    // Starts at the first day not before the period and stops at the first after it. A period that
    // ends before it begins visits nothing.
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
            // The days come in ascending order, so the first dated one is kept and the last is
            // overwritten until the end.
            if (f.first == kUndated) f.first = t.day;
            f.last = t.day;
        });
        // A user with only undated transfers is still listed when the period holds them; one with
        // nothing in the period is left out.
        if (any) figures.push_back(f);
    }
    return figures;
}

std::pair<std::size_t, std::size_t> TransferHistory::range_of(const std::vector<FileTransfer>& transfers, Period period)
{
    const auto begin = std::lower_bound(transfers.begin(), transfers.end(), period.first,
                                        [](const FileTransfer& t, DayNumber day) { return t.day < day; });
    // Searches from `begin` on, so a period that ends before it begins gives an empty range and
    // not a reversed one.
    const auto end = std::upper_bound(begin, transfers.end(), period.last,
                                      [](DayNumber day, const FileTransfer& t) { return day < t.day; });
    return {static_cast<std::size_t>(begin - transfers.begin()), static_cast<std::size_t>(end - transfers.begin())};
}

std::int64_t TransferHistory::distinct_files(const std::vector<FileTransfer>& transfers, Period period) const
{
    const auto [begin, end] = range_of(transfers, period);
    // One flag for each file number, so transfers of files 3, 3 and 7 count as 2.
    std::vector<bool> seen(files_.size());
    std::int64_t distinct = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (seen[transfers[i].file]) continue;
        seen[transfers[i].file] = true;
        ++distinct;
    }
    return distinct;
}

TransferHistory::Totals TransferHistory::totals_in(Period period) const
{
    Totals totals;
    for_each_in(all_days_.data(), all_days_.data() + all_days_.size(), period, [&](const DayTally& t) {
        totals.sums.add(t);
        // Undated transfers count in the sums but must not set the first or last day.
        if (t.day == kUndated) return;
        if (!totals.first) totals.first = t.day;
        totals.last = t.day;
    });
    // Distinct files cannot be summed from day tallies, as a file sent on two days would count
    // twice; they are counted from the transfers.
    totals.distinct_uploaded_files = distinct_files(uploads_, period);
    totals.distinct_downloaded_files = distinct_files(downloads_, period);
    return totals;
}

std::vector<TransferHistory::DayTally> TransferHistory::bars(Period period, Step step, std::optional<std::int64_t> user) const
{
    const DayTally* begin = all_days_.data();
    const DayTally* end = begin + all_days_.size();
    if (user) {
        // The number is tested before it is used as an index; an unknown user has no bars.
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
            // The first bar starts where its step does, which may be before the period, but it
            // counts only days within the period.
            bars.push_back(tally_of_day(step_start(t.day, step)));
            next = next_step_start(bars.back().day, step);
        }
        // Fills gaps with empty bars, so the bars follow each other without a break. By month,
        // transfers on 2024-01-15 and 2024-04-02 give January, empty February and March, and
        // April. No bars are added before the first or after the last transfer.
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
    for (std::size_t i = begin; i < end; ++i) {
        const FileTransfer& t = uploads_[i];
        if (row_of[t.file] == UINT32_MAX) {
            row_of[t.file] = static_cast<std::uint32_t>(rows.size());
            FileFigures row;
            row.file = t.file;
            // Right for a file sent once; files with more transfers are counted again below.
            row.users = 1;
            rows.push_back(row);
        }
        // Taken only after the push above, which may move the rows.
        FileFigures& row = rows[row_of[t.file]];
        ++row.transfers;
        row.bytes += t.bytes;
        row.last = std::max(row.last, t.day);
    }
    // Most files went once: only the others need their users counted.
    std::vector<std::uint64_t> file_and_user;
    for (std::size_t i = begin; i < end; ++i) {
        const FileTransfer& t = uploads_[i];
        // A second pass, because the number of transfers is final only after the first. File and
        // user share one number, the file in the high half, so sorting brings equal pairs
        // together.
        if (rows[row_of[t.file]].transfers > 1) file_and_user.push_back((std::uint64_t{t.file} << 32) | t.user);
    }
    std::sort(file_and_user.begin(), file_and_user.end());
    const auto unique_end = std::unique(file_and_user.begin(), file_and_user.end());
    // Clears the provisional 1 before counting one for each distinct pair. File 5 sent to user 2
    // twice and user 7 once leaves (5, 2) and (5, 7), so 2 users.
    for (auto it = file_and_user.begin(); it != unique_end; ++it) rows[row_of[static_cast<std::uint32_t>(*it >> 32)]].users = 0;
    for (auto it = file_and_user.begin(); it != unique_end; ++it) ++rows[row_of[static_cast<std::uint32_t>(*it >> 32)]].users;
    return rows;
}

std::vector<std::int64_t> TransferHistory::users_of_file(std::uint32_t file, Period period) const
{
    const auto [begin, end] = range_of(uploads_, period);
    std::vector<std::int64_t> users;
    for (std::size_t i = begin; i < end; ++i) {
        // Looks through every upload of the period, as the list is sorted by day and not by file.
        // `file` is a number as in FileFigures; one without uploads there gives an empty list.
        if (uploads_[i].file == file) users.push_back(uploads_[i].user);
    }
    std::sort(users.begin(), users.end());
    // Removes repeats, which works because the sort has put them side by side; the result is in
    // ascending order.
    users.erase(std::unique(users.begin(), users.end()), users.end());
    return users;
}

} // namespace brimwold
