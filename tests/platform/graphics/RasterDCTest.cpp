/*
 * Checks the pixel arithmetic and clipping of a canvas that draws into a 32-bit premultiplied
 * surface. Each test binds a RasterDC to a small surface, draws, and reads the result straight
 * from that surface. Sources are either numbered by position, which shows where a pixel came from,
 * or filled with values whose blend can be worked out by hand. The row kernels are compared with a
 * channel-by-channel calculation, and clipped drawing with the same drawing done unclipped.
 */
#include "platform/graphics/RasterDC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/graphics/Blend.h"
#include "platform/graphics/SkinImage.h"

using platform::Color;
using platform::MakePixel;
using platform::Pixel;
using platform::RasterDC;
using platform::Surface;

namespace {

// A w x h opaque picture whose every pixel is distinct: (x, y) holds blue x and green y.
Surface Numbered(int w, int h) {
    Surface s(w, h);
    // Positions stay distinct only up to 256 in each direction, since both are cut to a byte; the
    // largest picture made here is 120 x 90.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.Row(y)[x] = MakePixel(255, 0, static_cast<BYTE>(y), static_cast<BYTE>(x));
    s.SetName("numbered");
    return s;
}

Surface Filled(int w, int h, Pixel p) {
    Surface s(w, h);
    s.Fill(p);
    return s;
}

constexpr Pixel kWhite = 0xFFFFFFFFu;

}  // namespace

// Follows one pixel through two stages: translucent layers gathered in a transparent cache, then
// the cache laid over a white screen. This only works if alpha is blended by the same rule as the
// colours.
TEST(RasterBlend, AccumulatesAlphaInATransparentSurfaceThenBlendsItOntoAnOpaqueOne) {
    // Premultiplied half-transparent red: alpha 128, red 128.
    const Surface red = Filled(1, 1, MakePixel(128, 128, 0, 0));
    // The test relies on a new surface holding zero pixels: the first blend then gives 128 + 0 *
    // 127 / 255 = 128, the source itself.
    Surface cache(1, 1);
    RasterDC cacheDC(cache);

    cacheDC.AlphaBlend(0, 0, red);
    EXPECT_EQ(cache.At(0, 0), MakePixel(128, 128, 0, 0)) << "over transparent keeps the source";

    cacheDC.AlphaBlend(0, 0, red);
    // Each channel: 128 + round(d * 127 / 255) with d = 128 -> 128 + 64.
    EXPECT_EQ(cache.At(0, 0), MakePixel(192, 192, 0, 0)) << "alpha accumulates";

    Surface screen = Filled(1, 1, kWhite);
    RasterDC screenDC(screen);
    screenDC.AlphaBlend(0, 0, cache);
    // 255 * 63 / 255 = 63 added to every channel of the cache pixel.
    EXPECT_EQ(screen.At(0, 0), MakePixel(255, 255, 63, 63));
}

TEST(RasterBlend, RoundsToTheNearest) {
    // Destination channels 200, 1 and 0 under a source of alpha 128 (weight 127/255):
    // 99.6 -> 100, 0.498 -> 0; a truncating rule would give 99.
    Surface dst = Filled(1, 1, MakePixel(200, 200, 1, 0));
    RasterDC dc(dst);
    dc.AlphaBlend(0, 0, Filled(1, 1, MakePixel(128, 0, 0, 0)));
    // Alpha follows the same rule as the colours: 200 becomes 100, plus the source's 128 gives
    // 228.
    EXPECT_EQ(dst.At(0, 0), MakePixel(128 + 100, 100, 0, 0));
}

TEST(RasterBlend, OpaqueAndEmptySourcePixels) {
    Surface dst = Filled(3, 1, MakePixel(255, 10, 20, 30));
    Surface src(3, 1);
    src.Row(0)[0] = MakePixel(255, 1, 2, 3);
    src.Row(0)[1] = 0;
    // Opaque black has no colour but full alpha, so it must overwrite the destination and not be
    // skipped like the empty pixel before it.
    src.Row(0)[2] = MakePixel(255, 0, 0, 0);
    RasterDC dc(dst);
    EXPECT_TRUE(dc.AlphaBlend(0, 0, src));
    EXPECT_EQ(dst.At(0, 0), MakePixel(255, 1, 2, 3));
    EXPECT_EQ(dst.At(1, 0), MakePixel(255, 10, 20, 30));
    EXPECT_EQ(dst.At(2, 0), MakePixel(255, 0, 0, 0));
}

