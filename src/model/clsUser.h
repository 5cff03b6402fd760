#pragma once

#include "clsFileList.h"

#include <string>

namespace brimwold {

// One remote user as the logs name them: the nickname and every transfer
// with them. The figures shown for a user come from the transfer list.
// 96 bytes, so that hundreds of thousands of users cost little memory.
class clsUser {
public:
    clsUser() = default;
    explicit clsUser(std::string sUser) : user_(std::move(sUser)) {}
    clsUser(const clsUser&) = delete;
    clsUser& operator=(const clsUser&) = delete;
    clsUser(clsUser&&) noexcept = default;
    clsUser& operator=(clsUser&&) noexcept = default;

    const std::string& user() const noexcept { return user_; }
    void set_user(std::string sUser) { user_ = std::move(sUser); }

    // The same list every time, until init_filelist replaces it.
    clsFileList& filelist() noexcept { return filelist_; }
    const clsFileList& filelist() const noexcept { return filelist_; }
    // Gives the user a new, empty list; the old one goes with its records.
    void init_filelist() { filelist_.clear(); }

private:
    std::string user_;
    clsFileList filelist_;
};

} // namespace brimwold
