// The options dialog run modally on the headless host: the controls from the file, OK writing
// it, cancel writing nothing, the clamps, the browse buttons; and the game dialog's options
// command reaching the running table.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "client/GameOption.h"
#include "client/GameOptionTemplate.h"
#include "platform/windowing/HeadlessHost.h"
#include "support/TempFolder.h"
#include "tests/client/DialogHarness.h"

namespace {

// Builds a whole gameConfig.xml from fragments. sound, card and replay must be complete XML
// elements, while direction and lookOn are bare attribute values; nothing is escaped, so a quote
// or an angle bracket in them would change the document's structure. The voice mode is fixed at 0,
// and the Unknown element is there to show that saving keeps what the dialog does not own.
std::string OptionsFile(const std::string& sound,
                        const std::string& direction,
                        const std::string& lookOn,
                        const std::string& card,
                        const std::string& replay) {
    return "<KindID Value=\"107\">\n  <SoundSet>" + sound +
           "</SoundSet>\n  <VoiceSet><Mode Value=\"0\"/></VoiceSet>\n  <DirectionSet><Mode "
           "Value=\"" +
           direction + "\"/></DirectionSet>\n  <OtherSet><LookOn Value=\"" + lookOn +
           "\"/></OtherSet>\n  <CardMode>" + card + "</CardMode>\n  <ReplaySet>" + replay +
           "</ReplaySet>\n  <Unknown Keep=\"yes\"/>\n</KindID>\n";
}

// Neighbouring switches hold different values (sound 1, cart 0, music 1), so a control bound to
// the wrong option shows up as a wrong check mark.
const std::string kSound =
    "<SoundEffect Value=\"1\"/><CartEffect Value=\"0\"/><BGM Value=\"1\"/>"
    "<DIYBGMPath Value=\"/music/a.ogg\"/>";
const std::string kCard =
    "<RemberMode Value=\"1\"/><CurCardRule Value=\"1\"/><CurrentMode Value=\"1\"/>";
// Player is 0 and LookOn is 1, so the two policy groups must select different buttons and cannot
// be swapped unnoticed.
const std::string kReplay =
    "<Player Value=\"0\"/><LookOn Value=\"1\"/><Path Value=\"/home/a/replay/\"/>";

// Works on a real file in a temporary folder. The members are built in the order written and
// destroyed in reverse, so the host exists before the options object and outlives it.
class GameOptionDialogTest : public ::testing::Test {
protected:
    // Only the folder is set here. A test can still write the file, or leave it out, before
    // LoadConfig or DoModal looks for it.
    void SetUp() override { m_option.SetConfigFolder(m_folder.Path()); }

