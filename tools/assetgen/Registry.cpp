/*
 * Gathers picture families by name as their static objects are constructed, then AllPictures runs
 * each family's function on a fresh Registry and moves the resulting pictures into one list.
 */
#include "tools/assetgen/Registry.h"

#include <algorithm>
#include <map>

namespace assetgen {

namespace {
// The function-local static is built on first use, so families in other source files can register
// in any start-up order.
std::map<std::string, std::function<void(Registry&)>>& Families() {
    static std::map<std::string, std::function<void(Registry&)>> families;
    return families;
}
}  // namespace

void Registry::Add(std::string name, int width, int height, PaintFn paint) {
    m_pictures.push_back({m_family, std::move(name), width, height, std::move(paint)});
}

PictureFamily::PictureFamily(std::string name, std::function<void(Registry&)> registerPictures) {
    // A second family with the same name is ignored, since emplace keeps the first.
    Families().emplace(std::move(name), std::move(registerPictures));
}

std::vector<Picture> AllPictures() {
    std::vector<Picture> all;
    for (const auto& [name, registerPictures] : Families()) {
        Registry registry(name);
        registerPictures(registry);
        for (Picture& p : registry.Pictures())
            all.push_back(std::move(p));
    }
    return all;
}

}  // namespace assetgen
