#pragma once
// Strips that the game reads by cells, shared by the panel and table pictures: four-frame
// button strips (normal, hovered, pressed, disabled) and ten-glyph digit strips (0 to 9).

#include <string_view>

#include "platform/graphics/Surface.h"
#include "tools/assetgen/Painter.h"

namespace assetgen {

// Four frames of width / 4 with the label: a rounded plate in the base colour, lighter when
// hovered, darker and one pixel lower when pressed, grey when disabled.
void PaintButtonStrip(platform::Surface& surface, std::string_view label, Rgba base);

// The digits 0 to 9 in cells of width / 10, outlined.
void PaintDigitStrip(platform::Surface& surface, Rgba fill, Rgba outline);

}  // namespace assetgen
