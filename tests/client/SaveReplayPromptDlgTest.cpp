// The save prompt's window on the headless host: its count-down on the virtual clock, the
// answers it posts to the main window, and where it opens and what it keeps in the profile.

#include "client/SaveReplayPromptDlg.h"

#include <gtest/gtest.h>

#include "platform/system/Profile.h"
#include "platform/windowing/HeadlessHost.h"
#include "replay/ReplayDocument.h"
#include "support/TempFolder.h"
#include "tests/platform/windowing/RecordingWnd.h"
#include "view/GameMessages.h"

namespace {

// Shared fixture: a table window, the prompt as its child, a profile in a temporary folder and two
// documents to tell apart. Members are destroyed in reverse order, so the prompt goes before the
// table, profile and headless host declared above it.
class SaveReplayPromptDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(main.CreateTopLevel("table", {100, 100, 1124, 868}));
        platform::SetMainWindow(&main);
        prompt.SetProfilePath(profile.GetPath());
        ASSERT_TRUE(prompt.Create(&main));
        // Drops whatever the table received while the windows were being created, so Answers sees
        // only what a test causes.
        main.received.clear();
    }

    std::string CancelText() const { return prompt.GetDlgItemText(IDCANCEL); }
    // Delivers the posted messages first, since an answer is posted and reaches the table only
    // when the queue is drained. The range check relies on the ids for always, once and never
    // being ordered, with once between the other two.
    std::vector<ReceivedMessage> Answers() {
        host.DrainPosted();
        std::vector<ReceivedMessage> answers;
        for (const ReceivedMessage& m : main.received) {
            if (m.msg >= WM_SAVE_REPLAY_ALWAYS && m.msg <= WM_SAVE_REPLAY_NEVER)
                answers.push_back(m);
        }
        return answers;
    }
    // An answer carries the document's address, so comparing it proves which document was asked
    // about.
    static LPARAM Param(const CReplayDocument& document) {
        return reinterpret_cast<LPARAM>(&document);
    }

    platform::HeadlessHost host{{1920, 1080}};
    TempFolder folder;
    platform::Profile profile{folder / "Morvelt.ini"};
    RecordingWnd main;
    CSaveReplayPromptDlg prompt;
    CReplayDocument first;
    CReplayDocument second;
};

TEST_F(SaveReplayPromptDlgTest, TheCountDownCancelsOnTheTickThatShowsOne) {
    EXPECT_EQ(prompt.GetWindowText(), "牌局保存提示");
    EXPECT_EQ(prompt.IsDlgButtonChecked(IDC_SAVE_REPLAY_ONCE), 1u);
    prompt.ShowWindow(SW_SHOW);
    prompt.SetDocument(&first);
    EXPECT_TRUE(prompt.IsWindowVisible());
    EXPECT_EQ(CancelText(), "不保存(15)");

    // Thirteen one-second ticks: 15 - 13 = 2.
    host.Advance(13000);
    EXPECT_EQ(CancelText(), "不保存(2)");
    EXPECT_TRUE(prompt.IsWindowVisible());
    // 13999 ms in total, still short of the fourteenth tick.
    host.Advance(999);
    EXPECT_TRUE(prompt.IsWindowVisible());
    // The fourteenth tick at 14000 ms shows 15 - 14 = 1 and closes the prompt in the same step, so
    // the count never reaches 0.
    host.Advance(1);
    EXPECT_EQ(CancelText(), "不保存(1)");
    EXPECT_FALSE(prompt.IsWindowVisible());
    EXPECT_EQ(prompt.GetDocument(), nullptr);
    EXPECT_TRUE(Answers().empty()) << "running out saves nothing";
    EXPECT_FALSE(prompt.HasTimer(IDT_PROMPT_COUNTDOWN));
}

TEST_F(SaveReplayPromptDlgTest, ShowingAgainRestartsAtFifteenAndAsksAboutTheNewDocument) {
    prompt.ShowWindow(SW_SHOW);
    prompt.SetDocument(&first);
    host.Advance(5000);
    EXPECT_EQ(CancelText(), "不保存(10)");
    // Shown again without being hidden first. Had the old count gone on, it would have ended 9
    // seconds from here, before the 13 seconds advanced below.
    prompt.ShowWindow(SW_SHOW);
    prompt.SetDocument(&second);
    EXPECT_EQ(CancelText(), "不保存(15)");
    host.Advance(13000);
    EXPECT_TRUE(prompt.IsWindowVisible());

    // No button was clicked, so OK sends the preselected answer, once, and it must name the second
    // document.
    ASSERT_TRUE(prompt.ClickControl(IDOK));
    const std::vector<ReceivedMessage> answers = Answers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (ReceivedMessage{WM_SAVE_REPLAY_ONCE, 0, Param(second)}));
    EXPECT_FALSE(prompt.IsWindowVisible());
    EXPECT_EQ(prompt.GetDocument(), nullptr);
}

