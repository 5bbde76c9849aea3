/*
 * Checks a picture's life from loading or creation through drawing to being emptied, mostly by
 * reading single pixels back from a small surface. The fixture writes its PNG inputs through cairo
 * into a folder of its own, which is removed after the test. Expected values are premultiplied
 * pixels, built with MakePixel in the order alpha, red, green, blue. A draw's result and its
 * effect are checked apart, since a draw that touches no pixel can still report done.
 */
#include "platform/graphics/SkinImage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include <unistd.h>

#include "platform/graphics/RasterDC.h"
#include "platform/graphics/RecordingDC.h"

using platform::MakePixel;
using platform::RasterDC;
using platform::Surface;

namespace {

class SkinImageTest : public testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests running side by side in separate folders,
        // so one test's clean-up cannot remove another's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("skinimage-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Path(const char* name) const { return (dir_ / name).string(); }

    // Writes a 2 x 1 PNG through cairo: with alpha a half-transparent red and an opaque
    // blue pixel; without alpha the same colours, full strength.
    std::string WritePng(const char* name, bool alpha) const {
        // RGB24 leaves the top byte unused and cairo writes it as a PNG without an alpha channel.
        // The opaque test needs that: the loader has to supply alpha 255 itself.
        cairo_surface_t* s =
            cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, 2, 1);
        auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
        px[0] = alpha ? MakePixel(128, 128, 0, 0) : 0x00FF0000u;
        px[1] = alpha ? MakePixel(255, 0, 0, 255) : 0x000000FFu;
        // Cairo has to be told about pixels written behind its back before it reads the surface
        // again.
        cairo_surface_mark_dirty(s);
        const std::string path = Path(name);
        cairo_surface_write_to_png(s, path.c_str());
        cairo_surface_destroy(s);
        return path;
    }

    std::filesystem::path dir_;
};

}  // namespace

TEST_F(SkinImageTest, LoadsPngPremultipliedAndPicturesWithoutAlphaOpaque) {
    CSkinImage withAlpha;
    ASSERT_TRUE(withAlpha.LoadFromFile(WritePng("a.png", true)));
    EXPECT_EQ(withAlpha.GetWidth(), 2);
    EXPECT_EQ(withAlpha.GetHeight(), 1);
    // The file holds straight red 255 at alpha 128; the picture keeps it premultiplied.
    EXPECT_EQ(withAlpha.GetSurface().At(0, 0), MakePixel(128, 128, 0, 0));
    EXPECT_EQ(withAlpha.GetSurface().At(1, 0), MakePixel(255, 0, 0, 255));

    CSkinImage opaque;
    ASSERT_TRUE(opaque.LoadFromFile(WritePng("rgb.png", false)));
    EXPECT_EQ(opaque.GetSurface().At(0, 0), MakePixel(255, 255, 0, 0));
    EXPECT_EQ(opaque.GetSurface().At(1, 0), MakePixel(255, 0, 0, 255));

    // Blending the opaque picture replaces what is below it.
    Surface dst(2, 1);
    // Opaque green underneath makes a wrong alpha visible: a picture loaded with alpha below 255
    // would let green through.
    dst.Fill(0xFF00FF00u);
    RasterDC dc(dst);
    EXPECT_TRUE(opaque.Draw(&dc, 0, 0));
    EXPECT_EQ(dst.At(0, 0), MakePixel(255, 255, 0, 0));
}

