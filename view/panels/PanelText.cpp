/*
 * Turns scores, beans and multiples into the strings and counts that are put on screen.
 */
#include "view/panels/PanelText.h"

std::string FormatScore(LONGLONG value) {
    return std::to_string(value);
}

std::string FormatScoreCell(LONGLONG value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

std::string FormatScoreTotal(LONGLONG value) {
    if (value > -100000 && value < 100000)
        return std::to_string(value);
    // Integer division drops the remainder: 123456 becomes 12万 and -100000 becomes -10万.
    return std::to_string(value / 10000) + "万";
}

std::string FormatBeans(LONGLONG value) {
    return std::to_string(value) + "豆";
}

// Divides until value falls below base, so 8 with base 2 gives 3. The base > 1 test keeps out a
// division by zero and an endless loop.
WORD CountTimes(WORD value, BYTE base) {
    WORD times = 0;
    while (base > 1 && value >= base) {
        value = static_cast<WORD>(value / base);
        ++times;
    }
    return times;
}
