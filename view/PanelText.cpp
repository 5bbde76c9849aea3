/*
 * Builds the short strings the end panels print: names cut to a limit, and scores and bean amounts
 * as text. The name limits here count UTF-8 bytes rather than visible characters. CountTimes is
 * plain arithmetic and stands apart from the text helpers.
 */
#include "view/PanelText.h"

#include <cstddef>

namespace {

// The largest cut <= want that does not fall inside a UTF-8 sequence.
std::size_t CharBoundaryAtOrBefore(const std::string& s, std::size_t want) {
    std::size_t cut = want;
    // UTF-8 continuation bytes have the form 10xxxxxx. In a text of three-byte characters a wanted
    // cut of 4 steps back to 3, the start of the second character.
    while (cut > 0 && cut < s.size() && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

}  // namespace

void TruncateName(const std::string& src, std::string* dst, BYTE nMax) {
    if (src.empty() || dst == nullptr)
        return;
    if (src.size() <= nMax) {
        *dst = src;
        return;
    }
    // Two bytes are set aside for the dots: with nMax 8, a 12-byte name of three-byte characters
    // keeps 6 bytes and becomes 8 long.
    const std::size_t keep = nMax >= 2 ? nMax - 2u : 0u;
    *dst = src.substr(0, CharBoundaryAtOrBefore(src, keep)) + "..";
}

void TruncateNameBracket(const std::string& src, std::string* dst, BYTE nMax) {
    if (src.empty() || dst == nullptr)
        return;
    std::string cut;
    // The brackets come on top of nMax, as they are added after the cut.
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
    // Division drops the remainder toward zero, so 123456 prints as 12万 and -123456 as -12万.
    return std::to_string(value / 10000) + "万";
}

std::string FormatBeans(LONGLONG value) {
    return std::to_string(value) + "豆";
}

WORD CountTimes(WORD value, BYTE base) {
    WORD times = 0;
    // A base of 0 would divide by zero and a base of 1 would loop forever, so both give 0. For
    // value 8 and base 2 the steps are 4, 2, 1 and the result is 3.
    while (base > 1 && value >= base) {
        value = static_cast<WORD>(value / base);
        ++times;
    }
    return times;
}
