#pragma once
// CDigitImage: draws a number from a strip of ten glyphs, the digits 0 to 9 from the left,
// with an optional prefix picture before it.

#include <string>

#include "widgets/PngImage.h"

class CDigitImage {
public:
    // Loads the prefix when prefixPath is not empty, then the strip; the glyph size follows the
    // strip (width / 10 by its height). Returns whether the strip loaded.
    bool Load(const std::string& prefixPath, const std::string& stripPath);
    // Releases both pictures.
    void Destroy();

    // The number at (x, y): its last digit at x + (digits - 1) x glyph width, drawn leftwards.
    // A value of 0 or less draws no digit.
    void Draw(CDC* pDC, int x, int y, int value) const;

    void SetVisible(bool bVisible) { m_bVisible = bVisible; }
    bool IsVisible() const { return m_bVisible; }
    int GetGlyphWidth() const { return m_nGlyphWidth; }
    int GetGlyphHeight() const { return m_nGlyphHeight; }

    static constexpr int kGlyphs = 10;

private:
    bool m_bVisible = true;
    CPngImage m_Prefix;
    CPngImage m_Strip;
    int m_nGlyphWidth = 0;
    int m_nGlyphHeight = 0;
};
