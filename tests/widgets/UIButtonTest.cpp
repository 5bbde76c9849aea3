// Buttons, check buttons, press-reporting buttons, hover overlays, pictures and the choice panel.

#include "widgets/UIButton.h"

#include <gtest/gtest.h>

#include <memory>

#include "WidgetFixtures.h"
#include "platform/graphics/RecordingDC.h"
#include "support/TempFolder.h"
#include "widgets/EventDownButton.h"
#include "widgets/HoverButton.h"
#include "widgets/UICheckButton.h"
#include "widgets/UIChooseMode.h"
#include "widgets/UIImage.h"

namespace {

// Wires a manager to a fake owner and writes the four-frame strip the tests share. Input goes in
// through Send and results come out as commands recorded by the owner, so hit testing, capture and
// reporting are exercised together.
class ButtonTest : public testing::Test {
protected:
    void SetUp() override {
        manager.SetOwner(&owner);
        ASSERT_TRUE(WriteStrip(strip, 4, 30, 20));
    }
    // Messages go to the manager and not straight to a button, so the manager decides which
    // control receives them. The result is not looked at.
    void Send(UINT msg, int x, int y) {
        LRESULT r;
        manager.HandleMessage(msg, 0, At(x, y), &r);
    }
    // Creates the button at (100, 100) with the 30 x 20 frames.
    void Place(CUIButton& button, UINT id = 9) {
        // The 1 x 1 rectangle is only a starting corner; loading the strip grows it to one frame,
        // (100, 100, 130, 120).
        button.Create(&manager, nullptr, {100, 100, 101, 101}, true, id);
        ASSERT_TRUE(button.LoadImageFile(strip));
    }

