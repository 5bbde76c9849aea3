// Message routing of the control container: order, hover and leave, capture, focus, keys and
// the (+7, +7) move of the point.

#include "widgets/ControlManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "WidgetFixtures.h"
#include "platform/graphics/RecordingDC.h"
#include "platform/windowing/HeadlessHost.h"
#include "widgets/UIButton.h"

namespace {

class ControlManagerTest : public testing::Test {
protected:
    // Controls register with the manager in the tests, so the owner is set first. The owner is
    // declared before the manager and therefore outlives it.
    void SetUp() override { ASSERT_TRUE(manager.SetOwner(&owner)); }

    // Sends to the fixture's manager unless another one is given, and returns whether the message
    // was handled.
    bool Send(UINT msg, LPARAM lParam = 0, CControlManager* m = nullptr) {
        // Starts at a value no handler is expected to leave, so a handled mouse message that
        // failed to write its 0 would be noticed.
        LRESULT result = 99;
        const bool handled = (m != nullptr ? m : &manager)->HandleMessage(msg, 0, lParam, &result);
        // A handled mouse message leaves a result of 0; key messages leave it alone.
        if (handled && msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) {
            EXPECT_EQ(result, 0);
        }
        return handled;
    }

    FakeOwner owner;
    CControlManager manager;
};

TEST_F(ControlManagerTest, LaterControlIsAskedFirstAndADeclineFallsThrough) {
    ProbeControl below;
    // Built with false, so it declines what it is offered. It is created last and therefore asked
    // first.
    ProbeControl above(false);
    below.Create(&manager, 1, {0, 0, 100, 100});
    above.Create(&manager, 2, {0, 0, 100, 100});

    EXPECT_TRUE(Send(WM_MOUSEMOVE, At(10, 10)));
    // The declining control gets the hover as soon as it is asked, and loses it again when the
    // control below accepts the move. That is why a leave follows its move.
    EXPECT_EQ(above.Messages(), (std::vector<UINT>{WM_MOUSEHOVER, WM_MOUSEMOVE, WM_MOUSELEAVE}));
    EXPECT_EQ(below.Messages(), (std::vector<UINT>{WM_MOUSEHOVER, WM_MOUSEMOVE}));
    EXPECT_EQ(manager.GetHoverControl(), &below);
    // The handler sees the unmoved client point.
    EXPECT_EQ(below.received.back().second, At(10, 10));
}

TEST_F(ControlManagerTest, HiddenAndDisabledControlsAreTransparent) {
    ProbeControl below;
    ProbeControl hidden;
    ProbeControl disabled;
    below.Create(&manager, 1, {0, 0, 100, 100});
    hidden.Create(&manager, 2, {0, 0, 100, 100}, false);
    disabled.Create(&manager, 3, {0, 0, 100, 100});
    disabled.Enable(false);

    // The search goes through disabled and hidden before below, and both are passed over without
    // being sent anything.
    EXPECT_TRUE(Send(WM_LBUTTONDOWN, At(5, 5)));
    EXPECT_TRUE(hidden.received.empty());
    EXPECT_TRUE(disabled.received.empty());
    EXPECT_EQ(below.Messages().back(), WM_LBUTTONDOWN);
}

TEST_F(ControlManagerTest, PointIsMovedBySevenAndRightAndBottomEdgesAreOutside) {
    ProbeControl control;
    control.Create(&manager, 1, {100, 100, 150, 130});
    // The test uses the point plus 7: 93 becomes 100, the left edge, and is inside, while 92
    // becomes 99 and is outside. On the right 142 becomes 149 and hits, but 143 becomes 150, the
    // edge itself, and misses. At the bottom 122 gives 129 and 123 gives 130.
    const struct {
        int x, y;
        bool hit;
    } cases[] = {{93, 93, true},   {92, 92, false},   {92, 93, false},
                 {142, 122, true}, {143, 122, false}, {142, 123, false}};
    for (const auto& c : cases) {
        control.received.clear();
        Send(WM_MOUSEMOVE, At(c.x, c.y));
        // Checks the last message and not just that something came, because a miss after a hit
        // sends the control a leave.
        const bool moved = !control.received.empty() && control.Messages().back() == WM_MOUSEMOVE;
        EXPECT_EQ(moved, c.hit) << c.x << "," << c.y;
    }
}

TEST_F(ControlManagerTest, CaptureControlAloneGetsTheMouse) {
    ProbeControl holder;
    ProbeControl other;
    holder.Create(&manager, 1, {0, 0, 50, 50});
    other.Create(&manager, 2, {100, 100, 200, 200});
    ASSERT_TRUE(SetCaptureControl(&holder));
    EXPECT_TRUE(owner.grabbed);

    // The point lies inside the other control and outside the holder, yet the holder gets it. The
    // hover is left alone during a capture.
    EXPECT_TRUE(Send(WM_MOUSEMOVE, At(150, 150)));
    EXPECT_TRUE(other.received.empty());
    EXPECT_EQ(manager.GetHoverControl(), nullptr);
    EXPECT_EQ(holder.Messages(), std::vector<UINT>{WM_MOUSEMOVE});

    holder.takes = false;
    // A captured message that the holder declines is reported as unhandled; it is not passed on to
    // the control under the pointer.
    EXPECT_FALSE(Send(WM_MOUSEMOVE, At(150, 150)));
    EXPECT_TRUE(other.received.empty());

    ReleaseCaptureControl();
    EXPECT_FALSE(owner.grabbed);
    // A null control cannot take the capture, so the call reports failure and leaves the capture
    // empty.
    EXPECT_FALSE(SetCaptureControl(nullptr));
    EXPECT_EQ(GetCaptureControl(), nullptr);
}

TEST_F(ControlManagerTest, LostPointerGrabOrFocusReleasesTheCapture) {
    CUIButton button;
    button.Create(&manager, nullptr, {0, 0, 50, 50}, true, 7);
    Send(WM_LBUTTONDOWN, At(10, 10));
    ASSERT_EQ(GetCaptureControl(), &button);
    ASSERT_TRUE(button.IsPressed());

    owner.grabLost = true;  // e.g. the release happened outside the window
    ProbeControl other;
    other.Create(&manager, 2, {100, 100, 200, 200});
    // The manager notices the lost grab when the next mouse message arrives. It drops the capture
    // first and then routes the press normally, so the other control gets it.
    EXPECT_TRUE(Send(WM_LBUTTONDOWN, At(150, 150)));
    EXPECT_EQ(other.Messages().back(), WM_LBUTTONDOWN);
    EXPECT_FALSE(button.IsPressed());
    // Losing the grab cancels the press: the button comes up without sending its command 7.
    EXPECT_TRUE(owner.commands.empty());

    owner.grabLost = false;
    SetCaptureControl(&button);
    // The capture is dropped although the message is reported as unhandled, which leaves it open
    // to the window's usual handling. The same holds for the capture-changed message below.
    EXPECT_FALSE(Send(WM_KILLFOCUS));
    EXPECT_EQ(GetCaptureControl(), nullptr);
    SetCaptureControl(&button);
    EXPECT_FALSE(Send(CControlManager::kCaptureChangedMessage));
    EXPECT_EQ(GetCaptureControl(), nullptr);
}

TEST_F(ControlManagerTest, LeaveReachesTheHoverControlOnceAndAMoveHoversAgain) {
    ProbeControl control;
    control.Create(&manager, 1, {0, 0, 50, 50});
    Send(WM_MOUSEMOVE, At(1, 1));
    control.received.clear();

    EXPECT_FALSE(Send(WM_MOUSELEAVE));
    // The first leave cleared the hover control, so the second finds nobody to tell and the
    // control has one leave on record.
    EXPECT_FALSE(Send(WM_MOUSELEAVE));
    EXPECT_EQ(control.Messages(), std::vector<UINT>{WM_MOUSELEAVE});
    Send(WM_MOUSEMOVE, At(2, 2));
    EXPECT_EQ(control.Messages(), (std::vector<UINT>{WM_MOUSELEAVE, WM_MOUSEHOVER, WM_MOUSEMOVE}));

    // A move off every control clears the hover.
    Send(WM_MOUSEMOVE, At(300, 300));
    EXPECT_EQ(control.Messages().back(), WM_MOUSELEAVE);
    EXPECT_EQ(manager.GetHoverControl(), nullptr);
}

TEST_F(ControlManagerTest, ShowingAndHidingUnderARestingPointerMovesTheHover) {
    ProbeControl below;
    ProbeControl above;
    below.Create(&manager, 1, {0, 0, 100, 100});
    above.Create(&manager, 2, {0, 0, 100, 100}, false);
    // No mouse message is sent in this test: the manager must ask the owner for the pointer's
    // position when a control is shown or hidden.
    owner.cursor = {10, 10};

    above.SetVisible(true);
    EXPECT_EQ(manager.GetHoverControl(), &above);
    ASSERT_FALSE(above.Messages().empty());
    EXPECT_EQ(above.Messages().front(), WM_MOUSEHOVER);
    above.SetVisible(false);
    // Hiding the upper control sends it a leave and gives the hover to the one beneath at the same
    // point. Hiding that one too leaves no hover control.
    EXPECT_EQ(manager.GetHoverControl(), &below);
    EXPECT_EQ(above.Messages().back(), WM_MOUSELEAVE);

    below.SetVisible(false);
    EXPECT_EQ(manager.GetHoverControl(), nullptr);
}

TEST_F(ControlManagerTest, PressGivesFocusAndAPressOnNothingClearsIt) {
    ProbeControl control;
    control.Create(&manager, 1, {0, 0, 50, 50});
    Send(WM_LBUTTONDOWN, At(1, 1));
    EXPECT_EQ(GetFocusControl(), &control);
    EXPECT_EQ(owner.focusCalls, 1);

    const int repaints = owner.repaints;
    Send(WM_LBUTTONDOWN, At(300, 300));
    EXPECT_EQ(GetFocusControl(), nullptr);
    // Clearing the focus does not ask the owner for the window focus, so the count stays at 1; it
    // rises again when a press hits a control.
    EXPECT_EQ(owner.focusCalls, 1);
    EXPECT_EQ(owner.repaints, repaints + 1);  // the old focus control is repainted

    Send(WM_RBUTTONDOWN, At(1, 1));  // only a left press moves the focus
    EXPECT_EQ(GetFocusControl(), nullptr);
    Send(WM_LBUTTONDBLCLK, At(1, 1));  // the second press of a double click is one
    EXPECT_EQ(GetFocusControl(), &control);
    EXPECT_EQ(owner.focusCalls, 2);
}

TEST_F(ControlManagerTest, KeysReachTheFocusControlOnlyThroughItsOwnContainer) {
    FakeOwner otherOwner;
    CControlManager other;
    other.SetOwner(&otherOwner);
    ProbeControl control;
    ProbeControl stranger;
    control.Create(&manager, 5, {0, 0, 50, 50});
    stranger.Create(&other, 6, {0, 0, 50, 50});
    // There is one focus control for all containers, so a container has to check that it is its
    // own before sending keys to it.
    SetFocusControl(&control);

    EXPECT_FALSE(Send(WM_KEYDOWN, 0, &other));
    EXPECT_TRUE(control.keys.empty());
    EXPECT_TRUE(Send(WM_KEYDOWN, 0));
    EXPECT_EQ(control.keys, std::vector<UINT>{WM_KEYDOWN});
    // A message that is neither mouse, key nor capture related is left to the caller.
    EXPECT_FALSE(Send(WM_TIMER));
    SetFocusControl(nullptr);
}

TEST_F(ControlManagerTest, RegistrationLookupAndDrawingOrder) {
    EXPECT_FALSE(manager.AddControl(nullptr));
    std::vector<UINT> order;
    ProbeControl a;
    ProbeControl b;
    ProbeControl hidden;
    for (ProbeControl* c : {&a, &b, &hidden})
        c->drawOrder = &order;
    a.Create(&manager, 3, {});
    hidden.Create(&manager, 4, {}, false);
    b.Create(&manager, 5, {});
    // The control now carries id 3 and stands in the list twice, so it is drawn twice and both
    // draws report 3.
    b.Create(&manager, 3, {});  // a second registration, no duplicate check
    // Two controls now have id 3; the one registered first is found.
    EXPECT_EQ(manager.FindControl(3), &a);
    EXPECT_EQ(manager.FindControl(99), nullptr);

    platform::RecordingDC dc(100, 100);
    manager.DrawControls(&dc);
    // One draw of a and two of b. The hidden control with id 4 is missing, while the empty
    // rectangles of the others do not keep them from being drawn.
    EXPECT_EQ(order, (std::vector<UINT>{3, 3, 3}));
    EXPECT_EQ(a.draws, 1);
    EXPECT_EQ(b.draws, 2);
    EXPECT_EQ(hidden.draws, 0);
}

TEST_F(ControlManagerTest, ControlsAndContainerOutliveEachOtherSafely) {
    auto control = std::make_unique<ProbeControl>();
    {
        CControlManager shortLived;
        shortLived.SetOwner(&owner);
        control->Create(&shortLived, 1, {0, 0, 10, 10});
        auto gone = std::make_unique<ProbeControl>();
        gone->Create(&shortLived, 2, {0, 0, 10, 10});
        SetFocusControl(gone.get());
        LRESULT r;
        // With the move of the point this tests (7, 7), inside both controls. The later one is
        // asked first, so it holds the hover as well as the focus when it is destroyed next.
        shortLived.HandleMessage(WM_MOUSEMOVE, 0, At(0, 0), &r);
        gone.reset();  // leaves the container, the hover and the focus
        EXPECT_EQ(GetFocusControl(), nullptr);
        EXPECT_EQ(shortLived.GetControls().size(), 1u);
        // If the container still kept the destroyed control as its hover control, this leave would
        // be sent to freed memory.
        shortLived.HandleMessage(WM_MOUSELEAVE, 0, 0, &r);
    }
    // The container went first this time, and its destructor has cleared the pointer held by the
    // control that is left.
    EXPECT_EQ(control->GetManager(), nullptr);
    control->SetVisible(false);  // no container any more: nothing to call
}

TEST(ControlManagerWindowTest, WindowOwnerSendsCommandsAndGrabsThePointer) {
    platform::HeadlessHost host;
    struct CommandWnd : CWnd {
        std::vector<WPARAM> commands;
        // Notes the command and then passes the message on, so the window otherwise behaves like a
        // plain CWnd.
        LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
            if (msg == WM_COMMAND)
                commands.push_back(w);
            return CWnd::WindowProc(msg, w, l);
        }
    } wnd;
    CControlManager manager;
    EXPECT_FALSE(manager.SetHwnd(&wnd));  // not created yet
    ASSERT_TRUE(wnd.CreateTopLevel("table", {0, 0, 300, 200}));
    ASSERT_TRUE(manager.SetHwnd(&wnd));

    CUIButton button;
    button.Create(&manager, nullptr, {20, 20, 60, 40}, true, 42);
    LRESULT r;
    manager.HandleMessage(WM_MOUSEMOVE, 0, At(20, 20), &r);
    // The point becomes (27, 27), inside the button. The press goes through the real window: it
    // takes the pointer capture and the keyboard focus.
    manager.HandleMessage(WM_LBUTTONDOWN, 0, At(20, 20), &r);
    EXPECT_EQ(CWnd::GetCapture(), &wnd);
    EXPECT_EQ(CWnd::GetFocus(), &wnd);
    manager.HandleMessage(WM_LBUTTONUP, 0, At(20, 20), &r);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    // The release over the button sends a WM_COMMAND whose wParam is the button's id.
    EXPECT_EQ(wnd.commands, std::vector<WPARAM>{42});
}

}  // namespace
