// Each end-of-hand panel drawn with the built pictures onto a raster canvas and compared with
// its golden image in tests/fixtures/view/, within a tolerance for text rasterisation.
// MORVELT_UPDATE_GOLDEN=1 writes the images instead.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/graphics/RasterDC.h"
#include "platform/graphics/Surface.h"
#include "view/ControlHarness.h"
#include "view/panels/FalmoEndDlg.h"
#include "view/panels/PanelIds.h"
#include "view/panels/UIEndInfo.h"
#include "view/panels/UIHistoryInfo.h"
#include "view/panels/UIMatchEnd.h"
#include "view/panels/UIOstrelMatchEnd.h"
#include "view/panels/UIPelmoEndInfo.h"
#include "view/panels/UITVScoreInfo.h"
#include "view/panels/UITreasureEndInfo.h"

namespace {

// The trailing slash lets a picture's name be appended directly. The path lies in the source tree,
// so an update run rewrites the fixtures themselves.
const std::string kGoldenDir = std::string(MORVELT_SOURCE_DIR) + "/tests/fixtures/view/";

std::string Folder(const char* name) {
    return std::string(MORVELT_RESOURCE_DIR) + "/" + name;
}

// Pixels whose channels differ by more than 48 (out of 255) count as different; up to 1% of
// them may, for the text's anti-aliasing.
::testing::AssertionResult MatchesGolden(const platform::Surface& drawn, const std::string& name) {
    const std::string path = kGoldenDir + name + ".png";
    // Only the first character is tested, so "1" and "10" both switch to writing, while an unset,
    // empty or "0" value compares. In writing mode nothing is compared and the result depends on
    // the save alone.
    if (const char* update = std::getenv("MORVELT_UPDATE_GOLDEN"); update && *update == '1') {
        std::filesystem::create_directories(kGoldenDir);
        return drawn.SavePng(path) ? ::testing::AssertionSuccess()
                                   : ::testing::AssertionFailure() << "cannot write " << path;
    }
    platform::Surface golden;
    // A missing golden image fails the test and is not created here; it has to be written by an
    // update run first.
    if (!golden.LoadPng(path))
        return ::testing::AssertionFailure() << "no golden image " << path;
    // Sizes must match before the loop below, which reads both surfaces with the same x and y and
    // takes its bounds from the drawn one.
    if (golden.Size() != drawn.Size())
        return ::testing::AssertionFailure() << name << ": size differs";
    int different = 0;
    for (int y = 0; y < drawn.Height(); ++y) {
        for (int x = 0; x < drawn.Width(); ++x) {
            const platform::Pixel a = drawn.At(x, y);
            const platform::Pixel b = golden.At(x, y);
            // Shifts 0, 8, 16 and 24 visit the four bytes of a pixel, alpha included. The casts
            // make the difference signed before abs. Bytes 0x80 and 0xB0 differ by exactly 48 and
            // still match; 0x80 and 0xB1 do not.
            for (int shift = 0; shift < 32; shift += 8) {
                if (std::abs(static_cast<int>((a >> shift) & 0xFF) -
                             static_cast<int>((b >> shift) & 0xFF)) > 48) {
                    ++different;
                    // Leaves the channel loop, so a pixel counts once however many of its channels
                    // differ.
                    break;
                }
            }
        }
    }
    // Integer division rounds down: 300 x 250 pixels allow 750 to differ, and a surface of fewer
    // than 100 pixels allows none.
    const int allowed = drawn.Width() * drawn.Height() / 100;
    if (different > allowed)
        return ::testing::AssertionFailure()
               << name << ": " << different << " pixels differ (" << allowed << " allowed)";
    return ::testing::AssertionSuccess();
}

// Draws the panel at (0, 0) onto a surface of its size.
platform::Surface Render(CControlBase& panel) {
    // The panels are created with an empty CRect, so the size comes from what they have set up by
    // now; call this only after the pictures and the layout. The minimum of 1 keeps the surface
    // from being empty when a panel has no size, and the size check against the golden image then
    // reports it.
    platform::Surface surface(std::max(panel.GetRect().Width(), 1),
                              std::max(panel.GetRect().Height(), 1));
    platform::RasterDC dc(surface);
    panel.Draw(&dc);
    return surface;
}

class PanelGoldenTest : public ::testing::Test {
protected:
    // Googletest builds a new fixture for every test, so no panel sees controls left by another.
    // The panels are locals of the test bodies and are therefore destroyed before this manager.
    ControlHarness ui;
};

TEST_F(PanelGoldenTest, EndInfo) {
    CUIEndInfo panel;
    panel.Create(&ui.manager, nullptr, CRect(), false, IDC_END_INFO);
    panel.LoadImages(Folder("EndDlg"));
    // Stops the test when the background did not load, so that missing pictures are reported as
    // such and not as a difference from the golden image.
    ASSERT_FALSE(panel.m_imgBack.IsNull()) << "pictures are drawn by assetgen";
    panel.Layout();
    tagEndInfo info;
    info.szName = {"东风[east]", "南风[south]", "西风[west]", "北风[north]"};
    info.lScore = {120, 60, -60, -120};
    panel.SetData(&info);
    panel.SetCountdown(15);
    EXPECT_TRUE(MatchesGolden(Render(panel), "EndInfo"));
}

TEST_F(PanelGoldenTest, History) {
    CUIHistoryInfo panel;
    panel.Create(&ui.manager, nullptr, CRect(), false, IDC_HISTORY_INFO);
    panel.LoadImages(Folder("HistoryDlg"));
    panel.Layout();
    tagHistoryInfo info;
    info.nGameCount = 12;
    // The sign alternates by chair and by round while the size grows: chair 0 gets 10, -20, 30 up
    // to -100, and chair 1 the opposite. Chairs 0 and 2 share a sign, so every round sums to zero.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 10; ++r)
            info.lGameScore[c][r] = (c % 2 == r % 2 ? 1 : -1) * 10 * (r + 1);
    info.lTotalScore = {150000, -150000, 320, -320};
    panel.SetData(info, 2, {"[东风]", "[南风]", "[西风]", "[北风]"});
    EXPECT_TRUE(MatchesGolden(Render(panel), "History"));
}

TEST_F(PanelGoldenTest, MatchEnd) {
    CUIMatchEnd panel;
    panel.Create(&ui.manager, nullptr, CRect(), false, IDC_MATCH_END);
    panel.LoadImages(Folder("MatchEnd"));
    panel.Layout();
    panel.SetMatchType(1);
    // The fields are filled by position, so reordering tagMatchEndInfo would change this picture
    // without a compile error.
    tagMatchEndInfo info{2, 36, 8};
    panel.SetData(&info);
    panel.SetFleeChair(1);
    EXPECT_TRUE(MatchesGolden(Render(panel), "MatchEnd"));
}

TEST_F(PanelGoldenTest, RegionalMatchEnd) {
    CUIOstrelMatchEnd panel;
    panel.Create(&ui.manager, nullptr, CRect(), false, IDC_PELMO_END_INFO);
    panel.LoadImages(Folder("OstrelMatchEnd"));
    panel.Layout();
    // The second value is negative here and the flee chair is 0, where the MatchEnd test has a
    // positive value and chair 1.
    tagMatchEndInfo info{0, -3, 5};
    panel.SetData(&info);
    panel.SetFleeChair(0);
    EXPECT_TRUE(MatchesGolden(Render(panel), "RegionalMatchEnd"));
}

TEST_F(PanelGoldenTest, TreasureEnd) {
    CUITreasureEndInfo panel;
    panel.Create(&ui.manager, nullptr, CRect(), false, IDC_TREASURE_END_INFO);
    panel.LoadImages(Folder("EndDlg"));
    panel.Layout();
    // A gain, two losses and a zero, so the picture covers all three signs.
    const LONGLONG scores[4] = {800, -400, 0, -400};
    panel.SetRunIcon(true);
    panel.SetData(scores);
    panel.SetCountdown(9);
    EXPECT_TRUE(MatchesGolden(Render(panel), "TreasureEnd"));
}

TEST_F(PanelGoldenTest, SponsorEnd) {
    CFalmoEndDlg panel;
    panel.Create(&ui.manager, nullptr, CRect(), false, IDC_FALMO_END);
    panel.LoadImages(Folder("FalmoEndDlg"));
    panel.Layout();
    tagFalmoEndInfo info;
    info.szName = {"东风[east]", "南风[south]", "西风[west]", "北风[north]"};
    info.lBeans = {-20, 20, -20, 20};
    info.LevelInfo.dwBankerTeam = 1;
    panel.SetData(&info);
    panel.SetCountdown(12);
    EXPECT_TRUE(MatchesGolden(Render(panel), "SponsorEnd"));
}

TEST_F(PanelGoldenTest, PelmoEnd) {
    CUIPelmoEndInfo panel;
    panel.Create(&ui.manager, nullptr, CRect(), false, IDC_PELMO_END_INFO, 0);
    panel.LoadImages(Folder("EndDlg"));
    panel.Layout();
    tagEndInfo info;
    info.szName = {"东风[east]", "南风[south]", "西风[west]", "北风[north]"};
    info.lScore = {480, -480, 480, -480};
    // Zero and non-zero entries are mixed so that both appear in the input. The total below is set
    // separately and is not computed from these.
    info.wTypeMultiple = {8, 0, 16, 0, 0, 0, 16};
    info.wWinType = 4;
    info.wTotalMultiple = 384;
    panel.SetData(&info);
    panel.SetCountdown(20);
    EXPECT_TRUE(MatchesGolden(Render(panel), "PelmoEnd"));
}

// Neither Layout nor any score is supplied, so the golden image holds the strip as it looks with
// its titles alone.
TEST_F(PanelGoldenTest, TVScoreStrip) {
    CUITVScoreInfo panel;
    panel.Create(&ui.manager, nullptr, CRect(), false, IDC_TV_SCORE_INFO);
    panel.LoadImages(Folder("ScoreInfo_TV"));
    panel.SetTitles({"红队", "蓝队"});
    EXPECT_TRUE(MatchesGolden(Render(panel), "TVScoreStrip"));
}

}  // namespace
