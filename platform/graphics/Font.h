#pragma once
// Fonts and text styles as the game names them, and the face map onto installed fonts.

#include <string>
#include <string_view>

#include "platform/graphics/Color.h"

namespace platform {

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

struct Font {
    std::string face;    // a desktop face name as the game writes it, e.g. "宋体"
    int pixelSize = 12;  // em size in pixels
    bool bold = false;
    bool operator==(const Font&) const = default;
};

// How a text is drawn at its anchor point. The anchor's y is the top of the line box; its x is
// the left end, the centre or the right end of the text by the alignment.
struct TextStyle {
    Font font;
    Color color;
    bool outlined = false;  // eight one-pixel offset passes in outline, then the fill
    Color outline;
    TextAlign align = TextAlign::Left;
    bool operator==(const TextStyle&) const = default;
};

// The fontconfig family list a face name is drawn with: the game's CJK desktop faces map to
// WenQuanYi Micro Hei, every other face is tried first and falls back to it, then to sans.
std::string ResolveFontFamily(std::string_view face);

}  // namespace platform
