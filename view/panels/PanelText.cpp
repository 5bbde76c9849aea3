#include "view/panels/PanelText.h"

#include "view/LegacyText.h"

void TruncateName(const std::string& src, std::string* dst, BYTE nMax) {
    if (src.empty() || dst == nullptr)
        return;
    *dst = LegacyShorten(src, nMax, nMax - 2);
}

void TruncateNameBracket(const std::string& src, std::string* dst, BYTE nMax) {
    if (src.empty() || dst == nullptr)
        return;
    std::string cut;
    TruncateName(src, &cut, nMax);
    *dst = "[" + cut + "]";
}

std::string FormatScore(LONGLONG value) {
    return std::to_string(value);
}

std::string FormatScoreCell(LONGLONG value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

std::string FormatScoreTotal(LONGLONG value) {
    if (value > -100000 && value < 100000)
        return std::to_string(value);
    return std::to_string(value / 10000) + "万";
}

std::string FormatBeans(LONGLONG value) {
    return std::to_string(value) + "豆";
}

WORD CountTimes(WORD value, BYTE base) {
    WORD times = 0;
    while (base > 1 && value >= base) {
        value = static_cast<WORD>(value / base);
        ++times;
    }
    return times;
}