TEST_F(SkinImageTest, AFailedLoadLeavesThePictureEmptyAndAnEmptyPictureDrawsNothing) {
    {
        std::ofstream bad(Path("bad.png"), std::ios::binary);
        bad << "\x89PNG\r\n\x1a\nthis is no picture";
    }
    // Three ways to fail: no file, a correct PNG signature followed by junk, and a path that opens
    // as a folder.
    const std::string paths[] = {Path("missing.png"), Path("bad.png"), dir_.string()};
    for (const std::string& path : paths) {
        CSkinImage picture;
        // A good picture is loaded first, so the checks below show that the failed load drops the
        // former content too.
        ASSERT_TRUE(picture.LoadFromFile(WritePng("good.png", true)));
        EXPECT_FALSE(picture.LoadFromFile(path)) << path;
        EXPECT_TRUE(picture.IsNull());
        EXPECT_EQ(picture.GetWidth(), 0);
        EXPECT_EQ(picture.GetHeight(), 0);

        Surface dst(4, 4);
        dst.Fill(0xFFFFFFFFu);
        RasterDC dc(dst);
        platform::RecordingDC rec(4, 4);
        EXPECT_FALSE(picture.Draw(&dc, 0, 0));
        EXPECT_FALSE(picture.Draw(&dc, 0, 0, 2, 2, 0, 0));
        EXPECT_FALSE(picture.Draw(&rec, CRect(0, 0, 4, 4)));
        EXPECT_FALSE(picture.BitBlt(&dc, 0, 0));
        EXPECT_EQ(dst.At(0, 0), 0xFFFFFFFFu);
        // A draw from an empty picture leaves no log entry, unlike a cell outside a valid picture,
        // which is logged as not drawn.
        EXPECT_TRUE(rec.Ops().empty());
        EXPECT_EQ(picture.GetDC(), nullptr);
    }
    CSkinImage none;
    EXPECT_FALSE(none.LoadFromFile(nullptr));
}

// The size is read at load, the pixels when first drawn: damage past the header shows then.
TEST_F(SkinImageTest, APictureDamagedPastItsHeaderHasItsSizeUntilDrawnThenIsEmpty) {
    const std::string path = WritePng("cut.png", true);
    // Twenty bytes take away the 12-byte end chunk and the 8 bytes before it. The header with the
    // size sits at the front and stays whole.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 20);
    CSkinImage picture;
    ASSERT_TRUE(picture.LoadFromFile(path));
    EXPECT_FALSE(picture.IsNull());
    EXPECT_EQ(picture.GetWidth(), 2);

    Surface dst(4, 4);
    RasterDC dc(dst);
    // This first draw forces the decoding; its failure empties the picture, so the size read
    // before is gone afterwards.
    EXPECT_FALSE(picture.Draw(&dc, 0, 0));
    EXPECT_TRUE(picture.IsNull());
    EXPECT_EQ(picture.GetWidth(), 0);
    EXPECT_EQ(dst.At(0, 0), 0u);
}

TEST_F(SkinImageTest, AcceptsBackslashNamesAndReloadsAfterDestroy) {
    std::filesystem::create_directories(dir_ / "image");
    const std::string path = WritePng("image/Mark.png", true);
    std::string windowsName = dir_.string() + "\\image\\Mark.png";
    CSkinImage picture;
    ASSERT_TRUE(picture.LoadFromFile(windowsName));
    EXPECT_EQ(picture.GetSurface().Name(), windowsName) << "records name the picture as asked";
    picture.Destroy();
    EXPECT_TRUE(picture.IsNull());
    EXPECT_TRUE(picture.LoadFromFile(path));
}

