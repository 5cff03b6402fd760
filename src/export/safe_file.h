#pragma once

#include <QSaveFile>
#include <QString>

#include <array>
#include <functional>
#include <ostream>
#include <streambuf>
#include <string_view>

namespace brimwold {

// Every file the program writes goes through here: into a temp file beside
// it that replaces it only once every write and the last flush have
// worked, so a full disk or a lost drive leaves the old file as it was.
// (QSaveFile alone buffers and does not report a failed last flush at
// commit.)
class SafeFileWriter {
public:
    explicit SafeFileWriter(const QString& path);
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;
    ~SafeFileWriter(); // without commit, nothing is written

    // False once anything has failed; the rest is then not written.
    bool write(std::string_view bytes);
    // Replaces the file; the reason it could not be written ("No space left
    // on device"), empty when it was.
    QString commit();
    bool failed() const noexcept { return !failure_.isEmpty(); }

private:
    void fail(const QString& reason);

    QSaveFile file_;
    QString failure_;
    bool committed_ = false;
};

// A stream buffer into a SafeFileWriter, for code that writes to a
// std::ostream: a failed write sets the stream's badbit.
class SafeFileStreamBuf final : public std::streambuf {
public:
    explicit SafeFileStreamBuf(SafeFileWriter& writer);
    ~SafeFileStreamBuf() override { sync(); }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;
    int sync() override;

private:
    bool drain();

    SafeFileWriter& writer_;
    std::array<char, 64 * 1024> buffer_{};
};

// Writes `path` through a SafeFileWriter with what `write` puts into a
// stream; the reason it could not be written, empty when it was.
QString write_whole_file(const QString& path, const std::function<void(std::ostream&)>& write);

} // namespace brimwold
