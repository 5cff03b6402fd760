#pragma once

#include "direction.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace brimwold {

// A transfer's values as a log line gives them, the texts borrowed from the
// line (or a decoding of it) until the record is stored.
struct TransferValues {
    std::string_view file_name;
    std::string_view date; // "YYYY-MM-DD"; a longer text is cut
    std::string_view time; // "HH:MM"; a longer text is cut
    double size = 0;
    double part = 0;
    double speed = 0; // kB/s
    double seconds = 0;
    Direction direction = Direction::none;
};

// One logged transfer. Properties follow one convention throughout the model:
// the getter has the property's name, the setter is `set_` + that name.
// Records are owned by their transfer list and handed out by reference, so
// copying is disabled. A record the list stores is 64 bytes and borrows its
// file name from the list's arena; a record on its own owns its name.
class clsFileProperties {
public:
    static constexpr std::size_t kDateLength = 10; // "YYYY-MM-DD"
    static constexpr std::size_t kTimeLength = 5;  // "HH:MM"

    clsFileProperties() = default;
    // A record whose name is the borrowed text `values.file_name`;
    // `file_list` says whether it moved a file list (see clsFileList).
    explicit clsFileProperties(const TransferValues& values, bool file_list = false) noexcept;
    clsFileProperties(const clsFileProperties&) = delete;
    clsFileProperties& operator=(const clsFileProperties&) = delete;
    clsFileProperties(clsFileProperties&& other) noexcept;
    clsFileProperties& operator=(clsFileProperties&& other) noexcept;
    ~clsFileProperties();

    std::string_view FileName() const noexcept { return {f_.name_, f_.name_length_}; }
    void set_FileName(std::string_view lfilename);
    // The record's values, its name borrowed from the record.
    TransferValues values() const noexcept;

    // "upload", "download", or empty for any other word.
    std::string_view ulordl() const noexcept { return direction_word(f_.direction_); }
    void set_ulordl(std::string_view let_ulORdl) noexcept { f_.direction_ = direction_from_word(let_ulORdl); }
    Direction direction() const noexcept { return f_.direction_; }

    // Dates and times are fixed-width; a longer text is cut, a shorter one kept as is.
    std::string_view fdate() const noexcept { return {f_.date_.data(), f_.date_length_}; }
    void set_fdate(std::string_view ldate) noexcept;
    std::string_view ftime() const noexcept { return {f_.time_.data(), f_.time_length_}; }
    void set_ftime(std::string_view ltime) noexcept;

    double sizeComp() const noexcept { return f_.size_comp_; }
    void set_sizeComp(double lsizecomp) noexcept { f_.size_comp_ = lsizecomp; }
    double sizePart() const noexcept { return f_.size_part_; }
    void set_sizePart(double lsizePart) noexcept { f_.size_part_ = lsizePart; }
    double speed() const noexcept { return f_.speed_; }
    void set_speed(double lspeed) noexcept { f_.speed_ = lspeed; }
    double timetaken() const noexcept { return f_.timetaken_; }
    void set_timetaken(double ltimetaken) noexcept { f_.timetaken_ = ltimetaken; }

    bool is_complete() const noexcept { return f_.size_comp_ == f_.size_part_; }
    // Whether the transfer moved a file list, as told when it was stored.
    bool is_file_list() const noexcept { return f_.file_list_; }
    // The bytes this transfer moved: the bracketed number, for resumed and
    // whole transfers alike.
    double theory_size() const noexcept { return f_.size_part_; }
    // theory_size as plain digits, or empty when it is negative.
    std::string sizeTheory() const;

private:
    void release_name() noexcept;
    // The moved-from record keeps no name.
    void disown() noexcept;

    // Plain values, so a move copies them in one go and then takes the
    // name's ownership away from the source.
    struct Fields {
        double size_comp_ = 0;
        double size_part_ = 0;
        double speed_ = 0;
        double timetaken_ = 0;
        const char* name_ = "";
        std::uint32_t name_length_ = 0;
        std::array<char, kDateLength> date_{};
        std::array<char, kTimeLength> time_{};
        std::uint8_t date_length_ : 4 = 0;
        std::uint8_t time_length_ : 3 = 0;
        bool owns_name_ : 1 = false;
        Direction direction_ : 2 = Direction::none;
        bool file_list_ : 1 = false;
    };
    Fields f_;
};

// The name after the last "\\" or "/" of a logged path.
std::string_view name_after_folders(std::string_view path) noexcept;

// A number as plain decimal text with at most 15 significant digits:
// whole numbers below 10^15 come out as bare digits.
std::string plain_number_text(double value);

} // namespace brimwold
