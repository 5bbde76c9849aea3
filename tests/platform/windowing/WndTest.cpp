// Window creation, geometry, focus, capture and the mouse message sequence of the host.

#include <gtest/gtest.h>

#include "platform/windowing/HeadlessHost.h"
#include "platform/windowing/RecordingWnd.h"

namespace {

using platform::MouseButton;

// A top-level window of 400 x 300 at (100, 50) with a child of 200 x 100 at (10, 20) inside it.
// Rectangles are left, top, right, bottom, and the child's is relative to its parent.
class WndTest : public ::testing::Test {
protected:
    // The screen size is used by the centring, maximising and system metrics checks.
    platform::HeadlessHost host{{1280, 1024}};
    RecordingWnd top;
    RecordingWnd view;

    void SetUp() override {
        ASSERT_TRUE(top.CreateTopLevel("top", {100, 50, 500, 350}));
        ASSERT_TRUE(view.CreateChild(&top, {10, 20, 210, 120}));
        // Drops the messages of creation, so tests count only what they cause themselves.
        top.received.clear();
        view.received.clear();
    }
};

class FailingCreate : public CWnd {
    LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
        // Answering WM_CREATE with -1 refuses the creation.
        return msg == WM_CREATE ? -1 : CWnd::WindowProc(msg, w, l);
    }
};

TEST_F(WndTest, CreationSendsCreateThenSizeAndCanBeRefused) {
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateChild(&top, {0, 0, 30, 40}));
    // Stops the test before the indexing below if fewer than two messages came.
    ASSERT_GE(wnd.received.size(), 2u);
    EXPECT_EQ(wnd.received[0].msg, static_cast<UINT>(WM_CREATE));
    EXPECT_EQ(wnd.received[1], (ReceivedMessage{WM_SIZE, SIZE_RESTORED, MAKELPARAM(30, 40)}));

    FailingCreate refused;
    // A refused window leaves nothing behind: the object has no window, and the global check
    // doesn't know it either.
    EXPECT_FALSE(refused.CreateChild(&top, {0, 0, 10, 10}));
    EXPECT_FALSE(refused.IsWindow());
    EXPECT_FALSE(IsWindow(&refused));
}

TEST_F(WndTest, GeometryOfChildAndTopLevel) {
    EXPECT_EQ(view.GetClientRect(), CRect(0, 0, 200, 100));
    // 100 + 10 = 110 and 50 + 20 = 70: the parent's client area starts at its window corner, with
    // no frame in between.
    EXPECT_EQ(view.GetWindowRect(), CRect(110, 70, 310, 170));
    CPoint pt(5, 6);
    // (5, 6) plus the child's screen corner (110, 70) gives (115, 76); taking off the parent's
    // (100, 50) leaves (15, 26).
    view.ClientToScreen(&pt);
    EXPECT_EQ(pt, CPoint(115, 76));
    top.ScreenToClient(&pt);
    EXPECT_EQ(pt, CPoint(15, 26));

    view.MoveWindow(0, 0, 300, 200);
    EXPECT_EQ(view.Only(WM_SIZE).back().lParam, MAKELPARAM(300, 200));
    view.received.clear();
    view.MoveWindow(5, 5, 300, 200);  // a move without a new size sends no WM_SIZE
    EXPECT_TRUE(view.Only(WM_SIZE).empty());

    top.CenterWindow();
    // (1280 - 400) / 2 = 440 and (1024 - 300) / 2 = 362, with the size kept.
    EXPECT_EQ(top.GetWindowRect(), CRect(440, 362, 840, 662));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1024);

    top.ShowWindow(SW_SHOWMAXIMIZED);
    EXPECT_TRUE(top.IsZoomed());
    EXPECT_EQ(top.GetClientRect(), CRect(0, 0, 1280, 1024));
}

TEST_F(WndTest, VisibilityFollowsTheParent) {
    EXPECT_FALSE(view.IsWindowVisible());  // top-level windows start hidden
    // ShowWindow returns whether the window was visible before the call, hence false here and true
    // on hiding. The child's own state doesn't change; it shows only while its parent does.
    EXPECT_FALSE(top.ShowWindow(SW_SHOW));
    EXPECT_TRUE(view.IsWindowVisible());
    EXPECT_TRUE(top.ShowWindow(SW_HIDE));
    EXPECT_FALSE(view.IsWindowVisible());
}

TEST_F(WndTest, DestroyingTheParentDestroysChildrenAndForgetsTheMainWindow) {
    platform::SetMainWindow(&top);
    // The child holds the focus while its parent is destroyed, so the focus has to be cleared
    // along with the main window.
    view.SetFocus();
    EXPECT_EQ(AfxGetMainWnd(), &top);
    top.DestroyWindow();
    EXPECT_FALSE(view.IsWindow());
    EXPECT_FALSE(IsWindow(&view));
    // The child is told exactly once, although it goes down with its parent.
    EXPECT_EQ(view.Only(WM_DESTROY).size(), 1u);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(CWnd::GetFocus(), nullptr);
}

