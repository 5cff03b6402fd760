// brimwold-figures FOLDER: every user of a log folder with the bytes uploaded
// to and downloaded from them, TAB-separated, in the list's order; the core
// alone, without Qt, so that a Windows build can be checked against Linux.

#include "log_import/import_run.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using namespace brimwold;

// A missing log is read around, as the report does; the rest is said on stderr.
class AnswerYes final : public ImportPrompts {
public:
    bool ask_yes_no(const ImportMessage& message) override
    {
        std::cerr << message.title << '\n';
        return true;
    }
    void tell(const ImportMessage& message) override { std::cerr << message.text << '\n'; }
    void show_error(const ImportMessage& message) override { std::cerr << message.text << '\n'; }
};

int figures(const std::filesystem::path& folder)
{
    AnswerYes prompts;
    const LoadResult loaded = load_folder(folder, prompts);
    if (loaded.outcome != LoadOutcome::read) return loaded.outcome == LoadOutcome::unreadable ? 1 : 2;
    std::string out;
    char number[64];
    for (std::int64_t i = 0; i < loaded.users->numUsers(); ++i) {
        const clsUser& user = loaded.users->user_index(i);
        out += user.user();
        std::snprintf(number, sizeof number, "\t%.0f\t%.0f\n", user.filelist().size_UL_Theory(), user.filelist().size_DL_Theory());
        out += number;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

constexpr const char* kUsage = "usage: brimwold-figures FOLDER\n";

} // namespace

#ifdef _WIN32
// Wide arguments: a folder's name need not fit the ANSI code page.
int wmain(int argc, wchar_t** argv)
{
    // The nicknames' UTF-8 bytes as they are, with LF line ends.
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc != 2) {
        std::cerr << kUsage;
        return 2;
    }
    return figures(std::filesystem::path(argv[1]));
}
#else
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << kUsage;
        return 2;
    }
    return figures(std::filesystem::path(argv[1]));
}
#endif
