#pragma once
// CEventDownButton: an image button that reports the press as well as the click: a press sends
// WM_COMMAND(id, 0x201), the release WM_COMMAND(id, 0). The second press of a double click
// reports nothing of its own. The hand-scroll buttons use it.

#include "widgets/UIButton.h"

class CEventDownButton : public CUIButton {
protected:
    void OnPressed(bool bDoubleClick) override;
};
