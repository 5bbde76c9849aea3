#pragma once
// Control ids of the end-of-hand panels and of their buttons.

#include "platform/system/Types.h"

constexpr UINT IDC_END_INFO = 30;
constexpr UINT IDC_TV_SCORE_INFO = 32;
constexpr UINT IDC_HISTORY_INFO = 33;
constexpr UINT IDC_MATCH_END = 34;
// Shared by the Pelmo end panel and the regional match end panel; nothing looks either up.
constexpr UINT IDC_PELMO_END_INFO = 35;
constexpr UINT IDC_TREASURE_END_INFO = 36;
constexpr UINT IDC_FALMO_END = 37;

constexpr UINT IDC_END_QUIT = 200;    // closes the game window
constexpr UINT IDC_END_GOON = 201;    // WM_START
constexpr UINT IDC_HISTORY_OK = 202;  // hides the history panel
constexpr UINT IDC_CONTINUE = 203;    // WM_CONTINUE_GAME (1, 0)
constexpr UINT IDC_LEAVE = 204;       // WM_CONTINUE_GAME (0, 0)
