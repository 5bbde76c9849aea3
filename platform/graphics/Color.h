#pragma once
// Colours with alpha, and the premultiplied pixel form every surface stores.

#include <cstdint>

#include "platform/system/Types.h"

namespace platform {

// One pixel as surfaces store it: 0xAARRGGBB with the colour channels premultiplied by alpha
// (cairo's ARGB32 in native byte order).
using Pixel = std::uint32_t;

// A straight (not premultiplied) colour with alpha, written (alpha, red, green, blue).
struct Color {
    BYTE a = 255;
    BYTE r = 0;
    BYTE g = 0;
    BYTE b = 0;

    constexpr Color() = default;
    constexpr Color(BYTE alpha, BYTE red, BYTE green, BYTE blue)
        : a(alpha), r(red), g(green), b(blue) {}
    // A COLORREF (0x00BBGGRR) with the given alpha.
    static constexpr Color FromColorRef(COLORREF c, BYTE alpha = 255) {
        return {alpha, GetRValue(c), GetGValue(c), GetBValue(c)};
    }
    constexpr bool operator==(const Color&) const = default;
};

// x * a / 255, rounded to the nearest integer (halves up); exact for x, a in 0..255.
constexpr std::uint32_t MulDiv255(std::uint32_t x, std::uint32_t a) {
    const std::uint32_t t = x * a + 128;
    return (t + (t >> 8)) >> 8;
}

// The premultiplied pixel of a straight colour.
constexpr Pixel Premultiply(Color c) {
    return (static_cast<Pixel>(c.a) << 24) | (MulDiv255(c.r, c.a) << 16) |
           (MulDiv255(c.g, c.a) << 8) | MulDiv255(c.b, c.a);
}

// A premultiplied pixel from its four stored channels.
constexpr Pixel MakePixel(BYTE a, BYTE r, BYTE g, BYTE b) {
    return (static_cast<Pixel>(a) << 24) | (static_cast<Pixel>(r) << 16) |
           (static_cast<Pixel>(g) << 8) | b;
}
constexpr BYTE PixelA(Pixel p) {
    return static_cast<BYTE>(p >> 24);
}
constexpr BYTE PixelR(Pixel p) {
    return static_cast<BYTE>(p >> 16);
}
constexpr BYTE PixelG(Pixel p) {
    return static_cast<BYTE>(p >> 8);
}
constexpr BYTE PixelB(Pixel p) {
    return static_cast<BYTE>(p);
}

}  // namespace platform
