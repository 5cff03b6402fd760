#include "clsFileList.h"

#include <new>
#include <stdexcept>

namespace brimwold {

clsFileProperties& clsFileList::add_file(clsFileProperties&& objFileProp)
{
    if (records_until_out_of_memory >= 0 && records_until_out_of_memory-- == 0) throw std::bad_alloc();
    return files_.emplace_back(std::move(objFileProp));
}

const clsFileProperties& clsFileList::retrieve_file(std::int64_t r_index) const
{
    if (r_index < 0 || r_index >= filecount()) throw std::out_of_range("retrieve_file: no record at that position");
    return files_[static_cast<std::size_t>(r_index)];
}

namespace {

// Whether a folder of the path (not its last part) is called `folder`.
bool has_folder(std::string_view path, std::string_view folder) noexcept
{
    std::size_t start = 0;
    for (std::size_t at = 0; at < path.size(); ++at) {
        if (path[at] != '\\' && path[at] != '/') continue;
        if (path.substr(start, at - start) == folder) return true;
        start = at + 1;
    }
    return false;
}

} // namespace

// Our own list, under the names the clients gave it over the years: DC++
// "MyList.DcLst" and "MyList.bz2", then "files.xml.bz2" (later logged with
// its full path), and from 0.800 on "Partial file list".
bool is_upload_file_list(std::string_view file_name) noexcept
{
    const std::string_view name = name_after_folders(file_name);
    return name == "MyList.bz2" || name == "MyList.DcLst" || name == "files.xml.bz2"
        || file_name.starts_with("Partial file list");
}

// The remote user's list, saved as NICK.DcLst or NICK[.CID].xml.bz2 in the
// client's FileLists folder.
bool is_download_file_list(std::string_view file_name) noexcept
{
    return file_name.ends_with(".DcLst") || file_name.ends_with(".xml.bz2") || has_folder(file_name, "FileLists");
}

void clsFileList::Tally::add(const clsFileProperties& f, bool file_list) noexcept
{
    size_theory += f.theory_size();
    size_complete += f.sizeComp();
    size_partial += f.sizeComp() - f.sizePart();
    if (!f.is_complete()) ++partial;
    ++all;
    if (file_list) ++mylist;
    speed_sum += f.speed();
    timetaken += f.timetaken();
}

void clsFileList::stats_machine()
{
    for (const clsFileProperties& f : files_) {
        switch (f.direction()) {
        case Direction::upload: ul_.add(f, is_upload_file_list(f.FileName())); break;
        case Direction::download: dl_.add(f, is_download_file_list(f.FileName())); break;
        case Direction::none: break;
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

} // namespace brimwold
