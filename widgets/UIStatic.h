#pragma once
// CUIStatic: a windowless text label. The text is drawn in the control's rectangle, broken into
// lines at spaces and, for a word wider than the rectangle, between characters.

#include <string>

#include "widgets/ControlBase.h"

class CUIStatic : public CControlBase {
public:
    CUIStatic() : CControlBase(CK_STATIC) {}

    // Text (when not null), rectangle, visibility, id and container; false only for a null
    // container.
    bool Create(CControlManager* pManager,
                const char* text,
                const CRect& rc,
                bool bVisible,
                UINT nID);
    // Null gives an empty text.
    void SetText(const char* text);
    const std::string& GetText() const { return m_strText; }
    void SetTextColor(COLORREF color) { m_crText = color; }

    // Nothing for an empty text; the background stays as it is.
    void Draw(CDC* pDC) override;

    static const platform::Font& TextFont();

private:
    std::string m_strText;
    COLORREF m_crText = RGB(0, 0, 0);
};