TEST(RasterBlend, ClipsTheDestinationAtEveryEdge) {
    const Surface src = Numbered(4, 4);
    struct Case {
        // A 4 x 4 picture on a 6 x 6 canvas: at (-3, -3) and (5, 5) a single pixel shows, while at
        // (-10, 0) and (6, 6) nothing does. The blend must report success even then.
        int x, y;
    } cases[] = {{-2, 1}, {1, -3}, {4, 1}, {1, 5}, {-3, -3}, {5, 5}, {-1, -1}, {-10, 0}, {6, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y);
        Surface dst(6, 6);
        RasterDC dc(dst);
        EXPECT_TRUE(dc.AlphaBlend(c.x, c.y, src));
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                // At (-2, 1), for instance, canvas pixel (0, 1) must show source pixel (2, 0).
                const bool inside = x >= c.x && x < c.x + 4 && y >= c.y && y < c.y + 4;
                const Pixel want = inside ? src.At(x - c.x, y - c.y) : 0;
                ASSERT_EQ(dst.At(x, y), want) << "pixel " << x << "," << y;
            }
    }
}

TEST(RasterBlend, ASourcePartNotWhollyInsideThePictureDrawsNothing) {
    const Surface src = Numbered(4, 4);
    // The first four parts cross one edge each, the next two are larger than the picture, (2, 0,
    // 1, 2) has its right edge left of its left edge, and the last starts just past the far
    // corner.
    const CRect parts[] = {{-1, 0, 2, 2}, {0, -1, 2, 2}, {3, 0, 5, 2}, {0, 3, 2, 5},
                           {0, 0, 5, 4},  {0, 0, 4, 5},  {2, 0, 1, 2}, {4, 4, 6, 6}};
    CSkinImage picture;
    ASSERT_TRUE(picture.Create(4, 4));
    picture.GetSurface() = Numbered(4, 4);
    for (const CRect& part : parts) {
        SCOPED_TRACE(testing::Message() << "part " << part.left << "," << part.top << ","
                                        << part.right << "," << part.bottom);
        Surface dst = Filled(4, 4, kWhite);
        RasterDC dc(dst);
        EXPECT_FALSE(dc.AlphaBlend(CRect(0, 0, 2, 2), src, part));
        // The picture's own draw still reports done.
        EXPECT_TRUE(
            picture.Draw(&dc, 0, 0, 2, 2, part.left, part.top, part.Width(), part.Height()));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                ASSERT_EQ(dst.At(x, y), kWhite);
    }
    // The whole picture and a part touching its far edges are inside.
    Surface dst(4, 4);
    RasterDC dc(dst);
    // Right and bottom are exclusive, so a part ending at 4 still fits a picture of size 4. It is
    // drawn unscaled, which puts source pixel (3, 3) at (1, 1).
    EXPECT_TRUE(dc.AlphaBlend(CRect(0, 0, 2, 2), src, CRect(2, 2, 4, 4)));
    EXPECT_EQ(dst.At(1, 1), src.At(3, 3));
}

TEST(RasterBlend, StretchesByNearestPixel) {
    const Surface src = Numbered(4, 2);
    {
        // Enlarged twice: every source pixel becomes a 2 x 2 block.
        Surface dst(8, 4);
        RasterDC dc(dst);
        EXPECT_TRUE(dc.AlphaBlend(CRect(0, 0, 8, 4), src, src.Bounds()));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(dst.At(x, y), src.At(x / 2, y / 2));
    }
    {
        // Halved: destination column i samples source column (2i + 1) * 4 / 4 = 1, 3.
        Surface dst(2, 1);
        RasterDC dc(dst);
        // Rows follow the same rule as columns: the single destination row samples source row (2 *
        // 0 + 1) * 2 / 2 = 1.
        dc.AlphaBlend(CRect(0, 0, 2, 1), src, src.Bounds());
        EXPECT_EQ(dst.At(0, 0), src.At(1, 1));
        EXPECT_EQ(dst.At(1, 0), src.At(3, 1));
    }
    {
        // Clipping keeps the mapping of the unclipped rectangle.
        Surface dst(8, 4);
        RasterDC dc(dst);
        // Canvas column 0 is column 2 of the 8-wide rectangle, so it samples (2 * 2 + 1) * 4 / 16
        // = 1 after truncation. Counting from the visible edge instead would give 0 and shift the
        // picture.
        dc.AlphaBlend(CRect(-2, -2, 6, 2), src, src.Bounds());
        EXPECT_EQ(dst.At(0, 0), src.At(1, 1));
        EXPECT_EQ(dst.At(5, 1), src.At(3, 1));
        EXPECT_EQ(dst.At(6, 0), 0u);
    }
    {
        // A part of the picture scaled to three times, with alpha.
        Surface half = Filled(2, 2, MakePixel(128, 128, 0, 0));
        Surface dst = Filled(6, 3, kWhite);
        RasterDC dc(dst);
        // One source pixel covers the 3 x 3 block. White beneath alpha 128 keeps 255 * 127 / 255 =
        // 127, so red becomes 128 + 127 = 255.
        dc.AlphaBlend(CRect(0, 0, 3, 3), half, CRect(1, 1, 2, 2));
        EXPECT_EQ(dst.At(2, 2), MakePixel(255, 255, 127, 127));
        EXPECT_EQ(dst.At(3, 0), kWhite);
    }
}

