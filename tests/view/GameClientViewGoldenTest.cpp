// Whole tables drawn with the built pictures, compared with the pictures in tests/view/golden.
// MORVELT_UPDATE_GOLDEN=1 writes the pictures anew; each run also leaves what it drew in
// build/tests/golden-out for a look.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TableScene.h"
#include "ViewHarness.h"
#include "platform/graphics/RasterDC.h"

namespace {

struct Golden {
    const char* name;
    CSize size;
    DWORD mode;
    bool tv;
    bool endPanel = false;  // the end panel and its buttons over the table
    bool columns = false;   // the own hand in columns
};

// The share of pixels of part that differ by more than a small step in any channel.
double DifferentShare(const platform::Surface& a, const platform::Surface& b, const CRect& part) {
    long different = 0, counted = 0;
    for (int y = std::max<int>(part.top, 0); y < std::min(part.bottom, a.Height()); ++y) {
        for (int x = std::max<int>(part.left, 0); x < std::min(part.right, a.Width()); ++x) {
            ++counted;
            const platform::Pixel p = a.At(x, y), q = b.At(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                const int d = static_cast<int>((p >> shift) & 0xFF) - ((q >> shift) & 0xFF);
                if (d > 24 || d < -24) {
                    ++different;
                    break;
                }
            }
        }
    }
    return counted ? static_cast<double>(different) / counted : 0.0;
}

// The regions a small change must show in, in client coordinates: each seat's plate, marks,
// clock and played cards, the level board, the middle of the table and the own hand. A clock
// digit is about a tenth of its clock, a mark the whole of its region.
std::vector<std::pair<std::string, CRect>> Regions(CGameClientView& v) {
    std::vector<std::pair<std::string, CRect>> out;
    auto add = [&](const std::string& name, CRect rc) {
        rc.OffsetRect(-v.GetShakeOrigin().x, -v.GetShakeOrigin().y);
        out.emplace_back(name, rc);
    };
    auto box = [](CPoint pt, int w, int h) { return CRect(pt.x, pt.y, pt.x + w, pt.y + h); };
    for (int s = 0; s < 4; ++s) {
        const std::string seat = std::to_string(s);
        const int side = v.GetSeatDirection() == 0 && (s & 1) ? (s + 2) % 4 : s;
        add("plate " + seat, v.m_ShowView[s].GetPlate());
        add("trustee mark " + seat, box(v.m_ptTrust[s], 40, 40));
        add("pass plate " + seat, box(v.m_ptPass[s], 150, 150));
        add("clock " + seat, box(v.m_ptClock[side], 96, 80));
        add("played cards " + seat, v.m_OutCardControl[s].GetCardsRect());
        add("seat hand " + seat, v.m_UserCardControl[s].GetCardsRect());
    }
    add("level board", box(v.m_ptLevelBoard, 220, 110));
    const CRect view = v.m_rcView;
    add("middle", CRect(view.Width() / 2 - 160, view.Height() / 2 - 110, view.Width() / 2 + 160,
                        view.Height() / 2 + 110));
    add("own hand", v.m_HandCardControl.GetCardsRect());
    return out;
}

class ViewGoldenTest : public ::testing::TestWithParam<Golden> {};

TEST_P(ViewGoldenTest, LooksAsBefore) {
    const Golden g = GetParam();
    ViewHarness h(MORVELT_RESOURCE_DIR, g.size);
    if (g.mode >= 4)
        h.view->LoadPelmoSkin();
    tablescene::MidHand(*h.view, h.frame, g.mode, g.tv);
    if (g.columns)
        tablescene::ColumnHand(*h.view);
    if (g.endPanel)
        tablescene::EndPanel(*h.view);

    platform::Surface drawn(g.size.cx, g.size.cy);
    platform::RasterDC dc(drawn);
    h.view->DrawTableView(&dc, g.size.cx, g.size.cy);

    const std::filesystem::path out =
        std::filesystem::path(MORVELT_RESOURCE_DIR) / "../../tests/golden-out";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(drawn.SavePng((out / (std::string(g.name) + ".png")).string()));

    const std::string golden =
        std::string(MORVELT_SOURCE_DIR) + "/tests/view/golden/" + g.name + ".png";
    if (const char* update = std::getenv("MORVELT_UPDATE_GOLDEN"); update && *update == '1') {
        ASSERT_TRUE(drawn.SavePng(golden));
        return;
    }
    platform::Surface expected;
    ASSERT_TRUE(expected.LoadPng(golden)) << golden;
    ASSERT_EQ(drawn.Size(), expected.Size());
    const char* hint =
        ": after an intended change of the art, MORVELT_UPDATE_GOLDEN=1 "
        "tests/view_tests --gtest_filter=Tables/* draws the pictures anew";
    EXPECT_LT(DifferentShare(drawn, expected, drawn.Bounds()), 0.01) << g.name << hint;
    for (const auto& [name, region] : Regions(*h.view))
        EXPECT_LT(DifferentShare(drawn, expected, region), 0.02) << g.name << ", " << name << hint;
}

INSTANTIATE_TEST_SUITE_P(
    Tables,
    ViewGoldenTest,
    ::testing::Values(Golden{"ordinary_1024x768", {1024, 768}, 0, false},
                      Golden{"ordinary_1280x800", {1280, 800}, 0, false},
                      Golden{"ordinary_1920x1080", {1920, 1080}, 0, false},
                      Golden{"columns_1280x800", {1280, 800}, 0, false, false, true},
                      Golden{"end_panel_1024x768", {1024, 768}, 0, false, true},
                      Golden{"pelmo_1024x768", {1024, 768}, 4, false},
                      Golden{"tv_1280x800", {1280, 800}, 1, true},
                      Golden{"tv_regional_1024x768", {1024, 768}, 3, true}),
    [](const auto& test) { return std::string(test.param.name); });

// The regions see the small elements: a removed mark, plate or clock, or a changed clock digit,
// fails the comparison of its region while the whole picture stays within its threshold.
TEST(ViewGoldenRegionTest, SmallChangesFailTheirRegion) {
    auto draw = [](const std::function<void(CGameClientView&, platform::FakeGameFrame&)>& change,
                   std::vector<std::pair<std::string, CRect>>* regions) {
        ViewHarness h(MORVELT_RESOURCE_DIR, {1024, 768});
        tablescene::MidHand(*h.view, h.frame);
        change(*h.view, h.frame);
        platform::Surface drawn(1024, 768);
        platform::RasterDC dc(drawn);
        h.view->DrawTableView(&dc, 1024, 768);
        if (regions)
            *regions = Regions(*h.view);
        return drawn;
    };
    std::vector<std::pair<std::string, CRect>> regions;
    const platform::Surface base = draw([](auto&, auto&) {}, &regions);
    const struct {
        const char* region;
        std::function<void(CGameClientView&, platform::FakeGameFrame&)> change;
    } cases[] = {
        {"trustee mark 0", [](auto& v, auto&) { v.SetUserTrustee(0, 0); }},
        {"pass plate 3", [](auto& v, auto&) { v.SetPassFlag(3, false); }},
        {"clock 2", [](auto&, auto& frame) { frame.SetGameTimer(0, 1, 0); }},
        {"clock 2", [](auto&, auto& frame) { frame.SetGameTimer(0, 1, 17); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.region);
        const platform::Surface changed = draw(c.change, nullptr);
        const auto it = std::find_if(regions.begin(), regions.end(),
                                     [&](const auto& r) { return r.first == c.region; });
        ASSERT_NE(it, regions.end());
        EXPECT_LT(DifferentShare(base, changed, base.Bounds()), 0.01);
        EXPECT_GE(DifferentShare(base, changed, it->second), 0.02);
    }
}

}  // namespace
