/*
 * Checks a scroll bar by the x positions of the pieces it draws. The fixture writes four one-frame
 * PNGs into a temporary folder, creates the bar and loads it at (20, 40), so the test starts from
 * a placed, unfilled bar. Drawing into a recording canvas then turns each ratio into a list of
 * positions to compare.
 */
#include "widgets/UIScrollBarH.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "WidgetFixtures.h"
#include "platform/graphics/RecordingDC.h"
#include "support/TempFolder.h"

namespace {

class UIScrollBarHTest : public testing::Test {
protected:
    void SetUp() override {
        manager.SetOwner(&owner);
        std::filesystem::create_directories(dir / "Table");
        ASSERT_TRUE(WriteStrip(dir / "Table/ScrollBG.png", 1, 112, 30));
        ASSERT_TRUE(WriteStrip(dir / "Table/FgLeft.png", 1, 4, 6));
        ASSERT_TRUE(WriteStrip(dir / "Table/FgMid.png", 1, 10, 6));
        ASSERT_TRUE(WriteStrip(dir / "Table/FgRight.png", 1, 4, 6));
        ASSERT_TRUE(bar.Create(&manager, {}, true, 3));
        ASSERT_TRUE(bar.LoadImages(20, 40, dir.Path()));
    }
    // The x of each piece drawn after the background.
    std::vector<int> Pieces() {
        platform::RecordingDC dc(400, 400);
        bar.Draw(&dc);
        std::vector<int> xs;
        for (std::size_t i = 1; i < dc.Ops().size(); ++i)
            xs.push_back(dc.Ops()[i].dst.left);
        return xs;
    }

    // Members are destroyed in reverse order, so the bar goes before the manager and owner it was
    // set up with.
    TempFolder dir;
    FakeOwner owner;
    CControlManager manager;
    CUIScrollBarH bar;
};

TEST_F(UIScrollBarHTest, FillsToTheRatioWithTheRightCapOnlyWhenFull) {
    EXPECT_EQ(bar.GetKind(), CK_SCROLLBAR);
    EXPECT_EQ(bar.GetRect(), CRect(20, 40, 132, 70));
    EXPECT_EQ(bar.GetFullWidth(), 100);
    EXPECT_TRUE(Pieces().empty());

    // Counted from the left cap at 20 + 6 = 26, middles start at 4, 14 and 24; the next, at 34, is
    // past 25.
    bar.SetRatio(0.25);
    EXPECT_EQ(bar.GetFilledWidth(), 25);
    // Left cap at (+6, +18), then middles from the cap's width while below the filled width.
    EXPECT_EQ(Pieces(), (std::vector<int>{26, 30, 40, 50}));

    bar.SetRatio(1.0);
    const std::vector<int> full = Pieces();
    ASSERT_EQ(full.size(), 12u);  // cap, ten middles, right cap
    // The middles start at offsets 4 to 94 and end at 104, so the right cap lands at 26 + 104 =
    // 130.
    EXPECT_EQ(full.back(), 130);
    bar.SetRatio(7.0);  // clamped
    EXPECT_EQ(bar.GetFilledWidth(), 100);

    bar.Reset();
    EXPECT_EQ(bar.GetFilledWidth(), 0);
    bar.MoveTo(0, 0);
    EXPECT_EQ(bar.GetRect(), CRect(0, 0, 112, 30));
    CUIScrollBarH missing;
    EXPECT_FALSE(missing.LoadImages(0, 0, dir / "nowhere"));
}

}  // namespace
