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

// A host's picture is taken over cleared; anything but an ARGB32 image is refused and dropped.
TEST(SurfaceTest, CreateFromTakesAnImageClearedAndRefusesOthers) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 5, 3);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    Surface surface(2, 2);
    const std::uint64_t before = surface.Generation();
    ASSERT_TRUE(surface.CreateFrom(image));
    EXPECT_EQ(surface.Size(), CSize(5, 3));
    EXPECT_EQ(surface.At(4, 2), 0u);
    EXPECT_NE(surface.Generation(), before);
    EXPECT_EQ(surface.Cairo(), image);

    cairo_surface_t* const refused[] = {
        cairo_image_surface_create(CAIRO_FORMAT_A8, 5, 3),
        cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr),
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, -1, 3),  // an error surface
        nullptr,
    };
    for (cairo_surface_t* other : refused) {
        Surface taken(2, 2);
        EXPECT_FALSE(taken.CreateFrom(other));
        EXPECT_TRUE(taken.IsNull());
    }
}
