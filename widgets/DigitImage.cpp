/*
 * Loads a digit strip and an optional prefix and draws positive numbers from them. Load derives
 * the glyph size that Draw uses both to step across the canvas and to pick a digit from the strip.
 */
#include "widgets/DigitImage.h"

bool CDigitImage::Load(const std::string& prefixPath, const std::string& stripPath) {
    if (!prefixPath.empty())
        m_Prefix.LoadFromFile(prefixPath);
    const bool loaded = m_Strip.LoadFromFile(stripPath);
    // A strip 200 wide gives glyphs 20 wide.
    m_nGlyphWidth = m_Strip.GetWidth() / kGlyphs;
    m_nGlyphHeight = m_Strip.GetHeight();
    return loaded;
}

void CDigitImage::Destroy() {
    m_Prefix.Destroy();
    m_Strip.Destroy();
    m_nGlyphWidth = 0;
    m_nGlyphHeight = 0;
}

void CDigitImage::Draw(CDC* pDC, int x, int y, int value) const {
    if (!m_bVisible || m_Strip.IsNull())
        return;
    if (!m_Prefix.IsNull())
        m_Prefix.Draw(pDC, x, y);
    // One glyph width per digit after the first: count while the value is 10 or more.
    int xr = x;
    for (int v = value; v >= 10; v /= 10)
        xr += m_nGlyphWidth;
    while (value > 0) {
        const int digit = value % 10;
        value /= 10;
        // For 305 and width 20, the 5 lands at x + 40, the 0 at x + 20 and the 3 at x.
        m_Strip.Draw(pDC, xr, y, m_nGlyphWidth, m_nGlyphHeight, digit * m_nGlyphWidth, 0);
        xr -= m_nGlyphWidth;
    }
}
