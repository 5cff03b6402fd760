// Import speed on generated logs: bench/import_bench [--benchmark_filter=...]
// The logs are written once into a temp folder and removed at the end.

#include "answer_yes.h"
#include "log_import/custom_format.h"
#include "log_import/import_run.h"
#include "log_import/log_line_parser.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

using namespace brimwold;

using bench::AnswerYes;

std::string base32(std::mt19937& random)
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    std::string id(39, 'A');
    for (char& c : id) c = kAlphabet[random() % 32];
    return id;
}

// A line in the layout of 2002-2005 or, with `today`, of a current client
// (client id, empty chunk brackets, MiB/s, file hash).
std::string log_line(std::mt19937& random, std::string_view marker, int users, bool today)
{
    const int user = static_cast<int>(random() % static_cast<unsigned>(users));
    const auto size = static_cast<unsigned>(1000 + random() % 700000000);
    const std::string file = "D:\\Share\\Music\\Some Artist\\Album " + std::to_string(random() % 500) + "\\track"
                           + std::to_string(random() % 20) + ".mp3";
    const std::string time = "0:" + std::to_string(10 + random() % 50) + ":" + std::to_string(10 + random() % 50);
    const std::string speed = std::to_string(random() % 900) + "." + std::to_string(10 + random() % 90);
    if (today) {
        return "2024-06-02 19:20: " + file + " " + std::string(marker) + " user" + std::to_string(user) + " ("
             + base32(random) + "), " + std::to_string(size) + " (), " + speed + " MiB/s, " + time + ", " + base32(random);
    }
    const unsigned part = random() % 4 == 0 ? size / 3 : size;
    return "2005-06-02 19:20: " + file + " " + std::string(marker) + " user" + std::to_string(user) + ", "
         + std::to_string(size) + " (" + std::to_string(part) + "), " + speed + " kB/s, " + time;
}

// A folder with an upload and a download log of `lines` lines each, half of
// them in each layout.
class GeneratedLogs {
public:
    GeneratedLogs(int lines, int users)
        : folder_(std::filesystem::temp_directory_path() / ("brimwold-bench-" + std::to_string(lines)))
    {
        std::filesystem::create_directories(folder_);
        std::mt19937 random(42);
        for (const auto& [name, marker] : {std::pair{"Uploads.log", "uploaded to"}, {"Downloads.log", "downloaded from"}}) {
            std::ofstream out(folder_ / name, std::ios::binary);
            for (int i = 0; i < lines; ++i) {
                const std::string line = log_line(random, marker, users, i % 2 == 1);
                bytes_ += static_cast<std::int64_t>(line.size()) + 2;
                out << line << "\r\n";
            }
        }
    }
    ~GeneratedLogs() { std::filesystem::remove_all(folder_); }

    const std::filesystem::path& folder() const { return folder_; }
    std::int64_t bytes() const { return bytes_; }

private:
    std::filesystem::path folder_;
    std::int64_t bytes_ = 0;
};

void BM_ImportAndTally(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    const GeneratedLogs logs(lines, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        AnswerYes prompts;
        const LoadResult loaded = load_folder(logs.folder(), prompts);
        if (loaded.outcome != LoadOutcome::read
            || loaded.summary.uploads.not_understood + loaded.summary.downloads.not_understood > 0) {
            state.SkipWithError("import failed or skipped lines");
            break;
        }
        benchmark::DoNotOptimize(loaded.users->size_total_UL());
    }
    state.SetItemsProcessed(state.iterations() * 2 * lines);
    state.SetBytesProcessed(state.iterations() * logs.bytes());
}
BENCHMARK(BM_ImportAndTally)->Args({100000, 50000})->Args({500000, 5000})->Args({500000, 200000})->Unit(benchmark::kMillisecond);

// Range 0: the layout of 2002-2005; 1: a current client's.
void BM_ParseLine(benchmark::State& state)
{
    std::mt19937 random(7);
    std::vector<std::string> lines;
    for (int i = 0; i < 4096; ++i) lines.push_back(log_line(random, "uploaded to", 1000, state.range(0) == 1));
    for (const std::string& line : lines) {
        if (!read_log_line(line, Direction::upload)) state.SkipWithError("a generated line was not understood");
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(read_log_line(lines[i++ % lines.size()], Direction::upload));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseLine)->Arg(0)->Arg(1);

// The longest a line of a custom format can take: range 0 fields that a
// search must try every split of, then the line's bytes. The line never
// matches (its duration lacks a digit), so every split is tried.
void BM_CustomFormatWorstLine(benchmark::State& state)
{
    std::string text;
    for (std::int64_t i = 0; i < state.range(0); ++i) text += "%[hub]x";
    const CustomLineFormat format(text + "%[userNI] %[fileSI] %[time]");
    if (!format.usable()) state.SkipWithError(format.problem().c_str());
    const std::string line = std::string(static_cast<std::size_t>(state.range(1)), 'x') + " Bob 12 0:00:0";
    CustomLineScratch scratch;
    TransferParts parts;
    for (auto _ : state) benchmark::DoNotOptimize(format.read_parts(line, scratch, parts));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
}
BENCHMARK(BM_CustomFormatWorstLine)
    ->Args({4, 4096})
    ->Args({4, 1 << 20})
    ->Args({60, 4096})
    ->Args({60, 1 << 20})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
