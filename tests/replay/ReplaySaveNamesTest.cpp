// The names replays are saved under: the two forms, hostile user names kept inside the replay
// folder, and the copy numbers that keep a second document from replacing the first.

#include "replay/ReplaySaveNames.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/ScopedTimeZone.h"
#include "support/TempFolder.h"

namespace {

constexpr std::uint32_t kMarch14 = 1237061109;  // 2009-03-14 20:05:09 UTC

// The two forms differ just in the .rep ending. A folder given with a trailing backslash or slash
// is joined with a single slash, and the fixed zone keeps the formatted local time at 20:05:09.
TEST(ReplaySaveNamesTest, BothFormsCarryTheUserAndTheTime) {
    ScopedTimeZone zone("UTC");
    EXPECT_EQ(replay::SingleSavePath("/r/replay\\", "alice", kMarch14),
              "/r/replay/alice_2009-03-14_20_05_09_.rep");
    EXPECT_EQ(replay::SaveAllFolder("/r/replay/", "alice", kMarch14),
              "/r/replay/alice_2009-03-14_20_05_09_");
}

// Separators, reserved characters and control characters each become one underscore, and so does
// each dot in a run of two or more. A lone dot and UTF-8 text stay.
TEST(ReplaySaveNamesTest, AHostileNameStaysOneNameInsideTheFolder) {
    struct Case {
        const char* name;
        const char* safe;
    };
    const Case cases[] = {
        {"../../etc/passwd", "______etc_passwd"},
        {"..", "__"},
        {"a..b...c", "a__b___c"},
        {"C:\\x", "C__x"},
        {"a*b?c\"d<e>f|g", "a_b_c_d_e_f_g"},
        {"tab\there\nnl\x7f", "tab_here_nl_"},
        {"张三.v2", "张三.v2"},
        {".hidden", ".hidden"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(replay::SafeFileNamePart(c.name), c.safe) << c.name;

    ScopedTimeZone zone("UTC");
    const std::string path = replay::SingleSavePath("/r/replay/", "../../../tmp/x", kMarch14);
    // Searching backwards from position 0 can match just there, which makes this a prefix test.
    EXPECT_EQ(path.rfind("/r/replay/", 0), 0u);
    // The prefix is 10 characters long, so this looks for another separator after it.
    EXPECT_EQ(path.find('/', 10), std::string::npos) << path;
}

// The number goes before the extension, or at the end when there is none, and copy 1 is the plain
// name. UnusedPath counts up past names that exist on disk.
TEST(ReplaySaveNamesTest, ATakenNameGetsTheNextCopyNumber) {
    EXPECT_EQ(replay::CopyPath("/r/a_.rep", 1), "/r/a_.rep");
    EXPECT_EQ(replay::CopyPath("/r/a_.rep", 2), "/r/a__2.rep");
    EXPECT_EQ(replay::CopyPath("/r/folder_", 3), "/r/folder__3");

    TempFolder dir;
    const std::string first = dir / "a_.rep";
    EXPECT_EQ(replay::UnusedPath(first), first);
    std::ofstream(first) << "first";
    EXPECT_EQ(replay::UnusedPath(first), dir / "a__2.rep");
    std::ofstream(dir / "a__2.rep") << "second";
    EXPECT_EQ(replay::UnusedPath(first), dir / "a__3.rep");
}

}  // namespace
