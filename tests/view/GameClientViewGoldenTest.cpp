// Whole tables drawn with the built pictures, compared with the pictures in tests/view/golden.
// MORVELT_UPDATE_GOLDEN=1 writes the pictures anew; each run also leaves what it drew in
// build/tests/golden-out for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TableScene.h"
#include "ViewHarness.h"
#include "platform/graphics/RasterDC.h"

namespace {

struct Golden {
    const char* name;
    CSize size;
    DWORD mode;
    bool tv;
};

// The share of pixels that differ by more than a small step in any channel.
double DifferentShare(const platform::Surface& a, const platform::Surface& b) {
    if (a.Size() != b.Size())
        return 1.0;
    long different = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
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
    return static_cast<double>(different) / (a.Width() * a.Height());
}

class ViewGoldenTest : public ::testing::TestWithParam<Golden> {};

TEST_P(ViewGoldenTest, LooksAsBefore) {
    const Golden g = GetParam();
    ViewHarness h(MORVELT_RESOURCE_DIR, g.size);
    if (g.mode >= 4)
        h.view->LoadPelmoSkin();
    tablescene::MidHand(*h.view, h.frame, g.mode, g.tv);

    platform::Surface drawn(g.size.cx, g.size.cy);
    platform::RasterDC dc(drawn);
    h.view->DrawTableView(&dc, g.size.cx, g.size.cy);

    const std::filesystem::path out =
        std::filesystem::path(MORVELT_RESOURCE_DIR) / "../../tests/golden-out";
    std::filesystem::create_directories(out);
    drawn.SavePng((out / (std::string(g.name) + ".png")).string());

    const std::string golden =
        std::string(MORVELT_SOURCE_DIR) + "/tests/view/golden/" + g.name + ".png";
    if (const char* update = std::getenv("MORVELT_UPDATE_GOLDEN"); update && *update == '1') {
        ASSERT_TRUE(drawn.SavePng(golden));
        return;
    }
    platform::Surface expected;
    ASSERT_TRUE(expected.LoadPng(golden)) << golden;
    EXPECT_LT(DifferentShare(drawn, expected), 0.01)
        << g.name << ": after an intended change of the art, MORVELT_UPDATE_GOLDEN=1 "
        << "tests/view_tests --gtest_filter=Tables/* draws the pictures anew";
}

INSTANTIATE_TEST_SUITE_P(Tables,
                         ViewGoldenTest,
                         ::testing::Values(Golden{"ordinary_1024x768", {1024, 768}, 0, false},
                                           Golden{"ordinary_1280x800", {1280, 800}, 0, false},
                                           Golden{"pelmo_1024x768", {1024, 768}, 4, false},
                                           Golden{"tv_1280x800", {1280, 800}, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
