// The picture loaders that take a module handle or memory: buttons, the choice panel and
// CPngImage find their PNG resources in a module and size themselves as from a file.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "WidgetFixtures.h"
#include "support/TempFolder.h"
#include "widgets/HoverButton.h"
#include "widgets/PngImage.h"
#include "widgets/UIButton.h"
#include "widgets/UIChooseMode.h"

namespace {

std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ResourceLoadersTest : public testing::Test {
protected:
    void SetUp() override {
        manager.SetOwner(&owner);
        // Four cells of 30 x 20 make a picture 120 x 20, while the wide one is a single 50 x 8
        // cell. The different sizes show which resource was loaded.
        ASSERT_TRUE(WriteStrip(dir / "strip.png", 4, 30, 20));
        ASSERT_TRUE(WriteStrip(dir / "wide.png", 1, 50, 8));
        strip = ReadBytes(dir / "strip.png");
        wide = ReadBytes(dir / "wide.png");
        // Bytes without the PNG signature, so the resource is found but cannot be decoded.
        const unsigned char junk[] = {'n', 'o', 't', ' ', 'P', 'N', 'G'};
        broken.assign(std::begin(junk), std::end(junk));
        module = platform::ResourceModule({{"PNG", 11, "IDB_STRIP", strip},
                                           {"PNG", 12, "IDB_WIDE", wide},
                                           {"PNG", 13, "IDB_BROKEN", broken}});
    }

    TempFolder dir;
    std::vector<unsigned char> strip, wide, broken;
    platform::ResourceModule module;
    FakeOwner owner;
    // Declared after owner, so it is destroyed first and the owner it points to outlives it.
    CControlManager manager;
};

TEST_F(ResourceLoadersTest, ButtonsAndThePanelSizeThemselvesFromTheirResource) {
    CUIButton fromFile, fromResource;
    // Both buttons start 400 x 400 from the same corner. Loading keeps the corner and shrinks the
    // size to one of four frames, 120 / 4 = 30 wide and 20 high.
    fromFile.Create(&manager, nullptr, {100, 100, 500, 500}, true, 1);
    fromResource.Create(&manager, nullptr, {100, 100, 500, 500}, true, 2);
    ASSERT_TRUE(fromFile.LoadImageFile(dir / "strip.png"));
    ASSERT_TRUE(fromResource.LoadImageRes(&module, 11));
    EXPECT_EQ(fromResource.GetRect(), fromFile.GetRect());
    EXPECT_EQ(fromResource.GetRect(), CRect(100, 100, 130, 120));

    // A refused load leaves the button without a picture and its rectangle as it was.
    for (const auto& [what, hInst, id] : {std::tuple{"no module", HINSTANCE{}, 11u},
                                          std::tuple{"no such id", HINSTANCE{&module}, 99u},
                                          std::tuple{"not a PNG", HINSTANCE{&module}, 13u}}) {
        // A new button for every case, so no picture from an earlier round can hide a failed load.
        CUIButton button;
        button.Create(&manager, nullptr, {5, 5, 9, 9}, true, 3);
        EXPECT_FALSE(button.LoadImageRes(hInst, id)) << what;
        EXPECT_FALSE(button.HasImage()) << what;
        EXPECT_EQ(button.GetRect(), CRect(5, 5, 9, 9)) << what;
    }

    CUIChooseMode panel;
    panel.Create(&manager, nullptr, {40, 30, 41, 31}, false, 4);
    ASSERT_TRUE(panel.LoadImageRes(&module, 12));
    // The panel's picture is not split into frames: the corner (40, 30) plus the full 50 x 8 gives
    // (90, 38).
    EXPECT_EQ(panel.GetRect(), CRect(40, 30, 90, 38));
    EXPECT_FALSE(panel.LoadImageRes(nullptr, 12));

    CHoverButton hover;
    hover.Create(&manager, nullptr, {0, 0, 1, 1}, true, 5);
    EXPECT_TRUE(hover.LoadHoverImagesRes(&module, 11, 12));
    // Both overlays are needed; either id missing makes the call fail, even on a button that
    // already holds a pair.
    EXPECT_FALSE(hover.LoadHoverImagesRes(&module, 99, 12));
    EXPECT_FALSE(hover.LoadHoverImagesRes(&module, 11, 99));
}

TEST_F(ResourceLoadersTest, PngImageLoadsByNameIdOrMemoryOnlyWhenEmpty) {
    CPngImage byName, byId, fromMemory;
    // The resource is registered as IDB_STRIP, so finding it by a lower-case name shows that case
    // is ignored.
    ASSERT_TRUE(byName.LoadFromResource(&module, "idb_strip"));
    EXPECT_EQ(byName.GetWidth(), 120);
    EXPECT_FALSE(byName.LoadFromResource(&module, "IDB_WIDE"));  // one is held
    // Still 120, the full strip width, and not the 50 of the refused picture.
    EXPECT_EQ(byName.GetWidth(), 120);

    ASSERT_TRUE(byId.LoadFromResource(&module, 12u));
    EXPECT_EQ(byId.GetHeight(), 8);

    // A null pointer, a zero size and undecodable bytes are each refused and leave the image
    // empty. That matters for the load that follows, since an image that held something would
    // refuse it.
    EXPECT_FALSE(fromMemory.LoadFromHGlobal(nullptr, 10));
    EXPECT_FALSE(fromMemory.LoadFromHGlobal(wide.data(), 0));
    EXPECT_FALSE(fromMemory.LoadFromHGlobal(broken.data(), static_cast<DWORD>(broken.size())));
    EXPECT_TRUE(fromMemory.IsNull());
    ASSERT_TRUE(fromMemory.LoadFromHGlobal(wide.data(), static_cast<DWORD>(wide.size())));
    EXPECT_EQ(fromMemory.GetWidth(), 50);

    CPngImage none;
    EXPECT_FALSE(none.LoadFromResource(nullptr, 11u));
    EXPECT_FALSE(none.LoadFromResource(&module, "IDB_MISSING"));
    // The cast selects the load by name, so this covers a null name and not an id.
    EXPECT_FALSE(none.LoadFromResource(&module, static_cast<const char*>(nullptr)));
    EXPECT_TRUE(none.IsNull());
}

}  // namespace
