/*
 * Checks a button drawn from a strip of four frames, by looking at which part of the strip is
 * painted after each change. The frames stand for normal, hover, pressed and disabled, from 0 to
 * 3. A recording parent collects the button's notices and counts its repaint requests.
 */
#include "widgets/DImageButton.h"

#include <gtest/gtest.h>

#include "WidgetFixtures.h"
#include "platform/graphics/RecordingDC.h"
#include "support/TempFolder.h"

namespace {

class Root : public CDWidget {
public:
    std::vector<int> notices;
    int repaints = 0;
    // Takes each notice, so a click on the button counts as handled.
    bool OnNotify(int code, CDWidget*) override {
        notices.push_back(code);
        return true;
    }
    void Invalidate(const CRect*) override { ++repaints; }
};

// The frame drawn now: the x of its source part over the frame width.
int DrawnFrame(const CDImageButton& button) {
    platform::RecordingDC dc(200, 200);
    button.Draw(&dc, {0, 0});
    return dc.Ops().empty() ? -1 : dc.Ops()[0].src.left / 30;
}

TEST(DImageButtonTest, SizesToOneFrameAndReactsOnlyWhileVisibleAndEnabled) {
    TempFolder dir;
    ASSERT_TRUE(WriteStrip(dir / "strip.png", 4, 30, 20));
    Root root;
    root.SetRect({0, 0, 200, 200});
    CDImageButton button(&root);
    button.MoveTo(10, 10);
    EXPECT_FALSE(button.LoadImageFile(dir / "missing.png"));
    ASSERT_TRUE(button.LoadImageArchive(dir.Path(), "strip.png"));
    CRect rc;
    button.GetRect(&rc);
    // The size comes from one 30 by 20 frame, not from the whole strip, and the position set
    // before loading is kept.
    EXPECT_EQ(rc, CRect(10, 10, 40, 30));
    EXPECT_EQ(DrawnFrame(button), 0);

    EXPECT_TRUE(button.OnMouseMove(15, 15));
    EXPECT_EQ(DrawnFrame(button), 1);
    const int repaints = root.repaints;
    EXPECT_TRUE(button.OnLButtonDown(15, 15));
    EXPECT_EQ(DrawnFrame(button), 2);
    EXPECT_TRUE(button.OnLButtonUp(15, 15));
    EXPECT_GT(root.repaints, repaints);
    EXPECT_EQ(root.notices.back(), WN_CLICK);
    EXPECT_EQ(DrawnFrame(button), 1);

    button.Enable(false);
    EXPECT_EQ(DrawnFrame(button), 3);
    root.notices.clear();
    EXPECT_FALSE(button.OnLButtonDown(15, 15));
    EXPECT_FALSE(button.OnLButtonUp(15, 15));
    EXPECT_TRUE(root.notices.empty());
    button.Enable(true);
    button.Show(false);
    EXPECT_EQ(DrawnFrame(button), -1);
    // The button is enabled again by now, so it is being hidden that makes it refuse the press.
    EXPECT_FALSE(button.OnLButtonDown(15, 15));
}

}  // namespace
