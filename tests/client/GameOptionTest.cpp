// gameConfig.xml through CGameOption: load, change, save and load again; unknown elements kept;
// the KindID check; the clamps; missing and broken files.

#include "client/GameOption.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/system/Log.h"
#include "support/TempFolder.h"

namespace {

// Builds a complete file around the values a test varies. extra goes between DirectionSet and
// OtherSet, so a foreign element there also shows that the sections after it are still found.
std::string Options(const std::string& kind,
                    const std::string& direction,
                    const std::string& currentMode,
                    const std::string& extra = {}) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<KindID Value=")" +
           kind + R"(">
  <SoundSet><SoundEffect Value="1"/><CartEffect Value="2"/><BGM Value="0"/><DIYBGMPath Value="my.mp3"/></SoundSet>
  <VoiceSet><Mode Value="1"/></VoiceSet>
  <DirectionSet><Mode Value=")" +
           direction + R"("/></DirectionSet>)" + extra + R"(
  <OtherSet><LookOn Value="0"/></OtherSet>
  <CardMode><RemberMode Value="0"/><CurCardRule Value="2"/><CurrentMode Value=")" +
           currentMode +
           R"("/></CardMode>
  <ReplaySet><Player Value="0"/><LookOn Value="1"/><Path Value="/tmp/replays/"/></ReplaySet>
</KindID>
)";
}

// The log capture is built before the options object, so it can collect the lines that loading
// writes; the tests for refused and unreadable files depend on them.
class GameOptionTest : public ::testing::Test {
protected:
    void SetUp() override { option.SetConfigFolder(folder.Path()); }
    void Write(const std::string& text) const {
        std::ofstream(folder / "gameConfig.xml", std::ios::binary) << text;
    }
    std::string Read() const {
        std::ifstream in(folder / "gameConfig.xml", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    TempFolder folder;
    platform::LogCapture log;
    CGameOption option;
};

TEST_F(GameOptionTest, LoadsEveryOptionWithItsClamps) {
    Write(Options("107", "5", "3"));
    ASSERT_TRUE(option.LoadConfig());
    EXPECT_EQ(option.m_bSoundEffect, 1);
    EXPECT_EQ(option.m_bCartEffect, 0);  // "2" is not on
    EXPECT_EQ(option.m_bBGM, 0);
    EXPECT_EQ(option.m_strDIYBGMPath, "my.mp3");
    EXPECT_EQ(option.m_nVoiceMode, 1);
    EXPECT_EQ(option.m_wDirectionMode, 1);  // 5 reads as 1
    EXPECT_EQ(option.m_bLookOn, 0);
    // RemberMode and Player are 0 in the file but 1 and 2 by default, so a load that skipped them
    // would be noticed.
    EXPECT_EQ(option.m_bRemberMode, 0);
    EXPECT_EQ(option.m_cbCurCardRule, 2);
    EXPECT_EQ(option.m_cbCurrentMode, 1);  // 3 reads as 1
    EXPECT_EQ(option.m_nReplayPlayer, 0);
    EXPECT_EQ(option.m_nReplayLookOn, 1);
    EXPECT_EQ(option.m_strReplayPath, "/tmp/replays/");
}

TEST_F(GameOptionTest, ChangeSaveAndLoadAgainGiveTheSameValuesAndKeepWhatItDoesNotOwn) {
    Write(Options("107", "0", "0", "\n  <Extra Keep=\"yes\"><Inner Value=\"7\"/></Extra>"));
    ASSERT_TRUE(option.LoadConfig());
    // Music, current mode and replay player all go from the file's 0 to 1, so the reload below can
    // only see 1 if the save wrote them.
    option.m_bBGM = 1;
    option.m_wDirectionMode = 9;  // written as 1
    option.m_cbCurrentMode = 1;
    option.m_nReplayPlayer = 1;
    option.m_strReplayPath = folder / "saved/";
    ASSERT_TRUE(option.SaveConfig());
    const std::string saved = Read();
    EXPECT_NE(saved.find("<Extra Keep=\"yes\">"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<Inner Value=\"7\""), std::string::npos) << saved;

    // Reading through a new object leaves the file as the only source. The music path and voice
    // mode were not changed and must survive the save as well.
    CGameOption again;
    again.SetConfigFolder(folder.Path());
    ASSERT_TRUE(again.LoadConfig());
    EXPECT_EQ(again.m_bBGM, 1);
    EXPECT_EQ(again.m_wDirectionMode, 1);
    EXPECT_EQ(again.m_cbCurrentMode, 1);
    EXPECT_EQ(again.m_nReplayPlayer, 1);
    EXPECT_EQ(again.m_strReplayPath, folder / "saved/");
    EXPECT_EQ(again.m_strDIYBGMPath, "my.mp3");
    EXPECT_EQ(again.m_nVoiceMode, 1);
}

TEST_F(GameOptionTest, SavingNeverAddsAnElement) {
    Write("<KindID Value=\"107\"><SoundSet><BGM Value=\"1\"/></SoundSet></KindID>");
    ASSERT_TRUE(option.LoadConfig());
    option.m_bBGM = 0;
    // The file has no SoundEffect element to hold this change, so it is dropped, and SaveConfig
    // still reports success.
    option.m_bSoundEffect = 1;
    ASSERT_TRUE(option.SaveConfig());
    const std::string saved = Read();
    EXPECT_NE(saved.find("<BGM Value=\"0\""), std::string::npos) << saved;
    EXPECT_EQ(saved.find("SoundEffect"), std::string::npos);
    EXPECT_EQ(saved.find("ReplaySet"), std::string::npos);
}

TEST_F(GameOptionTest, AWrongKindIsRefusedAndTheFileStaysAsItWas) {
    const std::string text = Options("106", "1", "1");
    Write(text);
    // Never loaded, so it supplies the built-in values to compare with. The file's player is 0 and
    // the default is 2, which shows that a refused file leaves no value behind.
    const CGameOption defaults;
    EXPECT_FALSE(option.LoadConfig());
    EXPECT_EQ(option.m_bSoundEffect, defaults.m_bSoundEffect);
    EXPECT_EQ(option.m_nReplayPlayer, defaults.m_nReplayPlayer);
    // Gives the save a change to write, so the unchanged file proves the refusal.
    option.m_bBGM = 0;
    EXPECT_FALSE(option.SaveConfig());
    EXPECT_EQ(Read(), text);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().find("KindID 106"), std::string::npos);
}

TEST_F(GameOptionTest, MissingOrBrokenFilesGiveTheDefaultsAndALine) {
    // The empty string stands for no file at all, because Write is skipped for it; the second text
    // is XML cut off in the middle. The missing case has to come first, since the second round
    // leaves its file in the folder.
    for (const char* text : {"", "<KindID Value=\"107\"><SoundSet>"}) {
        SCOPED_TRACE(text);
        if (*text)
            Write(text);
        CGameOption fresh;
        fresh.SetConfigFolder(folder.Path());
        const std::size_t before = log.Lines().size();
        // A file that cannot be read still counts as loaded, with the defaults in force; a wrong
        // KindID, in contrast, returns false.
        EXPECT_TRUE(fresh.LoadConfig());
        EXPECT_EQ(fresh.m_bRemberMode, 1);
        EXPECT_EQ(fresh.m_cbCurrentMode, 1);
        EXPECT_EQ(fresh.m_nReplayPlayer, 2);
        EXPECT_EQ(fresh.m_bBGM, 1);
        // Exactly one line per load, counted from before it because the capture spans both rounds.
        ASSERT_EQ(log.Lines().size(), before + 1);
        EXPECT_NE(log.Lines().back().find("gameConfig.xml not read"), std::string::npos);
        // Saving changes an existing document, so with none readable there is nothing to write
        // into.
        EXPECT_FALSE(fresh.SaveConfig());
    }
}

TEST_F(GameOptionTest, AnEmptyReplayPathBecomesTheReplayFolderAndIsCreated) {
    Write("<KindID Value=\"107\"><ReplaySet><Path Value=\"\"/></ReplaySet></KindID>");
    ASSERT_TRUE(option.LoadConfig());
    // The fallback lies inside the configuration folder, ends in a slash like other replay paths,
    // and is created by the load itself.
    EXPECT_EQ(option.m_strReplayPath, folder / "replay/");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "replay"));
}

