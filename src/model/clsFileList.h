#pragma once

#include "clsFileProperties.h"
#include "speed/prefetch.h"
#include "speed/record_arena.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace brimwold {

// Whether a transfer of that direction and file name moved a file list
// (see is_upload_file_list and is_download_file_list below).
bool moved_file_list(Direction direction, std::string_view file_name) noexcept;

// What a transfer adds to its list's tallies.
struct TransferFigures {
    double size = 0;    // sizeComp
    double part = 0;    // sizePart: the bytes moved
    double speed = 0;   // kB/s
    double seconds = 0;
    Direction direction = Direction::none;
    bool file_list = false;
};

// One remote user's transfers, uploads and downloads together, in reading
// order, with per-direction tallies. The tallies read 0 until stats_machine
// has run over the finished list; they are summed while records are filed,
// in the same order a pass would add them, so the pass rarely has to read
// the records again.
// Records are numbered slots of an arena, written one after another
// whoever they belong to; a list keeps its records' numbers in chunks that
// double in size up to a limit, so a user with few transfers costs little,
// stored records never move, and everything is released with the arena. A
// list in a user list shares the user list's arena; a list on its own keeps
// one of its own.
class clsFileList {
public:
    clsFileList() = default;
    explicit clsFileList(RecordArena& arena) noexcept : arena_(&arena) {}
    clsFileList(const clsFileList&) = delete;
    clsFileList& operator=(const clsFileList&) = delete;
    // A moved-from list is empty.
    clsFileList(clsFileList&& other) noexcept { take(other); }
    clsFileList& operator=(clsFileList&& other) noexcept
    {
        if (this != &other) {
            drop_own_arena();
            take(other);
        }
        return *this;
    }
    ~clsFileList() { drop_own_arena(); }

    std::int64_t filecount() const noexcept { return count_; }
    // Asks for the memory of the tallies, which lie apart from the list.
    void prefetch_tallies() const noexcept
    {
        if (ul_) prefetch(ul_);
        if (dl_) prefetch(dl_);
    }

    // Stores the record (its name copied into the arena) and returns the
    // stored object.
    const clsFileProperties& add_file(clsFileProperties&& objFileProp);
    const clsFileProperties& add_transfer(const TransferValues& values);
    // add_transfer in two steps, so a record can be stored before its list
    // is known: stored in the next slot of `arena` (numbered `number`)...
    static const clsFileProperties& store_transfer(RecordArena& arena, const TransferValues& values,
                                                   std::uint32_t& number);
    // ...then listed here, after every record listed before; this list's
    // arena must be that arena.
    void list_stored(std::uint32_t number, const clsFileProperties& record);
    // Adds a transfer to the tallies without keeping a record of it, for a
    // list kept for its figures only (its filecount stays 0). The figures
    // are added as a pass would add the record's.
    void count_transfer(const TransferFigures& figures);
    static TransferFigures figures_of(const TransferValues& values) noexcept
    {
        return {values.size, values.part, values.speed, values.seconds, values.direction,
                moved_file_list(values.direction, values.file_name)};
    }
    // A record not stored yet: whether it moved a file list is read from
    // its name, as storing it would.
    static TransferFigures figures_of(const clsFileProperties& record) noexcept;
    // Drops every record and tally; a list on its own frees its memory, a
    // list in a user list leaves it to the user list's arena.
    void clear();
    // Moves the records of `later` behind this list's own, with its tallies;
    // its arena must live as long as this list's. The list of chunks grows
    // in `chunk_arena` when one is given (lists that share an arena may then
    // be appended to on several threads, each with an arena of its own, which
    // must live as long as this list), else in this list's arena.
    void append(clsFileList&& later, RecordArena* chunk_arena = nullptr);

    // The stored record; r_index must lie in 0 .. filecount-1
    // (std::out_of_range otherwise).
    const clsFileProperties& retrieve_file(std::int64_t r_index) const;
    // Calls visit(record) for every record in order.
    template <typename Visit>
    void for_each_file(Visit&& visit) const
    {
        // The records lie wherever the log put them: ask for each a few ahead.
        constexpr std::uint32_t kAhead = 8;
        for (std::uint32_t c = 0; c < chunk_count_; ++c) {
            const Chunk& chunk = chunks_[c];
            const auto records = static_cast<std::uint32_t>(chunk_count(c));
            for (std::uint32_t i = 0; i < records; ++i) {
                if (i + kAhead < records) prefetch(&chunk.record(i + kAhead));
                visit(chunk.record(i));
            }
        }
    }

    // One pass over the list that adds every record into the tallies. It does
    // not clear them first: run it once per list.
    void stats_machine();
    // Query passes; a direction or selector other than the exact words gives 0.
    // typeofsize: "theory" (bytes moved), "complete" (sizeComp),
    // "partial" (sizeComp - sizePart).
    double size_machine(std::string_view ulordl, std::string_view typeofsize) const;
    // typeofcount: "theory" (every record), "complete", "partial".
    std::int64_t count_machine(std::string_view ulordl, std::string_view typeofcount) const;

    // The records that moved a file list (the user's share listing).
    std::int64_t count_UL_MyList() const noexcept { return ul_view().mylist; }
    std::int64_t count_DL_MyList() const noexcept { return dl_view().mylist; }
    // Every record of the direction, complete or not.
    std::int64_t count_UL_Complete() const noexcept { return ul_view().all; }
    std::int64_t count_DL_Complete() const noexcept { return dl_view().all; }
    // The records that moved less than the whole file.
    std::int64_t count_UL_Partial() const noexcept { return ul_view().partial; }
    std::int64_t count_DL_Partial() const noexcept { return dl_view().partial; }

