/*
 * Takes transfers in one at a time and puts each under its user, either at once or through a small
 * ring of waiting lines. While lines wait, each call lists the oldest once five wait, asks for the
 * memory older ones will need, then adds its own at the end. Lines leave in the order they came,
 * so users are added in that order too. What still waits reaches the user list only through a
 * flush.
 */
#include "transfer_filer.h"

#include "log_line_parser.h"

namespace brimwold {

void TransferFiler::list(Waiting& waiting)
{
    const std::string_view nickname = waiting.key.is_long() ? std::string_view(waiting.long_name) : waiting.key.name();
    // The user found when asked for is most often the one: no second lookup.
    const std::int64_t position = waiting.likely >= 0 && users_.is_user_named(waiting.likely, waiting.key, nickname)
        ? waiting.likely
        : users_.find_or_add_user(nickname, waiting.hash);
    clsFileList& list = users_.user_at(position).filelist();
    if (waiting.record) {
        list.list_stored(waiting.number, *waiting.record);
    } else {
        list.count_transfer(waiting.figures);
    }
}

void TransferFiler::file(std::string_view nickname, const TransferValues& values)
{
    if (keeping_ == Keeping::in_order) {
        kept_.push_back({users_.find_or_add_user(nickname), clsFileList::figures_of(values)});
        return;
    }
    // While the users fit in the caches, waiting costs more than it saves.
    if (count_ == 0 && users_.numUsers() < users_worth_waiting_) {
        // Reached only with nothing waiting, so filing at once cannot overtake an earlier line.
        if (keeping_ == Keeping::records) {
            file_transfer(users_, nickname, values);
        } else {
            list_of(nickname).count_transfer(clsFileList::figures_of(values));
        }
        return;
    }
    if (count_ == kLinesWaited) {
        list(waiting(0));
        first_ = (first_ + 1) & (kRing - 1);
        --count_;
    }
    // A line's user is asked for two calls after its own, its tallies two calls later, and the
    // fifth call lists it.
    if (count_ >= kUserAfter + kTalliesAfter) {
        const Waiting& older = waiting(count_ - kUserAfter - kTalliesAfter);
        if (older.likely >= 0) users_.prefetch_tallies_at(older.likely);
    }
    if (count_ >= kUserAfter) {
        Waiting& newer = waiting(count_ - kUserAfter);
        newer.likely = users_.prefetch_user(newer.hash);
    }

    Waiting& next = waiting(count_);
    if (keeping_ == Keeping::records) {
        next.record = &clsFileList::store_transfer(users_.record_arena(), values, next.number);
    } else {
        next.record = nullptr;
        next.figures = clsFileList::figures_of(values);
    }
    next.key = clsUserlist::NameKey::of(nickname);
    // A short name leaves the old text here, which list reads only for long keys.
    if (next.key.is_long()) next.long_name.assign(nickname);
    next.hash = clsUserlist::name_hash(nickname);
    // Clears the place's previous guess, since a flush may list this line before its user is asked
    // for.
    next.likely = -1;
    users_.prefetch_slot(next.hash);
    // Counted last, so a throw while storing leaves no half-filled line waiting.
    ++count_;
}

void TransferFiler::file_record(std::string_view nickname, clsFileProperties&& record)
{
    flush();
    if (keeping_ == Keeping::records) {
        register_transfer(users_, nickname, std::move(record));
    } else if (keeping_ == Keeping::in_order) {
        kept_.push_back({users_.find_or_add_user(nickname), clsFileList::figures_of(record)});
    } else {
        list_of(nickname).count_transfer(clsFileList::figures_of(record));
    }
}

void TransferFiler::flush()
{
    for (; count_ > 0; --count_) {
        list(waiting(0));
        first_ = (first_ + 1) & (kRing - 1);
    }
}

} // namespace brimwold