TEST_F(GameOptionTest, SectionsOutOfOrderLoseTheOnesBeforeAnEarlierOne) {
    // CardMode is looked up after OtherSet; a file listing it first loses it.
    Write(
        "<KindID Value=\"107\"><CardMode><RemberMode Value=\"0\"/></CardMode>"
        "<OtherSet><LookOn Value=\"0\"/></OtherSet></KindID>");
    // The search only moves forward: OtherSet is found second, and looking for CardMode from there
    // reaches the end. RemberMode therefore keeps its default 1 and not the file's 0, while the
    // load as a whole succeeds.
    ASSERT_TRUE(option.LoadConfig());
    EXPECT_EQ(option.m_bLookOn, 0);
    EXPECT_EQ(option.m_bRemberMode, 1);
}

TEST(GameOptionShippedTest, TheShippedFileHoldsTheDefaults) {
    TempFolder folder;
    // Works on a copy, so the source tree stays untouched. The shipped file and the defaults in
    // CGameOption must change together, or the comparisons below fail. The two path options are
    // not compared.
    std::filesystem::copy_file(std::string(MORVELT_SOURCE_DIR) + "/assets/gameConfig.xml",
                               folder / "gameConfig.xml");
    CGameOption shipped;
    shipped.SetConfigFolder(folder.Path());
    const CGameOption defaults;
    ASSERT_TRUE(shipped.LoadConfig());
    EXPECT_EQ(shipped.m_bRemberMode, defaults.m_bRemberMode);
    EXPECT_EQ(shipped.m_cbCurrentMode, defaults.m_cbCurrentMode);
    EXPECT_EQ(shipped.m_cbCurCardRule, defaults.m_cbCurCardRule);
    EXPECT_EQ(shipped.m_bSoundEffect, defaults.m_bSoundEffect);
    EXPECT_EQ(shipped.m_bCartEffect, defaults.m_bCartEffect);
    EXPECT_EQ(shipped.m_bBGM, defaults.m_bBGM);
    EXPECT_EQ(shipped.m_bLookOn, defaults.m_bLookOn);
    EXPECT_EQ(shipped.m_nVoiceMode, defaults.m_nVoiceMode);
    EXPECT_EQ(shipped.m_wDirectionMode, defaults.m_wDirectionMode);
    EXPECT_EQ(shipped.m_nReplayPlayer, defaults.m_nReplayPlayer);
    EXPECT_EQ(shipped.m_nReplayLookOn, defaults.m_nReplayLookOn);
}

}  // namespace
