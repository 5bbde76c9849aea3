#pragma once
// The pictures assetgen draws. Each picture family (CardArt.cpp, PanelArt.cpp, SpriteArt.cpp,
// TableArt.cpp) is one file that registers its pictures with a static PictureFamily:
//
//     const assetgen::PictureFamily kSprites("sprites", [](assetgen::Registry& r) {
//         r.Add("cart/Pass.png", 6 * 96, 48, PaintPass);
//     });
//
// Names are relative to the resource folder, with '/' and the exact case the game uses.

#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/Surface.h"

namespace assetgen {

// Paints a picture into a transparent surface of the registered size.
using PaintFn = std::function<void(platform::Surface&)>;

struct Picture {
    std::string family;
    std::string name;
    int width = 0;
    int height = 0;
    PaintFn paint;
};

class Registry {
public:
    explicit Registry(std::string family) : m_family(std::move(family)) {}
    void Add(std::string name, int width, int height, PaintFn paint);
    std::vector<Picture>& Pictures() { return m_pictures; }

private:
    std::string m_family;
    std::vector<Picture> m_pictures;
};

// Registers a family at start-up; its function runs when the pictures are listed.
class PictureFamily {
public:
    PictureFamily(std::string name, std::function<void(Registry&)> registerPictures);
};

// Every registered picture of every family, families in name order.
std::vector<Picture> AllPictures();

}  // namespace assetgen
