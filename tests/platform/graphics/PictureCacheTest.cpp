#include "platform/graphics/PictureCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/graphics/RasterDC.h"
#include "platform/graphics/SkinImage.h"
#include "support/TempFolder.h"

using platform::PictureCache;
using platform::Surface;

namespace {

class PictureCacheTest : public testing::Test {
protected:
    // A w x 1 opaque picture of one colour.
    std::string Write(const char* name, int w, platform::Pixel colour) const {
        Surface s(w, 1);
        s.Fill(colour);
        const std::string path = folder.Path() + "/" + name;
        EXPECT_TRUE(s.SavePng(path));
        return path;
    }
    TempFolder folder;
};

TEST_F(PictureCacheTest, AFileIsDecodedOnceUntilItChangesOnDisk) {
    PictureCache cache;
    const std::string path = Write("a.png", 3, 0xFF102030u);
    const auto first = cache.Load(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.Load(path), first);  // the same pixels, not a second decode
    EXPECT_EQ(cache.Decodes(), 1u);

    // Rewritten in place with another picture: decoded again, the old pixels stay valid.
    Write("a.png", 5, 0xFF405060u);
    const auto second = cache.Load(path);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Width(), 5);
    EXPECT_EQ(first->Width(), 3);
    EXPECT_EQ(cache.Decodes(), 2u);

    // The game's backslashes open the same file; the picture is named as asked for.
    const std::string backslashed = folder.Path() + "\\a.png";
    const auto named = cache.Load(backslashed);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->Name(), backslashed);
}

TEST_F(PictureCacheTest, MissingAndBrokenFilesGiveNoPictureAndAreNotDecodedAgain) {
    PictureCache cache;
    EXPECT_EQ(cache.Load(folder.Path() + "/missing.png"), nullptr);
    EXPECT_EQ(cache.Decodes(), 0u);
    const std::string broken = folder.Path() + "/broken.png";
    std::ofstream(broken) << "not a picture";
    EXPECT_EQ(cache.Load(broken), nullptr);
    EXPECT_EQ(cache.Load(broken), nullptr);
    EXPECT_EQ(cache.Decodes(), 1u);
    EXPECT_EQ(cache.Load(folder.Path()), nullptr);  // a folder is no picture
}

// Pictures of one file share its pixels; one drawn into gets its own copy first.
TEST_F(PictureCacheTest, SkinImagesShareTheDecodedFileUntilOneIsWritten) {
    const std::string path = Write("shared.png", 4, 0xFF0000FFu);
    const std::size_t before = PictureCache::Process().Decodes();
    CSkinImage a, b;
    ASSERT_TRUE(a.LoadFromFile(path));
    ASSERT_TRUE(b.LoadFromFile(path));
    EXPECT_EQ(PictureCache::Process().Decodes(), before + 1);
    EXPECT_EQ(&std::as_const(a).GetSurface(), &std::as_const(b).GetSurface());

    std::unique_ptr<CDC> dc = a.GetDC();
    ASSERT_NE(dc, nullptr);
    dc->FillRect(CRect(0, 0, 4, 1), platform::Color(255, 255, 0, 0));
    EXPECT_EQ(std::as_const(a).GetSurface().At(0, 0), 0xFFFF0000u);
    EXPECT_EQ(std::as_const(b).GetSurface().At(0, 0), 0xFF0000FFu);
    CSkinImage c;
    ASSERT_TRUE(c.LoadFromFile(path));
    EXPECT_EQ(std::as_const(c).GetSurface().At(0, 0), 0xFF0000FFu);

    // A failed load empties a picture that held one.
    EXPECT_FALSE(c.LoadFromFile(folder.Path() + "/missing.png"));
    EXPECT_TRUE(c.IsNull());
}

}  // namespace
