#pragma once
// The game dialog's shared numbers: game statuses, table modes, window timers and game timers.

#include "platform/frame/UserData.h"
#include "platform/system/Types.h"
#include "platform/windowing/Messages.h"

// A chair (or seat) of the table: 0 to 3. Chairs from the server or a file are checked with it
// before they index anything.
constexpr bool IsChair(WORD chair) {
    return chair < GAME_PLAYER;
}

// The local hand holds 27 cards while the tribute is due and 28 while the return is due.
inline constexpr int kHandWhilePaying = 27;
inline constexpr int kHandWhileReturning = 28;

// Game statuses: the byte the frame keeps for the table (GetGameStatus / SetGameStatus).
inline constexpr BYTE GS_FREE = 0;
inline constexpr BYTE GS_NEXT_ROUND = 100;
inline constexpr BYTE GS_JINGONG = 101;
inline constexpr BYTE GS_HUANGONG = 102;
inline constexpr BYTE GS_PLAY = 103;
inline constexpr BYTE GS_PELMO_DEAL = 104;

// Hand layouts (m_dwLayoutMode): the classic fan and the columns of equal cards.
inline constexpr DWORD ClassicLayout = 0;
inline constexpr DWORD ColumnLayout = 1;

// Table modes (m_dwTableMode, from every scene).
inline constexpr DWORD TABLE_MODE_NORMAL = 0;
inline constexpr DWORD TABLE_MODE_TV = 1;
inline constexpr DWORD TABLE_MODE_MATCH = 2;
inline constexpr DWORD TABLE_MODE_TV_VARLO = 3;
inline constexpr DWORD TABLE_MODE_PELMO = 4;
inline constexpr DWORD TABLE_MODE_PELMO_2 = 5;
inline constexpr DWORD TABLE_MODE_PELMO_MATCH = 6;
inline constexpr DWORD TABLE_MODE_PELMO_MATCH_2 = 7;

// The groups of modes the client tells apart.
constexpr bool IsTVTableMode(DWORD mode) {
    return mode == TABLE_MODE_TV || mode == TABLE_MODE_TV_VARLO;
}
// Trust and history buttons, history names, leaving when GT_READY runs out.
constexpr bool IsNormalGroupMode(DWORD mode) {
    return mode == TABLE_MODE_NORMAL || mode == TABLE_MODE_PELMO || mode == TABLE_MODE_PELMO_2;
}
constexpr bool IsPelmoTableMode(DWORD mode) {
    return mode >= TABLE_MODE_PELMO && mode <= TABLE_MODE_PELMO_MATCH_2;
}
// Seat-change texts name players by number.
constexpr bool IsNumberedSeatMode(DWORD mode) {
    return mode == TABLE_MODE_PELMO_MATCH || mode == TABLE_MODE_PELMO_MATCH_2;
}

// The dialog's window timers (ids of its own window).
inline constexpr UINT IDT_LAST_TURN = 207;
inline constexpr UINT IDT_DISPATCH_CARD = 208;
inline constexpr UINT IDT_AUTO_PASS = 211;
inline constexpr UINT IDT_SELECT_TIP = 212;
inline constexpr UINT IDT_ARRANGE_SYNC = 213;
inline constexpr UINT IDT_AUTO_READY = 214;
inline constexpr UINT IDT_CHANGE_SEAT = 216;
inline constexpr UINT IDT_LIGHT_CARD = 217;
inline constexpr UINT IDT_CHANGE_SEAT_END = 218;
inline constexpr UINT IDT_READY_TIMEOUT = 219;
inline constexpr UINT IDT_REPLAY_STEP = 309;

// Their periods in ms.
inline constexpr UINT kLastTurnMs = 3000;
inline constexpr UINT kDispatchCardMs = 50;
inline constexpr UINT kAutoPassMs = 800;
inline constexpr UINT kSelectTipMs = 1500;
inline constexpr UINT kArrangeSyncMs = 200;
inline constexpr UINT kAutoReadyMs = 3000;
inline constexpr UINT kChangeSeatMs = 1000;
inline constexpr UINT kLightCardMs = 40;
inline constexpr UINT kChangeSeatEndMs = 1000;
inline constexpr UINT kReadyTimeoutMs = 10000;
inline constexpr UINT kReplayStepMs = 200;

// The frame's game timers: a name space apart from the window timers. Ids 0..10 take their
// length from the scene (m_dwTimerElapse); 209 and 214 are started with fixed seconds.
inline constexpr WORD GT_ALL = 0;
inline constexpr WORD GT_READY = 2;
inline constexpr WORD GT_OUT_CARD = 3;
inline constexpr WORD GT_PAY_TRIBUTE = 4;
inline constexpr WORD GT_RETURN_TRIBUTE = 5;
inline constexpr WORD GT_NEXT_ROUND = 9;
inline constexpr WORD GT_FIRST_OUT_CARD = 10;
inline constexpr UINT GT_IDLE_CLOSE = 209;
inline constexpr UINT GT_AUTO_READY = 214;
inline constexpr int kGameTimerIds = 11;

// Cards dealt when no deal runs.
inline constexpr BYTE kFullDealCount = 27;

// The search workers' posts to the dialog (WPARAM: the worker's generation).
inline constexpr UINT WM_HINT_RESULT = WM_USER + 600;
inline constexpr UINT WM_TYPE_RESULT = WM_USER + 601;
