#include "transfer_filer.h"

#include "log_line_parser.h"

namespace brimwold {

void TransferFiler::list(Waiting& waiting)
{
    const std::int64_t position = users_.find_or_add_user(waiting.nickname, waiting.hash);
    users_.user_index(position).filelist().list_stored(waiting.number, *waiting.record);
}

void TransferFiler::file(std::string_view nickname, const TransferValues& values)
{
    // While the users fit in the caches, waiting costs more than it saves.
    if (count_ == 0 && users_.numUsers() < kUsersWorthWaiting) {
        file_transfer(users_, nickname, values);
        return;
    }
    if (count_ == waiting_.size() - 1) {
        list(waiting_[first_]);
        first_ = (first_ + 1) % waiting_.size();
        --count_;
    }
    if (count_ > 0) users_.prefetch_user(waiting_[(first_ + count_ - 1) % waiting_.size()].hash);

    Waiting& next = waiting_[(first_ + count_) % waiting_.size()];
    next.record = &clsFileList::store_transfer(users_.record_arena(), values, next.number);
    next.nickname.assign(nickname);
    next.hash = clsUserlist::name_hash(nickname);
    users_.prefetch_slot(next.hash);
    ++count_;
}

void TransferFiler::flush()
{
    for (; count_ > 0; --count_) {
        list(waiting_[first_]);
        first_ = (first_ + 1) % waiting_.size();
    }
}

} // namespace brimwold