TEST(RasterCopy, ReplacesAllFourChannelsAndClipsSourceAndDestination) {
    Surface src = Numbered(4, 4);
    src.Row(0)[0] = MakePixel(128, 64, 0, 0);  // translucent: copied, not blended
    Surface dst = Filled(4, 4, kWhite);
    RasterDC dc(dst);
    // Cutting the source must move the destination start along with it: source (0, 0) lands on (2,
    // 2), not on (1, 1).
    dc.BitBlt(1, 1, 4, 4, src, -1, -1);
    // The part starts one pixel outside the source: that row and column are not copied.
    EXPECT_EQ(dst.At(1, 1), kWhite);
    EXPECT_EQ(dst.At(2, 2), MakePixel(128, 64, 0, 0));
    EXPECT_EQ(dst.At(3, 3), src.At(1, 1));
    EXPECT_EQ(dst.At(3, 2), src.At(1, 0));

    Surface whole = Filled(4, 4, kWhite);
    RasterDC wholeDC(whole);
    // Two columns fall off the left edge, so canvas columns 0 and 1 show source columns 2 and 3,
    // and column 2 stays white.
    wholeDC.BitBlt(-2, 2, 4, 4, src, 0, 0);
    EXPECT_EQ(whole.At(0, 2), src.At(2, 0));
    EXPECT_EQ(whole.At(1, 3), src.At(3, 1));
    EXPECT_EQ(whole.At(2, 2), kWhite);
}

TEST(RasterCopy, OverlappingCopyWithinOneSurface) {
    Surface s = Numbered(4, 4);
    const Surface before = s.Clone();
    RasterDC dc(s);
    // The target lies below and to the right of the source within the same pixels. Copying from
    // the top down would overwrite row 1 before it is read for row 2, so the result is compared
    // with a copy taken beforehand.
    dc.BitBlt(1, 1, 3, 3, s, 0, 0);
    for (int y = 1; y < 4; ++y)
        for (int x = 1; x < 4; ++x)
            ASSERT_EQ(s.At(x, y), before.At(x - 1, y - 1));
}

TEST(RasterFill, FillReplacesBlendFillBlends) {
    Surface s = Filled(3, 3, kWhite);
    RasterDC dc(s);
    // After clipping, only pixel (0, 0) is covered. An RGB value carries no alpha, and the fill
    // must write it as opaque.
    dc.FillSolidRect(CRect(-1, -1, 1, 1), RGB(255, 0, 0));
    EXPECT_EQ(s.At(0, 0), 0xFFFF0000u);
    EXPECT_EQ(s.At(1, 0), kWhite);
    dc.FillRect(CRect(1, 0, 2, 1), Color(0, 0, 0, 0));
    EXPECT_EQ(s.At(1, 0), 0u) << "alpha 0 clears";
    // Black at alpha 128 leaves 127 of each white channel, and alpha comes to 128 + 127 = 255.
    dc.BlendRect(CRect(2, 2, 9, 9), Color(128, 0, 0, 0));
    EXPECT_EQ(s.At(2, 2), MakePixel(255, 127, 127, 127));
}

