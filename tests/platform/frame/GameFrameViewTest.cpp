/*
 * Tests the game view through a headless window host: failed creation, reading a number from a
 * command string, seat plates, and the notice of the first painted frame. Fakes take the place of
 * the real frame and drawing surface, so results are read from recorded draw operations and
 * counters. Painting and posted messages advance only when a test calls PaintNow or DrainPosted,
 * which makes their order observable.
 */
#include "platform/frame/GameFrameView.h"

#include <gtest/gtest.h>

#include "platform/frame/GameFrameDlg.h"
#include "platform/frame/ShowView.h"
#include "platform/frame/ShowViewManager.h"
#include "platform/graphics/RecordingDC.h"
#include "platform/testing/FakeGameFrame.h"
#include "platform/windowing/HeadlessHost.h"

namespace {

using namespace platform;

class FailingView : public CGameFrameView {
public:
    // A result of -1 rejects creation, so CreateChild must return false and leave no window
    // behind.
    int OnCreate() override { return -1; }
};

TEST(GameFrameViewTest, AFailedOnCreateFailsTheWindow) {
    HeadlessHost host;
    CWnd parent;
    ASSERT_TRUE(parent.CreateTopLevel("t", CRect(0, 0, 100, 100)));
    FailingView view;
    EXPECT_FALSE(view.CreateChild(&parent, CRect(0, 0, 50, 50)));
    EXPECT_FALSE(view.IsWindow());
}

TEST(GameFrameViewTest, GameAttributeIsTheDecimalAfterTheKey) {
    EXPECT_EQ(CGameFrameView::GetGameAttribute("/Attribute:600 x", "/Attribute:"), 600);
    EXPECT_EQ(CGameFrameView::GetGameAttribute("replay=\"a\"", "/Attribute:"), 0);
    EXPECT_EQ(CGameFrameView::GetGameAttribute(nullptr, "/Attribute:"), 0);
}

// Show views are indexed by view chair and draw a seat plate, no name, where a user sits.
TEST(GameFrameViewTest, ShowViewsDrawAPlateWhereAUserSits) {
    HeadlessHost host;
    CGameFrameView view;
    FakeGameFrame frame;
    view.AttachFrame(&frame);
    frame.SeatFourPlayers(3);
    frame.RemoveUserAt(1);

    CShowView seats[4];
    CShowViewManager manager;
    manager.InitViewManager(&view, 1);
    for (WORD i = 0; i < 4; ++i) {
        seats[i].SetViewPos(100 * i, 10);
        // Seat 3 is occupied but gets no plate, which shows that a user alone is not enough for
        // one to be drawn.
        if (i != 3)
            seats[i].SetPlate(CRect(100 * i, 10, 100 * i + 80, 50));
        EXPECT_TRUE(manager.SetShowView(i, &seats[i]));
    }
    // Only indexes 0 to 3 exist; 4 is refused even with a valid view.
    EXPECT_FALSE(manager.SetShowView(4, &seats[0]));
    RecordingDC dc(400, 100);
    manager.OnEventRender(&dc);
    std::vector<int> plates;
    for (const DrawOp& op : dc.Ops()) {
        EXPECT_NE(op.kind, DrawOp::Kind::Text);
        // Plates are 80 by 40 and their fill is inset one pixel per side, hence 78 by 38.
        // Subtracting 1 from the left edge recovers the plate's own position: a fill at 101
        // belongs to the plate at 100.
        if (op.kind == DrawOp::Kind::BlendFill && op.dst.Width() == 78 && op.dst.Height() == 38)
            plates.push_back(op.dst.left - 1);
    }
    // Me at chair 3: view chair 0 is chair 1 (empty); view chair 3 has no plate.
    EXPECT_EQ(plates, (std::vector<int>{100, 200}));
}

// The dialog hears of the view's first frame once, after that paint has run, never before it.
class FirstFrameDialog : public CGameFrameDlg {
public:
    // The base receives the address of a member that is not constructed yet, so its constructor
    // may keep the pointer but must not call through it.
    FirstFrameDialog() : CGameFrameDlg(&view) {}
    void OnFirstFrameShown() override {
        ++shown;
        paintsWhenShown = paints;
    }
    class CountingView : public CGameFrameView {
    public:
        explicit CountingView(FirstFrameDialog& owner) : m_owner(owner) {}
        void DrawTableView(CDC*, int, int) override { ++m_owner.paints; }

    private:
        FirstFrameDialog& m_owner;
    };
    int shown = 0;
    int paints = 0;
    // Starts at -1 so that a notice that never came differs from one that came before any paint,
    // which would store 0.
    int paintsWhenShown = -1;
    CountingView view{*this};
};

TEST(GameFrameViewTest, TheDialogHearsOfTheFirstFrameOnceAfterItIsPainted) {
    HeadlessHost host;
    FakeGameFrame frame;
    FirstFrameDialog dialog;
    ASSERT_TRUE(frame.Open(dialog));
    host.DrainPosted();
    EXPECT_EQ(dialog.shown, 0) << "nothing painted yet";
    ASSERT_GT(host.PaintNow(), 0u);
    EXPECT_EQ(dialog.shown, 0) << "posted: it runs once the paint is presented";
    host.DrainPosted();
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(dialog.paintsWhenShown, 1);

    // A second paint raises the paint count to 2, while the notice count must stay at 1.
    dialog.view.UpdateGameView();
    host.PaintNow();
    host.DrainPosted();
    EXPECT_EQ(dialog.paints, 2);
    EXPECT_EQ(dialog.shown, 1);
}

}  // namespace
