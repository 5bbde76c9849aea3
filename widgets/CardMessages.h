#pragma once
// The message a hand control posts to the window it reports to when a left click or drag on
// its cards ends (wParam and lParam 0).

#include "platform/windowing/Messages.h"

constexpr UINT WM_CARD_LBUTTONUP = WM_USER + 500;
