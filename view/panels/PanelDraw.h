#pragma once
// Drawing shared by the end-of-hand panels: outlined and plain text in the panels' font, and the
// numbers drawn from ten-glyph digit strips.

#include <string_view>

#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/SkinImage.h"
#include "platform/system/Types.h"

class CDC;

namespace panel {

// The panels' colours (alpha, red, green, blue).
constexpr platform::Color kYellow{255, 255, 255, 0};
constexpr platform::Color kWhite{255, 255, 255, 255};
constexpr platform::Color kBlack{255, 0, 0, 0};

constexpr const char* kFontFace = "宋体";
constexpr int kTextSize = 14;

// Text in the panels' face with a one-pixel outline (eight offset passes, then the fill).
// With centre alignment x is the centre of the text, with right alignment its right end.
void DrawOutlineText(CDC* pDC,
                     std::string_view text,
                     platform::Color fill,
                     platform::Color outline,
                     int x,
                     int y,
                     bool bold,
                     platform::TextAlign align,
                     int pixelSize = kTextSize);

// Text without outline, centred in a box of the given width whose top-left corner is (x, y).
void DrawCentredText(CDC* pDC,
                     std::string_view text,
                     platform::Color color,
                     int x,
                     int y,
                     int boxWidth,
                     int pixelSize);

// A count-down of seconds: nothing for 0 (or less); the ones digit at (pt.x + w, pt.y), the
// tens digit at pt (its cell stays empty for 0). Hundreds are not drawn.
void DrawCountdown(CDC* pDC, const CSkinImage& strip, CPoint pt, int seconds);

// Every digit of n, the ones digit at (pt.x + w, pt.y) and each higher digit one cell further
// left; 0 is one glyph.
void DrawDigits(CDC* pDC, const CSkinImage& strip, CPoint pt, WORD n);

}  // namespace panel
