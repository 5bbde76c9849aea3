/*
 * Paints horizontal strips of equal cells onto a surface that the caller has already sized. Both
 * painters divide that width by their cell count, draw each cell between BeginCell and EndCell,
 * and finish it with centred text. Pixels left over by the integer division stay unpainted at the
 * right.
 */
#include "tools/assetgen/StripArt.h"

#include <algorithm>
#include <string>

namespace assetgen {

namespace {

// Does not clamp t: 0 gives a and 1 gives b; a channel of 0.8 mixed towards 0 at 0.25 gives 0.6.
Rgba Mix(Rgba a, Rgba b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace

void PaintButtonStrip(platform::Surface& surface, std::string_view label, Rgba base) {
    const int w = surface.Width() / 4;
    const int h = surface.Height();
    const Rgba white = palette::kWhite;
    const Rgba black = Rgba::Hex(0x000000);
    const Rgba grey = Rgba::Hex(0x8A8A8A);
    Painter p(surface);
    for (int f = 0; f < 4; ++f) {
        Rgba top = Mix(base, white, 0.35);
        Rgba bottom = Mix(base, black, 0.25);
        double dy = 0;
        if (f == 1) {
            top = Mix(base, white, 0.6);
            bottom = base;
        } else if (f == 2) {
            top = Mix(base, black, 0.3);
            bottom = Mix(base, white, 0.1);
            dy = 1;
        } else if (f == 3) {
            top = Mix(grey, white, 0.3);
            bottom = grey;
        }
        p.BeginCell(f, w, h);
        // The height loses dy, so a pressed plate's top drops one pixel while its bottom stays at
        // h - 1.
        p.RoundedRect(1, 1 + dy, w - 2, h - 2 - dy, h / 3.0);
        p.FillVertical(1, h - 1, top, bottom, true);
        p.Stroke(f == 3 ? Rgba::Hex(0x6A6A6A) : palette::kGoldLight, 1.2);
        const Rgba edge = Mix(base, black, 0.6);
        p.TextCentred(label, w / 2.0, dy + h / 2.0, std::max(12, h * 9 / 16),
                      f == 3 ? Rgba::Hex(0xD8D8D8) : white, true, f == 3 ? nullptr : &edge);
        p.EndCell();
    }
}

void PaintDigitStrip(platform::Surface& surface, Rgba fill, Rgba outline) {
    const int w = surface.Width() / 10;
    const int h = surface.Height();
    Painter p(surface);
    for (int d = 0; d < 10; ++d) {
        p.BeginCell(d, w, h);
        p.TextCentred(std::to_string(d), w / 2.0, h / 2.0, h * 17 / 20, fill, true, &outline);
        p.EndCell();
    }
}

}  // namespace assetgen
