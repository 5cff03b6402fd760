/*
 * Checks the progress text and how it is drawn in place. ProgressLine reads its byte counts from a
 * LoadControl and starts each drawing with a carriage return. It erases itself by writing spaces
 * over the text.
 */
#include "report/progress_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace brimwold {
namespace {

TEST(ProgressLine, Text)
{
    // The total is rounded up, so 191.3 MB shows as 192 and 200 bytes as 1. The percentage stops
    // at 100.
    EXPECT_EQ(ProgressLine::text(0, 191'309'071), "Reading logs: 0% (0 of 192 MB)");
    EXPECT_EQ(ProgressLine::text(95'000'000, 190'000'000), "Reading logs: 50% (95 of 190 MB)");
    EXPECT_EQ(ProgressLine::text(300, 200), "Reading logs: 100% (0 of 1 MB)");
}

// Drawn in place only for big logs, taken off for a message and at the end.
TEST(ProgressLine, DrawnOnlyForBigLogsAndErased)
{
    LoadControl control;
    control.uploads_bytes_total = 60'000'000;
    control.uploads_bytes_done = 30'000'000;
    {
        std::ostringstream err;
        ProgressLine line(err, control, kProgressFromBytes);
        line.draw();
        EXPECT_EQ(err.str(), "\rReading logs: 50% (30 of 60 MB)");
        {
            const ProgressLine::Pause pause(line);
            err << "a message\n";
        }
        line.draw();
        line.finish();
        line.draw();
        // The drawn text is 31 characters long, so exactly that many spaces cover it.
        const std::string blank(31, ' ');
        EXPECT_EQ(err.str(), "\rReading logs: 50% (30 of 60 MB)\r" + blank + "\ra message\n"
                                 + "\rReading logs: 50% (30 of 60 MB)\r" + blank + "\r");
    }
    // A threshold above the 60 MB total, or kNoProgress, keeps the stream untouched.
    for (const std::uint64_t from : {std::uint64_t{70'000'000}, kNoProgress}) {
        std::ostringstream err;
        ProgressLine line(err, control, from);
        line.draw();
        line.finish();
        EXPECT_EQ(err.str(), "");
    }
}

} // namespace
} // namespace brimwold
