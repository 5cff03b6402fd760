// bench/generate_logs FOLDER [--lines N] [--users N] [--even] [--seed S] [--today-english [--client-settings]]
// Writes Uploads.log and Downloads.log like real ones into FOLDER; with
// --client-settings a DCPlusPlus.xml that sets today's layout as the user's
// own format.

#include "log_generator.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    // A folder named like an option is almost surely a mistyped call.
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: generate_logs FOLDER [--lines N] [--users N] [--even] [--seed S] "
                             "[--today-english [--client-settings]]\n");
        return 2;
    }
    brimwold::bench::GeneratorOptions options;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--lines" && has_value) {
            options.lines = std::atoll(argv[++i]);
        } else if (arg == "--users" && has_value) {
            options.users = std::atoi(argv[++i]);
        } else if (arg == "--seed" && has_value) {
            options.seed = static_cast<std::uint32_t>(std::atol(argv[++i]));
        } else if (arg == "--today-english") {
            options.today_english_only = true;
        } else if (arg == "--client-settings") {
            options.client_settings = true;
        } else if (arg == "--even") {
            options.even_users = true;
        } else {
            std::fprintf(stderr, "generate_logs: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    if (options.lines < 2 || options.users < 1) {
        std::fprintf(stderr, "generate_logs: --lines must be at least 2 and --users at least 1\n");
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    const std::int64_t bytes = brimwold::bench::generate_logs(argv[1], options);
    std::printf("%lld lines, %lld bytes\n", static_cast<long long>(options.lines), static_cast<long long>(bytes));
    return 0;
}
