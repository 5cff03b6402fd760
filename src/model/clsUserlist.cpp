#include "clsUserlist.h"

#include "packed_text.h"
#include "speed/prefetch.h"
#include "speed/run_both.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace brimwold {

namespace {

constexpr std::size_t kFirstTableSize = 64;
// The users' arena holds their tallies, chunks of record numbers and
// records: half a megabyte of small pages (a few thousand users' tallies),
// then huge ones.
std::unique_ptr<RecordArena> new_users_arena()
{
    constexpr std::size_t kFirstBlock = 512 * 1024;
    return std::make_unique<RecordArena>(kFirstBlock, RecordArena::kHugePage);
}

// The bytes of `name` from `at` on (fewer than eight) as packed_text gives
// them: from the name's last eight bytes where it has them.
std::uint64_t tail_word(std::string_view name, std::size_t at) noexcept
{
    const std::size_t left = name.size() - at;
    if (std::endian::native == std::endian::little && left > 0 && name.size() >= 8) {
        std::uint64_t word;
        std::memcpy(&word, name.data() + name.size() - 8, 8);
        return word >> (8 * (8 - left));
    }
    return packed_text(name.substr(at));
}

} // namespace

// A 64-bit hash of a nickname: eight bytes at a time, then a final mix.
std::uint64_t clsUserlist::name_hash(std::string_view name) noexcept
{
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
    std::uint64_t h = name.size() * kMultiplier;
    std::size_t at = 0;
    for (; at + 8 <= name.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, name.data() + at, 8);
        h = (h ^ word) * kMultiplier;
        h ^= h >> 29;
    }
    h = (h ^ tail_word(name, at)) * kMultiplier;
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ULL;
    h ^= h >> 32;
    return h;
}

static_assert(sizeof(clsUser) == 96, "a user stays small");

clsUserlist::clsUserlist() : slots_(kFirstTableSize)
{
    arenas_.push_back(new_users_arena());
}

clsUserlist::~clsUserlist() { release_users(); }

void clsUserlist::release_users() noexcept
{
    for (std::int64_t i = count_; i-- > 0;) at(i).~clsUser();
    blocks_.clear();
    count_ = 0;
}

std::size_t clsUserlist::slot_for(std::string_view name, std::uint64_t hash) const
{
    const std::size_t mask = slots_.size() - 1;
    const std::uint32_t tag = slot_tag(hash);
    for (std::size_t i = tag & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.position_plus_one == 0) return i;
        if (slot.hash == tag && is_named(slot.position_plus_one - 1, name)) return i;
    }
}

void clsUserlist::place_in_table(Slot slot) noexcept
{
    // The name is not in the table yet: its slot is the first free one.
    const std::size_t mask = slots_.size() - 1;
    std::size_t free = slot.hash & mask;
    while (slots_[free].position_plus_one != 0) free = (free + 1) & mask;
    slots_[free] = slot;
}

void clsUserlist::grow_table()
{
    decltype(slots_) old(slots_.size() * 2);
    old.swap(slots_);
    // In the old table's order, from a free slot on so that no run of
    // slots wraps round: a slot lands at its place or one table further,
    // so the new table is written nearly in order rather than at random.
    const std::size_t size = old.size();
    std::size_t start = 0;
    while (old[start].position_plus_one != 0) ++start; // at most half full
    for (std::size_t n = 0; n < size; ++n) {
        const Slot& slot = old[(start + n) & (size - 1)];
        if (slot.position_plus_one != 0) place_in_table(slot);
    }
}

std::int64_t clsUserlist::userexists(std::string_view eUser) const
{
    const Slot& slot = slots_[slot_for(eUser, name_hash(eUser))];
    return static_cast<std::int64_t>(slot.position_plus_one) - 1;
}

std::int64_t clsUserlist::add_hashed(std::string_view name, std::uint64_t hash)
{
    if (count_ >= std::int64_t{UINT32_MAX} - 1) throw std::length_error("add_user: too many users");
    // At most half full, so a lookup finds a free slot quickly.
    if (static_cast<std::size_t>(count_ + 1) * 2 > slots_.size()) grow_table();
    if (count_ == static_cast<std::int64_t>(blocks_.size()) * kUsersPerBlock) {
        blocks_.push_back(RecordArena::new_block(kUserBlockBytes, alignof(clsUser)));
    }
    // Room first, so nothing can fail once the user is made.
    if (hashes_.size() == hashes_.capacity()) hashes_.reserve(std::max<std::size_t>(64, hashes_.capacity() * 2));
    if (keys_.size() == keys_.capacity()) keys_.reserve(std::max<std::size_t>(64, keys_.capacity() * 2));
    const std::int64_t position = count_;
    clsUser* const place = place_of(position);
    clsUser* const added = new (place) clsUser(std::string(name));
    added->filelist() = clsFileList(*arenas_.front());
    hashes_.push_back(hash);
    keys_.push_back(NameKey::of(name));
    ++count_;
    place_in_table({slot_tag(hash), static_cast<std::uint32_t>(position + 1)});
    return position;
}

std::int64_t clsUserlist::add_user(std::string_view aUser) { return add_hashed(aUser, name_hash(aUser)); }

std::int64_t clsUserlist::find_or_add_user(std::string_view aUser) { return find_or_add_user(aUser, name_hash(aUser)); }

std::int64_t clsUserlist::find_or_add_user(std::string_view aUser, std::uint64_t hash)
{
    const Slot& slot = slots_[slot_for(aUser, hash)];
    if (slot.position_plus_one != 0) return static_cast<std::int64_t>(slot.position_plus_one) - 1;
    return add_hashed(aUser, hash);
}

