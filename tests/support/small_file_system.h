#pragma once

#include "support/temp_folder.h"

#include <filesystem>
#include <string>

#if defined(__linux__)
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace brimwold::testing {

// A file system of a few kilobytes that fills up, mounted (a tmpfs) in a
// temp folder when the tests run as root, as CI does; elsewhere none, and
// the test is skipped.
class SmallFileSystem {
public:
    explicit SmallFileSystem(int kibibytes = 64)
    {
#if defined(__linux__)
        if (geteuid() != 0) return;
        const std::string options = "size=" + std::to_string(kibibytes) + "k";
        mounted_ = mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, options.c_str()) == 0;
#else
        (void)kibibytes;
#endif
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    ~SmallFileSystem()
    {
#if defined(__linux__)
        if (mounted_) umount2(folder_.path().c_str(), MNT_DETACH);
#endif
    }

    bool mounted() const { return mounted_; }
    const std::filesystem::path& path() const { return folder_.path(); }

private:
    TempFolder folder_;
    bool mounted_ = false;
};

} // namespace brimwold::testing
