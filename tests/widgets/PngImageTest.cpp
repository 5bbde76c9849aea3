// PNG pictures that refuse a second load, and numbers drawn from a digit strip.

#include "widgets/PngImage.h"

#include <gtest/gtest.h>

#include "WidgetFixtures.h"
#include "platform/graphics/RasterDC.h"
#include "platform/graphics/RecordingDC.h"
#include "support/TempFolder.h"
#include "widgets/DigitImage.h"

namespace {

TEST(PngImageTest, SecondLoadIsRefusedAndDestroyIsRepeatable) {
    TempFolder dir;
    ASSERT_TRUE(WriteStrip(dir / "a.png", 2, 5, 4));
    ASSERT_TRUE(WriteStrip(dir / "b.png", 1, 9, 9));
    CPngImage image;
    EXPECT_EQ(image.GetWidth(), 0);
    ASSERT_TRUE(image.LoadFromFile(dir / "a.png"));
    // A held picture is kept: the width stays 2 x 5 = 10 and does not become the 9 of the second
    // file.
    EXPECT_FALSE(image.LoadFromFile(dir / "b.png"));
    EXPECT_EQ(image.GetWidth(), 10);
    EXPECT_TRUE(image.Destroy());
    // Destroying an already empty image still reports success, so callers need not check first.
    EXPECT_TRUE(image.Destroy());
    EXPECT_TRUE(image.IsNull());
    EXPECT_FALSE(image.LoadFromFile(dir / "missing.png"));
    EXPECT_TRUE(image.IsNull());
    EXPECT_FALSE(image.Draw(nullptr, 0, 0));
}

TEST(PngImageTest, PartOutsideThePictureDrawsNothingButReportsTrue) {
    TempFolder dir;
    ASSERT_TRUE(WriteStrip(dir / "a.png", 2, 5, 4));
    CPngImage image;
    ASSERT_TRUE(image.LoadFromFile(dir / "a.png"));
    platform::Surface target(20, 20);
    platform::RasterDC dc(target);
    // Source columns 8 to 13 of a 10-pixel-wide picture. The part is not clipped to the two
    // columns that exist; nothing is drawn, yet the call returns true.
    EXPECT_TRUE(image.Draw(&dc, 0, 0, 5, 4, 8, 0));   // partly outside
    EXPECT_TRUE(image.Draw(&dc, 0, 0, 5, 4, 50, 0));  // wholly outside
    EXPECT_EQ(target.At(0, 0), 0u);
    EXPECT_TRUE(image.Draw(&dc, 0, 0, 5, 4, 5, 0));
    // Source x 5 is where the second 5-pixel cell begins, which shows that the offset is honoured.
    EXPECT_EQ(target.At(0, 0), platform::MakePixel(255, 20, 20, 20));  // the second cell
}

class DigitImageTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteStrip(dir / "Times.png", 10, 20, 30));  // 200 px: 20-px glyphs
        ASSERT_TRUE(digits.Load("", dir / "Times.png"));
    }
    // (glyph, x) of every cell drawn.
    std::vector<std::pair<int, int>> Drawn(int value) {
        platform::RecordingDC dc(400, 400);
        digits.Draw(&dc, 100, 50, value);
        std::vector<std::pair<int, int>> out;
        for (const auto& op : dc.Ops()) {
            EXPECT_EQ(op.dst.top, 50);
            // Glyphs are 20 pixels wide, so the source's left edge divided by 20 gives the digit:
            // 100 / 20 is the glyph 5.
            out.emplace_back(op.src.left / 20, op.dst.left);
        }
        return out;
    }
    TempFolder dir;
    CDigitImage digits;
};

TEST_F(DigitImageTest, DrawsFromTheLastDigitLeftwards) {
    using Cells = std::vector<std::pair<int, int>>;
    EXPECT_EQ(digits.GetGlyphWidth(), 20);
    // Three digits from x 100: the last one goes to 100 + 2 * 20 = 140 and is drawn first, then
    // 120, then 100.
    EXPECT_EQ(Drawn(305), (Cells{{5, 140}, {0, 120}, {3, 100}}));
    EXPECT_EQ(Drawn(7), (Cells{{7, 100}}));
    EXPECT_EQ(Drawn(10), (Cells{{0, 120}, {1, 100}}));
    // Zero gives no glyph at all, not a single 0, and negative numbers are treated the same way.
    EXPECT_TRUE(Drawn(0).empty());
    EXPECT_TRUE(Drawn(-5).empty());
    digits.SetVisible(false);
    EXPECT_TRUE(Drawn(305).empty());
}

}  // namespace
