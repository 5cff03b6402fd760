/*
 * Prepares text for spreadsheet cells and writes JSON piece by piece. Cells that a spreadsheet
 * would take for a formula get an apostrophe in front, while signed numbers stay as they are. In
 * JsonStream every value first goes through start_value, which writes the separator, the
 * indentation and the key. It relies on two stacks, has_items_ and is_object_, with one entry for
 * each open container, so every begin needs its matching end. Output gathers in buffer_, and
 * finish, called last, sends on the rest.
 */
#include "table_formats.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <cmath>

namespace brimwold {

namespace {

bool formula_start(char32_t c) noexcept { return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r'; }

// A sign, then digits with the marks numbers are written with in any
// regional setting (".", ",", "'", blanks), and at least one digit.
template <typename Text>
bool plain_number(const Text& text, std::size_t size)
{
    bool digit = false;
    for (std::size_t i = 0; i < size; ++i) {
        const char32_t c = static_cast<char32_t>(text[i]);
        // A sign counts only in first place: "-1,234.5" is a number, but "-5-3" stops at the
        // second sign.
        if (i == 0 && (c == '-' || c == '+')) continue;
        if (c >= '0' && c <= '9') {
            digit = true;
            continue;
        }
        if (c != '.' && c != ',' && c != '\'' && c != ' ' && c != 0xA0 && c != 0x202F) return false;
    }
    // Without this a lone "-" or "+." would pass as a number.
    return digit;
}

} // namespace

// "=A1" and "-x" read as formulas; "-12.5" begins like one but is a plain number, and an empty
// cell is neither.
bool reads_as_formula(std::string_view cell) noexcept
{
    return !cell.empty() && formula_start(static_cast<unsigned char>(cell[0])) && !plain_number(cell, cell.size());
}

bool reads_as_formula(const QString& cell)
{
    if (cell.isEmpty() || !formula_start(cell[0].unicode())) return false;
    // Views the string's own UTF-16 units without copying, so that plain_number can convert each
    // one to a code point value.
    const std::u16string_view units(reinterpret_cast<const char16_t*>(cell.utf16()), static_cast<std::size_t>(cell.size()));
    return !plain_number(units, units.size());
}

std::string spreadsheet_text(std::string_view cell)
{
    std::string text;
    text.reserve(cell.size() + 1);
    if (reads_as_formula(cell)) text += '\'';
    text.append(cell);
    return text;
}

QString spreadsheet_text(const QString& cell) { return reads_as_formula(cell) ? u'\'' + cell : cell; }

// The outermost value has no container around it and gets no separator or key. Inside one, the
// first item follows a bare line break and later ones a comma; at depth 2 the indentation is 8
// blanks. In an array the key is ignored.
void JsonStream::start_value(std::string_view key)
{
    if (!has_items_.empty()) {
        buffer_ += has_items_.back() ? ",\n" : "\n";
        has_items_.back() = true;
        buffer_.append(4 * has_items_.size(), ' ');
        if (is_object_.back()) {
            append_string(key);
            buffer_ += ": ";
        }
    }
}

void JsonStream::begin_object(std::string_view key)
{
    // Must come before the pushes: the separator, indentation and key belong to the container
    // around this one.
    start_value(key);
    buffer_ += '{';
    has_items_.push_back(false);
    is_object_.push_back(true);
}

void JsonStream::begin_array(std::string_view key)
{
    start_value(key);
    buffer_ += '[';
    has_items_.push_back(false);
    is_object_.push_back(false);
}

void JsonStream::close(char bracket)
{
    // Popped first, so the bracket is indented like the line that opened the container: closing
    // the second level writes 4 blanks.
    has_items_.pop_back();
    is_object_.pop_back();
    buffer_ += '\n';
    buffer_.append(4 * has_items_.size(), ' ');
    buffer_ += bracket;
    // Besides finish, this is the only place that empties the buffer, so a long run of plain
    // values stays in memory until some container closes.
    if (buffer_.size() >= 64 * 1024) flush();
}

void JsonStream::end_object() { close('}'); }
void JsonStream::end_array() { close(']'); }

void JsonStream::text(std::string_view key, std::string_view utf8)
{
    start_value(key);
    append_string(utf8);
}

void JsonStream::integer(std::string_view key, std::int64_t value)
{
    start_value(key);
    buffer_ += std::to_string(value);
}

void JsonStream::number(std::string_view key, double value)
{
    start_value(key);
    // JSON has no way to write NaN or infinity.
    if (!std::isfinite(value)) {
        buffer_ += "null";
        return;
    }
    // The fewest digits that read back as the same double, with a point whatever the locale: 0.1
    // is written as 0.1.
    const QByteArray text = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    buffer_.append(text.constData(), static_cast<std::size_t>(text.size()));
}

void JsonStream::null(std::string_view key)
{
    start_value(key);
    buffer_ += "null";
}

void JsonStream::append_string(std::string_view utf8)
{
    static constexpr char kHex[] = "0123456789abcdef";
    buffer_ += '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': buffer_ += "\\\""; break;
        case '\\': buffer_ += "\\\\"; break;
        case '\b': buffer_ += "\\b"; break;
        case '\f': buffer_ += "\\f"; break;
        case '\n': buffer_ += "\\n"; break;
        case '\r': buffer_ += "\\r"; break;
        case '\t': buffer_ += "\\t"; break;
        default:
            // JSON forbids raw control characters in strings. Byte 0x1F splits into 1 and 15 and
            // ends in "001f". Bytes from 0x80 up are copied unchanged, so the output is valid only
            // if the input is UTF-8.
            if (byte < 0x20) {
                buffer_ += "\\u00";
                buffer_ += kHex[byte >> 4];
                buffer_ += kHex[byte & 0xF];
            } else {
                buffer_ += c;
            }
        }
    }
    buffer_ += '"';
}

void JsonStream::finish()
{
    buffer_ += '\n';
    flush();
}

void JsonStream::flush()
{
    // The result is not looked at here; a failed write shows in the state of out_.
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
}

} // namespace brimwold
