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
    std::string_view tth; // the file's hash, 39 characters of base32, or empty
};

class RecordArena;

// One logged transfer. Properties follow one convention throughout the model:
// the getter has the property's name, the setter is `set_` + that name.
// Records are owned by their transfer list and handed out by reference, so
// copying is disabled. A stored record is 48 bytes: the date and time are
// kept as digits when they have their usual shape, and the file name lives
// in a text block of the list's arena; a record on its own owns its block.
class clsFileProperties {
public:
    static constexpr std::size_t kDateLength = 10; // "YYYY-MM-DD"
    static constexpr std::size_t kTimeLength = 5;  // "HH:MM"

    clsFileProperties() = default;
    // A record of `values`, its texts copied into `arena` (which it does not
    // own) or, without one, into a block of its own; `file_list` says
    // whether it moved a file list (see clsFileList).
    explicit clsFileProperties(const TransferValues& values, bool file_list = false, RecordArena* arena = nullptr);
    // A copy of `other` whose texts go into `arena`, as above.
    clsFileProperties(const clsFileProperties& other, bool file_list, RecordArena& arena);
    clsFileProperties(const clsFileProperties&) = delete;
    clsFileProperties& operator=(const clsFileProperties&) = delete;
    clsFileProperties(clsFileProperties&& other) noexcept;
    clsFileProperties& operator=(clsFileProperties&& other) noexcept;
    ~clsFileProperties();

    std::string_view FileName() const noexcept { return texts().name; }
    void set_FileName(std::string_view lfilename);

    // "upload", "download", or empty for any other word.
    std::string_view ulordl() const noexcept { return direction_word(f_.direction_); }
    void set_ulordl(std::string_view let_ulORdl) noexcept { f_.direction_ = direction_from_word(let_ulORdl); }
    Direction direction() const noexcept { return f_.direction_; }

    // The date "YYYY-MM-DD" as eight 4-bit digits, first highest (so they
    // compare as the dates do); 0 when the date has another shape or none.
    std::uint32_t date_digits() const noexcept { return f_.has_date_ ? f_.date_digits_ : 0; }
    // Dates and times are fixed-width; a longer text is cut, a shorter one kept as is.
    std::string fdate() const;
    void set_fdate(std::string_view ldate);
    std::string ftime() const;
    void set_ftime(std::string_view ltime);

    double sizeComp() const noexcept { return f_.size_comp_; }
    void set_sizeComp(double lsizecomp) noexcept { f_.size_comp_ = lsizecomp; }
    double sizePart() const noexcept { return f_.size_part_; }
    void set_sizePart(double lsizePart) noexcept { f_.size_part_ = lsizePart; }
    double speed() const noexcept { return f_.speed_; }
    void set_speed(double lspeed) noexcept { f_.speed_ = lspeed; }
    double timetaken() const noexcept { return f_.timetaken_; }
    void set_timetaken(double ltimetaken) noexcept { f_.timetaken_ = ltimetaken; }

    // The file's Tiger tree hash as logged (39 characters of base32), or
    // empty when the line gave none.
    std::string tth() const;
    void set_tth(std::string_view ltth);
    // The hash as stored, five bits a character: equal hashes give equal
    // bits; empty when there is none. Lives as long as the record.
    std::string_view tth_bits() const noexcept { return f_.has_tth_ ? texts().tth_bits : std::string_view(); }

    bool is_complete() const noexcept { return f_.size_comp_ == f_.size_part_; }
    // Whether the transfer moved a file list, as told when it was stored.
    bool is_file_list() const noexcept { return f_.file_list_; }
    // The bytes this transfer moved: the bracketed number, for resumed and
    // whole transfers alike.
    double theory_size() const noexcept { return f_.size_part_; }
    // theory_size as plain digits, or empty when it is negative.
    std::string sizeTheory() const;

private:
    // The texts of the block: the name, the date and time when they are
    // kept as text rather than digits, and the hash's packed bits.
    struct Texts {
        std::string_view name;
        std::string_view date;
        std::string_view time;
        std::string_view tth_bits;
    };
    Texts texts() const noexcept;
    // Stores the texts (the date and time as digits where they have the
    // usual shape, the hash five bits a character) in a new block from
    // `arena`, or an owned one. `tth` is stored only when it has the
    // hash's shape.
    void store_texts(std::string_view name, std::string_view date, std::string_view time, std::string_view tth,
                     RecordArena* arena);
    void release_texts() noexcept;
    // The moved-from record keeps no texts.
    void disown() noexcept;

    // Plain values, so a move copies them in one go and then takes the
    // block's ownership away from the source.
    struct Fields {
        double size_comp_ = 0;
        double size_part_ = 0;
        double speed_ = 0;
        double timetaken_ = 0;
        // The name's length as a varint, then, when the date and time are
        // kept as text, a byte with their lengths and their bytes, then the
        // hash's bits when there is one, then the name; null for no name and
        // no such texts.
        const char* block_ = nullptr;
        std::uint32_t date_digits_ = 0; // "YYYY-MM-DD" as eight 4-bit digits
        std::uint16_t time_digits_ = 0; // "HH:MM" as four 4-bit digits
        bool has_date_ : 1 = false;     // the digits hold a date
        bool has_time_ : 1 = false;
        bool texts_in_block_ : 1 = false; // the date and time are in the block
        bool owns_block_ : 1 = false;
        bool file_list_ : 1 = false;
        bool has_tth_ : 1 = false;
        Direction direction_ : 2 = Direction::none;
    };
    Fields f_;
};

// The name after the last "\\" or "/" of a logged path.
std::string_view name_after_folders(std::string_view path) noexcept;

// A number as plain decimal text with at most 15 significant digits:
// whole numbers below 10^15 come out as bare digits.
std::string plain_number_text(double value);

} // namespace brimwold
