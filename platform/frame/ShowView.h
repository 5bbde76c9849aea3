#pragma once
// A seat's show view: the frame's picture of the user at a seat, drawn by CShowViewManager.
// Ours is a seat plate: a framed box behind the seat's names, which the table draws itself.
// A show view without a plate draws nothing.

#include "platform/system/Types.h"

class CShowView {
public:
    void SetViewPos(int x, int y) { m_pos = CPoint(x, y); }
    CPoint GetViewPos() const { return m_pos; }
    // The plate's rectangle in the canvas of the table; an empty one draws no plate.
    void SetPlate(const CRect& rc) { m_plate = rc; }
    const CRect& GetPlate() const { return m_plate; }

private:
    CPoint m_pos;
    CRect m_plate;
};
