#pragma once
// A seat's show view: the frame's picture of the user at a seat, drawn by CShowViewManager at
// the view's position. Ours shows the user's name.

#include "platform/system/Types.h"

class CShowView {
public:
    void SetViewPos(int x, int y) { m_pos = CPoint(x, y); }
    CPoint GetViewPos() const { return m_pos; }

private:
    CPoint m_pos;
};
