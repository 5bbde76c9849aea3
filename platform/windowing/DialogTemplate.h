#pragma once
// A dialog described in code: its size, title, font and controls, with positions and sizes in
// dialog units, as the game's dialogs are laid out.

#include <string>
#include <utility>
#include <vector>

#include "platform/system/Types.h"

namespace platform {

enum class DialogControlKind {
    PushButton,
    DefaultPushButton,  // pressed by Enter
    CheckBox,           // automatic: a click toggles it
    RadioButton,        // automatic: a click checks it and clears the others of its group
    Edit,
    Static,
    Line,  // an etched horizontal line
};

// The id of controls nobody refers to (static texts, lines).
constexpr int kNoControlId = -1;

struct DialogControl {
    int id = kNoControlId;
    DialogControlKind kind = DialogControlKind::Static;
    std::string text;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    int group = 0;                     // radio buttons of one group exclude each other
    bool hidden = false;
    bool disabled = false;
    bool readOnly = false;  // edit fields
    bool flat = false;      // a flat check box
};

// A control of kind at (x, y) of size (cx, cy) in dialog units; radio buttons of one group
// exclude each other.
inline DialogControl MakeDialogControl(int id,
                                       DialogControlKind kind,
                                       std::string text,
                                       int x,
                                       int y,
                                       int cx,
                                       int cy,
                                       int group = 0) {
    DialogControl control;
    control.id = id;
    control.kind = kind;
    control.text = std::move(text);
    control.x = x;
    control.y = y;
    control.cx = cx;
    control.cy = cy;
    control.group = group;
    return control;
}

struct DialogTemplate {
    int cx = 0, cy = 0;  // dialog units
    std::string title;
    std::string font = "宋体";
    int fontSize = 9;
    std::vector<DialogControl> controls;
};

// Dialog units to pixels, for the game's 8- and 9-point dialog fonts: 6 pixels per 4 horizontal
// units, 13 pixels per 8 vertical units.
constexpr int DialogUnitsToPixelsX(int du) {
    return du * 6 / 4;
}
constexpr int DialogUnitsToPixelsY(int du) {
    return du * 13 / 8;
}
constexpr CRect DialogUnitsToPixels(int x, int y, int cx, int cy) {
    return {DialogUnitsToPixelsX(x), DialogUnitsToPixelsY(y), DialogUnitsToPixelsX(x + cx),
            DialogUnitsToPixelsY(y + cy)};
}

}  // namespace platform
