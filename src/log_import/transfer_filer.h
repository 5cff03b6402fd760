#pragma once

#include "model/clsUserlist.h"
#include "speed/huge_page_allocator.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brimwold {

// Files transfers a few lines behind reading once there are many users. A
// record is stored at once and its nickname's place in the user table asked
// for; a little later the user it names is asked for, then its tallies; a
// line after that the record is listed under its user. The memory of a user
// among thousands is rarely in the cache, and so it arrives while other
// lines are read. Users and records come out in the order of filing each at
// once; everything is filed by flush. A filer that keeps figures only keeps
// no records: each user's list only adds up its transfers (see
// clsFileList::count_transfer).
class TransferFiler {
public:
    // `in_order`: figures only, kept one by one in filing order with their
    // users' places here, to be counted into another list later (their sums
    // then add up in the same order).
    enum class Keeping { records, figures, in_order };
    struct Kept {
        std::int64_t user; // the position in this filer's list
        TransferFigures figures;
    };
    // Fewer users are filed at once (measured on a million lines: waiting
    // was a little slower with 1,000 users, as fast with 2,500, faster with
    // 5,000 and more, their memory then filling the caches).
    static constexpr std::int64_t kUsersWorthWaiting = 3000;

    // Fewer users than `users_worth_waiting` are filed at once.
    explicit TransferFiler(clsUserlist& users, Keeping keeping = Keeping::records,
                           std::int64_t users_worth_waiting = kUsersWorthWaiting)
        : users_(users), keeping_(keeping), users_worth_waiting_(users_worth_waiting)
    {
    }
    TransferFiler(const TransferFiler&) = delete;
    TransferFiler& operator=(const TransferFiler&) = delete;

    void file(std::string_view nickname, const TransferValues& values);
    // A record read another way, filed at once after what waits.
    void file_record(std::string_view nickname, clsFileProperties&& record);
    // Lists every record still waiting; to be called before the user list
    // is read, or before a record is filed another way.
    void flush();
    // With Keeping::in_order: every transfer filed, in order, in memory
    // reserved for about `transfers` (fresh pages are costly to fault in
    // one by one), and taken out.
    using KeptTransfers = std::vector<Kept, HugePageAllocator<Kept>>;
    void reserve_kept(std::size_t transfers) { kept_.reserve(transfers); }
    KeptTransfers take_kept() noexcept { return std::move(kept_); }

private:
    struct Waiting {
        // The nickname, kept: the line it came from is gone by then. Most
        // fit in the key; a longer one is copied whole.
        clsUserlist::NameKey key;
        std::string long_name;
        std::uint64_t hash = 0;
        std::int64_t likely = -1; // the position of the user the hash likely names
        std::uint32_t number = 0;
        const clsFileProperties* record = nullptr; // none when figures are kept
        TransferFigures figures;
    };
    clsFileList& list_of(std::string_view nickname) { return users_.user_at(users_.find_or_add_user(nickname)).filelist(); }
    void list(Waiting& waiting);

    clsUserlist& users_;
    Keeping keeping_;
    std::int64_t users_worth_waiting_;
    // Lines from asking for a name's slot to asking for its user, and from
    // that to asking for the user's tallies (measured with 200,000 users:
    // two each a few per cent faster than one).
    static constexpr std::size_t kUserAfter = 2;
    static constexpr std::size_t kTalliesAfter = 2;
    static constexpr std::size_t kLinesWaited = kUserAfter + kTalliesAfter + 1;
    // Filing through the ring, each user asked for ahead, pays: filing each
    // line at once takes 1.63 times as long with 200,000 users and 1.26
    // times with the 5,000 of bench/compare (a million lines, medians of
    // alternating pairs). A ring whose size is a power of two, so places
    // wrap with a mask.
    static constexpr std::size_t kRing = 8;
    static_assert(kRing > kLinesWaited && (kRing & (kRing - 1)) == 0);
    Waiting& waiting(std::size_t after_first) noexcept { return waiting_[(first_ + after_first) & (kRing - 1)]; }
    std::array<Waiting, kRing> waiting_;
    std::size_t first_ = 0; // the oldest waiting
    std::size_t count_ = 0;
    KeptTransfers kept_;
};

} // namespace brimwold
