/*
 * Tests a settings store kept in an INI file, where keys sit in sections and a read that finds
 * nothing returns the caller's default. Values are written through one Profile and read through it
 * or another on the same path, and the file text is compared too, since lines the store did not
 * write must survive. The last two tests fork real processes to show that parallel writers do not
 * lose each other's keys and that a kill in mid-write leaves a whole file.
 */
#include "platform/system/Profile.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

using platform::Profile;

namespace {

std::string Contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(ProfileTest, ValuesPersistAcrossInstances) {
    TempFolder dir;
    const std::string path = dir / Profile::kFileName;
    {
        Profile profile(path);
        EXPECT_EQ(profile.GetProfileInt("GameOption", "ReplayPromptDlgPosX", -1), -1);
        EXPECT_EQ(profile.GetProfileString("GameOption", "Name", "none"), "none");
        ASSERT_TRUE(profile.WriteProfileInt("GameOption", "ReplayPromptDlgPosX", 120));
        ASSERT_TRUE(profile.WriteProfileInt("GameOption", "ReplayPromptDlgPosY", -40));
        // The blanks at both ends reach the file as given, but the reader trims them, so the value
        // comes back as "/a b/".
        ASSERT_TRUE(profile.WriteProfileString("Other", "Path", " /a b/ "));
        // Writing an existing key replaces its line in place, so PosX stays ahead of PosY in the
        // file.
        ASSERT_TRUE(profile.WriteProfileInt("GameOption", "ReplayPromptDlgPosX", 300));
    }
    Profile again(path);
    EXPECT_EQ(again.GetProfileInt("GameOption", "ReplayPromptDlgPosX", -1), 300);
    // Section and key names match without regard to case.
    EXPECT_EQ(again.GetProfileInt("gameoption", "replaypromptdlgposy", -1), -40);
    EXPECT_EQ(again.GetProfileString("Other", "Path"), "/a b/");
    EXPECT_EQ(again.GetProfileInt("Other", "ReplayPromptDlgPosX", 7), 7);  // other section
    EXPECT_EQ(Contents(path),
              "[GameOption]\nReplayPromptDlgPosX=300\nReplayPromptDlgPosY=-40\n\n"
              "[Other]\nPath= /a b/ \n");
}

TEST(ProfileTest, WritingKeepsForeignLines) {
    TempFolder dir;
    const std::string path = dir / Profile::kFileName;
    std::ofstream(path) << "; written by hand\n[GameOption]\nSaveSelfType=1\nJunk line\n\n"
                           "[Later]\nKey=v\n";
    Profile profile(path);
    EXPECT_EQ(profile.GetProfileInt("GameOption", "SaveSelfType", 9), 1);
    // A new key goes to the end of its own section, after the junk line but before the blank line
    // that sets off [Later].
    ASSERT_TRUE(profile.WriteProfileInt("GameOption", "SaveLookonType", 2));
    ASSERT_TRUE(profile.WriteProfileInt("GameOption", "SaveSelfType", 2));
    EXPECT_EQ(Contents(path),
              "; written by hand\n[GameOption]\nSaveSelfType=2\nJunk line\nSaveLookonType=2\n\n"
              "[Later]\nKey=v\n");
}

TEST(ProfileTest, RefusesWhatCannotBeStored) {
    TempFolder dir;
    Profile profile(dir / Profile::kFileName);
    // Each of these would read back as something else: a line break splits the value, a ] ends the
    // section name early and a = ends the key early.
    EXPECT_FALSE(profile.WriteProfileString("GameOption", "Key", "two\nlines"));
    EXPECT_FALSE(profile.WriteProfileString("Game]Option", "Key", "v"));
    EXPECT_FALSE(profile.WriteProfileString("GameOption", "K=ey", "v"));
    EXPECT_FALSE(profile.WriteProfileString("GameOption", "", "v"));
    // Names the reader would trim or take for a comment.
    for (const char* name : {" Key", "Key\t", ";Key", "#Key"}) {
        EXPECT_FALSE(profile.WriteProfileString("GameOption", name, "v")) << name;
        EXPECT_FALSE(profile.WriteProfileString(name, "Key", "v")) << name;
    }
    EXPECT_FALSE(Profile(dir / "missing/profile.ini").WriteProfileInt("GameOption", "Key", 1));
    EXPECT_EQ(profile.GetProfileString("GameOption", "Key", "unset"), "unset");
}

TEST(ProfileTest, RefusesToReplaceWhatItCannotRead) {
    TempFolder dir;
    // Something that is there but is no readable file: a folder in the profile's place.
    const std::string folder = dir / "folder.ini";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    EXPECT_FALSE(Profile(folder).WriteProfileInt("GameOption", "Key", 1));
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    // A write whose result would pass the read limit, so that every key would read as unset.
    const std::string path = dir / Profile::kFileName;
    // The text before the filler is 20 bytes and the final newline one more, so the file has
    // 1048574 bytes, two short of 1 MiB. It still reads, but the line "Other=value" would add 12
    // bytes.
    const std::string full = "[GameOption]\nKey=1\n;" + std::string((1u << 20) - 23, 'x') + "\n";
    std::ofstream(path) << full;
    Profile profile(path);
    ASSERT_EQ(profile.GetProfileInt("GameOption", "Key", 0), 1);
    EXPECT_FALSE(profile.WriteProfileString("GameOption", "Other", "value"));
    // A refused write must leave the old file byte for byte as it was.
    EXPECT_EQ(Contents(path), full);
    EXPECT_EQ(profile.GetProfileInt("GameOption", "Key", 0), 1);
}

// Two processes writing their own keys at once: every last value of both is there.
TEST(ProfileTest, ConcurrentWritersLoseNothing) {
    TempFolder dir;
    const std::string path = dir / Profile::kFileName;
    // Written before the fork, so both children start from an existing file and have a foreign
    // section to preserve.
    ASSERT_TRUE(Profile(path).WriteProfileString("Untouched", "Key", "kept"));
    constexpr int kWrites = 100;
    pid_t children[2];
    for (int who = 0; who < 2; ++who) {
        children[who] = ::fork();
        ASSERT_GE(children[who], 0);
        // The child leaves through _exit, so it neither returns into the test runner nor runs the
        // destructor of the TempFolder it shares with the parent.
        if (children[who] == 0) {
            Profile profile(path);
            bool ok = true;
            // Ten keys per process are written in turn, ten times over. The write stands left of
            // && so that it still runs after an earlier failure.
            for (int i = 1; i <= kWrites; ++i)
                ok = profile.WriteProfileInt(
                         "GameOption", "Key" + std::to_string(i % 10) + "_" + std::to_string(who),
                         i) &&
                     ok;
            ::_exit(ok ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    Profile profile(path);
    EXPECT_EQ(profile.GetProfileString("Untouched", "Key"), "kept");
    for (int who = 0; who < 2; ++who) {
        for (int k = 0; k < 10; ++k) {
            // Key k last received the highest i up to 100 with i % 10 == k: key 3 ends at 93, and
            // key 0 at 100, hence the special case below.
            const std::string key = "Key" + std::to_string(k) + "_" + std::to_string(who);
            EXPECT_EQ(profile.GetProfileInt("GameOption", key, -1),
                      kWrites - 10 + (k == 0 ? 10 : k))
                << key;
        }
    }
}

// A writer killed at any moment leaves the old file or the new one, whole, and never empty.
TEST(ProfileTest, KilledWriterLeavesAWholeFile) {
    TempFolder dir;
    const std::string path = dir / Profile::kFileName;
    // Half a megabyte makes a write long enough for the kill to have a chance of landing inside
    // it.
    const std::string big((1u << 19), 'v');
    ASSERT_TRUE(Profile(path).WriteProfileString("GameOption", "Big", big));
    // The delay grows from 1000 to 14300 microseconds, so the kills hit different moments of the
    // write loop.
    for (int round = 0; round < 20; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Profile profile(path);
            // Has no end of its own; the parent's SIGKILL stops it. Every value is one letter
            // repeated, at the same length as the first.
            for (int i = 0;; ++i)
                (void)profile.WriteProfileString("GameOption", "Big",
                                                 std::string(big.size(), 'a' + i % 26));
        }
        ::usleep(static_cast<useconds_t>(1000 + round * 700));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Read after waitpid, so the writer is gone and the file no longer changes.
        const std::string value = Profile(path).GetProfileString("GameOption", "Big");
        ASSERT_EQ(value.size(), big.size()) << "round " << round;
        // Which letter is found depends on timing, but a second letter would mean that parts of
        // two writes were mixed.
        EXPECT_EQ(value.find_first_not_of(value.front()), std::string::npos) << "round " << round;
    }
}
