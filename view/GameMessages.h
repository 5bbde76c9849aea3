#pragma once
// The game dialog's private window messages. The view, its buttons, the hand controls and the
// end panels send them to the main window (the dialog); each takes (WPARAM, LPARAM).

#include "platform/windowing/Messages.h"
#include "widgets/CardMessages.h"  // WM_CARD_LBUTTONUP, shared with the older hand control

constexpr UINT WM_START = WM_USER + 100;
constexpr UINT WM_OUT_CARD = WM_USER + 101;
constexpr UINT WM_PASS_CARD = WM_USER + 102;
constexpr UINT WM_PAY_TRIBUTE = WM_USER + 103;
constexpr UINT WM_SORT_CARD = WM_USER + 104;
constexpr UINT WM_TRUST = WM_USER + 105;
constexpr UINT WM_AUTO_OUT = WM_USER + 106;
constexpr UINT WM_LAST_TURN = WM_USER + 108;
constexpr UINT WM_SELECT_CHANGE = WM_USER + 112;
constexpr UINT WM_SELECT_TYPE = WM_USER + 113;
constexpr UINT WM_TRIBUTE_FINISH = WM_USER + 114;
constexpr UINT WM_MOVE_CARD = WM_USER + 116;
constexpr UINT WM_SHIFT_CARD = WM_USER + 117;
constexpr UINT WM_CONTINUE_GAME = WM_USER + 118;
constexpr UINT WM_REPLAY_RESTART = WM_USER + 119;
constexpr UINT WM_REPLAY_PAUSE = WM_USER + 120;
constexpr UINT WM_REPLAY_PREV = WM_USER + 121;
constexpr UINT WM_REPLAY_NEXT = WM_USER + 122;
constexpr UINT WM_REPLAY_OPEN = WM_USER + 123;
constexpr UINT WM_REPLAY_PLAY = WM_USER + 124;
constexpr UINT WM_CHANGE_MODE = WM_USER + 125;
// Posted by the dialog to itself when a replay file does not open.
constexpr UINT WM_REPLAY_OPEN_FAILED = WM_USER + 126;
// Posted by the hand control to its notify window (with WM_CARD_LBUTTONUP).
constexpr UINT WM_CARD_RBUTTONUP = WM_USER + 501;
// Posted by the save-replay prompt with the player's answer.
constexpr UINT WM_SAVE_REPLAY_ALWAYS = WM_USER + 900;
constexpr UINT WM_SAVE_REPLAY_ONCE = WM_USER + 901;
constexpr UINT WM_SAVE_REPLAY_NEVER = WM_USER + 902;
