/*
 * Checks that the strip takes its size from its pictures, centres on a given point and draws its
 * titles.
 */
#include "view/panels/UITVScoreInfo.h"

#include "view/panels/PanelHarness.h"
#include "view/panels/PanelIds.h"

namespace {

TEST_F(PanelTest, TVStripSizesItselfAndCentres) {
    Picture("title.png", 40, 50);
    Picture("BGLeft.png", 20, 40);
    Picture("BGMid.png", 5, 40);
    Picture("BGRight.png", 30, 40);
    CUITVScoreInfo strip;
    strip.Create(&ui.manager, nullptr, CRect(), false, IDC_TV_SCORE_INFO);
    strip.LoadImages(Folder());
    // The width is left plus right, 20 + 30 = 50, without the middle piece. The height is 25 + 40
    // = 65, where 25 is half the title picture.
    EXPECT_EQ(strip.GetRect(), CRect(0, 0, 50, 65));
    strip.SetCenter(400, 300);
    // Half of 65 rounds down to 32, so the top is 300 - 32 = 268.
    EXPECT_EQ(strip.GetRect().TopLeft(), CPoint(375, 268));
    EXPECT_EQ(strip.GetCenter(), CPoint(400, 300));
    strip.SetTitles({"第一", "第二"});
    // Draw is called on the strip directly, so it records output even while the strip is hidden.
    EXPECT_FALSE(strip.IsVisible());
    Draw(strip);
    EXPECT_EQ(PicturesOf("BGLeft.png")[0].at, CPoint(375, 293));
    EXPECT_EQ(PicturesOf("BGRight.png")[0].at, CPoint(395, 293));
    EXPECT_EQ(TextStrings(), (std::vector<std::string>{"第一", "第二"}));
}

}  // namespace
