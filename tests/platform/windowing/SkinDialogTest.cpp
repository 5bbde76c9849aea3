// A dialog template driven headless: controls by id, radio groups, Enter and Escape, DoModal, and
// the host's dialog doubles.

#include <gtest/gtest.h>

#include "platform/windowing/HeadlessHost.h"
#include "platform/windowing/HostDialogs.h"
#include "platform/windowing/PushButton.h"
#include "platform/windowing/SkinDialog.h"
#include "platform/windowing/SkinEdit.h"

namespace {

using platform::DialogControlKind;

// Shaped like the game's options dialog: two radio groups, check boxes, an edit field, a hidden
// button and OK / Cancel.
platform::DialogTemplate OptionsTemplate() {
    // Position and size are in dialog units, not pixels. On radio buttons the number after the
    // size is the group, and the final true on 1009 makes that button start hidden.
    platform::DialogTemplate t;
    t.cx = 250;
    t.cy = 269;
    t.title = "游戏配置";
    // Radio groups go by the group number, not by order: 1003 comes before 1002, and ids 1010,
    // 1011 and 1013 leave a gap. Controls that no code addresses share kNoControlId.
    t.controls = {
        {IDOK, DialogControlKind::DefaultPushButton, "确定", 63, 247, 47, 14},
        {IDCANCEL, DialogControlKind::PushButton, "取消", 153, 247, 47, 14},
        {platform::kNoControlId, DialogControlKind::Static, "声音设置", 12, 26, 33, 8},
        {1004, DialogControlKind::CheckBox, "游戏音效", 25, 40, 48, 10},
        {1009, DialogControlKind::PushButton, "...", 213, 40, 20, 14, 0, true},
        {1003, DialogControlKind::RadioButton, "逆时针", 25, 105, 40, 10, 1},
        {1002, DialogControlKind::RadioButton, "顺时针", 86, 106, 40, 10, 1},
        {1010, DialogControlKind::RadioButton, "自动", 86, 177, 32, 10, 2},
        {1011, DialogControlKind::RadioButton, "提示", 139, 177, 32, 10, 2},
        {1013, DialogControlKind::RadioButton, "不保存", 183, 177, 40, 10, 2},
        {1006, DialogControlKind::Edit, "", 79, 225, 97, 15},
        {platform::kNoControlId, DialogControlKind::Line, "", 51, 30, 190, 1},
    };
    return t;
}

// An options dialog that counts its initialisations and OK presses and notes the id of every
// WM_COMMAND, so tests can tell what reached it. The bound members give direct access to the same
// controls that the dialog functions address by id.
class OptionsDialog : public CSkinDialog {
public:
    // The template has to be in place before Create or DoModal, which build the controls from it.
    OptionsDialog() : CSkinDialog(175) { SetTemplate(OptionsTemplate()); }
    CPushButton m_btOK, m_btCancel, m_btBrowse;
    CSkinEdit m_edPath;
    int initCount = 0;
    int okCount = 0;
    std::vector<int> commands;

    // Ties the member objects to template controls by id. OnInitDialog writes through m_edPath, so
    // the binding must be done by then.
    void DoDataExchange() override {
        BindControl(IDOK, m_btOK);
        BindControl(IDCANCEL, m_btCancel);
        BindControl(1009, m_btBrowse);
        BindControl(1006, m_edPath);
    }
    bool OnInitDialog() override {
        CSkinDialog::OnInitDialog();
        ++initCount;
        // Takes the first and last id of the range and the one to check, so 1011 starts checked.
        // The unused id 1012 inside the range does no harm.
        CheckRadioButton(1010, 1013, 1011);
        CheckDlgButton(1003, BST_CHECKED);
        m_edPath.SetWindowText("/home/a/replay/");
        return true;
    }
    void OnOK() override {
        // Counted before the base class runs, which ends a modal dialog or hides a modeless one.
        ++okCount;
        CSkinDialog::OnOK();
    }
    LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
        if (msg == WM_COMMAND)
            commands.push_back(LOWORD(w));
        return CSkinDialog::WindowProc(msg, w, l);
    }
};

class SkinDialogTest : public ::testing::Test {
protected:
    // The screen size matters: new dialogs are centred on it. Declared before the dialog, the host
    // also outlives it.
    platform::HeadlessHost host{{1280, 1024}};
    OptionsDialog dlg;
};

