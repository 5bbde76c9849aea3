#pragma once
// Control ids of the table view's controls and the ids of its window timers. The panels' own
// ids are in view/panels/PanelIds.h, the dialog's messages in view/GameMessages.h.

#include "platform/system/Types.h"

// Hand controls.
constexpr UINT IDC_HAND_CARD = 50;
constexpr UINT IDC_USER_CARD = 51;         // + view seat
constexpr UINT IDC_OUT_CARD_CONTROL = 56;  // + view seat
constexpr UINT IDC_SHOW_CARD = 61;
constexpr UINT IDC_CHOOSE_CARD = 63;
constexpr UINT IDC_CHOOSE_MODE = 31;

// Buttons and pictures.
constexpr UINT IDC_START = 100;
constexpr UINT IDC_OUT_CARD = 101;
constexpr UINT IDC_PASS = 102;
constexpr UINT IDC_PAY = 103;
constexpr UINT IDC_RETURN = 104;
constexpr UINT IDC_RESORT = 105;
constexpr UINT IDC_SORT = 106;
constexpr UINT IDC_TRUST = 108;
constexpr UINT IDC_SCORE = 112;
constexpr UINT IDC_LAST_TURN = 113;
constexpr UINT IDC_AUTO_OUT = 117;
constexpr UINT IDC_CHANGE_MODE = 119;
constexpr UINT IDC_QUARTE = 121;
constexpr UINT IDC_THREE_LINE = 122;
constexpr UINT IDC_THREE2 = 123;
constexpr UINT IDC_BOMB = 124;
constexpr UINT IDC_SINGLE_LINE = 125;
constexpr UINT IDC_DOUBLE_LINE = 126;
constexpr UINT IDC_MOVE_L = 127;
constexpr UINT IDC_MOVE_R = 128;
constexpr UINT IDC_SHADOW = 129;  // both covers
constexpr UINT IDC_UNTRUST = 130;
constexpr UINT IDC_REREPLAY = 131;
constexpr UINT IDC_RESTOP = 132;
constexpr UINT IDC_REPREV = 133;
constexpr UINT IDC_RENEXT = 134;
constexpr UINT IDC_REOPEN = 135;
constexpr UINT IDC_REPLAY = 136;
constexpr UINT IDC_GET_MONEY = 137;
constexpr UINT IDC_CHOUSE_CARD_IMAGE = 139;

// The choice panel's buttons (500 to 502) are in widgets/UIChooseMode.h.

// Window timers of the view.
constexpr UINT IDT_REPLAY_CLOCK = 1001;
constexpr UINT IDT_CART = 1002;
constexpr UINT IDT_SHAKE = 1003;
constexpr UINT IDT_TIP_MESSAGE = 3001;
constexpr UINT IDT_TRIBUTE_ANIMATE = 3003;
constexpr UINT IDT_TRIBUTE_OVER = 3005;
constexpr UINT IDT_NOTICE = 3006;
