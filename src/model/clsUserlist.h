#pragma once

#include "clsUser.h"

#include "speed/huge_page_allocator.h"
#include "packed_text.h"
#include "speed/prefetch.h"
#include "speed/record_arena.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace brimwold {

// The remote users in order of first appearance, found by exact nickname,
// with grand totals over all of them.
class clsUserlist {
public:
    clsUserlist(const clsUserlist&) = delete;
    clsUserlist& operator=(const clsUserlist&) = delete;

    clsUserlist();
    ~clsUserlist();

    std::int64_t numUsers() const noexcept { return count_; }

    // Position of the user named exactly eUser, or -1. Answered from a hash
    // index, so a lookup costs the same however many users there are.
    std::int64_t userexists(std::string_view eUser) const;
    // The position of the user named aUser, who is added with an empty
    // transfer list if there is none: one lookup for the parser's filing.
    std::int64_t find_or_add_user(std::string_view aUser);
    // For filing a few lines behind reading: a nickname's hash; asking for
    // its place in the table ahead of time; then for the memory of the user
    // it likely names (nothing is read that may not be in the cache yet but
    // the place); then find_or_add_user with the hash. The arena every
    // user's records are stored in.
    static std::uint64_t name_hash(std::string_view name) noexcept;
    // In line: they are asked for on every line filed.
    void prefetch_slot(std::uint64_t hash) const noexcept { prefetch(&slots_[slot_tag(hash) & (slots_.size() - 1)]); }
    // Gives the position of the user the hash likely names (-1: none), whom
    // is_user_named then tells for sure.
    std::int64_t prefetch_user(std::uint64_t hash) const noexcept
    {
        const std::size_t mask = slots_.size() - 1;
        const std::uint32_t tag = slot_tag(hash);
        std::size_t i = tag & mask;
        for (int probes = 0; probes < 4; ++probes, i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.position_plus_one == 0) return -1;
            if (slot.hash != tag) continue;
            // What filing reads: the name's key and the user.
            const std::int64_t position = static_cast<std::int64_t>(slot.position_plus_one) - 1;
            prefetch(&keys_[static_cast<std::size_t>(position)]);
            prefetch_at(position);
            return position;
        }
        return -1;
    }
    bool is_user_named(std::int64_t position, std::string_view name) const noexcept { return is_named(position, name); }
    // A nickname as the list keeps it for lookups: up to 15 bytes in place,
    // zero-padded, its length last; a longer one only marked long. Sixteen
    // bytes, so it is copied and compared as two words, with no call.
    struct NameKey {
        static constexpr std::uint8_t kLong = 0xFF; // longer than `bytes`
        char bytes[15] = {};
        std::uint8_t size = 0;

        static NameKey of(std::string_view name) noexcept;
        bool is_long() const noexcept { return size == kLong; }
        // The name of a key that is not long.
        std::string_view name() const noexcept { return {bytes, size}; }
    };
    // is_user_named for a name whose key is `key` (the name itself is read
    // only when it is long).
    bool is_user_named(std::int64_t position, const NameKey& key, std::string_view name) const noexcept
    {
        return is_named(position, key, name);
    }
    // Asks for the memory of the user at `position` (0 .. numUsers-1); then,
    // once that is likely in the cache, for its tallies.
    void prefetch_at(std::int64_t position) const noexcept
    {
        // A user spans two cache lines at most.
        const auto* const user = reinterpret_cast<const char*>(&at(position));
        prefetch(user);
        prefetch(user + sizeof(clsUser) - 1);
    }
    void prefetch_tallies_at(std::int64_t position) const noexcept { at(position).filelist().prefetch_tallies(); }
    std::int64_t find_or_add_user(std::string_view aUser, std::uint64_t hash);
    RecordArena& record_arena() noexcept { return *arenas_.front(); }
    // Appends a user with an empty transfer list and returns its position.
    // The caller checks with userexists first: nicknames are unique.
    std::int64_t add_user(std::string_view aUser);
    // Files objFile under the user named aUser (std::out_of_range if there is none).
    const clsFileProperties& insertUserInfo(std::string_view aUser, clsFileProperties&& objFile);
    // Moves the users of `later` behind this list's own: a user already here
    // gets the other's records after their own, a new one comes in at the
    // end in `later`'s order. `later` is left empty.
    void append(clsUserlist&& later);
    // The user at g_index, 0 .. numUsers-1 (std::out_of_range otherwise).
    clsUser& user_index(std::int64_t g_index);
    // The same for a position the caller got from this list: not checked.
    clsUser& user_at(std::int64_t position) noexcept { return at(position); }
    const clsUser& user_index(std::int64_t g_index) const;
    // The user named exactly gUser, or nullptr.
    clsUser* user_info(std::string_view gUser);
    const clsUser* user_info(std::string_view gUser) const;

    // Adds every user's tallies into the totals; it does not clear them, so
    // it runs once per list, after stats_machine has run on every user.
    void userlist_stat_machine();

    // Every user's records of the direction and the bytes they moved
    // (size_UL_Theory summed).
    std::int64_t count_total_UL() const noexcept { return count_total_UL_; }
    std::int64_t count_total_DL() const noexcept { return count_total_DL_; }
    double size_total_UL() const noexcept { return size_total_UL_; }
    double size_total_DL() const noexcept { return size_total_DL_; }
    double timetaken_total_UL() const noexcept { return timetaken_total_UL_; }
    double timetaken_total_DL() const noexcept { return timetaken_total_DL_; }
    // Sums of the users' average speeds, and how many users have a transfer
    // in that direction, so the mean leaves out users who have none.
    double speed_total_UL() const noexcept { return speed_total_UL_; }
    double speed_total_DL() const noexcept { return speed_total_DL_; }
    std::int64_t speed_users_UL() const noexcept { return speed_users_UL_; }
    std::int64_t speed_users_DL() const noexcept { return speed_users_DL_; }
    std::int64_t mylist_total_UL() const noexcept { return mylist_total_UL_; }
    std::int64_t mylist_total_DL() const noexcept { return mylist_total_DL_; }

