#include "platform/system/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/system/Files.h"
#include "platform/system/LocalTime.h"
#include "support/TempFolder.h"

using namespace platform;

TEST(PathsTest, JoinMapsBackslashesAndCollapsesSeparators) {
    const struct {
        const char* head;
        const char* tail;
        const char* joined;
    } cases[] = {
        {"/opt/game/Morvelt\\", "\\image\\Mark.png", "/opt/game/Morvelt/image/Mark.png"},
        {"/opt/game", "Morvelt\\image\\BT_Bomb.png", "/opt/game/Morvelt/image/BT_Bomb.png"},
        {"/home/u/Morvelt/replay\\", "", "/home/u/Morvelt/replay/"},
        {"/a//b///", "\\\\c\\\\d", "/a/b/c/d"},
        {"", "rel\\x", "/rel/x"},
        {"rel", "x\\", "rel/x/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoinPath(c.head, c.tail), c.joined) << c.head << c.tail;
    EXPECT_EQ(NormalizePath("C:\\\\work\\Morvelt\\\\replay\\\\alice_1_.rep"),
              "C:/work/Morvelt/replay/alice_1_.rep");
    EXPECT_EQ(NormalizePath("plain"), "plain");
}

TEST(PathsTest, ExecutableFolderHoldsTheRunningProgram) {
    std::string exe = ExecutablePath();
    std::string folder = ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(FileExists(exe));
    EXPECT_TRUE(FolderExists(folder));
    EXPECT_EQ(exe.rfind(folder + "/", 0), 0u) << exe;
    EXPECT_NE(folder.back(), '/');
}

TEST(FilesTest, CreateFolderMakesOneLevel) {
    TempFolder dir;
    EXPECT_TRUE(CreateFolder(dir / "replay"));
    EXPECT_TRUE(FolderExists(dir / "replay"));
    EXPECT_TRUE(CreateFolder(dir / "replay"));  // already there: no error
    EXPECT_FALSE(CreateFolder(dir / "a/b"));    // the parent is missing
    EXPECT_FALSE(FolderExists(dir / "a"));

    std::ofstream(dir / "file") << "x";
    EXPECT_FALSE(CreateFolder(dir / "file"));  // a file of that name is no folder
    EXPECT_TRUE(FileExists(dir / "file"));
    EXPECT_FALSE(FolderExists(dir / "file"));
    EXPECT_FALSE(FileExists(dir.Path()));
}

TEST(FilesTest, WholeFileReadAndWrite) {
    TempFolder dir;
    const std::string path = dir / "data.bin";
    std::string payload("a\0b\xff", 4);
    ASSERT_TRUE(WriteWholeFile(path, payload));
    EXPECT_EQ(ReadWholeFile(path, 4).value_or("?"), payload);

    ReadError why = ReadError::None;
    EXPECT_FALSE(ReadWholeFile(path, 3, &why));
    EXPECT_EQ(why, ReadError::TooLarge);
    EXPECT_FALSE(ReadWholeFile(dir / "missing", 100, &why));
    EXPECT_EQ(why, ReadError::Missing);
    EXPECT_FALSE(ReadWholeFile(dir.Path(), 100, &why));  // a folder is not read as a file
    // Nor is a pipe, and opening one does not wait for a writer.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(ReadWholeFile(dir / "pipe", 100, &why));
    EXPECT_EQ(why, ReadError::CannotOpen);

    // A write that cannot complete leaves the old content and no temporary behind.
    EXPECT_FALSE(WriteWholeFile(dir / "missing/x", "new"));
    ASSERT_TRUE(WriteWholeFile(path, "second"));
    EXPECT_EQ(ReadWholeFile(path, 100).value_or("?"), "second");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2)
        << "only data.bin and the pipe";
}

// Writing back what the file holds leaves the file itself in place (no new file renamed over
// it); any other content, a longer or a shorter one, replaces it.
TEST(FilesTest, AWriteOfTheSameBytesLeavesTheFileInPlace) {
    TempFolder dir;
    const std::string path = dir / "options.xml";
    ASSERT_TRUE(WriteWholeFile(path, "<KindID Value=\"107\"/>"));
    const auto inode = [&path] {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    const auto first = inode();
    ASSERT_NE(first, 0u);
    ASSERT_TRUE(WriteWholeFile(path, "<KindID Value=\"107\"/>"));
    EXPECT_EQ(inode(), first);
    // Held open, the old file keeps its inode number: no new file can be given it.
    const int held = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    for (const char* other : {"<KindID Value=\"107\"/>\n", "<KindID Value=\"10\"/>", ""}) {
        ASSERT_TRUE(WriteWholeFile(path, other));
        EXPECT_EQ(ReadWholeFile(path, 100).value_or("?"), other);
    }
    EXPECT_NE(inode(), first);
    ::close(held);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(LocalTimeTest, FormatsInTheLocalZone) {
    const char* old = std::getenv("TZ");
    std::string saved = old ? old : "";
    std::tm when{};
    when.tm_year = 2009 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 14;
    when.tm_hour = 12;
    when.tm_min = 5;
    when.tm_sec = 9;
    std::time_t t = ::timegm(&when);

    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(FormatLocalTime(t, "%Y-%m-%d %H:%M:%S"), "2009-03-14 12:05:09");
    ::setenv("TZ", "CST-8", 1);  // eight hours east of UTC
    ::tzset();
    EXPECT_EQ(FormatLocalTime(t, "%Y-%m-%d_%H_%M_%S"), "2009-03-14_20_05_09");

    if (old) {
        ::setenv("TZ", saved.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}