TEST(RasterBlend, EveryRowKernelFollowsThePerChannelRule) {
    // Rows long enough for the vector paths, with runs of opaque, empty and translucent
    // pixels; every pixel must match the rule computed channel by channel.
    std::uint32_t seed = 12345;
    // The comma expression first advances the seed and then returns it without its low 8 bits,
    // which repeat with short periods in a generator of this kind. The fixed start makes every run
    // use the same pixels.
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u, seed >> 8; };
    // No colour exceeds its alpha, as premultiplied pixels require. That keeps source plus
    // weighted destination within 255, so no channel can carry into the next.
    const auto pixel = [&next](BYTE a) {
        return a == 0 ? 0u
                      : MakePixel(a, static_cast<BYTE>(next() % (a + 1)),
                                  static_cast<BYTE>(next() % (a + 1)),
                                  static_cast<BYTE>(next() % (a + 1)));
    };
    // 61 is a multiple of neither 4 nor 8, the pixels held by an SSE2 and an AVX2 register, so
    // pixels are left over after the last full group.
    const int n = 61;
    std::vector<Pixel> src(n), dst(n);
    for (int i = 0; i < n; ++i) {
        // Runs of 9 are longer than a group of 8 and start at shifting offsets, giving both
        // uniform and mixed groups.
        const int run = (i / 9) % 3;  // 0 opaque, 1 empty, 2 translucent
        src[i] = pixel(run == 0 ? 255 : run == 1 ? 0 : static_cast<BYTE>(next() % 255));
        dst[i] = pixel(static_cast<BYTE>(next() % 256));
    }
    std::vector<Pixel> want(n);
    // A source channel of 128 at alpha 128 over 200 gives 128 + 100 = 228, shifted back into its
    // own byte.
    for (int i = 0; i < n; ++i) {
        const std::uint32_t ia = 255 - platform::PixelA(src[i]);
        for (int shift = 0; shift < 32; shift += 8)
            want[i] |=
                (((src[i] >> shift) & 0xFF) + platform::MulDiv255((dst[i] >> shift) & 0xFF, ia))
                << shift;
    }
    using Kernel = void (*)(Pixel*, const Pixel*, int);
    std::vector<std::pair<const char*, Kernel>> kernels = {{"chosen", platform::BlendRow},
                                                           {"sse2", platform::BlendRowSse2}};
    // Running AVX2 instructions on a processor without them would end the process, so this kernel
    // joins the list only when supported.
    if (platform::CpuHasAvx2())
        kernels.emplace_back("avx2", platform::BlendRowAvx2);
    for (const auto& [name, kernel] : kernels) {
        std::vector<Pixel> out = dst;
        kernel(out.data(), src.data(), n);
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(out[i], want[i]) << name << " pixel " << i;
    }
}

// A clipped canvas gives each pixel inside its rectangles what the unclipped operations give it,
// and leaves every other pixel alone: the table redraws a changed part this way.
TEST(RasterClip, InsideTheClipEachPixelIsWhatTheWholeDrawingGivesAndOutsideItNothingChanges) {
    const Surface start = Numbered(120, 90);
    Surface picture(30, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            picture.Row(y)[x] = MakePixel(static_cast<BYTE>(x * 8), 0, 0, static_cast<BYTE>(x * 8));
    // Alpha and red rise together from 0 to 232 across the picture, so drawing a pixel twice or
    // shifting it sideways changes the result.
    platform::TextStyle text;
    text.font = {"宋体", 16, true};
    text.color = Color(255, 255, 255, 255);
    text.outlined = true;
    text.outline = Color(255, 0, 0, 0);
    text.align = platform::TextAlign::Center;
    const auto draw = [&](CDC& dc) {
        dc.FillRect(CRect(-5, -5, 25, 20), Color(255, 10, 20, 30));
        dc.BlendRect(CRect(20, 10, 70, 40), Color(100, 200, 0, 0));
        // The part starts 3 columns left of the picture and 2 rows down, so what is copied lands
        // on columns 53 to 79 and rows 30 to 47.
        dc.BitBlt(50, 30, 30, 20, picture, -3, 2);
        // 27 x 18 pixels are stretched to 63 x 45, uneven factors that expose a clip which
        // restarts the scaling at its own edge.
        dc.AlphaBlend(CRect(10, 40, 73, 85), picture, CRect(2, 1, 29, 19));  // scaled
        dc.AlphaBlend(CRect(90, 60, 150, 100), picture, picture.Bounds());   // off the edge
        dc.DrawText("牌局保存提示", text, 60, 5);
    };
    Surface whole = start.Clone();
    RasterDC wholeDC(whole);
    draw(wholeDC);

    // Rectangles that cut through every operation, one off the canvas.
    const std::vector<CRect> clip = {CRect(0, 0, 15, 50), CRect(15, 33, 64, 47),
                                     CRect(70, 0, 101, 7), CRect(95, 55, 130, 95)};
    Surface clipped = start.Clone();
    RasterDC clippedDC(clipped);
    clippedDC.SetClip(clip);
    draw(clippedDC);
    EXPECT_FALSE(clippedDC.AlphaBlend(CRect(0, 0, 5, 5), picture, CRect(25, 0, 35, 5)))
        << "a clip keeps the result of a refused part";
    int inside = 0;
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 120; ++x) {
            // PtInRect leaves out the right and bottom edges, matching the half-open rectangles
            // used for drawing.
            const bool in = std::any_of(clip.begin(), clip.end(),
                                        [&](const CRect& r) { return r.PtInRect(CPoint(x, y)); });
            inside += in;
            ASSERT_EQ(clipped.At(x, y), in ? whole.At(x, y) : start.At(x, y)) << x << "," << y;
        }
    }
    // The rectangles cover 750 + 686 + 217 + 875 = 2528 pixels of the canvas, so the comparison
    // above cannot pass by having looked at hardly any clipped pixels.
    EXPECT_GT(inside, 1500);
}
