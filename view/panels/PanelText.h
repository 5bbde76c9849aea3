#pragma once
// Texts the panels and the table view show: shortened player names and the number forms of
// scores, beans and multiples. Scores and beans are whole 64-bit values.

#include <string>

#include "platform/system/Types.h"

// A non-empty src longer than nMax becomes its first nMax - 2 followed by ".."; a shorter one is
// copied. Lengths count as the legacy encoding counted bytes (view/LegacyText.h: 1 per ASCII
// character, 2 per other), and a cut never splits a character. An empty src leaves *dst
// unchanged.
void TruncateName(const std::string& src, std::string* dst, BYTE nMax);
// As TruncateName, then the result in square brackets. An empty src leaves *dst unchanged.
void TruncateNameBracket(const std::string& src, std::string* dst, BYTE nMax);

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
