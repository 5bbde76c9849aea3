/*
 * Holds a string and paints it line by line from the top of the control's rectangle. Measuring,
 * line breaking and drawing share TextFont, so the breaks fit the drawn glyphs.
 */
#include "widgets/UIStatic.h"

#include "widgets/TextLines.h"

bool CUIStatic::Create(CControlManager* pManager,
                       const char* text,
                       const CRect& rc,
                       bool bVisible,
                       UINT nID) {
    // Null keeps the current text here, whereas SetText clears it.
    if (text != nullptr)
        m_strText = text;
    return Register(pManager, nID, rc, bVisible);
}

void CUIStatic::SetText(const char* text) {
    m_strText = text != nullptr ? text : "";
}

const platform::Font& CUIStatic::TextFont() {
    static const platform::Font font{"宋体", 12, false};
    return font;
}

void CUIStatic::Draw(CDC* pDC) {
    if (m_strText.empty() || pDC == nullptr)
        return;
    platform::TextStyle style;
    style.font = TextFont();
    style.color = platform::Color::FromColorRef(m_crText);
    // One sample character sets the step for every line, whatever the line contains.
    const int lineHeight = static_cast<int>(pDC->MeasureText("国", TextFont()).cy);
    int y = m_rcControl.top;
    for (const std::string& line :
         widgets::BreakLines(*pDC, m_strText, TextFont(), m_rcControl.Width())) {
        // A line must fit whole: with height 30 and step 14, two lines appear and a third, ending
        // at 42, is dropped.
        if (y + lineHeight > m_rcControl.bottom)
            break;  // clipped to the rectangle, as the label's own area
        pDC->DrawText(line, style, m_rcControl.left, y);
        y += lineHeight;
    }
}