TEST_F(SkinDialogTest, ModelessCreateBuildsControlsAndInitialisesOnce) {
    ASSERT_TRUE(dlg.Create());
    // A second Create on a living window is refused and doesn't run OnInitDialog again, so
    // initCount stays 1.
    EXPECT_FALSE(dlg.Create());
    EXPECT_EQ(dlg.initCount, 1);
    EXPECT_FALSE(dlg.IsWindowVisible());
    // A unit is 1.5 pixels wide and 1.625 high: 250 x 1.5 = 375, and 269 x 1.625 = 437.125, cut to
    // 437.
    EXPECT_EQ(dlg.GetClientRect(), CRect(0, 0, 375, 437));  // 250 x 269 dialog units
    // Integer division puts the corner at (452, 293).
    EXPECT_EQ(dlg.GetWindowRect().TopLeft(), CPoint((1280 - 375) / 2, (1024 - 437) / 2));
    EXPECT_EQ(dlg.GetWindowText(), "游戏配置");
    EXPECT_EQ(dlg.GetDlgItemText(IDOK), "确定");
    EXPECT_EQ(dlg.m_edPath.GetWindowText(), "/home/a/replay/");
    EXPECT_FALSE(dlg.m_btBrowse.IsWindowVisible());
    EXPECT_EQ(dlg.GetDefaultButton(), IDOK);
    // Unknown ids read as empty and take no state.
    dlg.CheckDlgButton(4242, BST_CHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(4242), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(dlg.GetDlgItemText(4242), "");
}

TEST_F(SkinDialogTest, RadioGroupsAreExclusiveAndIndependent) {
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetCheckedRadioButton(1010, 1013), 1011);
    // A click on a radio button checks it and clears the others of its group, with no code in the
    // dialog class doing so.
    EXPECT_TRUE(dlg.ClickControl(1013));
    EXPECT_EQ(dlg.GetCheckedRadioButton(1010, 1013), 1013);
    EXPECT_EQ(dlg.IsDlgButtonChecked(1011), static_cast<UINT>(BST_UNCHECKED));
    // The other group keeps its choice.
    EXPECT_EQ(dlg.GetCheckedRadioButton(1002, 1003), 1003);
    EXPECT_TRUE(dlg.ClickControl(1002));
    EXPECT_EQ(dlg.GetCheckedRadioButton(1002, 1003), 1002);
    EXPECT_EQ(dlg.GetCheckedRadioButton(1010, 1013), 1013);
    // Clicking the checked one keeps it checked.
    EXPECT_TRUE(dlg.ClickControl(1002));
    EXPECT_EQ(dlg.IsDlgButtonChecked(1002), static_cast<UINT>(BST_CHECKED));
}

TEST_F(SkinDialogTest, ClicksReachTheDialogOnlyForUsableControls) {
    ASSERT_TRUE(dlg.Create());
    EXPECT_TRUE(dlg.ClickControl(1004));
    EXPECT_EQ(dlg.IsDlgButtonChecked(1004), static_cast<UINT>(BST_CHECKED));
    EXPECT_TRUE(dlg.ClickControl(1004));
    EXPECT_EQ(dlg.IsDlgButtonChecked(1004), static_cast<UINT>(BST_UNCHECKED));

    // ClickControl returns false when the control can't be used and then sends no command. The
    // browse button is tried hidden, then shown but disabled, and counts only once it is both
    // visible and enabled.
    EXPECT_FALSE(dlg.ClickControl(1009));  // hidden
    dlg.m_btBrowse.ShowWindow(SW_SHOW);
    dlg.m_btBrowse.EnableWindow(false);
    EXPECT_FALSE(dlg.ClickControl(1009));  // disabled
    dlg.m_btBrowse.EnableWindow(true);
    EXPECT_TRUE(dlg.ClickControl(1009));
    EXPECT_FALSE(dlg.ClickControl(platform::kNoControlId));
    // Exactly the three accepted clicks. Setting check states in OnInitDialog sent no command, or
    // its ids would be listed here too.
    EXPECT_EQ(dlg.commands, (std::vector<int>{1004, 1004, 1009}));

    EXPECT_TRUE(dlg.TypeText(1006, "/tmp/x"));
    EXPECT_EQ(dlg.m_edPath.GetWindowText(), "/tmp/x");
}

