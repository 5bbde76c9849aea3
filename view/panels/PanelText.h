#pragma once
// The number forms the panels and the table view show: scores, beans and multiples. Scores and
// beans are whole 64-bit values.

#include <string>

#include "platform/system/Types.h"

// Signed decimal, no sign for positive values.
std::string FormatScore(LONGLONG value);
// A history cell: positive values with a plus sign.
std::string FormatScoreCell(LONGLONG value);
// A history total: plain inside (-100000, 100000), else the ten-thousands (truncated toward
// zero) followed by 万.
std::string FormatScoreTotal(LONGLONG value);
// Beans followed by 豆.
std::string FormatBeans(LONGLONG value);

// How often base multiplies into value: 0 when base <= 1 or value < base, else
// 1 + CountTimes(value / base, base).
WORD CountTimes(WORD value, BYTE base);
