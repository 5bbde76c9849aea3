#include "widgets/UIDialog.h"

#include <gtest/gtest.h>

#include "WidgetFixtures.h"

namespace {

// The panel follows the pointer from where it was pressed, holds the capture meanwhile, and
// swallows every message over it.
TEST(UIDialogTest, DragsByThePressPointAndTakesEveryMessage) {
    FakeOwner owner;
    CControlManager manager;
    manager.SetOwner(&owner);
    CUIDialog panel;
    ASSERT_TRUE(panel.Create(&manager, "信息", {100, 100, 200, 150}, 3, 8));
    EXPECT_EQ(panel.GetState(), 3);
    EXPECT_EQ(panel.GetTitle(), "信息");

    // Points are client points; the control sees them moved by (+7, +7).
    EXPECT_TRUE(panel.OnMouseMessage(WM_MOUSEMOVE, 0, At(113, 113)));
    EXPECT_EQ(panel.GetRect().TopLeft(), CPoint(100, 100));              // no drag yet
    EXPECT_TRUE(panel.OnMouseMessage(WM_LBUTTONDOWN, 0, At(113, 113)));  // 20, 20 inside
    EXPECT_EQ(GetCaptureControl(), &panel);
    const int repaints = owner.repaints;
    EXPECT_TRUE(panel.OnMouseMessage(WM_MOUSEMOVE, 0, At(213, 63)));
    EXPECT_EQ(panel.GetRect(), CRect(200, 50, 300, 100));
    EXPECT_GT(owner.repaints, repaints);
    EXPECT_TRUE(panel.OnMouseMessage(WM_LBUTTONUP, 0, At(213, 63)));
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_FALSE(panel.IsDragging());
    EXPECT_TRUE(panel.OnMouseMessage(WM_MOUSEMOVE, 0, At(5, 5)));
    EXPECT_EQ(panel.GetRect().TopLeft(), CPoint(200, 50));
    EXPECT_TRUE(panel.OnMouseMessage(WM_RBUTTONDOWN, 0, At(213, 63)));
}

}  // namespace
