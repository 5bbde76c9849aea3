#include "view/LegacyText.h"

namespace {

// The byte length of the UTF-8 character starting with lead, 1 for a byte that starts none.
std::size_t CharLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

// Walks the characters of text; fn(offset, length, width) returns false to stop.
template <typename Fn>
void ForEachChar(std::string_view text, Fn fn) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t len = CharLength(static_cast<unsigned char>(text[i]));
        if (i + len > text.size())
            len = text.size() - i;
        const int width = (len == 1) ? 1 : 2;
        if (!fn(i, len, width))
            return;
        i += len;
    }
}

}  // namespace

int LegacyTextWidth(std::string_view text) {
    int width = 0;
    ForEachChar(text, [&](std::size_t, std::size_t, int w) { return width += w, true; });
    return width;
}

std::string LegacyTextPrefix(std::string_view text, int maxWidth) {
    std::size_t end = 0;
    int width = 0;
    ForEachChar(text, [&](std::size_t at, std::size_t len, int w) {
        if (width + w > maxWidth)
            return false;
        width += w;
        end = at + len;
        return true;
    });
    return std::string(text.substr(0, end));
}

std::string LegacyShorten(std::string_view text, int limit, int keep) {
    if (LegacyTextWidth(text) <= limit)
        return std::string(text);
    return LegacyTextPrefix(text, keep) + "..";
}
