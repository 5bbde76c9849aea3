/*
 * Draws the text and numbers that panels place on a CDC. The two text functions fill a
 * platform::TextStyle and leave the rest to DrawText, while the two number functions split a value
 * into decimal digits and hand them to DrawGlyph one at a time. Nothing is kept between calls, so
 * the caller supplies strip and position each time.
 */
#include "view/panels/PanelDraw.h"

#include "platform/graphics/DC.h"

namespace panel {

namespace {

// The strip holds the digits 0 to 9 side by side in equal cells, so a strip 200 pixels wide has
// digit 7 at source x 140.
void DrawGlyph(CDC* pDC, const CSkinImage& strip, int digit, int x, int y) {
    const int w = strip.GetWidth() / 10;
    const int h = strip.GetHeight();
    strip.Draw(pDC, x, y, w, h, digit * w, 0);
}

}  // namespace

void DrawOutlineText(CDC* pDC,
                     std::string_view text,
                     platform::Color fill,
                     platform::Color outline,
                     int x,
                     int y,
                     bool bold,
                     platform::TextAlign align,
                     int pixelSize) {
    platform::TextStyle style;
    style.font = platform::Font{kFontFace, pixelSize, bold};
    style.color = fill;
    style.outlined = true;
    style.outline = outline;
    style.align = align;
    pDC->DrawText(text, style, x, y);
}

void DrawCentredText(CDC* pDC,
                     std::string_view text,
                     platform::Color color,
                     int x,
                     int y,
                     int boxWidth,
                     int pixelSize) {
    platform::TextStyle style;
    style.font = platform::Font{kFontFace, pixelSize, false};
    style.color = color;
    style.align = platform::TextAlign::Center;
    // Centre alignment takes x as the middle of the text, hence half the box width is added.
    pDC->DrawText(text, style, x + boxWidth / 2, y);
}

void DrawCountdown(CDC* pDC, const CSkinImage& strip, CPoint pt, int seconds) {
    if (seconds <= 0 || strip.IsNull())
        return;
    const int w = strip.GetWidth() / 10;
    DrawGlyph(pDC, strip, seconds % 10, pt.x + w, pt.y);
    // The modulo drops the hundreds: 125 seconds show as 25, and 105 as a lone 5.
    const int tens = (seconds / 10) % 10;
    if (tens != 0)
        DrawGlyph(pDC, strip, tens, pt.x, pt.y);
}

void DrawDigits(CDC* pDC, const CSkinImage& strip, CPoint pt, WORD n) {
    if (strip.IsNull())
        return;
    const int w = strip.GetWidth() / 10;
    int x = pt.x + w;
    DrawGlyph(pDC, strip, n % 10, x, pt.y);
    // Goes from the lowest digit leftwards: 307 puts 7 at pt.x + w, 0 at pt.x and 3 at pt.x - w.
    // The ones digit is drawn before the loop so that 0 still shows.
    while (n / 10 > 0) {
        n = static_cast<WORD>(n / 10);
        x -= w;
        DrawGlyph(pDC, strip, n % 10, x, pt.y);
    }
}

}  // namespace panel