TEST_F(WndTest, FocusMovesWithKillAndSetFocusMessages) {
    RecordingWnd second;
    ASSERT_TRUE(second.CreateChild(&top, {0, 0, 10, 10}));
    view.SetFocus();
    // SetFocus returns the previous owner.
    EXPECT_EQ(second.SetFocus(), &view);
    EXPECT_EQ(CWnd::GetFocus(), &second);
    EXPECT_EQ(view.Only(WM_KILLFOCUS).size(), 1u);
    EXPECT_EQ(second.Only(WM_SETFOCUS).size(), 1u);
    // Keys name no window; the host passes them to whichever has the focus.
    host.Key(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ(second.Only(WM_KEYDOWN).back().wParam, VK_ESCAPE);
}

TEST_F(WndTest, DoubleClickReplacesTheSecondPress) {
    host.DoubleClick(view, {40, 30});
    EXPECT_EQ(view.MouseMessages(),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
    EXPECT_EQ(view.received.back().lParam, MAKELPARAM(40, 30));
    // A third press starts over.
    view.received.clear();
    // Though it follows at once in the same place, this press isn't paired with the double click
    // before it.
    host.Click(view, {40, 30});
    EXPECT_EQ(view.MouseMessages(), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST_F(WndTest, SecondPressTooLateTooFarOrOtherButtonIsAPress) {
    struct Case {
        const char* name;
        std::uint64_t waitMs;
        CPoint second;
        MouseButton button;
        UINT expected;
    };
    // The limits are inclusive: 500 ms and 4 pixels on each axis still make a double click, while
    // 501 ms or 5 pixels don't. A different button doesn't pair either.
    const Case cases[] = {
        {"in time and place", 500, {44, 26}, MouseButton::Left, WM_LBUTTONDBLCLK},
        {"too late", 501, {40, 30}, MouseButton::Left, WM_LBUTTONDOWN},
        {"too far", 0, {45, 30}, MouseButton::Left, WM_LBUTTONDOWN},
        {"other button", 0, {40, 30}, MouseButton::Right, WM_RBUTTONDOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.Advance(10'000);  // forget earlier clicks
        host.Click(view, {40, 30});
        host.Advance(c.waitMs);
        // Removes the first click, so the front message below is the second press.
        view.received.clear();
        host.MousePress(view, c.button, c.second);
        host.MouseRelease(view, c.button, c.second);
        ASSERT_FALSE(view.MouseMessages().empty());
        EXPECT_EQ(view.MouseMessages().front(), c.expected);
    }
}

TEST_F(WndTest, RightDoubleClickAndWheelPacking) {
    host.DoubleClick(view, {1, 2});
    // The left double click just before doesn't affect the right button, whose own second press
    // becomes the double click.
    host.MousePress(view, MouseButton::Right, {3, 4});
    host.MouseRelease(view, MouseButton::Right, {3, 4});
    host.MousePress(view, MouseButton::Right, {3, 4});
    EXPECT_EQ(view.MouseMessages().back(), static_cast<UINT>(WM_RBUTTONDBLCLK));
    EXPECT_EQ(view.received.back().wParam & MK_RBUTTON, MK_RBUTTON);

    // A negative turn and a negative x check that both halves of the packed values are read back
    // as signed.
    host.MouseWheel(view, -WHEEL_DELTA, {-5, 7});
    const ReceivedMessage wheel = view.received.back();
    EXPECT_EQ(wheel.msg, static_cast<UINT>(WM_MOUSEWHEEL));
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheel.wParam), -WHEEL_DELTA);
    EXPECT_EQ(GET_X_LPARAM(wheel.lParam), -5);  // client coordinates, signed
    EXPECT_EQ(GET_Y_LPARAM(wheel.lParam), 7);
}

TEST_F(WndTest, LeaveMessageWhenThePointerLeavesAWindow) {
    RecordingWnd side;
    ASSERT_TRUE(side.CreateChild(&top, {300, 0, 400, 100}));
    host.MouseMove(view, {5, 5});
    // Moving within one window sends no leave message; entering the sibling does.
    host.MouseMove(view, {6, 5});
    EXPECT_EQ(view.MouseMessages(), (std::vector<UINT>{WM_MOUSEMOVE, WM_MOUSEMOVE}));
    host.MouseMove(side, {1, 1});
    EXPECT_EQ(view.MouseMessages().back(), static_cast<UINT>(WM_MOUSELEAVE));
    host.MouseLeave(side);
    // The pointer is already outside, so the repeated call sends nothing.
    host.MouseLeave(side);
    EXPECT_EQ(side.MouseMessages(), (std::vector<UINT>{WM_MOUSEMOVE, WM_MOUSELEAVE}));
}

TEST_F(WndTest, CaptureRoutesInputToTheCapturingWindow) {
    RecordingWnd side;
    ASSERT_TRUE(side.CreateChild(&top, {300, 0, 400, 100}));
    // From here the release aimed at side goes to view, with its point converted: (1, 2) + (300,
    // 0) is (301, 2) in the parent, less view's (10, 20).
    view.SetCapture();
    EXPECT_EQ(GetCapture(), &view);
    host.MouseRelease(side, MouseButton::Left, {1, 2});
    EXPECT_TRUE(side.Only(WM_LBUTTONUP).empty());
    ASSERT_EQ(view.Only(WM_LBUTTONUP).size(), 1u);
    // side's (1,2) is view's (291, -18): a point outside the captured window still arrives.
    EXPECT_EQ(GET_X_LPARAM(view.Only(WM_LBUTTONUP)[0].lParam), 291);
    EXPECT_EQ(GET_Y_LPARAM(view.Only(WM_LBUTTONUP)[0].lParam), -18);
    ReleaseCapture();
    host.MouseRelease(side, MouseButton::Left, {1, 2});
    EXPECT_EQ(side.Only(WM_LBUTTONUP).size(), 1u);
}

// A press whose release never comes (grab broken, focus lost): the capturing window gets the
// release far outside itself for every button held, the capture goes, and the next click works.
TEST_F(WndTest, CancelledPressReleasesEveryHeldButtonOutsideAndFreesTheCapture) {
    host.MousePress(view, MouseButton::Left, {5, 5});
    host.MousePress(view, MouseButton::Right, {5, 5});
    view.SetCapture();
    view.received.clear();
    // Releases come in the order left, right.
    host.CancelPress(view);
    EXPECT_EQ(view.MouseMessages(), (std::vector<UINT>{WM_LBUTTONUP, WM_RBUTTONUP}));
    for (const auto& up : view.received) {
        // Negative coordinates lie outside the client area, so a handler that tests whether the
        // release hit something finds no hit.
        EXPECT_LT(GET_X_LPARAM(up.lParam), 0);
        EXPECT_LT(GET_Y_LPARAM(up.lParam), 0);
    }
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(host.AnyButtonDown());

    // Nothing held: nothing sent.
    view.received.clear();
    host.CancelPress(view);
    EXPECT_TRUE(view.MouseMessages().empty());

    host.MousePress(view, MouseButton::Left, {7, 8}, 0, 10'000);
    host.MouseRelease(view, MouseButton::Left, {7, 8});
    EXPECT_EQ(view.MouseMessages(), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST_F(WndTest, CursorPositionInClientCoordinates) {
    EXPECT_EQ(view.GetCursorClientPos(), platform::kCursorUnknown);
    // (50, 60) in top is (150, 110) on screen and so (40, 40) in view: the position is known to
    // every window, not only the one under the pointer.
    host.MouseMove(top, {50, 60});
    EXPECT_EQ(view.GetCursorClientPos(), CPoint(40, 40));
    CPoint screen;
    EXPECT_TRUE(GetCursorPos(&screen));
    EXPECT_EQ(screen, CPoint(150, 110));
    // Once the pointer has left, its last point inside is not where it is.
    host.MouseLeave(top);
    EXPECT_EQ(view.GetCursorClientPos(), platform::kCursorUnknown);
    EXPECT_FALSE(GetCursorPos(&screen));
}

TEST(HostLifetimeTest, DestroyingAHostDestroysTheWindowsLeftOpen) {
    RecordingWnd top;  // outlives the host
    RecordingWnd child;
    {
        platform::HeadlessHost host;
        ASSERT_TRUE(top.CreateTopLevel("top", {0, 0, 10, 10}));
        ASSERT_TRUE(child.CreateChild(&top, {0, 0, 5, 5}));
        // Leaves a timer running, so the host goes away with work still pending.
        top.SetTimer(1, 10);
    }
    EXPECT_FALSE(top.IsWindow());
    EXPECT_FALSE(child.IsWindow());
    // One WM_DESTROY each, though the child could be reached both through its parent and through
    // the host.
    EXPECT_EQ(top.Only(WM_DESTROY).size(), 1u);
    EXPECT_EQ(child.Only(WM_DESTROY).size(), 1u);
    // With the host gone, posting fails and the cursor is unknown; neither call needs a living
    // host.
    EXPECT_FALSE(top.PostMessage(WM_USER));
    EXPECT_EQ(top.GetCursorClientPos(), platform::kCursorUnknown);
}

TEST_F(WndTest, HandleFormsRefuseStalePointers) {
    CWnd* stale = nullptr;
    {
        RecordingWnd temp;
        ASSERT_TRUE(temp.CreateChild(&top, {0, 0, 1, 1}));
        // Keeps the address beyond the block. The functions below have to decide by looking it up
        // among the living windows, since the object behind it no longer exists.
        stale = &temp;
        EXPECT_TRUE(IsWindow(stale));
    }
    EXPECT_FALSE(IsWindow(stale));
    EXPECT_FALSE(PostMessage(stale, WM_USER, 0, 0));
    // For a stale pointer a send yields 0, which a living window may also return, so 0 alone
    // doesn't prove that the window is gone.
    EXPECT_EQ(SendMessage(stale, WM_USER, 0, 0), 0);
    EXPECT_EQ(CWnd::FromHandle(stale), nullptr);
}

}  // namespace
