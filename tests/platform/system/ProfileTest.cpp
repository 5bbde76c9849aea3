#include "platform/system/Profile.h"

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
        ASSERT_TRUE(profile.WriteProfileString("Other", "Path", " /a b/ "));
        ASSERT_TRUE(profile.WriteProfileInt("GameOption", "ReplayPromptDlgPosX", 300));
    }
    Profile again(path);
    EXPECT_EQ(again.GetProfileInt("GameOption", "ReplayPromptDlgPosX", -1), 300);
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
    ASSERT_TRUE(profile.WriteProfileInt("GameOption", "SaveLookonType", 2));
    ASSERT_TRUE(profile.WriteProfileInt("GameOption", "SaveSelfType", 2));
    EXPECT_EQ(Contents(path),
              "; written by hand\n[GameOption]\nSaveSelfType=2\nJunk line\nSaveLookonType=2\n\n"
              "[Later]\nKey=v\n");
}

TEST(ProfileTest, RefusesWhatCannotBeStored) {
    TempFolder dir;
    Profile profile(dir / Profile::kFileName);
    EXPECT_FALSE(profile.WriteProfileString("GameOption", "Key", "two\nlines"));
    EXPECT_FALSE(profile.WriteProfileString("Game]Option", "Key", "v"));
    EXPECT_FALSE(profile.WriteProfileString("GameOption", "K=ey", "v"));
    EXPECT_FALSE(profile.WriteProfileString("GameOption", "", "v"));
    EXPECT_FALSE(Profile(dir / "missing/profile.ini").WriteProfileInt("GameOption", "Key", 1));
    EXPECT_EQ(profile.GetProfileString("GameOption", "Key", "unset"), "unset");
}
