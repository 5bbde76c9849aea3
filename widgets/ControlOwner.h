#pragma once
// widgets::ControlOwner: what a container of windowless controls needs from the window it lives in.
// The table view implements it (its repaint is the frame's whole-view update); any other CWnd
// gets WndControlOwner. Tests use a fake that records the calls.

#include "platform/system/Types.h"

namespace widgets {

class ControlOwner {
public:
    virtual ~ControlOwner() = default;

    // Reports a control's action: the owner receives WM_COMMAND(id, lParam), synchronously.
    virtual void SendCommand(UINT id, LPARAM lParam) = 0;
    // Asks for a repaint of the whole view. Must not paint inside the call: a repaint is
    // recorded and runs later (controls change state from inside click handlers and paints).
    virtual void RequestRepaint() = 0;
    // The mouse pointer in the owner's client coordinates; far outside every control while
    // the pointer position is not known.
    virtual CPoint CursorClientPos() const = 0;
    // Gives the keyboard focus to the owner window.
    virtual void TakeFocus() = 0;

    // While a control holds the mouse capture the owner keeps the pointer grabbed, so that a
    // release outside the window still arrives. HoldsPointerGrab tells whether the grab is
    // still there; a container whose owner lost it releases the control's capture.
    virtual void SetPointerGrab(bool /*grab*/) {}
    virtual bool HoldsPointerGrab() const { return true; }
};

}  // namespace widgets
