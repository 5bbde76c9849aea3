/*
 * Checks that a background prefetch and direct pixel requests from the test's own thread share one
 * decode per file. Eight small PNGs are written, opened through one cache and handed to the
 * prefetch while the test reads four of them itself. It then waits until every file is decoded and
 * compares the cache's decode count, the sizes and one pixel of each.
 */
#include "platform/graphics/PicturePrefetch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics/PictureCache.h"
#include "support/TempFolder.h"

namespace {

using platform::PictureCache;
using platform::PictureFile;
using platform::Pixel;

// The prefetch decodes every file once while the UI thread asks for some of the same files
// itself; each file shows its own pixels, whichever thread decoded it.
TEST(PicturePrefetchTest, DecodesEachFileOnceAlongsideTheUIThread) {
    TempFolder folder;
    PictureCache cache;
    std::vector<std::shared_ptr<PictureFile>> files;
    std::vector<Pixel> colours;
    for (int i = 0; i < 8; ++i) {
        const Pixel colour = platform::MakePixel(255, 10 * i, 0, 0);
        platform::Surface picture(40 + i, 30);
        picture.Fill(colour);
        const std::string path = folder.Path() + "/p" + std::to_string(i) + ".png";
        ASSERT_TRUE(picture.SavePng(path));
        files.push_back(cache.Open(path));
        colours.push_back(colour);
    }
    std::vector<std::shared_ptr<PictureFile>> ahead = files;
    // Neither the null entry nor the repeated file may add to the decode count, which must end at
    // 8.
    ahead.push_back(nullptr);
    ahead.push_back(files[0]);

    platform::PicturePrefetch prefetch(ahead);
    for (int i = 7; i >= 4; --i)
        EXPECT_EQ(files[i]->Pixels().At(0, 0), colours[i]);
    // The deadline turns a prefetch that never finishes into a failed assertion instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const auto allDecoded = [&] {
        for (const auto& file : files)
            if (!file->IsDecoded())
                return false;
        return true;
    };
    while (!allDecoded() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(allDecoded());
    EXPECT_EQ(cache.Decodes(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(files[i]->Width(), 40 + static_cast<int>(i));
        // (39, 29) is the last pixel of the narrowest picture, 40 x 30, so it exists in all of
        // them.
        EXPECT_EQ(files[i]->Pixels().At(39, 29), colours[i]);
    }
}

}  // namespace
