// A whole import of one log held in memory, as uploads and as downloads:
// every line is a record, not understood or blank (a byte-order mark at its
// start passed over); the same figures however the bytes arrive; and the
// totals are the sums of the records.

#include "fuzz_input.h"
#include "log_import/import_run.h"
#include "log_import/log_file_reader.h"

#include <cmath>

using namespace brimwold;

namespace {

// What one import of both directions leaves behind. The lines and blank counts are kept by the
// fuzz target itself, over both directions together, to be held against the import's own counts: a
// log of three lines gives lines = 6.
struct Imported {
    clsUserlist users;
    LogReadCount uploads;
    LogReadCount downloads;
    std::int64_t lines = 0;
    std::int64_t blank = 0;
};

// Runs the log through the splitter once for one direction. The count passed in is the one in
// `into` that belongs to that direction.
void import_log(std::string_view log, std::size_t piece, std::string_view ulordl, Imported& into, LogReadCount& count)
{
    LogLineSplitter splitter(
        [&](std::string_view line) {
            ++into.lines;
            // A byte-order mark at the start of a line is passed over.
            std::string_view content = line;
            if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
            // An empty line counts as blank too, as does one with nothing but the mark. The import
            // gets the line with its mark still on.
            if (content.find_first_not_of(" \t") == std::string_view::npos) ++into.blank;
            import_log_line(line, ulordl, into.users, count);
        },
        [&] {
            // An overlong line arrives without its text, so it cannot be counted as blank and has
            // to show up among those not understood.
            ++into.lines;
            import_overlong_line(count);
        });
    fuzz::feed_in_pieces(log, piece, [&](std::string_view p) { splitter.feed(p); });
    // The last line may have no line end, so the splitter must be told that no more bytes follow.
    splitter.finish();
}

// Both directions go into one user list, and the statistics passes run once all records are in it.
void import_both(std::string_view log, std::size_t piece, Imported& into)
{
    import_log(log, piece, "upload", into, into.uploads);
    import_log(log, piece, "download", into, into.downloads);
    run_statistics_passes(into.users);
}

// Sums of doubles can differ in their last bits, so the tolerance is relative: 4 for a total of
// 4,000,000,000. Below 1 it stays at 1e-9, and a NaN gives false.
bool about_equal(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input = fuzz::fuzz_input(data, size);
    Imported whole;
    // A piece longer than the log feeds it in one go, and the added 1 keeps the step above zero
    // for an empty log.
    import_both(input.log, input.log.size() + 1, whole);
    Imported pieces;
    import_both(input.log, input.piece, pieces);

    const std::int64_t records = whole.uploads.records + whole.downloads.records;
    // Each line must end up in exactly one of the three groups; one dropped or counted twice
    // breaks the sum.
    BRIMWOLD_FUZZ_CHECK(records + whole.uploads.not_understood + whole.downloads.not_understood + whole.blank == whole.lines);
    BRIMWOLD_FUZZ_CHECK(whole.uploads.lines + whole.downloads.lines == whole.lines);
    for (const LogReadCount* count : {&whole.uploads, &whole.downloads}) {
        BRIMWOLD_FUZZ_CHECK(static_cast<std::int64_t>(count->skipped.size())
                            == std::min<std::int64_t>(count->not_understood, static_cast<std::int64_t>(kKeptSkippedLines)));
        // Starting from 0 makes the first number at least 1, and the strict comparison rules out a
        // line listed twice.
        std::int64_t previous = 0;
        for (const SkippedLine& line : count->skipped) {
            BRIMWOLD_FUZZ_CHECK(line.line_number > previous && line.line_number <= count->lines);
            BRIMWOLD_FUZZ_CHECK(line.reason != SkipReason::none && line.text.size() <= kSkippedLineTextBytes);
            previous = line.line_number;
        }
    }

    BRIMWOLD_FUZZ_CHECK(pieces.lines == whole.lines);
    BRIMWOLD_FUZZ_CHECK(pieces.uploads.records == whole.uploads.records);
    BRIMWOLD_FUZZ_CHECK(pieces.downloads.not_understood == whole.downloads.not_understood);
    // Must hold before the loop below, which looks up the same index in both lists and so also
    // expects the users in the same order.
    BRIMWOLD_FUZZ_CHECK(pieces.users.numUsers() == whole.users.numUsers());

    const clsUserlist& users = whole.users;
    BRIMWOLD_FUZZ_CHECK(users.count_total_UL() == whole.uploads.records);
    BRIMWOLD_FUZZ_CHECK(users.count_total_DL() == whole.downloads.records);
    double uploaded = 0;
    double downloaded = 0;
    std::int64_t filed = 0;
    for (std::int64_t u = 0; u < users.numUsers(); ++u) {
        const clsUser& user = users.user_index(u);
        BRIMWOLD_FUZZ_CHECK(pieces.users.user_index(u).user() == user.user());
        const clsFileList& list = user.filelist();
        // A user is expected in the list only with at least one record.
        BRIMWOLD_FUZZ_CHECK(list.filecount() > 0);
        filed += list.filecount();
        for (std::int64_t i = 0; i < list.filecount(); ++i) {
            const clsFileProperties& record = list.retrieve_file(i);
            (record.direction() == Direction::upload ? uploaded : downloaded) += record.theory_size();
        }
    }
    // Together with the counts per direction, this shows that the users' lists hold as many
    // records as were read.
    BRIMWOLD_FUZZ_CHECK(filed == records);
    // Checked before the comparison, so that a total that overflowed is reported as such.
    BRIMWOLD_FUZZ_CHECK(std::isfinite(users.size_total_UL()) && std::isfinite(users.size_total_DL()));
    BRIMWOLD_FUZZ_CHECK(about_equal(users.size_total_UL(), uploaded));
    BRIMWOLD_FUZZ_CHECK(about_equal(users.size_total_DL(), downloaded));
    return 0;
}