    // The bytes moved (sizePart), what the grids show as a user's megabytes.
    double size_UL_Theory() const noexcept { return ul_view().size_theory; }
    double size_DL_Theory() const noexcept { return dl_view().size_theory; }
    // The files' whole sizes (sizeComp), and what was left of them unmoved.
    double size_UL_Complete() const noexcept { return ul_view().size_complete; }
    double size_DL_Complete() const noexcept { return dl_view().size_complete; }
    double size_UL_Partial() const noexcept { return ul_view().size_partial; }
    double size_DL_Partial() const noexcept { return dl_view().size_partial; }
    // Seconds the direction's transfers took, summed.
    double timetaken_UL() const noexcept { return ul_view().timetaken; }
    double timetaken_DL() const noexcept { return dl_view().timetaken; }

    // Mean speed of the direction's records in kB/s; 0 when there are none.
    double speed_UL_average() const noexcept { return ul_view().speed_average(); }
    double speed_DL_average() const noexcept { return dl_view().speed_average(); }

private:
    // The tallies of one direction, one cache line.
    struct alignas(64) Tally {
        std::int64_t mylist = 0;
        std::int64_t all = 0;
        std::int64_t partial = 0;
        double size_complete = 0; // sizeComp of every record
        double size_partial = 0;  // sizeComp - sizePart of every record
        double size_theory = 0;   // bytes moved
        double speed_sum = 0;
        double timetaken = 0;

        void add(const TransferFigures& f) noexcept;
        void add(const Tally& other) noexcept;
        double speed_average() const noexcept { return all == 0 ? 0.0 : speed_sum / static_cast<double>(all); }
    };
    static_assert(sizeof(Tally) == 64);

    static const Tally& no_tally() noexcept;
    // What the getters show: nothing before the first pass.
    const Tally& shown(const Tally* tally) const noexcept { return tallies_shown_ && tally ? *tally : no_tally(); }
    const Tally& ul_view() const noexcept { return shown(ul_); }
    const Tally& dl_view() const noexcept { return shown(dl_); }
    static bool has(const Tally* tally) noexcept { return tally && tally->all != 0; }
    void take(clsFileList& other) noexcept;
    void drop_own_arena() noexcept;
    // The direction's tally, made when missing; none for no direction.
    Tally* tally_for(Direction direction);
    // Adds a transfer's figures into the tallies of its direction.
    void tally(const TransferFigures& figures);
    static TransferFigures figures_of(const clsFileProperties& record, bool file_list) noexcept;

    struct Chunk {
        const RecordArena* arena = nullptr; // whose slots the numbers name
        std::uint32_t* numbers = nullptr;
        std::uint32_t capacity = 0;
        std::int64_t start = 0; // the list position of the first record
        const clsFileProperties& record(std::uint32_t i) const noexcept
        {
            return *static_cast<const clsFileProperties*>(arena->slot(numbers[i], sizeof(clsFileProperties)));
        }
    };
    static constexpr std::uint32_t kFirstChunk = 4;
    static constexpr std::uint32_t kLargestChunk = 4096;

    RecordArena& arena();
    // Stores the record `make(slot, file_list)` builds in the next slot of
    // `arena`; list_stored then lists it.
    template <typename Make>
    static const clsFileProperties& store_in(RecordArena& arena, Direction direction, std::string_view file_name,
                                             std::uint32_t& number, Make&& make);
    // Room in the last chunk for one more number.
    void make_room(RecordArena& mine);
    void stored(std::uint32_t number) noexcept
    {
        *tail_++ = number;
        --tail_left_;
        ++count_;
    }
    std::int64_t chunk_count(std::uint32_t c) const noexcept
    {
        return (c + 1 < chunk_count_ ? chunks_[c + 1].start : count_) - chunks_[c].start;
    }
    // Adds a chunk to the list of chunks, which grows in `where` (the old
    // list is left there: arenas free in bulk).
    void add_chunk(const Chunk& chunk, RecordArena& where);

    // A user in a long list costs what is here, 64 bytes, and a tally for
    // each direction it has transfers in, made in the arena when the first
    // comes: a list read from one log makes only that direction's, and
    // joining two lists moves tallies rather than copying them.
    // The arena: the user list's, or one of the list's own (owns_arena_),
    // made when it is first needed.
    RecordArena* arena_ = nullptr;
    std::uint32_t* tail_ = nullptr; // the free room of the last chunk (none after taking another's)
    // Before the first pass: the sums of every record filed so far, unless
    // stale (two lists with records of one direction were joined, whose
    // sums added would not be the pass's to the last bit). After it
    // (tallies_shown_): what the getters show. None: no transfer yet.
    Tally* ul_ = nullptr;
    Tally* dl_ = nullptr;
    std::int64_t count_ = 0;
    Chunk* chunks_ = nullptr; // in the arena
    std::uint32_t tail_left_ = 0;
    std::uint32_t chunk_count_ = 0;
    std::uint32_t chunk_capacity_ = 0;
    bool tallies_shown_ = false;
    bool tallies_stale_ = false;
    bool owns_arena_ = false;
};

// Whether a record is a transfer of the remote user's or our own file list.
bool is_upload_file_list(std::string_view file_name) noexcept;
bool is_download_file_list(std::string_view file_name) noexcept;

} // namespace brimwold
