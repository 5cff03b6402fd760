// Lines in every layout the DC++-family clients have written, each with the
// record it must give.

#include "log_import/log_line_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brimwold {
namespace {

// One line and the record it must give. Sizes are in bytes, the speed in kilobytes of 1024 bytes
// per second and the time in seconds, whatever unit the line uses.
struct Expected {
    const char* layout;
    std::string line;
    // Which log the line is taken to come from; the line is read for this direction first and then
    // for the other.
    Direction direction;
    const char* nickname;
    const char* file_name;
    // Part is what this transfer moved: 209715200 of 629145600 for the resumed download. Where the
    // brackets are empty, as in "4194304 ()", it equals the size.
    double size_comp, size_part, speed, timetaken;
    const char* fdate;
    // Hours and minutes only; seconds in the line, as in 04:05:06, are dropped.
    const char* ftime;
};

// 39 characters of A-Z and 2-7, the form that is taken off a nickname when it stands in brackets
// at its end.
constexpr const char* kCid = "Q4WQMV7Q2X4YYKBEQNQ6RKJK3W4NZ2N7ZHYBGRA";
// An upload line may end in this run of 39 letters; it has the shape of a hash, so the duration is
// looked for in front of it.
constexpr const char* kUploadHash = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";

std::vector<Expected> cases()
{
    // A std::string, because two literals and a plain pointer cannot be joined with +.
    const std::string cid = kCid;
    // Speeds are scaled by 1024 for each unit: 512 B/s gives 0.5, 2.50 MiB/s gives 2560 and 1.00
    // GB/s gives 1048576, with a comma or a point as the decimal mark. Times are added up in
    // seconds, so 27:46:40 is 97200 + 2760 + 40 = 100000. Brackets after a nickname are dropped
    // when they are empty or hold an id, and kept when they hold anything else, as in "nick
    // (other, names)".
    return {
        // The example lines of the clients' own format strings.
        {"DC++ 0.674", "2004-02-11 08:02: Video\\Holiday Clip.mpg uploaded to RiverStone, 10485760 (10485760), 48.77 kB/s, 0:03:30",
         Direction::upload, "RiverStone", "Video\\Holiday Clip.mpg", 10485760, 10485760, 48.77, 210, "2004-02-11", "08:02"},
        {"DC++ 0.674, resumed", "2004-02-11 09:40: C:\\DC++\\Downloads\\Big Archive.zip downloaded from NightOwl, 629145600 (209715200), 112.40 kB/s, 0:30:22",
         Direction::download, "NightOwl", "C:\\DC++\\Downloads\\Big Archive.zip", 629145600, 209715200, 112.4, 1822, "2004-02-11", "09:40"},
        {"bytes per second", "2004-02-11 09:41: MyList.bz2 uploaded to NightOwl, 98304 (98304), 512 B/s, 0:03:12",
         Direction::upload, "NightOwl", "MyList.bz2", 98304, 98304, 0.5, 192, "2004-02-11", "09:41"},
        {"German decimal mark", "2005-06-02 19:20: D:\\Share\\Docs\\manual.pdf uploaded to RiverStone, 3145728 (1048576), 64,00 KiB/s, 0:00:16",
         Direction::upload, "RiverStone", "D:\\Share\\Docs\\manual.pdf", 3145728, 1048576, 64, 16, "2005-06-02", "19:20"},
        {"DC++ 0.68, empty CID", "2006-04-01 10:00: D:\\Share\\Video\\talk.avi uploaded to NightOwl (), 20971520 (20971520), 2.00 MiB/s, 0:00:10",
         Direction::upload, "NightOwl", "D:\\Share\\Video\\talk.avi", 20971520, 20971520, 2048, 10, "2006-04-01", "10:00"},
        {"DC++ 0.790, CID and hash", "2011-09-30 22:10: C:\\Users\\me\\Downloads\\talk.avi downloaded from NightOwl (" + cid + "), 4194304 (), 1.00 MiB/s, 0:00:04, HG6RWTOLNUSRPN5CZWRAKEQ7ZZQ6ZN4QTBHY3AQ",
         Direction::download, "NightOwl", "C:\\Users\\me\\Downloads\\talk.avi", 4194304, 4194304, 1024, 4, "2011-09-30", "22:10"},
        {"AirDC++, doubled blanks", "2016-09-10 14:22: C:\\Share\\Movies\\Film.mkv  uploaded to  RiverStone (JZKQ7HXG5NEWYJ3WFM2DA3QWLTXFKAJ2TZUX2DY), 10485760 (10485760), 9.09 MiB/s, 0:00:01",
         Direction::upload, "RiverStone", "C:\\Share\\Movies\\Film.mkv", 10485760, 10485760, 9.09 * 1024, 1, "2016-09-10", "14:22"},
        {"EiskaltDC++", "[2014-11-20 19:03:41] /home/me/Downloads/disk.iso downloaded from NightOwl (" + cid + "), 10485760 (), 2.50 MiB/s, 0:00:04, LZ2UDY7OJK3HPXQSLM4FQ2XUTP4D7VW5A3KQJMI",
         Direction::download, "NightOwl", "/home/me/Downloads/disk.iso", 10485760, 10485760, 2560, 4, "2014-11-20", "19:03"},
        {"FlylinkDC++ download, seconds", "2013-02-03 04:05:06: C:\\Downloads\\a.avi downloaded from Eta (" + cid + "), 1048576 (1048576), 1.00 MiB/s, 0:00:01",
         Direction::download, "Eta", "C:\\Downloads\\a.avi", 1048576, 1048576, 1024, 1, "2013-02-03", "04:05"},
        {"FlylinkDC++ upload, seconds and no colon", "2013-02-03 04:05:07 C:\\Share\\b.avi uploaded to Eta (" + cid + "), 2097152 (2097152), 2.00 MiB/s, 0:00:01",
         Direction::upload, "Eta", "C:\\Share\\b.avi", 2097152, 2097152, 2048, 1, "2013-02-03", "04:05"},
        // The rest of each layout.
        {"StrongDC++, CID and chunk", "2007-01-05 12:00: D:\\in\\a.rar downloaded from Beta (" + cid + "), 5000000 (2500000), 300.50 kB/s, 0:00:08",
         Direction::download, "Beta", "D:\\in\\a.rar", 5000000, 2500000, 300.5, 8, "2007-01-05", "12:00"},
        {"DC++ 0.698, upload hash", "2008-03-03 03:03: D:\\Share\\b.iso uploaded to Gamma (" + cid + "), 7340032 (), 3.50 MiB/s, 0:00:02, " + kUploadHash,
         Direction::upload, "Gamma", "D:\\Share\\b.iso", 7340032, 7340032, 3584, 2, "2008-03-03", "03:03"},
        {"LinuxDC++ 0.4034, GB/s", "2005-12-24 23:59: /srv/share/big.tar uploaded to Delta, 1073741824 (1073741824), 1.00 GB/s, 0:00:01",
         Direction::upload, "Delta", "/srv/share/big.tar", 1073741824, 1073741824, 1048576, 1, "2005-12-24", "23:59"},
        {"hours past a day, TiB/s", "2020-01-01 00:00: x downloaded from Eps (), 99 (), 0.01 TiB/s, 27:46:40",
         Direction::download, "Eps", "x", 99, 99, 0.01 * 1024 * 1024 * 1024, 100000, "2020-01-01", "00:00"},
        {"zero bytes per second", "2020-01-01 00:00: y uploaded to Zeta, 0 (0), 0 B/s, 0:00:00",
         Direction::upload, "Zeta", "y", 0, 0, 0, 0, "2020-01-01", "00:00"},
        {"several nicks", "2012-05-05 05:05: z uploaded to [nick1,nick2] (" + cid + "), 10 (10), 1.00 KiB/s, 0:00:01",
         Direction::upload, "[nick1,nick2]", "z", 10, 10, 1, 1, "2012-05-05", "05:05"},
        {"unknown user", "2012-05-05 05:05: z uploaded to {" + cid + "} (" + cid + "), 10 (10), 1.00 KiB/s, 0:00:01",
         Direction::upload, "{Q4WQMV7Q2X4YYKBEQNQ6RKJK3W4NZ2N7ZHYBGRA}", "z", 10, 10, 1, 1, "2012-05-05", "05:05"},
        {"brackets in a nick", "2012-05-05 05:05: z uploaded to nick (other, names), 10 (10), 1.00 KiB/s, 0:00:01",
         Direction::upload, "nick (other, names)", "z", 10, 10, 1, 1, "2012-05-05", "05:05"},
        {"PiB/s", "2030-01-01 00:00: w downloaded from Eta (), 10 (), 1,50 PiB/s, 0:00:01",
         Direction::download, "Eta", "w", 10, 10, 1.5 * 1024.0 * 1024 * 1024 * 1024, 1, "2030-01-01", "00:00"},
        {"file list, today's name", "2019-07-07 07:07: Partial file list uploaded to Theta (" + cid + "), 2048 (2048), 1.00 MiB/s, 0:00:00, " + kUploadHash,
         Direction::upload, "Theta", "Partial file list", 2048, 2048, 1024, 0, "2019-07-07", "07:07"},
    };
}

TEST(log_formats, EveryLayoutGivesItsRecord)
{
    // The loop keeps the returned vector alive, so the pointers and strings of e hold for a whole
    // round.
    for (const Expected& e : cases()) {
        // The checks below are the same for every layout; without the trace a failure would not
        // tell which one it was.
        SCOPED_TRACE(e.layout);
        const std::optional<LogLineFields> f = read_log_line(e.line, e.direction);
        // Ends the test at the first layout that is not read, as the fields below would then have
        // nothing to point to.
        ASSERT_TRUE(f) << e.line;
        EXPECT_EQ(f->nickname, e.nickname);
        EXPECT_EQ(f->record.FileName(), e.file_name);
        // Byte counts are whole numbers a double holds exactly, so they are compared for equality;
        // the speed passes through a scaling by 1024 and is allowed a few units in the last place.
        EXPECT_EQ(f->record.sizeComp(), e.size_comp);
        EXPECT_EQ(f->record.sizePart(), e.size_part);
        EXPECT_DOUBLE_EQ(f->record.speed(), e.speed);
        EXPECT_EQ(f->record.timetaken(), e.timetaken);
        EXPECT_EQ(f->record.fdate(), e.fdate);
        EXPECT_EQ(f->record.ftime(), e.ftime);
        // The record keeps its direction as the word, not as the enum value.
        EXPECT_EQ(f->record.ulordl(), direction_word(e.direction));
        // The other direction's marker is not in the line.
        EXPECT_FALSE(read_log_line(e.line, e.direction == Direction::upload ? Direction::download : Direction::upload));
    }
}

} // namespace
} // namespace brimwold
