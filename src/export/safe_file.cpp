/*
 * Carries output from a std::ostream or from plain byte blocks into a QSaveFile and remembers the
 * first thing that went wrong. SafeFileStreamBuf gathers stream output in its own buffer and
 * passes it on to SafeFileWriter::write in blocks. After a failure later writes do nothing and
 * commit returns the stored reason, so checking the result of commit is enough. The stream buffer
 * must be drained before commit, or its last bytes miss the file.
 */
#include "safe_file.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace brimwold {

namespace {

// The reason the system gave for the last failed call, when it gave one:
// Qt's own text is "Unknown error" for a failed write of its buffer.
QString reason_of(const QSaveFile& file, int error)
{
    if (error != 0) return QString::fromStdString(std::generic_category().message(error));
    return file.errorString();
}

} // namespace

SafeFileWriter::SafeFileWriter(const QString& path) : file_(path)
{
    // Never written in place, even where a temp file cannot be made.
    file_.setDirectWriteFallback(false);
    if (!file_.open(QIODevice::WriteOnly)) fail(file_.errorString());
}

SafeFileWriter::~SafeFileWriter()
{
    if (!committed_ && file_.isOpen()) file_.cancelWriting();
}

void SafeFileWriter::fail(const QString& reason)
{
    // The first reason is kept, as later errors tend to follow from it. It must not be empty,
    // because failed() looks only at whether there is a text.
    if (failure_.isEmpty()) failure_ = reason.isEmpty() ? QStringLiteral("unknown error") : reason;
    if (file_.isOpen()) file_.cancelWriting();
}

bool SafeFileWriter::write(std::string_view bytes)
{
    if (failed()) return false;
    // Cleared so that a code left by some earlier call is not taken for the cause of this failure;
    // if it stays 0, reason_of uses Qt's text.
    errno = 0;
    const qint64 written = file_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (written != static_cast<qint64>(bytes.size())) fail(reason_of(file_, errno));
    return !failed();
}

QString SafeFileWriter::commit()
{
    if (failed()) return failure_;
    // The last buffered bytes, checked before the file takes the old one's place.
    errno = 0;
    if (!file_.flush()) {
        fail(reason_of(file_, errno));
        return failure_;
    }
    // Set before the call, so the destructor does not cancel a commit that has been tried,
    // whatever its outcome.
    committed_ = true;
    errno = 0;
    if (!file_.commit()) {
        failure_ = reason_of(file_, errno);
        if (failure_.isEmpty()) failure_ = QStringLiteral("unknown error");
        return failure_;
    }
    return {};
}

SafeFileStreamBuf::SafeFileStreamBuf(SafeFileWriter& writer) : writer_(writer)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool SafeFileStreamBuf::drain()
{
    // Counted before setp moves the write position back to the start. The buffer is emptied even
    // if the write fails; the writer has recorded the failure by then.
    const auto pending = static_cast<std::size_t>(pptr() - pbase());
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return pending == 0 || writer_.write({buffer_.data(), pending});
}

SafeFileStreamBuf::int_type SafeFileStreamBuf::overflow(int_type c)
{
    if (!drain()) return traits_type::eof();
    // Called with eof there is no character to store, only a drain. Returning eof would report
    // failure, hence not_eof.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

// Fills the buffer, drains it and goes on: 100000 bytes into an empty buffer of 65536 drain once
// and leave 34464 waiting. A short count tells the stream that the write failed.
std::streamsize SafeFileStreamBuf::xsputn(const char* data, std::streamsize count)
{
    std::streamsize done = 0;
    while (done < count) {
        if (pptr() == epptr() && !drain()) return done;
        const auto room = static_cast<std::streamsize>(epptr() - pptr());
        const std::streamsize take = std::min(room, count - done);
        std::memcpy(pptr(), data + done, static_cast<std::size_t>(take));
        pbump(static_cast<int>(take));
        done += take;
    }
    return done;
}

int SafeFileStreamBuf::sync() { return drain() ? 0 : -1; }

QString write_whole_file(const QString& path, const std::function<void(std::ostream&)>& write)
{
    SafeFileWriter writer(path);
    {
        // The inner scope ends the buffer, and with it the last drain, before commit runs. If
        // `write` throws, commit is not reached and the old file stays.
        SafeFileStreamBuf buffer(writer);
        std::ostream out(&buffer);
        write(out);
        out.flush();
    }
    return writer.commit();
}

} // namespace brimwold
