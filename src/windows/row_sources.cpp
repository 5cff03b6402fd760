#include "row_sources.h"

#include "grid_texts/grid_texts.h"

#include "log_import/duration_text.h"

#include <charconv>
#include <cmath>

namespace brimwold {

namespace {

// Whether the locale writes a plain decimal number with one UTF-16 unit
// per character of the C locale's text.
bool writes_numbers_unit_for_unit(const QLocale& locale)
{
    return locale.decimalPoint().size() == 1 && locale.zeroDigit().size() == 1;
}

// The length of a speed's text where it is surely the C locale's "%.15g"
// length: plain decimals, no exponent; otherwise nothing.
std::optional<std::size_t> plain_speed_length(double speed)
{
    if (!(speed == 0 || (speed >= 1e-4 && speed < 1e15))) return std::nullopt;
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, speed, std::chars_format::general, 15);
    return static_cast<std::size_t>(written.ptr - buf);
}

} // namespace

int UserListRows::itemCount() const { return static_cast<int>(users_->numUsers()); }

QString UserListRows::text(int item, int col) const
{
    return grid_texts::user_list_cell(users_->user_index(item), col, locale_);
}

QString UserListRows::textStart(int item, int col, int chars) const
{
    if (col != 0) return text(item, col);
    return grid_texts::shown_name_start(users_->user_index(item).user(), chars + 1);
}

std::optional<double> UserListRows::sortNumber(int item, int col) const
{
    if (col < 0 || col >= grid_texts::kUserListColumns || !grid_texts::is_hidden_user_list_column(col)) return std::nullopt;
    return grid_texts::user_list_bytes(users_->user_index(item), grid_texts::user_list_column(col).bytes);
}

QString UserListRows::longestText(int col) const
{
    const Direction bytes = col >= 0 && col < grid_texts::kUserListColumns ? grid_texts::user_list_column(col).bytes
                                                                          : Direction::none;
    if (bytes == Direction::none) {
        QString longest;
        for (int item = 0; item < itemCount(); ++item) {
            if (QString t = text(item, col); t.size() > longest.size()) longest = std::move(t);
        }
        return longest;
    }
    // Megabytes and gigabytes with two decimals grow with the bytes.
    return first_longest_text(
        itemCount(), [&](int item) { return grid_texts::user_list_bytes(users_->user_index(item), bytes); },
        [&](int item) { return text(item, col); });
}

FileListRows::FileListRows(std::shared_ptr<const clsUserlist> users, const clsFileList& list, Direction direction)
    : users_(std::move(users))
{
    records_.reserve(static_cast<std::size_t>(list.filecount()));
    list.for_each_file([&](const clsFileProperties& record) {
        if (record.direction() == direction) records_.push_back(&record);
    });
}

QString FileListRows::text(int item, int col) const { return grid_texts::file_list_cell(record(item), col, locale_); }

QString FileListRows::textStart(int item, int col, int chars) const
{
    if (col != 0) return text(item, col);
    return grid_texts::display_file_name_start(record(item).FileName(), chars + 1);
}

std::optional<double> FileListRows::sortNumber(int item, int col) const
{
    // A record without a size shows an empty key, which sorts as text.
    if (col != kSizeKeyColumn || record(item).theory_size() < 0) return std::nullopt;
    return record(item).theory_size();
}

QString FileListRows::longestText(int col) const
{
    // Three decimals of a size grow with the size.
    if (col == kSizeColumn || col == kSizeKeyColumn) {
        return first_longest_text(
            itemCount(), [&](int item) { return record(item).theory_size(); }, [&](int item) { return text(item, col); });
    }
    QString longest;
    const bool plain_numbers = writes_numbers_unit_for_unit(locale_);
    for (int item = 0; item < itemCount(); ++item) {
        const clsFileProperties& r = record(item);
        if (col == kTimeTakenColumn) {
            // The duration text is ASCII, a character per byte: its length
            // is counted without writing it.
            if (duration_text_length(round_half_even(r.timetaken())) <= static_cast<std::size_t>(longest.size())) continue;
        } else if (col == kSpeedColumn && plain_numbers) {
            const std::optional<std::size_t> length = plain_speed_length(r.speed());
            if (length && *length <= static_cast<std::size_t>(longest.size())) continue;
        } else if (col == kDateColumn || col == kTimeColumn) {
            // A UTF-8 text has no more UTF-16 units than bytes.
            const std::size_t bytes = col == kDateColumn ? r.fdate().size() : r.ftime().size();
            if (bytes <= static_cast<std::size_t>(longest.size())) continue;
        }
        QString text = this->text(item, col);
        if (text.size() > longest.size()) longest = std::move(text);
    }
    return longest;
}

} // namespace brimwold
