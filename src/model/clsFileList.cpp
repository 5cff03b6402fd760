#include "clsFileList.h"

#include <algorithm>
#include <new>
#include <type_traits>
#include <stdexcept>
#include <utility>

namespace brimwold {

static_assert(sizeof(clsFileProperties) == 48, "a stored record stays compact");
static_assert(std::is_trivially_destructible_v<TransferValues>);

RecordArena& clsFileList::arena()
{
    if (!arena_) {
        arena_ = new RecordArena();
        owns_arena_ = true;
    }
    return *arena_;
}

void clsFileList::drop_own_arena() noexcept
{
    if (owns_arena_) delete arena_;
    arena_ = nullptr;
    owns_arena_ = false;
}

const clsFileList::Tally& clsFileList::no_tally() noexcept
{
    static const Tally none{};
    return none;
}

void clsFileList::take(clsFileList& other) noexcept
{
    // Its own arena, if it has one, comes along; a shared one is shared on.
    arena_ = other.arena_;
    owns_arena_ = std::exchange(other.owns_arena_, false);
    if (owns_arena_) other.arena_ = nullptr;
    tail_ = std::exchange(other.tail_, nullptr);
    tail_left_ = std::exchange(other.tail_left_, 0);
    count_ = std::exchange(other.count_, 0);
    chunks_ = std::exchange(other.chunks_, nullptr);
    chunk_count_ = std::exchange(other.chunk_count_, 0);
    chunk_capacity_ = std::exchange(other.chunk_capacity_, 0);
    ul_ = std::exchange(other.ul_, nullptr);
    dl_ = std::exchange(other.dl_, nullptr);
    tallies_shown_ = std::exchange(other.tallies_shown_, false);
    tallies_stale_ = std::exchange(other.tallies_stale_, false);
}

void clsFileList::make_room(RecordArena& mine)
{
    if (tail_left_ == 0) {
        const Chunk* const last = chunk_count_ == 0 ? nullptr : &chunks_[chunk_count_ - 1];
        const bool grow = last && last->arena == &mine;
        const std::uint32_t capacity = grow ? std::min(last->capacity * 2, kLargestChunk) : kFirstChunk;
        auto* const numbers =
            static_cast<std::uint32_t*>(mine.allocate(sizeof(std::uint32_t) * capacity, alignof(std::uint32_t)));
        add_chunk({&mine, numbers, capacity, count_}, mine);
        tail_ = numbers;
        tail_left_ = capacity;
    }
}

// Whether it is a file list is decided when a record is stored, while its
// name is at hand.
bool moved_file_list(Direction direction, std::string_view file_name) noexcept
{
    return (direction == Direction::upload && is_upload_file_list(file_name))
        || (direction == Direction::download && is_download_file_list(file_name));
}

// A stored record's texts live in the arena, which frees them in bulk: it
// is never destroyed on its own.
template <typename Make>
const clsFileProperties& clsFileList::store_in(RecordArena& arena, Direction direction, std::string_view file_name,
                                               std::uint32_t& number, Make&& make)
{
    void* const slot = arena.new_slot(sizeof(clsFileProperties), number);
    return *make(slot, moved_file_list(direction, file_name));
}

clsFileList::Tally* clsFileList::tally_for(Direction direction)
{
    if (direction == Direction::none) return nullptr;
    Tally*& tally = direction == Direction::upload ? ul_ : dl_;
    if (!tally) tally = new (arena().allocate(sizeof(Tally), alignof(Tally))) Tally{};
    return tally;
}

void clsFileList::tally(const TransferFigures& figures)
{
    if (Tally* const sum = tally_for(figures.direction)) sum->add(figures);
}

TransferFigures clsFileList::figures_of(const clsFileProperties& record, bool file_list) noexcept
{
    return {record.sizeComp(), record.sizePart(), record.speed(), record.timetaken(), record.direction(), file_list};
}

TransferFigures clsFileList::figures_of(const clsFileProperties& record) noexcept
{
    return figures_of(record, moved_file_list(record.direction(), record.FileName()));
}

void clsFileList::count_transfer(const TransferFigures& figures)
{
    // No records: the sums are the list's figures, before a pass and after.
    tally(figures);
}

const clsFileProperties& clsFileList::store_transfer(RecordArena& arena, const TransferValues& values,
                                                    std::uint32_t& number)
{
    return store_in(arena, values.direction, values.file_name, number, [&](void* slot, bool file_list) {
        return new (slot) clsFileProperties(values, file_list, &arena);
    });
}

void clsFileList::list_stored(std::uint32_t number, const clsFileProperties& record)
{
    make_room(arena());
    // The tally is made first, so nothing fails once the record is listed.
    Tally* const sum = !tallies_shown_ && !tallies_stale_ ? tally_for(record.direction()) : nullptr;
    stored(number);
    if (sum) sum->add(figures_of(record, record.is_file_list()));
}

const clsFileProperties& clsFileList::add_transfer(const TransferValues& values)
{
    std::uint32_t number = 0;
    const clsFileProperties& record = store_transfer(arena(), values, number);
    list_stored(number, record);
    return record;
}

const clsFileProperties& clsFileList::add_file(clsFileProperties&& objFileProp)
{
    RecordArena& mine = arena();
    std::uint32_t number = 0;
    const clsFileProperties& record =
        store_in(mine, objFileProp.direction(), objFileProp.FileName(), number, [&](void* slot, bool file_list) {
            return new (slot) clsFileProperties(objFileProp, file_list, mine);
        });
    list_stored(number, record);
    return record;
}

void clsFileList::add_chunk(const Chunk& chunk, RecordArena& where)
{
    if (chunk_count_ == chunk_capacity_) {
        const std::uint32_t capacity = std::max<std::uint32_t>(2, chunk_capacity_ * 2);
        auto* const grown = static_cast<Chunk*>(where.allocate(sizeof(Chunk) * capacity, alignof(Chunk)));
        std::copy(chunks_, chunks_ + chunk_count_, grown);
        chunks_ = grown;
        chunk_capacity_ = capacity;
    }
    chunks_[chunk_count_++] = chunk;
}

void clsFileList::clear()
{
    chunks_ = nullptr;
    chunk_count_ = 0;
    chunk_capacity_ = 0;
    count_ = 0;
    tail_ = nullptr;
    tail_left_ = 0;
    ul_ = nullptr;
    dl_ = nullptr;
    tallies_shown_ = false;
    tallies_stale_ = false;
    // A shared arena stays for the next records.
    if (owns_arena_) drop_own_arena();
}

void clsFileList::append(clsFileList&& later, RecordArena* chunk_arena)
{
    // The other list's records and tallies stay where they are: its own
    // arena, if it has one, comes along; a shared one outlives both lists.
    const RecordArena* moved_from = nullptr;
    const RecordArena* moved_to = nullptr;
    if (later.owns_arena_) {
        moved_from = later.arena_;
        moved_to = &arena().adopt(std::move(*later.arena_));
        later.drop_own_arena();
    } else if (!arena_) {
        arena_ = later.arena_;
    }
    for (std::uint32_t c = 0; c < later.chunk_count_; ++c) {
        Chunk chunk = later.chunks_[c];
        if (chunk.arena == moved_from) chunk.arena = moved_to;
        chunk.start = count_;
        count_ += later.chunk_count(c);
        add_chunk(chunk, chunk_arena ? *chunk_arena : arena());
    }
    if (later.chunk_count_ != 0) {
        // The last chunk is the other's now: the next record starts one.
        tail_ = nullptr;
        tail_left_ = 0;
    }
    // Shown tallies add up as passes run on each list would; a list not yet
    // passed brings nothing to shown ones. Running sums join only where one
    // side has none of a direction, so they stay what a pass over the joined
    // list would add (a sum plus zero is the sum). A tally this list lacks
    // is the other's, taken as it is.
    const auto join = [](Tally*& mine, Tally* theirs) {
        if (!theirs) return;
        if (mine) {
            mine->add(*theirs);
        } else {
            mine = theirs;
        }
    };
    if (later.tallies_shown_) {
        if (tallies_shown_) {
            join(ul_, later.ul_);
            join(dl_, later.dl_);
        } else {
            ul_ = later.ul_;
            dl_ = later.dl_;
            tallies_shown_ = true;
            tallies_stale_ = false;
        }
    } else if (!tallies_shown_) {
        const bool disjoint = (!has(ul_) || !has(later.ul_)) && (!has(dl_) || !has(later.dl_));
        if (later.tallies_stale_ || !disjoint) {
            tallies_stale_ = true;
        } else if (!tallies_stale_) {
            join(ul_, later.ul_);
            join(dl_, later.dl_);
        }
    }
    later.chunks_ = nullptr;
    later.chunk_count_ = 0;
    later.chunk_capacity_ = 0;
    later.count_ = 0;
    later.tail_ = nullptr;
    later.tail_left_ = 0;
    later.ul_ = nullptr;
    later.dl_ = nullptr;
    later.tallies_shown_ = false;
    later.tallies_stale_ = false;
}

const clsFileProperties& clsFileList::retrieve_file(std::int64_t r_index) const
{
    if (r_index < 0 || r_index >= filecount()) throw std::out_of_range("retrieve_file: no record at that position");
    // The last chunk that starts at or before the position.
    const auto after = std::upper_bound(chunks_, chunks_ + chunk_count_, r_index,
                                        [](std::int64_t i, const Chunk& c) { return i < c.start; });
    const Chunk& chunk = *(after - 1);
    return chunk.record(static_cast<std::uint32_t>(r_index - chunk.start));
}

namespace {

// Whether a folder of the path (not its last part) is called `folder`.
bool has_folder(std::string_view path, std::string_view folder) noexcept
{
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    for (std::size_t at = path.find(folder); at != std::string_view::npos; at = path.find(folder, at + 1)) {
        const std::size_t end = at + folder.size();
        if ((at == 0 || separator(path[at - 1])) && end < path.size() && separator(path[end])) return true;
    }
    return false;
}

} // namespace

// Our own list, under the names the clients gave it over the years: DC++
// "MyList.DcLst" and "MyList.bz2", then "files.xml.bz2" (later logged with
// its full path), and from 0.800 on "Partial file list".
bool is_upload_file_list(std::string_view file_name) noexcept
{
    if (file_name.starts_with("Partial file list")) return true;
    // Each of the names ends so: most paths are passed over at a glance.
    if (!file_name.ends_with(".bz2") && !file_name.ends_with(".DcLst")) return false;
    const std::string_view name = name_after_folders(file_name);
    return name == "MyList.bz2" || name == "MyList.DcLst" || name == "files.xml.bz2";
}

// The remote user's list, saved as NICK.DcLst or NICK[.CID].xml.bz2 in the
// client's FileLists folder.
bool is_download_file_list(std::string_view file_name) noexcept
{
    return file_name.ends_with(".DcLst") || file_name.ends_with(".xml.bz2") || has_folder(file_name, "FileLists");
}

void clsFileList::Tally::add(const Tally& other) noexcept
{
    mylist += other.mylist;
    all += other.all;
    partial += other.partial;
    size_complete += other.size_complete;
    size_partial += other.size_partial;
    size_theory += other.size_theory;
    speed_sum += other.speed_sum;
    timetaken += other.timetaken;
}

void clsFileList::Tally::add(const TransferFigures& f) noexcept
{
    // As a record's getters give them: theory_size is sizePart, and a
    // record is complete when its two sizes are equal.
    size_theory += f.part;
    size_complete += f.size;
    size_partial += f.size - f.part;
    if (f.size != f.part) ++partial;
    ++all;
    if (f.file_list) ++mylist;
    speed_sum += f.speed;
    timetaken += f.seconds;
}

void clsFileList::stats_machine()
{
    if (!tallies_shown_) {
        tallies_shown_ = true;
        if (!std::exchange(tallies_stale_, false)) return; // summed while filing
        // Summed again from nothing (the old sums stay in the arena till it goes).
        ul_ = nullptr;
        dl_ = nullptr;
    }
    for_each_file([this](const clsFileProperties& f) { tally(figures_of(f, f.is_file_list())); });
}

double clsFileList::size_machine(std::string_view ulordl, std::string_view typeofsize) const
{
    const Direction wanted = direction_from_word(ulordl);
    double sum = 0;
    if (wanted == Direction::none) return sum;
    for_each_file([&](const clsFileProperties& f) {
        if (f.direction() != wanted) return;
        if (typeofsize == "theory") {
            sum += f.theory_size();
        } else if (typeofsize == "complete") {
            sum += f.sizeComp();
        } else if (typeofsize == "partial") {
            sum += f.sizeComp() - f.sizePart();
        }
    });
    return sum;
}

std::int64_t clsFileList::count_machine(std::string_view ulordl, std::string_view typeofcount) const
{
    const Direction wanted = direction_from_word(ulordl);
    std::int64_t count = 0;
    if (wanted == Direction::none) return count;
    for_each_file([&](const clsFileProperties& f) {
        if (f.direction() != wanted) return;
        if (typeofcount == "theory" || (typeofcount == "complete" && f.is_complete())
            || (typeofcount == "partial" && !f.is_complete())) {
            ++count;
        }
    });
    return count;
}

} // namespace brimwold
