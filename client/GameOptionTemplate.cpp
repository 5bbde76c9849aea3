/*
 * Builds the layout of the options dialog in code: size, title, font and a list of controls with
 * their ids, texts and rectangles. The ids are what ties it to the dialog's code, which sets,
 * reads and handles the controls through them. Small helpers cover captions and hidden controls,
 * and the radio buttons carry a group number for the choice they belong to. The result is returned
 * by value and holds no option values; those are filled in when the dialog starts.
 */
#include "client/GameOptionTemplate.h"

namespace {

using platform::DialogControl;
using platform::DialogControlKind;
using platform::kNoControlId;
using platform::MakeDialogControl;

// Radio groups: voice, seat direction, own hands' policy, watched hands' policy.
constexpr int kVoiceGroup = 1;
// Each choice needs a number of its own, because the buttons of all four sit side by side in one
// control list. A new radio button has to be given the number of the choice it extends.
constexpr int kDirectionGroup = 2;
constexpr int kSelfGroup = 3;
constexpr int kLookonGroup = 4;

// Captions share kNoControlId because nothing looks them up later; a text that has to change at
// run time needs an id of its own.
DialogControl Label(const char* text, int x, int y, int cx, int cy) {
    return MakeDialogControl(kNoControlId, DialogControlKind::Static, text, x, y, cx, cy);
}

// Works on its own copy and returns it, so it can wrap a MakeDialogControl call inside the list. A
// hidden control keeps its id and is still set and read: with voice mode 1 the hidden dialect
// button is checked at the start, and OK reads it back as 1.
DialogControl Hidden(DialogControl control) {
    control.hidden = true;
    return control;
}

}  // namespace

platform::DialogTemplate GameOptionTemplate() {
    platform::DialogTemplate tpl;
    // The control rectangles have to fit in this area: the lowest buttons end at 247 + 14 = 261 of
    // 269, and the widest line at 51 + 190 = 241 of 250.
    tpl.cx = 250;
    tpl.cy = 269;
    // OnInitDialog sets the same title again, so a new wording has to go in both places.
    tpl.title = "游戏配置";
    tpl.font = "宋体";
    tpl.fontSize = 9;
    // Built ahead of the list, like the path edit below, because an extra property has to be set
    // after MakeDialogControl returns.
    DialogControl lookOn = MakeDialogControl(IDC_OPTION_LOOK_ON, DialogControlKind::CheckBox,
                                             "允许旁观", 25, 139, 48, 15);
    lookOn.flat = true;
    DialogControl path =
        MakeDialogControl(IDC_OPTION_REPLAY_PATH, DialogControlKind::Edit, "", 79, 225, 97, 15);
    // Typing is blocked because OnOK does not read this edit; the path changes through the browse
    // button next to it.
    path.readOnly = true;
    // Rectangles are x, y, width and height, and the rows are aligned by hand. Moving a section
    // means shifting its caption, its controls and its separator line, and the lines stand apart
    // at the end of the list.
    tpl.controls = {
        MakeDialogControl(IDOK, DialogControlKind::DefaultPushButton, "确定", 63, 247, 47, 14),
        MakeDialogControl(IDCANCEL, DialogControlKind::PushButton, "取消", 153, 247, 47, 14),
        Label("声音设置", 12, 26, 33, 8),
        MakeDialogControl(IDC_OPTION_SOUND_EFFECT, DialogControlKind::CheckBox, "游戏音效", 25, 40,
                          48, 10),
        MakeDialogControl(IDC_OPTION_CART_EFFECT, DialogControlKind::CheckBox, "游戏动画", 86, 40,
                          48, 10),
        MakeDialogControl(IDC_OPTION_BGM, DialogControlKind::CheckBox, "背景音乐", 156, 40, 48, 10),
        Hidden(MakeDialogControl(IDC_OPTION_BROWSE_BGM, DialogControlKind::PushButton, "...", 213,
                                 40, 20, 14)),
        Label("游戏语音", 12, 54, 41, 8),
        MakeDialogControl(IDC_OPTION_VOICE_MANDARIN, DialogControlKind::RadioButton, "普通话", 25,
                          71, 61, 10, kVoiceGroup),
        Hidden(MakeDialogControl(IDC_OPTION_VOICE_DIALECT, DialogControlKind::RadioButton, "方言",
                                 86, 71, 40, 10, kVoiceGroup)),
        Label("出牌方向", 9, 92, 33, 8),
        MakeDialogControl(IDC_OPTION_ANTICLOCKWISE, DialogControlKind::RadioButton, "逆时针", 25,
                          105, 40, 10, kDirectionGroup),
        MakeDialogControl(IDC_OPTION_CLOCKWISE, DialogControlKind::RadioButton, "顺时针", 86, 106,
                          40, 10, kDirectionGroup),
        Label("其他设置", 12, 126, 38, 8),
        lookOn,
        Label("牌局保存设置", 12, 160, 50, 12),
        Label("自己的牌局", 24, 177, 42, 17),
        MakeDialogControl(IDC_OPTION_SELF_AUTO, DialogControlKind::RadioButton, "自动", 86, 177, 32,
                          10, kSelfGroup),
        MakeDialogControl(IDC_OPTION_SELF_PROMPT, DialogControlKind::RadioButton, "提示", 139, 177,
                          32, 10, kSelfGroup),
        MakeDialogControl(IDC_OPTION_SELF_NEVER, DialogControlKind::RadioButton, "不保存", 183, 177,
                          40, 10, kSelfGroup),
        Label("旁观的牌局", 24, 203, 47, 14),
        MakeDialogControl(IDC_OPTION_LOOKON_AUTO, DialogControlKind::RadioButton, "自动", 86, 203,
                          32, 10, kLookonGroup),
        MakeDialogControl(IDC_OPTION_LOOKON_PROMPT, DialogControlKind::RadioButton, "提示", 139,
                          205, 32, 10, kLookonGroup),
        MakeDialogControl(IDC_OPTION_LOOKON_NEVER, DialogControlKind::RadioButton, "不保存", 183,
                          205, 40, 10, kLookonGroup),
        Label("默认路径", 24, 228, 36, 11),
        path,
        MakeDialogControl(IDC_OPTION_BROWSE_REPLAY, DialogControlKind::PushButton, "另存为", 187,
                          224, 44, 16),
        MakeDialogControl(kNoControlId, DialogControlKind::Line, "", 51, 30, 190, 1),
        MakeDialogControl(kNoControlId, DialogControlKind::Line, "", 48, 96, 189, 1),
        MakeDialogControl(kNoControlId, DialogControlKind::Line, "", 51, 129, 186, 1),
    };
    return tpl;
}