TEST_F(SkinDialogTest, DoModalEndsWithOkThroughEnterAndTheDefaultButton) {
    // The handler plays the user: DoModal calls it once the dialog is up, and what it does has to
    // end the run.
    host.SetModalHandler([&](CWnd& wnd) {
        EXPECT_EQ(&wnd, &dlg);
        EXPECT_TRUE(dlg.IsWindowVisible());
        dlg.ClickControl(1013);
        // Enter goes to the focused dialog, which activates its default button IDOK. That leads to
        // OnOK, hence the okCount of 1.
        host.Key(WM_KEYDOWN, VK_RETURN);  // the dialog has the focus
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.okCount, 1);
    // The window is gone once DoModal returns, but the dialog object keeps the check states.
    EXPECT_FALSE(dlg.IsWindow());
    // The state is still readable after the run, as the dialog's OnOK left it.
    EXPECT_EQ(dlg.GetCheckedRadioButton(1010, 1013), 1013);
}

TEST_F(SkinDialogTest, DoModalEndsWithCancelThroughEscapeAndAgainWithTheButton) {
    CWnd table;
    ASSERT_TRUE(table.CreateTopLevel("table", {0, 0, 100, 100}));
    // Gives the focus a known owner, so the test can see it move to the dialog and come back.
    table.SetFocus();
    host.SetModalHandler([&](CWnd&) {
        EXPECT_EQ(CWnd::GetFocus(), &dlg);
        host.Key(WM_KEYDOWN, VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Escape cancels without passing through OnOK.
    EXPECT_EQ(dlg.okCount, 0);
    // Keys go to the window that had them before the run.
    EXPECT_EQ(CWnd::GetFocus(), &table);
    // A second run builds the dialog afresh.
    host.SetModalHandler([&](CWnd&) { dlg.ClickControl(IDCANCEL); });
    // The dialog object can be run again after its window was destroyed: controls are built anew
    // and OnInitDialog runs a second time.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.initCount, 2);
    // A run nobody ends returns -1.
    host.SetModalHandler(nullptr);
    // Without a handler nothing ends the run, and -1 is distinct from both IDOK and IDCANCEL.
    EXPECT_EQ(dlg.DoModal(), -1);
}

TEST_F(SkinDialogTest, ModelessOkOnlyHidesAndTimersRunMeanwhile) {
    ASSERT_TRUE(dlg.Create());
    dlg.ShowWindow(SW_SHOW);
    int ticks = 0;
    // A local class can't use the surrounding function's local variables, so the counter is
    // reached through a pointer set before the window is created.
    struct Counter : CSkinDialog {
        int* ticks;
        LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
            if (msg == WM_TIMER)
                ++*ticks;
            return CSkinDialog::WindowProc(msg, w, l);
        }
    } prompt;
    prompt.ticks = &ticks;
    // No template here: owner and rectangle are given directly, so the dialog has no controls and
    // no default button.
    ASSERT_TRUE(prompt.Create(&dlg, {0, 0, 340, 236}));
    prompt.ShowWindow(SW_SHOW);
    prompt.SetTimer(1, 1000);
    // The timer keeps firing while both modeless dialogs are open: 3000 / 1000 gives three ticks.
    host.Advance(3000);
    EXPECT_EQ(ticks, 3);
    // Enter falls back to OnOK when there is no default button. For a modeless dialog that merely
    // hides the window, so it still exists and could be shown again.
    prompt.SendMessage(WM_KEYDOWN, VK_RETURN);  // no default button: OK
    EXPECT_TRUE(prompt.IsWindow());
    EXPECT_FALSE(prompt.IsWindowVisible());
}

TEST(FileFilterTest, ParsesLabelPatternPairs) {
    using platform::FileFilter;
    // Bars separate labels from patterns, semicolons separate the patterns of one label, and the
    // double bar at the end adds no empty entry.
    EXPECT_EQ(platform::ParseFileFilter(
                  "MP3文件(*.mp3)|*.mp3|OGG文件(*.ogg)|*.ogg;*.oga|所以类型(*.*)|*.*||"),
              (std::vector<FileFilter>{{"MP3文件(*.mp3)", {"*.mp3"}},
                                       {"OGG文件(*.ogg)", {"*.ogg", "*.oga"}},
                                       {"所以类型(*.*)", {"*.*"}}}));
    // The closing bars are optional.
    EXPECT_EQ(platform::ParseFileFilter("游戏存盘文件(*.rep)|*.rep"),
              (std::vector<FileFilter>{{"游戏存盘文件(*.rep)", {"*.rep"}}}));
    EXPECT_TRUE(platform::ParseFileFilter("").empty());
    // A label without a pattern is dropped rather than returned with an empty list.
    EXPECT_TRUE(platform::ParseFileFilter("label only|").empty());
}

TEST(FileFilterTest, DefaultExtensionOnlyForNamesWithout) {
    EXPECT_EQ(platform::WithDefaultExtension("/a/b", ".rep"), "/a/b.rep");
    EXPECT_EQ(platform::WithDefaultExtension("/a/b.rep", ".rep"), "/a/b.rep");
    // The dot in the folder name doesn't count as an extension, and a default given as a pattern
    // loses its star.
    EXPECT_EQ(platform::WithDefaultExtension("/a.d/b", "*.mid"), "/a.d/b.mid");
    // "*.*" names no particular extension, so the path stays as it is.
    EXPECT_EQ(platform::WithDefaultExtension("/a/b", "*.*"), "/a/b");
}

TEST(HostDialogsTest, HeadlessDoublesRecordRequestsAndAnswerFromTheQueue) {
    platform::HeadlessHost host;
    // The free functions below reach this host without being handed it. The queued name has no
    // extension, so the answer comes back with the request's default ".rep" added.
    host.QueueOpenFileAnswer("/saves/hand");
    const auto file = platform::ChooseOpenFile(
        {nullptr, "", ".rep", "游戏存盘文件(*.rep)|*.rep|所有文件 (*.*)|*.*||", "/saves"});
    EXPECT_EQ(file, "/saves/hand.rep");
    EXPECT_EQ(platform::ChooseOpenFile({}), std::nullopt);  // nothing queued: cancelled
    // The cancelled request is recorded as well as the answered one.
    ASSERT_EQ(host.OpenFileRequests().size(), 2u);
    EXPECT_EQ(host.OpenFileRequests()[0].initialFolder, "/saves");

    // The trailing slash is removed from the answer before the caller gets it.
    host.QueueFolderAnswer("/home/a/replay/");
    EXPECT_EQ(platform::ChooseFolder({nullptr, "请选择存盘文件默认保的存位置：", "/home/a"}),
              "/home/a/replay");
    EXPECT_EQ(host.FolderRequests().at(0).initialFolder, "/home/a");

    // Returns at once: the double records the box, including its timeout, and waits for nobody.
    ShowSkinMessageBox(nullptr, "您的积分低于本房间最低标准。", "Morvelt积分", 0x40, 30);
    ASSERT_EQ(host.MessageBoxes().size(), 1u);
    EXPECT_EQ(host.MessageBoxes()[0].caption, "Morvelt积分");
    EXPECT_EQ(host.MessageBoxes()[0].timeoutSeconds, 30);
}

}  // namespace

namespace {

TEST(SkinDialogFrameTest, PaintDrawsTheSkinFrameAndTitleBand) {
    platform::HeadlessHost host;
    CSkinDialog dlg;
    platform::DialogTemplate t;
    t.cx = 100;
    t.cy = 80;
    t.title = "牌局保存提示";
    dlg.SetTemplate(t);
    ASSERT_TRUE(dlg.Create());
    host.PaintNow(dlg);
    const platform::Surface& s = dlg.GetSurface();
    // 100 x 1.5 = 150 and 80 x 1.625 = 130 pixels, so (149, 129) below is the bottom right corner.
    ASSERT_EQ(s.Size(), CSize(150, 130));
    const platform::Pixel border = s.At(0, 0);
    EXPECT_EQ(s.At(149, 129), border);
    // Sampled at x = 140, to the right of the columns scanned for the title, so it gives the bare
    // band colour.
    const platform::Pixel band = s.At(140, 10);
    const platform::Pixel body = s.At(75, 100);
    EXPECT_NE(band, body);
    EXPECT_NE(border, body);
    EXPECT_EQ(platform::PixelA(body), 255);
    // The title is drawn in the band: some band pixel differs from the band colour.
    bool titleInk = false;
    // Starts at (4, 2) to stay clear of the border, whose colour would otherwise pass for title
    // ink, and stops at the first differing pixel.
    for (int y = 2; y < CSkinDialog::kTitleBandHeight && !titleInk; ++y) {
        for (int x = 4; x < 100 && !titleInk; ++x)
            titleInk = s.At(x, y) != band;
    }
    EXPECT_TRUE(titleInk);
}

}  // namespace
