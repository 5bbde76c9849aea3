// assetgen <resource folder> [family...]: draws every registered picture (or those of the named
// families) into the resource folder, creating sub-folders as needed. Exits non-zero when a
// picture cannot be drawn or written, or two pictures share a name.

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "tools/assetgen/Registry.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <resource folder> [family...]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::set<std::string> only(argv + 2, argv + argc);

    std::set<std::string> seen;
    int drawn = 0;
    for (const assetgen::Picture& picture : assetgen::AllPictures()) {
        if (!seen.insert(picture.name).second) {
            std::fprintf(stderr, "assetgen: %s is registered twice\n", picture.name.c_str());
            return 1;
        }
        if (!only.empty() && only.count(picture.family) == 0)
            continue;
        platform::Surface surface(picture.width, picture.height);
        if (surface.IsNull()) {
            std::fprintf(stderr, "assetgen: %s: bad size %dx%d\n", picture.name.c_str(),
                         picture.width, picture.height);
            return 1;
        }
        picture.paint(surface);
        const std::filesystem::path path = root / picture.name;
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        if (error || !surface.SavePng(path.string())) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
            return 1;
        }
        ++drawn;
    }
    std::printf("assetgen: %d pictures in %s\n", drawn, root.c_str());
    return 0;
}
