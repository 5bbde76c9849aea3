#pragma once
// CUIDialog: a windowless panel the player drags by any point of it. It draws nothing itself and
// takes every mouse message over it, so nothing below it sees them.

#include <string>

#include "widgets/ControlBase.h"

class CUIDialog : public CControlBase {
public:
    CUIDialog() : CControlBase(CK_CUSTOM) {}

    // Title (when not null), rectangle, state word, id and container; the panel is visible.
    // False only for a null container.
    bool Create(CControlManager* pManager,
                const char* title,
                const CRect& rc,
                int nState,
                UINT nID);

    // A left press starts a drag and takes the capture; moves while dragging put the corner
    // at the pointer minus where it was pressed inside the panel; the release ends the drag.
    bool OnMouseMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw(CDC* pDC) override;
    void OnCaptureLost() override { m_bDragging = false; }

    const std::string& GetTitle() const { return m_strTitle; }
    bool IsDragging() const { return m_bDragging; }

private:
    std::string m_strTitle;
    bool m_bDragging = false;
    CPoint m_ptDragOrigin;  // the press point inside the panel
};