    // Has to stand before strip, whose initialiser uses it.
    TempFolder dir;
    const std::string strip = dir / "strip.png";
    FakeOwner owner;
    CControlManager manager;
};

// Client points: (100, 100) lies on the button after the (+7, +7) move, (200, 200) off it.
constexpr int kOn = 100;
constexpr int kOff = 200;

enum class Kind { Plain, EventDown, Check };
// One point value serves for x and y, so the cases move along the diagonal.
struct Event {
    UINT msg;
    int at;  // both coordinates of the client point
};
// One row of the table: the messages to send, the commands expected in order, and the frame shown
// after the last message.
struct SequenceCase {
    const char* name;
    Kind kind;
    std::vector<Event> events;
    std::vector<LPARAM> reports;  // lParam of each WM_COMMAND(9, ...)
    int frame;
};
// GoogleTest finds this by its name and the argument's type. It prints the case name in a failure
// where the default would dump the bytes of the struct.
void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

// ButtonTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second testing::Test base.
class ButtonSequenceTest : public ButtonTest, public testing::WithParamInterface<SequenceCase> {};

TEST_P(ButtonSequenceTest, ReportsAndFinalFrame) {
    const SequenceCase& c = GetParam();
    // Held as the base type, so a single test body drives all three kinds of button.
    std::unique_ptr<CUIButton> button;
    switch (c.kind) {
        case Kind::Plain:
            button = std::make_unique<CUIButton>();
            break;
        case Kind::EventDown:
            button = std::make_unique<CEventDownButton>();
            break;
        case Kind::Check:
            button = std::make_unique<CUICheckButton>();
            break;
    }
    // Returns normally even if its own assertion fails, as a fatal assertion leaves only the
    // function it stands in.
    Place(*button);
    for (const Event& e : c.events)
        Send(e.msg, e.at, e.at);
    std::vector<LPARAM> reports;
    for (const auto& [id, lParam] : owner.commands) {
        EXPECT_EQ(id, 9u);
        reports.push_back(lParam);
    }
    EXPECT_EQ(reports, c.reports);
    EXPECT_EQ(button->CurrentFrame(), c.frame);
    // The press holds the capture until the release.
    bool held = false;
    // The expected capture follows from the last press or release in the sequence: a case that
    // ends while pressed must still hold it, and one that ends with a release must not.
    for (const Event& e : c.events) {
        if (e.msg == WM_LBUTTONDOWN || e.msg == WM_LBUTTONUP)
            held = e.msg == WM_LBUTTONDOWN;
    }
    EXPECT_EQ(GetCaptureControl() == button.get(), held);
}

// Frame 0 is normal, 1 hovered and 2 pressed or ticked. A click needs a release over the button,
// not a press there first, as PressOutsideMoveOnRelease shows. A press-reporting button sends
// WM_LBUTTONDOWN on the press and 0 on the release; the second press of a double click arrives as
// WM_LBUTTONDBLCLK and sends nothing, so that case has three reports. At client 113 the moved
// point is (120, 120): inside in x, but on the excluded bottom edge in y.
INSTANTIATE_TEST_SUITE_P(
    Sequences,
    ButtonSequenceTest,
    testing::Values(
        SequenceCase{"ClickInPlace",
                     Kind::Plain,
                     {{WM_MOUSEMOVE, kOn}, {WM_LBUTTONDOWN, kOn}, {WM_LBUTTONUP, kOn}},
                     {0},
                     1},
        SequenceCase{"PressDragOffRelease",
                     Kind::Plain,
                     {{WM_MOUSEMOVE, kOn},
                      {WM_LBUTTONDOWN, kOn},
                      {WM_MOUSEMOVE, kOff},
                      {WM_LBUTTONUP, kOff}},
                     {},
                     0},
        // Still held, dragged off: the normal frame, the capture kept; back on: pressed again.
        SequenceCase{"PressDragOffShowsTheNormalFrame",
                     Kind::Plain,
                     {{WM_MOUSEMOVE, kOn}, {WM_LBUTTONDOWN, kOn}, {WM_MOUSEMOVE, kOff}},
                     {},
                     0},
        SequenceCase{
            "PressDragOffAndBackShowsPressed",
            Kind::Plain,
            {{WM_MOUSEMOVE, kOn}, {WM_LBUTTONDOWN, kOn}, {WM_MOUSEMOVE, kOff}, {WM_MOUSEMOVE, kOn}},
            {},
            2},
        SequenceCase{"PressOutsideMoveOnRelease",
                     Kind::Plain,
                     {{WM_LBUTTONDOWN, kOff}, {WM_MOUSEMOVE, kOn}, {WM_LBUTTONUP, kOn}},
                     {0},
                     1},
        // The button's own hover test moves the point by (+7, +7) too: client 93 is its
        // top-left corner, client 113 its bottom edge (outside) while the press holds it.
        SequenceCase{"OwnHoverTestUsesTheMovedPoint",
                     Kind::Plain,
                     {{WM_MOUSEMOVE, 93}, {WM_LBUTTONDOWN, 93}, {WM_LBUTTONUP, 93}},
                     {0},
                     1},
        SequenceCase{
            "ReleaseOnTheBottomEdgeIsOff",
            Kind::Plain,
            {{WM_MOUSEMOVE, kOn}, {WM_LBUTTONDOWN, kOn}, {WM_MOUSEMOVE, 113}, {WM_LBUTTONUP, 113}},
            {},
            0},
        SequenceCase{"PressedAndHoveredShowsFrame2",
                     Kind::Plain,
                     {{WM_MOUSEMOVE, kOn}, {WM_LBUTTONDOWN, kOn}},
                     {},
                     2},
        SequenceCase{"EventDownClick",
                     Kind::EventDown,
                     {{WM_MOUSEMOVE, kOn}, {WM_LBUTTONDOWN, kOn}, {WM_LBUTTONUP, kOn}},
                     {WM_LBUTTONDOWN, 0},
                     1},
        SequenceCase{"EventDownDoubleClick",
                     Kind::EventDown,
                     {{WM_MOUSEMOVE, kOn},
                      {WM_LBUTTONDOWN, kOn},
                      {WM_LBUTTONUP, kOn},
                      {WM_LBUTTONDBLCLK, kOn},
                      {WM_LBUTTONUP, kOn}},
                     {WM_LBUTTONDOWN, 0, 0},
                     1},
        SequenceCase{
            "CheckTicksAndShowsFrame2",
            Kind::Check,
            {{WM_MOUSEMOVE, kOn}, {WM_LBUTTONDOWN, kOn}, {WM_LBUTTONUP, kOn}, {WM_MOUSEMOVE, kOff}},
            {0},
            2},
        SequenceCase{"CheckTwiceUnticks",
                     Kind::Check,
                     {{WM_MOUSEMOVE, kOn},
                      {WM_LBUTTONDOWN, kOn},
                      {WM_LBUTTONUP, kOn},
                      {WM_LBUTTONDOWN, kOn},
                      {WM_LBUTTONUP, kOn},
                      {WM_MOUSELEAVE, kOn}},
                     {0, 0},
                     0}),
    [](const testing::TestParamInfo<SequenceCase>& test) { return test.param.name; });

// Draws the same button three times, normal, hovered and disabled, and reads the frame from the
// source rectangle: frame n starts at x = 30 * n, so the disabled frame 3 lies at 90 to 120.
TEST_F(ButtonTest, LoadingSizesToOneFrameAndDrawsTheFrameCell) {
    CUIButton button;
    button.Create(&manager, nullptr, {100, 100, 500, 500}, true, 9);
    ASSERT_TRUE(button.LoadImageFile(strip));
    EXPECT_EQ(button.GetRect(), CRect(100, 100, 130, 120));

    platform::RecordingDC dc(400, 400);
    button.Draw(&dc);
    Send(WM_MOUSEMOVE, kOn, kOn);
    button.Draw(&dc);
    // The pointer has not left the button, so this also shows that disabled wins over hovered.
    button.Enable(false);
    button.Draw(&dc);
    ASSERT_EQ(dc.Ops().size(), 3u);
    EXPECT_EQ(dc.Ops()[0].src, CRect(0, 0, 30, 20));
    EXPECT_EQ(dc.Ops()[1].src, CRect(30, 0, 60, 20));
    EXPECT_EQ(dc.Ops()[2].src, CRect(90, 0, 120, 20));
    EXPECT_EQ(dc.Ops()[2].dst, CRect(100, 100, 130, 120));

    // Changes the top and keeps left and size: 7 + 20 = 27.
    button.MoveToY(7);
    EXPECT_EQ(button.GetRect(), CRect(100, 7, 130, 27));
}

TEST_F(ButtonTest, FailedLoadLeavesAnEmptyButtonThatStillTakesClicks) {
    CUIButton button;
    Place(button);
    // Place has already loaded a picture, so the failed load is seen to drop it while the
    // rectangle keeps its 30 x 20 size.
    EXPECT_FALSE(button.LoadImageFile(dir / "missing.png"));
    EXPECT_FALSE(button.HasImage());
    EXPECT_EQ(button.GetRect(), CRect(100, 100, 130, 120));
    platform::RecordingDC dc(400, 400);
    button.Draw(&dc);
    EXPECT_TRUE(dc.Ops().empty());
    Send(WM_MOUSEMOVE, kOn, kOn);
    Send(WM_LBUTTONDOWN, kOn, kOn);
    // Hit testing goes by the rectangle and not the picture, so the invisible button still reports
    // its click.
    Send(WM_LBUTTONUP, kOn, kOn);
    EXPECT_EQ(owner.commands.size(), 1u);
}

TEST_F(ButtonTest, ButtonHiddenOrDisabledWhilePressedReportsNoClick) {
    CUIButton button;
    Place(button);
    // The pointer stays on the button throughout, so the move fed on hiding keeps the hover:
    // only the hidden or disabled state can refuse the click.
    owner.cursor = {kOn, kOn};
    Send(WM_MOUSEMOVE, kOn, kOn);
    Send(WM_LBUTTONDOWN, kOn, kOn);
    // Hidden between press and release. The release still reaches the button through the capture,
    // and no command may come of it.
    button.SetVisible(false);
    EXPECT_EQ(GetCaptureControl(), &button);  // the capture stays until the release
    Send(WM_LBUTTONUP, kOn, kOn);
    EXPECT_TRUE(owner.commands.empty());

    // Shown again and pressed anew, so the second half starts from a normal press and tests
    // disabling alone.
    button.SetVisible(true);
    Send(WM_MOUSEMOVE, kOn, kOn);
    Send(WM_LBUTTONDOWN, kOn, kOn);
    button.Enable(false);
    Send(WM_LBUTTONUP, kOn, kOn);
    EXPECT_TRUE(owner.commands.empty());
}

TEST_F(ButtonTest, CheckIsInvertedBeforeItsClickIsReported) {
    // The owner reads the box while it handles the command.
    struct ReadingOwner : FakeOwner {
        const CUICheckButton* check = nullptr;
        std::vector<bool> seen;
        // Runs while the command is being delivered, which is the moment that matters: reading the
        // box after the click could not tell whether it was inverted before or after the report.
        void SendCommand(UINT id, LPARAM lParam) override {
            seen.push_back(check->GetCheck());
            FakeOwner::SendCommand(id, lParam);
        }
    } reader;
    CUICheckButton check;
    reader.check = &check;
    // Replaces the owner set by the fixture before any input is sent, so the clicks are recorded
    // by this one.
    manager.SetOwner(&reader);
    Place(check);
    for (int click = 0; click < 2; ++click) {
        Send(WM_MOUSEMOVE, kOn, kOn);
        Send(WM_LBUTTONDOWN, kOn, kOn);
        Send(WM_LBUTTONUP, kOn, kOn);
    }
    // The first click reports a box that is already ticked, the second one that is already
    // cleared.
    EXPECT_EQ(reader.seen, (std::vector<bool>{true, false}));
}

TEST_F(ButtonTest, DisabledCheckShowsFrame3EvenWhenTicked) {
    CUICheckButton check;
    Place(check);
    check.SetCheck(true);
    EXPECT_TRUE(check.GetCheck());
    // Ticked, and with no pointer on it, the box shows frame 2, the frame a plain button shows
    // while pressed.
    EXPECT_EQ(check.CurrentFrame(), 2);
    check.Enable(false);
    EXPECT_EQ(check.CurrentFrame(), 3);
}

TEST_F(ButtonTest, HoverOverlaysArePlacedBySecondOverlaysSize) {
    const std::string first = dir / "first.png";
    const std::string second = dir / "second.png";
    ASSERT_TRUE(WriteStrip(first, 1, 10, 10));
    ASSERT_TRUE(WriteStrip(second, 1, 20, 6));
    CHoverButton button;
    Place(button);
    // The second picture exists, yet a missing first one is enough to fail the load.
    EXPECT_FALSE(button.LoadHoverImagesFile(dir / "missing.png", second));
    ASSERT_TRUE(button.LoadHoverImagesFile(first, second));

    platform::RecordingDC dc(400, 400);
    button.Draw(&dc);
    EXPECT_EQ(dc.Ops().size(), 1u);  // not hovered: no overlay
    Send(WM_MOUSEMOVE, kOn, kOn);
    for (int select : {1, 0}) {
        // Empties the recording, so index 1 is the overlay again in each round, drawn over the
        // button's own frame at index 0.
        dc.Clear();
        // A nonzero selection draws the first overlay, 10 wide, and 0 draws the second, 20 wide.
        // Both share one corner, taken from the second's size: x is 115 - 20 / 2 = 105 either way,
        // so the narrower one is not centred itself.
        button.SelectOverlay(select);
        button.Draw(&dc);
        ASSERT_EQ(dc.Ops().size(), 2u);
        // Centre (115, 110); the second overlay is 20 x 6.
        EXPECT_EQ(dc.Ops()[1].dst.TopLeft(), CPoint(105, 104));
        EXPECT_EQ(dc.Ops()[1].dst.Width(), select != 0 ? 10 : 20);
    }
}

TEST_F(ButtonTest, PictureSwallowsEveryMouseMessageOverIt) {
    CUIButton button;
    Place(button);
    CUIImage cover;
    // The 3 is stored as the state and 77 is the id. The picture starts hidden, and loading
    // replaces the given rectangle with the full strip at the origin, without splitting it into
    // frames.
    cover.Create(&manager, "ignored", {50, 50, 60, 60}, 3, 77);
    EXPECT_EQ(cover.GetState(), 3);
    EXPECT_FALSE(cover.IsVisible());
    ASSERT_TRUE(cover.LoadImageFile(dir / "strip.png"));
    EXPECT_EQ(cover.GetRect(), CRect(0, 0, 120, 20));
    // Stretched over the button, so that every point sent below lies on both controls.
    cover.SetRect(0, 0, 400, 400, false);
    cover.SetVisible(true);

    Send(WM_MOUSEMOVE, kOn, kOn);
    Send(WM_LBUTTONDOWN, kOn, kOn);
    Send(WM_LBUTTONUP, kOn, kOn);
    Send(WM_RBUTTONDOWN, kOn, kOn);
    EXPECT_TRUE(owner.commands.empty());
    // The move was swallowed as well, so the button never learned that the pointer is over it.
    EXPECT_FALSE(button.IsHovered());

    platform::RecordingDC dc(400, 400);
    cover.Draw(&dc);
    ASSERT_EQ(dc.Ops().size(), 1u);
    EXPECT_EQ(dc.Ops()[0].dst, CRect(0, 0, 400, 400));  // stretched
    EXPECT_EQ(dc.Ops()[0].src, CRect(0, 0, 120, 20));
}

TEST_F(ButtonTest, ChoicePanelPlacesShowsAndLetsItsBackgroundFallThrough) {
    // Lies under everything and records what reaches it, which makes a message that falls through
    // the panel visible.
    ProbeControl table;
    table.Create(&manager, 1, {0, 0, 1000, 1000});
    CUIChooseMode panel;
    ASSERT_TRUE(panel.Create(&manager, nullptr, {0, 0, 10, 10}, false, 300));
    const std::string bg = dir / "bg.png";
    ASSERT_TRUE(WriteStrip(bg, 1, 500, 420));
    ASSERT_TRUE(panel.LoadImageFile(bg));
    ASSERT_TRUE(panel.m_btModeH.LoadImageFile(strip));
    ASSERT_TRUE(panel.m_btModeV.LoadImageFile(strip));
    ASSERT_TRUE(panel.m_chkRemember.LoadImageFile(strip));

    // The children move with the panel at fixed offsets from its corner: for the horizontal button
    // (10 + 39, 20 + 60) = (49, 80). The panel itself takes the background's 500 x 420.
    panel.MoveTo(10, 20);
    EXPECT_EQ(panel.GetRect(), CRect(10, 20, 510, 440));
    EXPECT_EQ(panel.m_btModeH.GetRect().TopLeft(), CPoint(49, 80));
    EXPECT_EQ(panel.m_btModeV.GetRect().TopLeft(), CPoint(318, 80));
    EXPECT_EQ(panel.m_chkRemember.GetRect().TopLeft(), CPoint(180, 390));

    // The check box is shown first, then the vertical and the horizontal button: with the
    // pointer over the check box, the move fed by its own showing already finds it, so no move
    // falls through the panel to the table.
    owner.cursor = {180 - 7 + 5, 390 - 7 + 5};
    table.received.clear();
    panel.SetVisible(true);
    EXPECT_TRUE(table.received.empty());
    // Withdraws the pointer position again, so the rest of the test depends on the messages it
    // sends and not on this point.
    owner.cursor = platform::kCursorUnknown;
    for (const CControlBase* c : {static_cast<const CControlBase*>(&panel.m_btModeH),
                                  static_cast<const CControlBase*>(&panel.m_btModeV),
                                  static_cast<const CControlBase*>(&panel.m_chkRemember)})
        EXPECT_TRUE(c->IsVisible());

    // A child is hit before the panel and the table; the panel's background is not.
    Send(WM_MOUSEMOVE, 49 - 7, 80 - 7);
    Send(WM_LBUTTONDOWN, 49 - 7, 80 - 7);
    Send(WM_LBUTTONUP, 49 - 7, 80 - 7);
    // The moved point is exactly (49, 80), the button's top-left corner, which counts as inside.
    // The command carries the child's id, not the panel's 300.
    EXPECT_EQ(owner.commands, (std::vector<std::pair<UINT, LPARAM>>{{IDC_CHOOSE_MODE_H, 0}}));
    table.received.clear();
    // Moved to (257, 257), this is within the panel but clear of its three children, so the press
    // goes on to the table.
    Send(WM_LBUTTONDOWN, 250, 250);
    EXPECT_EQ(table.Messages().back(), WM_LBUTTONDOWN);

    platform::RecordingDC dc(600, 600);
    manager.DrawControls(&dc);
    // One operation for the panel and one for each of its three children; the table adds none.
    ASSERT_EQ(dc.Ops().size(), 4u);  // background, then the children above it
    EXPECT_EQ(dc.Ops()[0].dst.TopLeft(), CPoint(10, 20));

    // Hiding the panel must take its children along, or they would stay on screen and keep taking
    // clicks.
    panel.SetVisible(false);
    EXPECT_FALSE(panel.m_btModeH.IsVisible());
    EXPECT_FALSE(panel.m_chkRemember.IsVisible());
}

}  // namespace