TEST_F(SaveReplayPromptDlgTest, OkPostsTheChosenAnswerAndNothingWithoutAChoice) {
    struct Case {
        int choice;  // 0: none checked
        UINT message;
        bool withDocument;
    };
    // Never needs no document and is posted with a zero LPARAM; always and once carry the address
    // of the document.
    const Case cases[] = {
        {IDC_SAVE_REPLAY_ALWAYS, WM_SAVE_REPLAY_ALWAYS, true},
        {IDC_SAVE_REPLAY_ONCE, WM_SAVE_REPLAY_ONCE, true},
        {IDC_SAVE_REPLAY_NEVER, WM_SAVE_REPLAY_NEVER, false},
        {0, 0, false},
    };
    // One prompt serves all cases, so each round empties the received list and shows the prompt
    // again.
    for (const Case& c : cases) {
        main.received.clear();
        prompt.ShowWindow(SW_SHOW);
        prompt.SetDocument(&first);
        // Id 0 matches no button in the group, so the call in the else branch leaves all three
        // unchecked.
        if (c.choice != 0)
            ASSERT_TRUE(prompt.ClickControl(c.choice));
        else
            prompt.CheckRadioButton(IDC_SAVE_REPLAY_ALWAYS, IDC_SAVE_REPLAY_NEVER, 0);
        prompt.SendMessage(WM_KEYDOWN, VK_RETURN, 0);  // Enter presses OK
        const std::vector<ReceivedMessage> answers = Answers();
        if (c.message == 0) {
            EXPECT_TRUE(answers.empty());
        } else {
            ASSERT_EQ(answers.size(), 1u) << c.choice;
            EXPECT_EQ(answers[0],
                      (ReceivedMessage{c.message, 0, c.withDocument ? Param(first) : LPARAM{0}}));
        }
        EXPECT_FALSE(prompt.IsWindowVisible()) << c.choice;
    }
    // A hidden prompt's count-down is over: nothing cancels later.
    host.Advance(20000);
    // 20 seconds is longer than a whole count-down of 14, so a timer left running would have fired
    // by now.
    EXPECT_TRUE(Answers().empty());
}

TEST_F(SaveReplayPromptDlgTest, ItOpensWhereItWasLeftWhileThatIsOnTheScreen) {
    // Nothing stored: centred over the table, top edge at 30.
    prompt.ShowWindow(SW_SHOW);
    const CRect centred = prompt.GetWindowRect();
    const CRect table = main.GetWindowRect();
    // The table is 1024 wide from x = 100, so a prompt of width w opens at 100 + (1024 - w) / 2.
    EXPECT_EQ(centred.left, table.left + (table.Width() - centred.Width()) / 2);
    EXPECT_EQ(centred.top, 30);

    // The player moves it and cancels: the place is kept.
    prompt.MoveWindow(400, 500, centred.Width(), centred.Height());
    prompt.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(prompt.IsWindowVisible());
    // The default of -1 tells a missing entry from a stored coordinate.
    EXPECT_EQ(profile.GetProfileInt("GameOption", "ReplayPromptDlgPosX", -1), 400);
    EXPECT_EQ(profile.GetProfileInt("GameOption", "ReplayPromptDlgPosY", -1), 500);
    prompt.ShowWindow(SW_SHOW);
    EXPECT_EQ(prompt.GetWindowRect().TopLeft(), CPoint(400, 500));

    // A place whose centre is off the (now smaller) screen: centred again.
    host.SetScreenSize({800, 600});
    // The place is chosen on showing, so the prompt is hidden and shown again after the screen
    // shrinks. The table has not moved, which is why the earlier centred left edge still holds.
    prompt.ShowWindow(SW_HIDE);
    prompt.ShowWindow(SW_SHOW);
    EXPECT_EQ(prompt.GetWindowRect().TopLeft(), CPoint(centred.left, 30));
    EXPECT_EQ(prompt.GetWindowRect().Size(), centred.Size());
}

}  // namespace
