#pragma once

#include "clsUser.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace brimwold {

// The remote users in order of first appearance, found by exact nickname,
// with grand totals over all of them.
class clsUserlist {
public:
    clsUserlist() = default;
    clsUserlist(const clsUserlist&) = delete;
    clsUserlist& operator=(const clsUserlist&) = delete;

    std::int64_t numUsers() const noexcept { return static_cast<std::int64_t>(users_.size()); }

    // Position of the user named exactly eUser, or -1. Answered from a hash
    // index, so a lookup costs the same however many users there are.
    std::int64_t userexists(std::string_view eUser) const;
    // Appends a user with an empty transfer list and returns its position.
    // The caller checks with userexists first: nicknames are unique.
    std::int64_t add_user(std::string_view aUser);
    // Files objFile under the user named aUser (std::out_of_range if there is none).
    clsFileProperties& insertUserInfo(std::string_view aUser, clsFileProperties&& objFile);
    // The user at g_index, 0 .. numUsers-1 (std::out_of_range otherwise).
    clsUser& user_index(std::int64_t g_index);
    const clsUser& user_index(std::int64_t g_index) const;
    // The user named exactly gUser, or nullptr.
    clsUser* user_info(std::string_view gUser);
    const clsUser* user_info(std::string_view gUser) const;

    // Adds every user's tallies into the totals; it does not clear them, so
    // it runs once per list, after stats_machine has run on every user.
    void userlist_stat_machine();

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
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };

    std::deque<clsUser> users_;
    std::unordered_map<std::string, std::int64_t, NameHash, std::equal_to<>> index_;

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

// Runs stats_machine on every user's list, then userlist_stat_machine: the
// order the grand totals need. Both passes add, so once per list.
void run_statistics_passes(clsUserlist& users);

} // namespace brimwold
