#include "clsFileList.h"

#include <stdexcept>

namespace brimwold {

clsFileProperties& clsFileList::add_file(clsFileProperties&& objFileProp)
{
    return files_.emplace_back(std::move(objFileProp));
}

const clsFileProperties& clsFileList::retrieve_file(std::int64_t r_index) const
{
    if (r_index < 0 || r_index >= filecount()) throw std::out_of_range("retrieve_file: no record at that position");
    return files_[static_cast<std::size_t>(r_index)];
}

bool is_upload_file_list(std::string_view file_name) noexcept { return file_name == "MyList.bz2"; }

bool is_download_file_list(std::string_view file_name) noexcept { return file_name.ends_with(".DcLst"); }

void clsFileList::stats_machine()
{
    for (const clsFileProperties& f : files_) {
        const double partial_size = f.sizeComp() - f.sizePart();
        switch (f.direction()) {
        case Direction::upload:
            size_UL_Theory_ += f.theory_size();
            size_UL_Complete_ += f.sizeComp();
            size_UL_Partial_ += partial_size;
            if (!f.is_complete()) ++count_UL_Partial_;
            ++count_UL_Complete_;
            if (is_upload_file_list(f.FileName())) ++count_UL_MyList_;
            speed_UL_sum_ += f.speed();
            timetaken_UL_ += f.timetaken();
            break;
        case Direction::download:
            size_DL_Theory_ += f.theory_size();
            size_DL_Complete_ += f.sizeComp();
            size_DL_Partial_ += partial_size;
            if (!f.is_complete()) ++count_DL_Partial_;
            ++count_DL_Complete_;
            if (is_download_file_list(f.FileName())) ++count_DL_MyList_;
            speed_DL_sum_ += f.speed();
            timetaken_DL_ += f.timetaken();
            break;
        case Direction::none:
            break;
        }
    }
}

double clsFileList::size_machine(std::string_view ulordl, std::string_view typeofsize) const
{
    const Direction wanted = direction_from_word(ulordl);
    double sum = 0;
    if (wanted == Direction::none) return sum;
    for (const clsFileProperties& f : files_) {
        if (f.direction() != wanted) continue;
        if (typeofsize == "theory") {
            sum += f.theory_size();
        } else if (typeofsize == "complete") {
            sum += f.sizeComp();
        } else if (typeofsize == "partial") {
            sum += f.sizeComp() - f.sizePart();
        }
    }
    return sum;
}

std::int64_t clsFileList::count_machine(std::string_view ulordl, std::string_view typeofcount) const
{
    const Direction wanted = direction_from_word(ulordl);
    std::int64_t count = 0;
    if (wanted == Direction::none) return count;
    for (const clsFileProperties& f : files_) {
        if (f.direction() != wanted) continue;
        if (typeofcount == "theory" || (typeofcount == "complete" && f.is_complete())
            || (typeofcount == "partial" && !f.is_complete())) {
            ++count;
        }
    }
    return count;
}

double clsFileList::speed_UL_average() const noexcept
{
    return count_UL_Complete_ == 0 ? 0.0 : speed_UL_sum_ / static_cast<double>(count_UL_Complete_);
}

double clsFileList::speed_DL_average() const noexcept
{
    return count_DL_Complete_ == 0 ? 0.0 : speed_DL_sum_ / static_cast<double>(count_DL_Complete_);
}

} // namespace brimwold
