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
    EXPECT_EQ(cache.Open(folder.Path() + "/missing.png"), nullptr);
    const std::string broken = folder.Path() + "/broken.png";
    std::ofstream(broken) << "not a picture";
    EXPECT_EQ(cache.Open(broken), nullptr);  // refused at its header, nothing decoded
    EXPECT_EQ(cache.Load(broken), nullptr);
    EXPECT_EQ(cache.Open(folder.Path()), nullptr);  // a folder is no picture
    EXPECT_EQ(cache.Decodes(), 0u);

    // A sound header over damaged pixels: the size is known until the pixels are asked for.
    const std::string cut = Write("cut.png", 64, 0xFF102030u);
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 20);
    const auto file = cache.Open(cut);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Width(), 64);
    EXPECT_TRUE(file->Pixels().IsNull());
    EXPECT_TRUE(file->IsNull());
    EXPECT_EQ(file->Width(), 0);
    EXPECT_EQ(cache.Load(cut), nullptr);
    EXPECT_EQ(cache.Open(cut), file);
    EXPECT_EQ(cache.Decodes(), 1u);
}

TEST_F(PictureCacheTest, IdenticalFilesUnderOtherPathsShareOneDecode) {
    PictureCache cache;
    const std::string first = Write("cards.png", 4, 0xFF112233u);
    const std::string copy = folder.Path() + "/copy.png";
    std::filesystem::copy_file(first, copy);
    const std::string other = Write("other.png", 4, 0xFF445566u);  // same size, other bytes

    const auto a = cache.Load(first);
    const auto b = cache.Load(copy);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(cache.Decodes(), 1u);
    EXPECT_EQ(a->Row(0), b->Row(0));  // the same pixels
    EXPECT_EQ(b->Name(), copy);       // each named as asked for
    EXPECT_EQ(a->Name(), first);

    const auto c = cache.Load(other);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(cache.Decodes(), 2u);
    EXPECT_EQ(c->At(0, 0), 0xFF445566u);
    // A file that no longer matches the one it was compared with is decoded on its own.
    Write("cards.png", 4, 0xFF778899u);
    const std::string late = folder.Path() + "/late.png";
    std::filesystem::copy_file(copy, late);
    const auto d = cache.Load(late);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(cache.Decodes(), 3u);
    EXPECT_EQ(d->At(0, 0), 0xFF112233u);
}

// Pictures of one file share it: it is decoded when the first of them is drawn, and one drawn
// into gets its own copy first.
TEST_F(PictureCacheTest, SkinImagesShareTheFileDecodedWhenFirstDrawn) {
    const std::string path = Write("shared.png", 4, 0xFF0000FFu);
    const std::size_t before = PictureCache::Process().Decodes();
    CSkinImage a, b;
    ASSERT_TRUE(a.LoadFromFile(path));
    ASSERT_TRUE(b.LoadFromFile(path));
    EXPECT_EQ(b.GetWidth(), 4);
    EXPECT_FALSE(PictureCache::Process().IsDecoded(path));
    EXPECT_EQ(PictureCache::Process().Decodes(), before);

    Surface target(4, 1);
    platform::RasterDC canvas(target);
    EXPECT_TRUE(b.Draw(&canvas, 0, 0));
    EXPECT_EQ(target.At(3, 0), 0xFF0000FFu);
    EXPECT_TRUE(PictureCache::Process().IsDecoded(path));
    EXPECT_EQ(PictureCache::Process().Decodes(), before + 1);
    EXPECT_EQ(&std::as_const(a).GetSurface(), &std::as_const(b).GetSurface());
    EXPECT_EQ(PictureCache::Process().Decodes(), before + 1);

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
