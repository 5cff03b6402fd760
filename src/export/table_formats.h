#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class QString;

namespace brimwold {

// Whether a spreadsheet would take a text cell as a formula: it begins with
// "=", "+", "-", "@", TAB or CR and is not a plain number ("-1.5",
// "1,234.56"). A peer's nickname or file name must never run as one.
bool reads_as_formula(std::string_view cell) noexcept;
bool reads_as_formula(const QString& cell);
// The text of a cell written for a spreadsheet: with a leading "'" when it
// would read as a formula (which spreadsheets show as text and hide).
std::string spreadsheet_text(std::string_view cell);
QString spreadsheet_text(const QString& cell);

// Adds a CSV cell to `line` (RFC 4180: quoted when it holds a comma, a quote
// or a line break), a text cell `guarded` against reading as a formula,
// after a comma unless it is the line's first.
template <typename Text>
void append_csv_cell(Text& line, std::string_view cell, bool first, bool guarded)
{
    if (!first) line += ',';
    const bool guard = guarded && reads_as_formula(cell);
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
        if (guard) line += '\'';
        line += cell;
        return;
    }
    line += '"';
    if (guard) line += '\'';
    for (const char c : cell) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

// JSON written as it is made, laid out as QJsonDocument's indented form
// lays it out (four blanks a level, "key": value), so nothing of a large
// report is held whole. Keys are written in the order given: callers give
// them sorted, as a QJsonObject would hold them.
class JsonStream {
public:
    explicit JsonStream(std::ostream& out) : out_(out) {}
    JsonStream(const JsonStream&) = delete;
    JsonStream& operator=(const JsonStream&) = delete;
    ~JsonStream() { flush(); }

    // `key` names the value inside an object; inside an array it is unused.
    void begin_object(std::string_view key = {});
    void end_object();
    void begin_array(std::string_view key = {});
    void end_array();
    void text(std::string_view key, std::string_view utf8);
    void integer(std::string_view key, std::int64_t value);
    void number(std::string_view key, double value); // the shortest text that reads back the same; null if not finite
    void null(std::string_view key);
    // Ends the document with its line break and hands everything to the stream.
    void finish();
    void flush();

private:
    void start_value(std::string_view key);
    void close(char bracket);
    void append_string(std::string_view utf8);

    std::ostream& out_;
    std::string buffer_;
    std::vector<bool> has_items_; // of each open object or array
    std::vector<bool> is_object_;
};

} // namespace brimwold
