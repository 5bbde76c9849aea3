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
