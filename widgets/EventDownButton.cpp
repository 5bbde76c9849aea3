/*
 * Turns a single press into a command; double-click presses send none.
 */
#include "widgets/EventDownButton.h"

void CEventDownButton::OnPressed(bool bDoubleClick) {
    if (!bDoubleClick)
        SendCommand(WM_LBUTTONDOWN);
}
