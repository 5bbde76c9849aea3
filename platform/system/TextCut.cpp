/*
 * Steps through the text one whole sequence at a time and stops before the first one that would
 * exceed the budget.
 */
#include "platform/system/TextCut.h"

namespace platform {

namespace {

// Length of the UTF-8 sequence starting at text[i], or 1 for a byte that starts none.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80                   ? 1
                         : lead >= 0xF0 && lead < 0xF8 ? 4
                         : lead >= 0xE0                ? 3
                         : lead >= 0xC0                ? 2
                                                       : 1;
    // A sequence cut off by the end of the text counts as single bytes, which also keeps the loop
    // below in range.
    if (i + length > text.size())
        return 1;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

}  // namespace

std::string CutAtCharBoundary(std::string_view text, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < text.size()) {
        std::size_t next = end + SequenceLength(text, end);
        // With "a" plus a two-byte character and maxBytes 2, next becomes 3, so only "a" is kept.
        if (next > maxBytes)
            break;
        end = next;
    }
    return std::string(text.substr(0, end));
}

}  // namespace platform
