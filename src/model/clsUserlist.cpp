#include "clsUserlist.h"

#include <stdexcept>

namespace brimwold {

std::int64_t clsUserlist::userexists(std::string_view eUser) const
{
    const auto found = index_.find(eUser);
    return found == index_.end() ? -1 : found->second;
}

std::int64_t clsUserlist::add_user(std::string_view aUser)
{
    const std::int64_t position = numUsers();
    clsUser& added = users_.emplace_back(std::string(aUser));
    added.init_filelist();
    index_.emplace(added.user(), position);
    return position;
}

clsFileProperties& clsUserlist::insertUserInfo(std::string_view aUser, clsFileProperties&& objFile)
{
    const std::int64_t i = userexists(aUser);
    if (i < 0) throw std::out_of_range("insertUserInfo: no user of that nickname");
    return users_[static_cast<std::size_t>(i)].filelist().add_file(std::move(objFile));
}

clsUser& clsUserlist::user_index(std::int64_t g_index)
{
    if (g_index < 0 || g_index >= numUsers()) throw std::out_of_range("user_index: no user at that position");
    return users_[static_cast<std::size_t>(g_index)];
}

const clsUser& clsUserlist::user_index(std::int64_t g_index) const
{
    return const_cast<clsUserlist*>(this)->user_index(g_index);
}

clsUser* clsUserlist::user_info(std::string_view gUser)
{
    const std::int64_t i = userexists(gUser);
    return i < 0 ? nullptr : &users_[static_cast<std::size_t>(i)];
}

const clsUser* clsUserlist::user_info(std::string_view gUser) const
{
    return const_cast<clsUserlist*>(this)->user_info(gUser);
}

void clsUserlist::userlist_stat_machine()
{
    for (const clsUser& u : users_) {
        const clsFileList& f = u.filelist();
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

void run_statistics_passes(clsUserlist& users)
{
    for (std::int64_t i = 0; i < users.numUsers(); ++i) users.user_index(i).filelist().stats_machine();
    users.userlist_stat_machine();
}

} // namespace brimwold
