#include "log_file_reader.h"

#include "text_decoding.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

namespace brimwold {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::size_t kBlockSize = std::size_t{1} << 20;

struct FileCloser {
    void operator()(std::FILE* f) const noexcept { std::fclose(f); }
};

std::FILE* open_for_reading(const std::filesystem::path& path)
{
#ifdef _WIN32
    return _wfopen(path.c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

// A plain loop: find_first_of would search the two-character set once per byte.
std::size_t find_line_end(std::string_view bytes, std::size_t from) noexcept
{
    for (std::size_t i = from; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || bytes[i] == '\r') return i;
    }
    return std::string_view::npos;
}

std::string system_reason(int error) { return std::error_code(error, std::generic_category()).message(); }

} // namespace

void LogLineSplitter::emit(std::string_view raw) { on_line_(decode_log_line(raw, scratch_)); }

void LogLineSplitter::feed(std::string_view bytes)
{
    if (skip_lf_ && !bytes.empty()) {
        if (bytes.front() == '\n') bytes.remove_prefix(1);
        skip_lf_ = false;
    }
    if (at_start_) {
        // The mark may be split over calls: wait until three bytes are here.
        if (pending_.size() + bytes.size() < kUtf8Bom.size()) {
            pending_.append(bytes);
            return;
        }
        at_start_ = false;
        if (!pending_.empty()) {
            std::string head = std::move(pending_);
            pending_.clear();
            head.append(bytes);
            const std::string_view all = head;
            feed(all.starts_with(kUtf8Bom) ? all.substr(kUtf8Bom.size()) : all);
            return;
        }
        if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
    }

    std::size_t start = 0;
    while (true) {
        const std::size_t end = find_line_end(bytes, start);
        if (end == std::string_view::npos) break;
        const std::string_view piece = bytes.substr(start, end - start);
        if (pending_.empty()) {
            emit(piece);
        } else {
            pending_.append(piece);
            emit(pending_);
            pending_.clear();
        }
        start = end + 1;
        if (bytes[end] == '\r') {
            if (start < bytes.size()) {
                if (bytes[start] == '\n') ++start;
            } else {
                skip_lf_ = true;
            }
        }
    }
    pending_.append(bytes.substr(start));
}

void LogLineSplitter::finish()
{
    if (at_start_) {
        // Fewer than three bytes in all: no mark, but maybe line ends.
        at_start_ = false;
        const std::string head = std::exchange(pending_, {});
        feed(head);
    }
    if (!pending_.empty()) {
        emit(pending_);
        pending_.clear();
    }
}

std::optional<std::string> read_log_lines(const std::filesystem::path& path,
                                          const std::function<void(std::string_view)>& on_line)
{
    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(open_for_reading(path));
    if (!file) return system_reason(errno != 0 ? errno : EIO);
    std::setvbuf(file.get(), nullptr, _IONBF, 0); // we read whole blocks ourselves

    std::vector<char> block(kBlockSize);
    LogLineSplitter splitter(on_line);
    while (true) {
        const std::size_t n = std::fread(block.data(), 1, block.size(), file.get());
        if (n > 0) splitter.feed({block.data(), n});
        if (n < block.size()) {
            if (std::ferror(file.get())) return system_reason(errno != 0 ? errno : EIO);
            if (std::feof(file.get())) break;
        }
    }
    splitter.finish();
    return std::nullopt;
}

} // namespace brimwold