    // Binary mode keeps the bytes as given, which the exact comparison after a cancel needs. The
    // temporary stream closes at the end of the statement, so the text is on disk before the next
    // line runs.
    void Write(const std::string& text) {
        std::ofstream(m_folder / "gameConfig.xml", std::ios::binary) << text;
    }
    // Gives the file's exact bytes; a file that cannot be opened gives an empty string.
    std::string Read() const {
        std::ifstream in(m_folder / "gameConfig.xml", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Runs the dialog modally; user plays the user on it.
    int Run(const std::function<void(CSkinDialog&)>& user) {
        // The handler holds user by reference, which is valid because the dialog runs inside this
        // call; each Run installs its own handler first. The cast is unchecked, so the modal
        // window must be a CSkinDialog.
        m_host.SetModalHandler([&](CWnd& wnd) { user(static_cast<CSkinDialog&>(wnd)); });
        return m_option.DoModal();
    }
    static bool Checked(const CSkinDialog& d, int id) { return d.IsDlgButtonChecked(id) != 0; }

    TempFolder m_folder;
    platform::HeadlessHost m_host{{1280, 1024}};
    CGameOption m_option;
};

TEST_F(GameOptionDialogTest, TheControlsStartFromTheFile) {
    Write(OptionsFile(kSound, "1", "0", kCard, kReplay));
    // The expectations sit inside the handler and would silently count for nothing if the dialog
    // never opened; the flag proves that they ran.
    bool ran = false;
    Run([&ran](CSkinDialog& d) {
        ran = true;
        EXPECT_EQ(d.GetWindowText(), "游戏配置");
        EXPECT_TRUE(Checked(d, IDC_OPTION_SOUND_EFFECT));
        EXPECT_FALSE(Checked(d, IDC_OPTION_CART_EFFECT));
        EXPECT_TRUE(Checked(d, IDC_OPTION_BGM));
        EXPECT_FALSE(Checked(d, IDC_OPTION_LOOK_ON));
        // Direction 1 selects clockwise; the OK test below shows the other button storing 0.
        EXPECT_TRUE(Checked(d, IDC_OPTION_CLOCKWISE));
        EXPECT_FALSE(Checked(d, IDC_OPTION_ANTICLOCKWISE));
        EXPECT_TRUE(Checked(d, IDC_OPTION_SELF_AUTO));
        EXPECT_TRUE(Checked(d, IDC_OPTION_LOOKON_PROMPT));
        EXPECT_TRUE(Checked(d, IDC_OPTION_VOICE_MANDARIN));
        EXPECT_EQ(d.GetDlgItemText(IDC_OPTION_REPLAY_PATH), "/home/a/replay/");
        d.ClickControl(IDCANCEL);
    });
    EXPECT_TRUE(ran);
}

TEST_F(GameOptionDialogTest, OkWritesTheControlsAndKeepsWhatItDoesNotOwn) {
    Write(OptionsFile(kSound, "1", "0", kCard, kReplay));
    // Check boxes toggle from the file's values: sound 1 to 0, cart 0 to 1, look-on 0 to 1. Music
    // is not clicked and must stay 1. The radio buttons store their choice: anticlockwise 0, never
    // 2, auto 0.
    const int result = Run([](CSkinDialog& d) {
        d.ClickControl(IDC_OPTION_SOUND_EFFECT);
        d.ClickControl(IDC_OPTION_CART_EFFECT);
        d.ClickControl(IDC_OPTION_LOOK_ON);
        d.ClickControl(IDC_OPTION_ANTICLOCKWISE);
        d.ClickControl(IDC_OPTION_SELF_NEVER);
        d.ClickControl(IDC_OPTION_LOOKON_AUTO);
        d.ClickControl(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(m_option.WasSaved());
    // A second object reads the file back, so the values below come from the disk and not from
    // what m_option still holds in memory.
    CGameOption reread;
    reread.SetConfigFolder(m_folder.Path());
    ASSERT_TRUE(reread.LoadConfig());
    EXPECT_EQ(reread.m_bSoundEffect, 0);
    EXPECT_EQ(reread.m_bCartEffect, 1);
    EXPECT_EQ(reread.m_bBGM, 1);
    EXPECT_EQ(reread.m_bLookOn, 1);
    EXPECT_EQ(reread.m_wDirectionMode, 0);
    EXPECT_EQ(reread.m_nReplayPlayer, 2);
    EXPECT_EQ(reread.m_nReplayLookOn, 0);
    EXPECT_EQ(reread.m_strDIYBGMPath, "/music/a.ogg");
    EXPECT_EQ(reread.m_strReplayPath, "/home/a/replay/");
    // The searched text stops before the end of the tag, so the writer may close the element in
    // its own style.
    EXPECT_NE(Read().find("<Unknown Keep=\"yes\""), std::string::npos);
}

TEST_F(GameOptionDialogTest, CancelWritesNothing) {
    const std::string file = OptionsFile(kSound, "1", "0", kCard, kReplay);
    Write(file);
    const int result = Run([](CSkinDialog& d) {
        // There has to be a pending change, or cancel would have nothing to discard.
        d.ClickControl(IDC_OPTION_SOUND_EFFECT);
        d.ClickControl(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    // The comparison is byte for byte, so even rewriting the same values in another layout would
    // fail.
    EXPECT_EQ(Read(), file);
}

TEST_F(GameOptionDialogTest, HostileValuesAreClampedToTheirRanges) {
    Write(
        OptionsFile(kSound, "-1", "2",
                    "<RemberMode Value=\"7\"/><CurCardRule Value=\"9\"/><CurrentMode Value=\"3\"/>",
                    "<Player Value=\"-3\"/><LookOn Value=\"7\"/><Path Value=\"/r/\"/>"));
    // Switches are on only for 1 here, so look-on 2 and RemberMode 7 read as 0. Ranged values go
    // to the nearest end: rule 9 to 2, player -3 to 0, replay look-on 7 to 2. Direction is
    // different: -1 becomes 1, not 0.
    ASSERT_TRUE(m_option.LoadConfig());
    EXPECT_EQ(m_option.m_wDirectionMode, 1);
    EXPECT_EQ(m_option.m_bLookOn, 0);
    EXPECT_EQ(m_option.m_bRemberMode, 0);
    EXPECT_EQ(m_option.m_cbCurCardRule, 2);
    EXPECT_EQ(m_option.m_cbCurrentMode, 1);
    EXPECT_EQ(m_option.m_nReplayPlayer, 0);
    EXPECT_EQ(m_option.m_nReplayLookOn, 2);
}

TEST_F(GameOptionDialogTest, PoliciesAndVoiceMapToTheirButtonsAndBack) {
    // A file without the sections keeps the values set before the dialog starts.
    Write("<KindID Value=\"107\"></KindID>\n");
    // policy is put into both replay options before the dialog opens, the two buttons are the ones
    // it must select, and back is the value expected after OK. With no ReplaySet in the file the
    // load leaves policy alone, so 7 reaches the dialog unclamped: it shows as prompt and comes
    // back as 1, whereas a 7 read from a file becomes 2.
    struct Case {
        int policy;
        int selfButton;
        int lookonButton;
        int back;
    };
    const Case cases[] = {
        {0, IDC_OPTION_SELF_AUTO, IDC_OPTION_LOOKON_AUTO, 0},
        {1, IDC_OPTION_SELF_PROMPT, IDC_OPTION_LOOKON_PROMPT, 1},
        {2, IDC_OPTION_SELF_NEVER, IDC_OPTION_LOOKON_NEVER, 2},
        {7, IDC_OPTION_SELF_PROMPT, IDC_OPTION_LOOKON_PROMPT, 1},
    };
    for (const Case& c : cases) {
        // Set again in every round, because OK in the round before wrote its own result into these
        // members.
        m_option.m_nReplayPlayer = c.policy;
        m_option.m_nReplayLookOn = c.policy;
        m_option.m_nVoiceMode = 5;
        Run([&](CSkinDialog& d) {
            EXPECT_TRUE(Checked(d, c.selfButton)) << c.policy;
            EXPECT_TRUE(Checked(d, c.lookonButton)) << c.policy;
            // With neither voice button set the voice stays as it was.
            d.CheckDlgButton(IDC_OPTION_VOICE_MANDARIN, 0);
            d.ClickControl(IDOK);
        });
        EXPECT_EQ(m_option.m_nReplayPlayer, c.back) << c.policy;
        EXPECT_EQ(m_option.m_nReplayLookOn, c.back) << c.policy;
        EXPECT_EQ(m_option.m_nVoiceMode, 5);
    }
}

TEST_F(GameOptionDialogTest, TheBrowseButtons) {
    Write(OptionsFile(kSound, "0", "1", kCard, kReplay));
    // The answers are used in order: the first click gets a cancelled picker, the second a folder.
    m_host.QueueFolderAnswer(std::nullopt);
    m_host.QueueFolderAnswer(std::string("/data/replays"));
    Run([](CSkinDialog& d) {
        d.ClickControl(IDC_OPTION_BROWSE_REPLAY);
        EXPECT_EQ(d.GetDlgItemText(IDC_OPTION_REPLAY_PATH), "/home/a/replay/");
        d.ClickControl(IDC_OPTION_BROWSE_REPLAY);
        // The chosen folder gains a trailing slash, the form in which the replay path is kept.
        EXPECT_EQ(d.GetDlgItemText(IDC_OPTION_REPLAY_PATH), "/data/replays/");
        d.ClickControl(IDOK);
    });
    // Two requests show that the cancelled click did open the picker and was not simply ignored.
    ASSERT_EQ(m_host.FolderRequests().size(), 2u);
    EXPECT_EQ(m_host.FolderRequests()[0].title, "请选择存盘文件默认保的存位置：");
    EXPECT_EQ(m_host.FolderRequests()[0].initialFolder, "/home/a/replay/");
    EXPECT_EQ(m_option.m_strReplayPath, "/data/replays/");

    // The hidden music button: a chosen file is kept, cancel empties it.
    m_host.QueueOpenFileAnswer(std::string("/music/b.mp3"));
    // Called directly because a hidden button takes no click.
    m_option.OnBrowseBGM();
    EXPECT_EQ(m_option.m_strDIYBGMPath, "/music/b.mp3");
    // Only one file answer was queued, so this call finds none and counts as cancelled. Unlike the
    // replay folder, the music path is then cleared.
    m_option.OnBrowseBGM();
    EXPECT_EQ(m_option.m_strDIYBGMPath, "");
    ASSERT_EQ(m_host.OpenFileRequests().size(), 2u);
    EXPECT_EQ(m_host.OpenFileRequests()[0].defaultExt, "*.mid");
}

TEST_F(GameOptionDialogTest, AMissingFileIsNotCreatedAndOkSaysItWasNotSaved) {
    // OK with no file still ends the dialog; the failure shows only through WasSaved, and neither
    // loading nor saving creates the file.
    Run([](CSkinDialog& d) { d.ClickControl(IDOK); });
    EXPECT_FALSE(m_option.WasSaved());
    EXPECT_FALSE(std::filesystem::exists(m_folder / "gameConfig.xml"));
}

// The options command on the running table.
class GameOptionCommandTest : public ::testing::Test {
protected:
    DialogHarness t;
    // Goes through OnGameOption, so a test covers the dialog and also what the table does with its
    // result.
    void Run(const std::function<void(CSkinDialog&)>& user) {
        t.host.SetModalHandler([&](CWnd& wnd) { user(static_cast<CSkinDialog&>(wnd)); });
        t.dialog->OnGameOption();
    }
};

TEST_F(GameOptionCommandTest, OkReachesLookOnSeatDirectionMusicAndTheSavePolicies) {
    ASSERT_TRUE(t.opened);
    const platform::AudioStream music = t.dialog->GetBackMusic();
    ASSERT_NE(music, 0u);
    EXPECT_FALSE(t.audio->IsPlaying(music));
    // The music starts silent, so a single click on its check box turns it on.
    Run([](CSkinDialog& d) {
        d.ClickControl(IDC_OPTION_LOOK_ON);
        d.ClickControl(IDC_OPTION_ANTICLOCKWISE);
        d.ClickControl(IDC_OPTION_BGM);
        d.ClickControl(IDC_OPTION_SOUND_EFFECT);
        d.ClickControl(IDC_OPTION_SELF_PROMPT);
        d.ClickControl(IDOK);
    });
    ASSERT_FALSE(t.frame.LookonCalls().empty());
    EXPECT_EQ(t.frame.LookonCalls().back(), (platform::FakeGameFrame::LookonCall{0, false}));
    EXPECT_EQ(t.dialog->GetView().GetSeatDirection(), 0);
    EXPECT_TRUE(t.audio->IsPlaying(music));
    EXPECT_EQ(GameClientDlgTestAccess::VoiceOn(*t.dialog), 1);
    EXPECT_EQ(GameClientDlgTestAccess::SaveSelfType(*t.dialog), 1);
    // An empty chat means the save worked, since a failed one is reported there.
    EXPECT_TRUE(t.frame.Chat().empty());

    // Music off stops it; cancel changes nothing.
    Run([](CSkinDialog& d) {
        // The dialog opens with the music now on, so the same click means off this time.
        d.ClickControl(IDC_OPTION_BGM);
        d.ClickControl(IDOK);
    });
    EXPECT_FALSE(t.audio->IsPlaying(music));
    Run([](CSkinDialog& d) {
        // This click would switch the music back on; cancel has to drop it from both the stream
        // and the stored setting.
        d.ClickControl(IDC_OPTION_BGM);
        d.ClickControl(IDCANCEL);
    });
    EXPECT_FALSE(t.audio->IsPlaying(music));
    EXPECT_EQ(GameClientDlgTestAccess::MusicOn(*t.dialog), 0);
}

TEST_F(GameOptionCommandTest, OkWithoutTheFileSaysSoInTheChat) {
    ASSERT_TRUE(t.opened);
    // Removed after the table has opened, so only the options command meets the missing file.
    std::filesystem::remove(t.folder / "gameConfig.xml");
    Run([](CSkinDialog& d) { d.ClickControl(IDOK); });
    ASSERT_EQ(t.frame.Chat().size(), 1u);
    EXPECT_NE(t.frame.Chat()[0].text.find("游戏配置未能保存"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(t.folder / "gameConfig.xml"));
}

}  // namespace
