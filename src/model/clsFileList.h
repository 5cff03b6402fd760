#pragma once

#include "clsFileProperties.h"

#include <cstdint>
#include <deque>
#include <string_view>

namespace brimwold {

// One remote user's transfers, uploads and downloads together, in reading
// order, with per-direction tallies. The tallies stay 0 until stats_machine
// has run over the finished list.
class clsFileList {
public:
    clsFileList() = default;
    clsFileList(const clsFileList&) = delete;
    clsFileList& operator=(const clsFileList&) = delete;
    clsFileList(clsFileList&&) noexcept = default;
    clsFileList& operator=(clsFileList&&) noexcept = default;

    std::int64_t filecount() const noexcept { return static_cast<std::int64_t>(files_.size()); }

    // Takes the record over and returns the stored object.
    clsFileProperties& add_file(clsFileProperties&& objFileProp);
    // The very object that was added; r_index must lie in 0 .. filecount-1
    // (std::out_of_range otherwise).
    const clsFileProperties& retrieve_file(std::int64_t r_index) const;

    // One pass over the list that adds every record into the tallies. It does
    // not clear them first: run it once per list.
    void stats_machine();
    // Query passes; a direction or selector other than the exact words gives 0.
    // typeofsize: "theory" (bytes moved), "complete" (sizeComp),
    // "partial" (sizeComp - sizePart).
    double size_machine(std::string_view ulordl, std::string_view typeofsize) const;
    // typeofcount: "theory" (every record), "complete", "partial".
    std::int64_t count_machine(std::string_view ulordl, std::string_view typeofcount) const;

    std::int64_t count_UL_MyList() const noexcept { return count_UL_MyList_; }
    std::int64_t count_DL_MyList() const noexcept { return count_DL_MyList_; }
    // Every record of the direction, complete or not.
    std::int64_t count_UL_Complete() const noexcept { return count_UL_Complete_; }
    std::int64_t count_DL_Complete() const noexcept { return count_DL_Complete_; }
    std::int64_t count_UL_Partial() const noexcept { return count_UL_Partial_; }
    std::int64_t count_DL_Partial() const noexcept { return count_DL_Partial_; }

    double size_UL_Theory() const noexcept { return size_UL_Theory_; }
    double size_DL_Theory() const noexcept { return size_DL_Theory_; }
    double size_UL_Complete() const noexcept { return size_UL_Complete_; }
    double size_DL_Complete() const noexcept { return size_DL_Complete_; }
    double size_UL_Partial() const noexcept { return size_UL_Partial_; }
    double size_DL_Partial() const noexcept { return size_DL_Partial_; }
    double timetaken_UL() const noexcept { return timetaken_UL_; }
    double timetaken_DL() const noexcept { return timetaken_DL_; }

    // Mean speed of the direction's records in kB/s; 0 when there are none.
    double speed_UL_average() const noexcept;
    double speed_DL_average() const noexcept;

private:
    std::deque<clsFileProperties> files_; // a deque keeps handed-out references valid

    std::int64_t count_UL_MyList_ = 0;
    std::int64_t count_DL_MyList_ = 0;
    std::int64_t count_UL_Complete_ = 0;
    std::int64_t count_DL_Complete_ = 0;
    std::int64_t count_UL_Partial_ = 0;
    std::int64_t count_DL_Partial_ = 0;
    double size_UL_Complete_ = 0;
    double size_DL_Complete_ = 0;
    double size_UL_Partial_ = 0;
    double size_DL_Partial_ = 0;
    double size_UL_Theory_ = 0;
    double size_DL_Theory_ = 0;
    double speed_UL_sum_ = 0;
    double speed_DL_sum_ = 0;
    double timetaken_UL_ = 0;
    double timetaken_DL_ = 0;
};

// Whether a record is a transfer of the remote user's or our own file list.
bool is_upload_file_list(std::string_view file_name) noexcept;
bool is_download_file_list(std::string_view file_name) noexcept;

} // namespace brimwold
