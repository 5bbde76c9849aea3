#include "platform/graphics/Font.h"

#include <array>

namespace platform {

namespace {

constexpr std::string_view kCjkFamily = "WenQuanYi Micro Hei";

// Desktop faces the game names that have no installed counterpart of the same name.
constexpr std::array<std::string_view, 8> kMappedFaces = {
    "宋体", "新宋体", "微软雅黑", "黑体", "SimSun", "NSimSun", "Microsoft YaHei", "MS Shell Dlg",
};

}  // namespace

std::string ResolveFontFamily(std::string_view face) {
    std::string family;
    bool mapped = face.empty();
    for (std::string_view known : kMappedFaces)
        mapped = mapped || face == known;
    if (!mapped) {
        // A comma would start another family in the list: keep only the first name.
        family.assign(face.substr(0, face.find(',')));
        family += ", ";
    }
    family += kCjkFamily;
    family += ", sans";
    return family;
}

}  // namespace platform