const clsFileProperties& clsUserlist::insertUserInfo(std::string_view aUser, clsFileProperties&& objFile)
{
    const std::int64_t i = userexists(aUser);
    if (i < 0) throw std::out_of_range("insertUserInfo: no user of that nickname");
    return at(i).filelist().add_file(std::move(objFile));
}

void clsUserlist::append(clsUserlist&& later)
{
    if (count_ == 0) {
        // Nothing to merge with: take the other list over whole.
        for (std::unique_ptr<RecordArena>& arena : arenas_) later.arenas_.push_back(std::move(arena));
        arenas_ = std::move(later.arenas_);
        release_users();
        blocks_ = std::move(later.blocks_);
        slots_ = std::move(later.slots_);
        hashes_ = std::move(later.hashes_);
        keys_ = std::move(later.keys_);
        count_ = later.count_;
        later.count_ = 0; // its users are ours now
    } else {
        append_users(std::move(later));
    }
    later.release_users();
    later.hashes_.clear();
    later.keys_.clear();
    later.slots_.assign(kFirstTableSize, Slot{});
    later.arenas_.clear();
    later.arenas_.push_back(new_users_arena());
}

void clsUserlist::append_users(clsUserlist&& later)
{
    for (std::unique_ptr<RecordArena>& arena : later.arenas_) arenas_.push_back(std::move(arena));
    later.arenas_.clear();
    // Users already here take the other's records, on two threads for a long
    // list: the table is only read, and each of our users gets at most one
    // list. New users then come in, in the other's order.
    std::vector<std::int64_t> found(static_cast<std::size_t>(later.count_), -1);
    // Each thread grows the lists of chunks in an arena of its own: the
    // users' shared arena is not safe to allocate from on two threads.
    // Our users are found in random order: each one's slot is asked for
    // sixteen users ahead, its memory eight ahead.
    constexpr std::int64_t kSlotAhead = 16;
    constexpr std::int64_t kUserAhead = 8;
    const auto merge_range = [&](std::int64_t begin, std::int64_t end, RecordArena& chunk_arena) {
        for (std::int64_t i = begin; i < end; ++i) {
            if (i + kSlotAhead < end) prefetch_slot(later.hashes_[static_cast<std::size_t>(i + kSlotAhead)]);
            if (i + kUserAhead < end) prefetch_user(later.hashes_[static_cast<std::size_t>(i + kUserAhead)]);
            const Slot& slot = slots_[slot_for(later.at(i).user(), later.hashes_[static_cast<std::size_t>(i)])];
            const std::int64_t mine = static_cast<std::int64_t>(slot.position_plus_one) - 1;
            found[static_cast<std::size_t>(i)] = mine;
            if (mine >= 0) at(mine).filelist().append(std::move(later.at(i).filelist()), &chunk_arena);
        }
    };
    auto first_arena = std::make_unique<RecordArena>();
    auto second_arena = std::make_unique<RecordArena>();
    arenas_.reserve(arenas_.size() + 2); // no failure once lists point into them
    if (later.count_ >= kUsersMergedOnTwoThreads) {
        const std::int64_t half = later.count_ / 2;
        run_both([&] { merge_range(0, half, *first_arena); }, [&] { merge_range(half, later.count_, *second_arena); });
    } else {
        merge_range(0, later.count_, *first_arena);
    }
    arenas_.push_back(std::move(first_arena));
    arenas_.push_back(std::move(second_arena));
    for (std::int64_t i = 0; i < later.count_; ++i) {
        if (found[static_cast<std::size_t>(i)] >= 0) continue;
        // A new user comes over whole, records and tallies with it.
        clsUser& theirs = later.at(i);
        at(add_hashed(theirs.user(), later.hashes_[static_cast<std::size_t>(i)])) = std::move(theirs);
    }
}

clsUser& clsUserlist::user_index(std::int64_t g_index)
{
    if (g_index < 0 || g_index >= numUsers()) throw std::out_of_range("user_index: no user at that position");
    return at(g_index);
}

const clsUser& clsUserlist::user_index(std::int64_t g_index) const
{
    return const_cast<clsUserlist*>(this)->user_index(g_index);
}

clsUser* clsUserlist::user_info(std::string_view gUser)
{
    const std::int64_t i = userexists(gUser);
    return i < 0 ? nullptr : &at(i);
}

const clsUser* clsUserlist::user_info(std::string_view gUser) const
{
    return const_cast<clsUserlist*>(this)->user_info(gUser);
}

void clsUserlist::userlist_stat_machine()
{
    // Tallies lie wherever their log put them: ask for each a few users ahead.
    constexpr std::int64_t kAhead = 8;
    for (std::int64_t i = 0; i < count_; ++i) {
        if (i + kAhead < count_) prefetch_tallies_at(i + kAhead);
        const clsFileList& f = at(i).filelist();
        count_total_UL_ += f.count_UL_Complete();
        count_total_DL_ += f.count_DL_Complete();
        size_total_UL_ += f.size_UL_Theory();
        size_total_DL_ += f.size_DL_Theory();
        timetaken_total_UL_ += f.timetaken_UL();
        timetaken_total_DL_ += f.timetaken_DL();
        speed_total_UL_ += f.speed_UL_average();
        speed_total_DL_ += f.speed_DL_average();
        if (f.count_UL_Complete() > 0) ++speed_users_UL_;
        if (f.count_DL_Complete() > 0) ++speed_users_DL_;
        mylist_total_UL_ += f.count_UL_MyList();
        mylist_total_DL_ += f.count_DL_MyList();
    }
}

void run_user_passes(clsUserlist& users)
{
    for (std::int64_t i = 0; i < users.numUsers(); ++i) users.user_index(i).filelist().stats_machine();
}

void run_statistics_passes(clsUserlist& users)
{
    run_user_passes(users);
    users.userlist_stat_machine();
}

} // namespace brimwold