TEST_F(SkinImageTest, OffscreenPictureIsTransparentAndDrawnThroughItsOwnCanvas) {
    CSkinImage cache;
    // A zero width is refused and leaves the picture empty.
    EXPECT_FALSE(cache.Create(0, 5));
    EXPECT_TRUE(cache.IsNull());
    ASSERT_TRUE(cache.Create(3, 2));
    EXPECT_EQ(cache.GetSurface().At(2, 1), 0u);

    CSkinImage card;
    ASSERT_TRUE(card.LoadFromFile(WritePng("card.png", true)));
    {
        auto dc = cache.GetDC();
        ASSERT_NE(dc, nullptr);
        // At (1, 1) the 2 x 1 card covers (1, 1) and (2, 1); the next draw sets (0, 0) alone, so
        // (1, 0) has to stay transparent.
        EXPECT_TRUE(card.Draw(dc.get(), 1, 1));
        EXPECT_TRUE(card.Draw(dc.get(), 0, 0, 1, 1, 1, 0));  // the blue pixel only
    }
    EXPECT_EQ(cache.GetSurface().At(0, 0), MakePixel(255, 0, 0, 255));
    EXPECT_EQ(cache.GetSurface().At(1, 0), 0u);
    EXPECT_EQ(cache.GetSurface().At(1, 1), MakePixel(128, 128, 0, 0));

    // Stretched whole: the 2 x 1 picture over 4 x 2, then the cache onto white.
    CSkinImage wide;
    ASSERT_TRUE(wide.Create(4, 2));
    auto wideDC = wide.GetDC();
    // Doubling both ways maps source column 0 to columns 0 and 1, and column 1 to 2 and 3. The
    // values at the inner columns 1 and 2 show that neighbouring colours are not mixed.
    EXPECT_TRUE(card.Draw(wideDC.get(), CRect(0, 0, 4, 2)));
    EXPECT_EQ(wide.GetSurface().At(1, 1), MakePixel(128, 128, 0, 0));
    EXPECT_EQ(wide.GetSurface().At(2, 0), MakePixel(255, 0, 0, 255));
}

TEST_F(SkinImageTest, PositionsAtTheEndsOfTheIntRangeDrawNothingAndStillReportDone) {
    CSkinImage picture;
    ASSERT_TRUE(picture.Create(10, 10));
    picture.GetSurface().Fill(MakePixel(255, 1, 2, 3));
    Surface dst(4, 4);
    RasterDC dc(dst);
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // The right edge would be kMax - 5 + 10, which does not fit an int; the next call does the
    // same to the source rectangle with kMax - 2 + 4.
    EXPECT_TRUE(picture.Draw(&dc, kMax - 5, kMax - 5));
    EXPECT_TRUE(picture.Draw(&dc, 0, 0, 4, 4, kMax - 2, 0));
    EXPECT_TRUE(picture.Draw(&dc, 0, 0, 4, 4, 0, 0, kMax, 10));
    // The width, kMax - kMin, is 2^32 - 1 and overflows an int as well, yet the canvas lies inside
    // the rectangle and has to be painted.
    EXPECT_TRUE(picture.Draw(&dc, CRect(kMin, kMin, kMax, kMax)));  // the whole canvas
    EXPECT_EQ(dst.At(0, 0), MakePixel(255, 1, 2, 3));
    dst.Fill(0);
    // A negative width covers nothing; clearing the surface first makes a stray pixel show.
    EXPECT_TRUE(picture.Draw(&dc, kMin, 0, kMin, 4, 0, 0));
    EXPECT_EQ(dst.At(0, 0), 0u);
}

TEST_F(SkinImageTest, ASavedSurfaceReadsBackAsDrawn) {
    Surface s(3, 1);
    s.Row(0)[0] = MakePixel(255, 1, 2, 3);
    s.Row(0)[1] = 0;
    // PNG stores straight colour, so blue 64 at alpha 128 is written as about 128 and read back as
    // 128 * 128 / 255, again 64 after rounding.
    s.Row(0)[2] = MakePixel(128, 128, 0, 64);
    ASSERT_TRUE(s.SavePng(Path("saved.png")));
    CSkinImage back;
    ASSERT_TRUE(back.LoadFromFile(Path("saved.png")));
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(back.GetSurface().At(x, 0), s.At(x, 0)) << x;
    // An empty surface has nothing to write, and saving does not create missing folders; both are
    // reported as failures.
    EXPECT_FALSE(Surface().SavePng(Path("empty.png")));
    EXPECT_FALSE(s.SavePng(Path("no/such/folder.png")));
}
