#pragma once

#include "import_run.h"
#include "log_file_reader.h"
#include "transfer_filer.h"
#include "model/clsUserlist.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace brimwold {

// What a helping thread made of the later part of a log.
struct HelpedPart {
    std::uint64_t begin = 0; // where its lines begin: where the owner's line ended
    std::uint64_t end = 0;   // where the owner goes on reading
    std::uint64_t bytes = 0; // of the lines read, line ends included, as progress counts them
    // Its lines, records and lines not understood, numbered from the part's
    // first line, and the code page its lines that are not UTF-8 were read in.
    LogReadCount count;
    // Records kept: its users with their records. Figures only: the users'
    // names, and every transfer's figures in order in `kept`.
    clsUserlist users;
    TransferFiler::KeptTransfers kept;
};

// One direction's log as two threads can read it: its own reader (the
// owner) from the start, and, once the other direction's reader is done, that
// one from half of what is left to the end. The owner stops where the
// helper's part begins, finishes its line, takes the helper's part and goes
// on after it, so every line is taken in file order.
class LogShare final : public ReadHandover {
public:
    // Less than `least_bytes` left is not worth a second thread. Reads may be
    // made smaller than `most_per_read` (for tests; 0: as large as the reader's).
    // `owner_waits` (for tests): once its first bytes are read, the owner
    // waits until a helper has claimed a part or is done (helper_done).
    LogShare(std::uint64_t least_bytes, std::uint64_t most_per_read, bool owner_waits = false)
        : least_bytes_(least_bytes), most_per_read_(most_per_read), owner_waits_(owner_waits)
    {
    }

    // The owner's side. Before a file is read: the file, and what takes the
    // helper's part in (`take` returns nothing to be told).
    void open_file(const std::filesystem::path& file, std::function<void(HelpedPart&)> take);
    // The owner reads nothing more: no part is offered from now on.
    void owner_finished();

    std::uint64_t may_read(std::uint64_t offset, std::uint64_t want, std::uint64_t size, bool shareable) override;
    std::uint64_t handed_over(std::uint64_t offset) override;
    void reader_done() noexcept override;
    // Whether the owner waits in reader_done for a helper's part (tests).
    bool owner_waiting()
    {
        const std::lock_guard lock(mutex_);
        return owner_waiting_;
    }

    // The helper's side. Waits until the owner has begun reading (or will
    // read nothing), then claims the later half of what is left, if there
    // is enough of it.
    struct Part {
        std::filesystem::path file;
        std::uint64_t from = 0;
        std::uint64_t size = 0;
    };
    std::optional<Part> claim();
    // What the helper made of its part; nothing when it could not read it
    // (the owner then reads it itself).
    void give(std::unique_ptr<HelpedPart> part);
    // The helper claims nothing more (or never came): an owner that waits
    // for one goes on alone.
    void helper_done();

private:
    enum class State { waiting, open, claimed, given, closed };

    const std::uint64_t least_bytes_;
    const std::uint64_t most_per_read_;
    const bool owner_waits_;
    bool helper_done_ = false; // no claim comes any more, for any file
    std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::waiting;
    bool finished_ = false; // the owner reads nothing more
    bool owner_waiting_ = false;
    std::filesystem::path file_;
    std::function<void(HelpedPart&)> take_;
    std::uint64_t size_ = 0;
    std::uint64_t claimed_ = 0; // how far the owner has read or may read
    std::uint64_t split_ = 0;   // where the helper's part begins, once claimed
    std::unique_ptr<HelpedPart> part_;
};

} // namespace brimwold