private:
    // Users live in blocks that never move, found through an open-addressing
    // table of (hash, position + 1): many users cost little and no lookup
    // walks a chain.
    // A block of users is a huge page or more; users are made in it as
    // they come.
    static constexpr std::int64_t kUsersPerBlock =
        std::max<std::int64_t>(1024, static_cast<std::int64_t>(RecordArena::kHugePage / sizeof(clsUser)));
    static constexpr std::size_t kUserBlockBytes = RecordArena::whole_huge_pages(sizeof(clsUser) * kUsersPerBlock);
    // Appending a list of at least this many users uses two threads.
    static constexpr std::int64_t kUsersMergedOnTwoThreads = 4096;
    // A slot keeps the high half of its name's hash, whose low bits are the
    // slot's place in a table of any size.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t position_plus_one = 0; // 0: empty
    };
    static std::uint32_t slot_tag(std::uint64_t hash) noexcept { return static_cast<std::uint32_t>(hash >> 32); }

    // The place of the user at `i`, made or to be made there.
    clsUser* place_of(std::int64_t i) noexcept
    {
        // Positions are never negative: unsigned division is a few
        // instructions shorter.
        const auto position = static_cast<std::uint64_t>(i);
        constexpr auto kPerBlock = static_cast<std::uint64_t>(kUsersPerBlock);
        return std::launder(reinterpret_cast<clsUser*>(blocks_[position / kPerBlock].get())) + position % kPerBlock;
    }
    clsUser& at(std::int64_t i) noexcept { return *place_of(i); }
    const clsUser& at(std::int64_t i) const noexcept { return const_cast<clsUserlist*>(this)->at(i); }
    // Where the name's slot is: its user's, or the empty one it would take.
    std::size_t slot_for(std::string_view name, std::uint64_t hash) const;
    std::int64_t add_hashed(std::string_view name, std::uint64_t hash);
    // Puts a user whose name is not in the table into it.
    void place_in_table(Slot slot) noexcept;
    // Doubles the table.
    void grow_table();
    void append_users(clsUserlist&& later);

    // Declared first so the records outlive the lists that point into them.
    std::vector<std::unique_ptr<RecordArena>> arenas_;
    // Ends the users made so far and gives their blocks back.
    void release_users() noexcept;

    std::vector<RecordArena::Block> blocks_;
    std::int64_t count_ = 0;
    std::vector<Slot, HugePageAllocator<Slot>> slots_;
    // Each user's full hash, in user order: merging lists reads these
    // rather than every user's name.
    std::vector<std::uint64_t, HugePageAllocator<std::uint64_t>> hashes_;
    // Each user's name again, in user order, when it is short (most are):
    // a lookup compares it here rather than in the user, whose memory a
    // reader then touches once per line instead of twice.
    static_assert(sizeof(NameKey) == 16);
    std::vector<NameKey, HugePageAllocator<NameKey>> keys_;
    bool is_named(std::int64_t position, std::string_view name) const noexcept
    {
        return is_named(position, NameKey::of(name), name);
    }
    // Keys of names kept whole are equal when the names are; a long name is
    // read from the user.
    bool is_named(std::int64_t position, const NameKey& key, std::string_view name) const noexcept
    {
        if (std::memcmp(&keys_[static_cast<std::size_t>(position)], &key, sizeof key) != 0) return false;
        return !key.is_long() || at(position).user() == name;
    }

    std::int64_t count_total_UL_ = 0;
    std::int64_t count_total_DL_ = 0;
    double size_total_UL_ = 0;
    double size_total_DL_ = 0;
    double timetaken_total_UL_ = 0;
    double timetaken_total_DL_ = 0;
    double speed_total_UL_ = 0;
    double speed_total_DL_ = 0;
    std::int64_t speed_users_UL_ = 0;
    std::int64_t speed_users_DL_ = 0;
    std::int64_t mylist_total_UL_ = 0;
    std::int64_t mylist_total_DL_ = 0;
};

// Runs stats_machine on every user's list, once per list.
void run_user_passes(clsUserlist& users);
// Runs stats_machine on every user's list, then userlist_stat_machine: the
// order the grand totals need. Both passes add, so once per list.
void run_statistics_passes(clsUserlist& users);

inline clsUserlist::NameKey clsUserlist::NameKey::of(std::string_view name) noexcept
{
    NameKey key;
    const std::size_t size = name.size();
    if (size > sizeof key.bytes) {
        key.size = kLong;
        return key;
    }
    if constexpr (std::endian::native == std::endian::little) {
        // Two words from the name's own bytes (overlapping loads), so no
        // copy of a length known only at run time.
        const std::uint64_t low = packed_text(name.substr(0, 8));
        std::uint64_t high = 0;
        if (size > 8) {
            std::memcpy(&high, name.data() + size - 8, 8);
            high >>= 8 * (16 - size);
        }
        high |= std::uint64_t{size} << 56;
        return std::bit_cast<NameKey>(std::array<std::uint64_t, 2>{low, high});
    }
    std::memcpy(key.bytes, name.data(), size);
    key.size = static_cast<std::uint8_t>(size);
    return key;
}

} // namespace brimwold
