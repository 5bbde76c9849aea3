#include "platform/graphics/Surface.h"

#include <gtest/gtest.h>

using platform::MakePixel;
using platform::Surface;

TEST(SurfaceTest, CreatingAgainGivesTransparentPixelsAndANewGenerationWithoutTouchingAShare) {
    const platform::Pixel red = MakePixel(255, 255, 0, 0);
    Surface surface(3, 2);
    surface.Fill(red);
    const std::uint64_t first = surface.Generation();

    // The same size again (pixels cleared in place), then another size.
    ASSERT_TRUE(surface.Create(3, 2));
    EXPECT_EQ(surface.At(2, 1), 0u);
    EXPECT_NE(surface.Generation(), first);
    ASSERT_TRUE(surface.Create(4, 2));
    EXPECT_EQ(surface.Size(), CSize(4, 2));
    EXPECT_EQ(surface.At(3, 1), 0u);

    // A surface whose pixels another shares gets pixels of its own.
    surface.Fill(red);
    const Surface share = surface.Share("share");
    ASSERT_TRUE(surface.Create(4, 2));
    EXPECT_EQ(surface.At(0, 0), 0u);
    EXPECT_EQ(share.At(0, 0), red);
}

// The stamp tells changed pixels apart: renewed by every way of writing them, kept by reading.
TEST(SurfaceTest, TheStampIsRenewedByEveryWriteAndKeptByReads) {
    Surface surface(3, 2);
    const Surface& read = surface;
    std::uint64_t stamp = surface.Stamp();
    EXPECT_NE(stamp, 0u);
    const auto renewed = [&](const char* how) {
        const std::uint64_t now = surface.Stamp();
        EXPECT_NE(now, stamp) << how;
        stamp = now;
    };
    EXPECT_EQ(read.At(1, 1) + read.Row(0)[0], 0u);
    EXPECT_EQ(surface.Stamp(), stamp) << "reads";
    surface.Row(1)[2] = MakePixel(255, 1, 2, 3);
    renewed("a row written");
    surface.Fill(0);
    renewed("filled");
    ASSERT_TRUE(surface.Create(3, 2));
    renewed("created again in place");
    surface.Cairo();
    renewed("handed to cairo");
    EXPECT_EQ(surface.Share("share").Stamp(), stamp) << "a share shows the same pixels";
    Surface other(3, 2);
    EXPECT_NE(other.Stamp(), stamp) << "another surface";
    surface.Destroy();
    EXPECT_EQ(surface.Stamp(), 0u);
}
