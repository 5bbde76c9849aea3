/*
 * Checks a timed strip animation by itself, under a manager and inside a widget. A three-cell
 * strip is written to a temporary folder and loaded, and the tests then advance time by calling
 * Tick, with no real clock. Frame index, frame rectangle and dirty region are read between ticks,
 * and taking the dirty region empties it, so the order of those calls matters.
 */
#include "widgets/PngAnimate.h"

#include <gtest/gtest.h>

#include "WidgetFixtures.h"
#include "platform/graphics/RecordingDC.h"
#include "support/TempFolder.h"
#include "widgets/DAnimateWidget.h"
#include "widgets/PngAnimateManager.h"

namespace {

class PngAnimateTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(WriteStrip(strip, 3, 10, 8)); }
    TempFolder dir;
    // Built from dir, so it has to be declared after it: members are initialised in declaration
    // order.
    const std::string strip = dir / "strip.png";
};

// Frames last their interval in 40 ms ticks, stand on the line between key points, and end by
// the end mode.
TEST_F(PngAnimateTest, FramesMoveAlongThePathAndEndByTheirMode) {
    CPngAnimate animate;
    EXPECT_FALSE(animate.CreateFromFile(strip, 0, 80, CPngAnimate::kRepeat));
    ASSERT_TRUE(animate.CreateFromFile(strip, 3, 80, CPngAnimate::kRepeat));
    // The key points are given out of order on purpose. Frame 1 lies halfway between frames 0 and
    // 2, at (20, 10), and its 10 x 8 cell is centred there: 20 - 5 = 15, 10 - 4 = 6.
    animate.SetPath({{2, CPoint(40, 20)}, {0, CPoint(0, 0)}});
    EXPECT_EQ(animate.PathPoint(1), CPoint(20, 10));
    EXPECT_EQ(animate.FrameRect(1), CRect(15, 6, 25, 14));
    ASSERT_TRUE(animate.Play());
    // Drops what was marked so far, so the region read after the frame change covers that change
    // alone.
    animate.TakeDirtyRegion();

    EXPECT_FALSE(animate.Tick());  // 40 ms of 80
    EXPECT_TRUE(animate.Tick());
    EXPECT_EQ(animate.GetFrame(), 1);
    EXPECT_EQ(animate.TakeDirtyRegion(), CRect(-5, -4, 25, 14));  // the old and the new frame
    animate.Tick();
    animate.Tick();
    EXPECT_EQ(animate.GetFrame(), 2);
    animate.Tick();
    animate.Tick();
    EXPECT_EQ(animate.GetFrame(), 0);  // repeat

    platform::RecordingDC dc(100, 100);
    animate.Draw(&dc, {100, 0});
    ASSERT_EQ(dc.Ops().size(), 1u);
    EXPECT_EQ(dc.Ops()[0].dst, CRect(95, -4, 105, 4));

    const struct {
        CPngAnimate::EndMode end;
        int frame;
        bool picture;
    } ends[] = {{CPngAnimate::kContinue, 2, true}, {CPngAnimate::kStop, -1, false}};
    for (const auto& e : ends) {
        CPngAnimate once;
        ASSERT_TRUE(once.CreateFromFile(strip, 3, 40, e.end));
        // Five ticks at one frame per tick run past the three frames, so the end mode decides what
        // remains.
        once.Play();
        for (int i = 0; i < 5; ++i)
            once.Tick();
        EXPECT_EQ(once.GetFrame(), e.frame) << e.end;
        EXPECT_EQ(once.HasPicture(), e.picture) << e.end;
    }
}

TEST_F(PngAnimateTest, TheManagerTicksAndDrawsInOrderAndTheWidgetPlaysAtItsCentre) {
    CPngAnimateManager manager;
    EXPECT_EQ(manager.Create(1, dir / "missing.png", 3, 40, CPngAnimate::kRepeat), nullptr);
    ASSERT_NE(manager.Create(5, strip, 3, 40, CPngAnimate::kRepeat), nullptr);
    ASSERT_NE(manager.Create(2, strip, 3, 40, CPngAnimate::kRepeat), nullptr);
    manager.Find(5)->SetPath({{0, CPoint(50, 50)}});
    // Ids come back in order of creation, not sorted.
    EXPECT_EQ(manager.GetIds(), (std::vector<int>{5, 2}));
    EXPECT_TRUE(manager.Play(5));
    EXPECT_FALSE(manager.Play(9));
    // Animation 2 is not playing and adds nothing to the bounds.
    EXPECT_EQ(manager.GetBoundingRect(), CRect(45, 46, 55, 54));
    manager.TakeDirtyRegion();
    EXPECT_TRUE(manager.Tick());
    EXPECT_EQ(manager.TakeDirtyRegion(), CRect(45, 46, 55, 54));
    EXPECT_TRUE(manager.Stop(5));
    EXPECT_FALSE(manager.Tick());
    manager.Remove(5);
    EXPECT_EQ(manager.GetIds(), (std::vector<int>{2}));

    CDAnimateWidget widget;
    ASSERT_TRUE(widget.Create(strip, 3, 40, CPngAnimate::kRepeat));
    widget.MoveTo(100, 200);
    CRect rc;
    widget.GetRect(&rc);
    EXPECT_EQ(rc, CRect(100, 200, 110, 208));
    EXPECT_FALSE(widget.OnLButtonDown(105, 204));  // not playing: no input
    widget.Play(true);
    EXPECT_EQ(widget.GetFrame(), 0);
    // The path point is the widget's centre, (105, 204), so the frame covers the widget exactly.
    EXPECT_EQ(widget.Animate().FrameRect(0), rc);
    widget.Play(false);
    EXPECT_EQ(widget.GetFrame(), -1);
}

}  // namespace
