// The card sheets (13 x 5 cells: rows diamonds, clubs, hearts, spades with A..K in columns 0 to
// 12, then the small joker, the big joker and eleven card backs), the selection shadow and the
// tribute mark of the hand controls.

#include <cmath>
#include <string>
#include <vector>

#include "platform/graphics/RasterDC.h"
#include "tools/assetgen/Painter.h"
#include "tools/assetgen/Registry.h"

namespace {

using assetgen::Painter;
using assetgen::Rgba;
using platform::Surface;
using platform::TextAlign;

// Diamonds blue, clubs green, hearts red, spades black: four colours that never mix up.
const Rgba kSuitInk[4] = {Rgba::Hex(0x1F5FC8), Rgba::Hex(0x12803A), Rgba::Hex(0xD3141C),
                          Rgba::Hex(0x161616)};
const char* const kFaces[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

void DiamondPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - s * 0.5);
    cairo_curve_to(cr, cx + s * 0.18, cy - s * 0.25, cx + s * 0.3, cy - s * 0.1, cx + s * 0.38, cy);
    cairo_curve_to(cr, cx + s * 0.3, cy + s * 0.1, cx + s * 0.18, cy + s * 0.25, cx, cy + s * 0.5);
    cairo_curve_to(cr, cx - s * 0.18, cy + s * 0.25, cx - s * 0.3, cy + s * 0.1, cx - s * 0.38, cy);
    cairo_curve_to(cr, cx - s * 0.3, cy - s * 0.1, cx - s * 0.18, cy - s * 0.25, cx, cy - s * 0.5);
    cairo_close_path(cr);
}

void HeartPath(cairo_t* cr, double cx, double cy, double s) {
    const double w = s * 1.05;
    const double top = cy - s * 0.42;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.5);
    cairo_curve_to(cr, cx - w * 0.15, cy + s * 0.28, cx - w * 0.5, cy + s * 0.08, cx - w * 0.5,
                   top + s * 0.22);
    cairo_curve_to(cr, cx - w * 0.5, top - s * 0.02, cx - w * 0.16, top - s * 0.1, cx,
                   top + s * 0.12);
    cairo_curve_to(cr, cx + w * 0.16, top - s * 0.1, cx + w * 0.5, top - s * 0.02, cx + w * 0.5,
                   top + s * 0.22);
    cairo_curve_to(cr, cx + w * 0.5, cy + s * 0.08, cx + w * 0.15, cy + s * 0.28, cx, cy + s * 0.5);
    cairo_close_path(cr);
}

void SpadePath(cairo_t* cr, double cx, double cy, double s) {
    const double w = s * 0.95;
    const double body = cy + s * 0.18;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - s * 0.5);
    cairo_curve_to(cr, cx + w * 0.12, cy - s * 0.3, cx + w * 0.5, cy - s * 0.12, cx + w * 0.5,
                   body - s * 0.02);
    cairo_curve_to(cr, cx + w * 0.5, body + s * 0.2, cx + w * 0.18, body + s * 0.22, cx + s * 0.04,
                   body + s * 0.06);
    cairo_curve_to(cr, cx + s * 0.06, body + s * 0.18, cx + s * 0.12, cy + s * 0.44, cx + s * 0.22,
                   cy + s * 0.5);
    cairo_line_to(cr, cx - s * 0.22, cy + s * 0.5);
    cairo_curve_to(cr, cx - s * 0.12, cy + s * 0.44, cx - s * 0.06, body + s * 0.18, cx - s * 0.04,
                   body + s * 0.06);
    cairo_curve_to(cr, cx - w * 0.18, body + s * 0.22, cx - w * 0.5, body + s * 0.2, cx - w * 0.5,
                   body - s * 0.02);
    cairo_curve_to(cr, cx - w * 0.5, cy - s * 0.12, cx - w * 0.12, cy - s * 0.3, cx, cy - s * 0.5);
    cairo_close_path(cr);
}

void ClubPath(cairo_t* cr, double cx, double cy, double s) {
    const double r = s * 0.22;
    const double lobes[3][2] = {{0, -0.26}, {-0.24, 0.06}, {0.24, 0.06}};
    for (const auto& lobe : lobes) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + s * lobe[0], cy + s * lobe[1], r, 0, 2 * M_PI);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy - s * 0.02, s * 0.12, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - s * 0.06, cy);
    cairo_line_to(cr, cx + s * 0.06, cy);
    cairo_curve_to(cr, cx + s * 0.08, cy + s * 0.3, cx + s * 0.14, cy + s * 0.44, cx + s * 0.22,
                   cy + s * 0.5);
    cairo_line_to(cr, cx - s * 0.22, cy + s * 0.5);
    cairo_curve_to(cr, cx - s * 0.14, cy + s * 0.44, cx - s * 0.08, cy + s * 0.3, cx - s * 0.06,
                   cy);
    cairo_close_path(cr);
}

void SuitPath(cairo_t* cr, int suit, double cx, double cy, double s) {
    switch (suit) {
        case 0:
            DiamondPath(cr, cx, cy, s);
            break;
        case 1:
            ClubPath(cr, cx, cy, s);
            break;
        case 2:
            HeartPath(cr, cx, cy, s);
            break;
        default:
            SpadePath(cr, cx, cy, s);
            break;
    }
}

int Px(double v) {
    return static_cast<int>(std::lround(v));
}

// The white body of a card in the current cell, k the scale against a 71-pixel card.
void Body(Painter& p, double w, double h, double k) {
    p.RoundedRect(0.5, 0.5, w - 1, h - 1, 6 * k);
    p.FillVertical(0, h, assetgen::palette::kWhite, assetgen::palette::kCard, true);
    p.Stroke(Rgba::Hex(0x7D7D7D), 1.0);
}

// A pip of the suit centred at (cx, cy); pips in the lower half are drawn upside down, as
// on printed cards.
void Pip(Painter& p, int suit, double cx, double cy, double size, bool inverted, Rgba ink) {
    cairo_t* cr = p.Cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (inverted)
        cairo_rotate(cr, M_PI);
    SuitPath(cr, suit, 0, 0, size);
    cairo_restore(cr);
    p.Fill(ink);
}

// The standard pip layouts of A to 10: columns 0 left, 1 middle, 2 right; rows from 0 (top)
// to 6 (bottom) in sixths of the pip field.
struct PipSpot {
    int column;
    int row;
};
const std::vector<PipSpot> kPipLayouts[10] = {
    {{1, 3}},
    {{1, 0}, {1, 6}},
    {{1, 0}, {1, 3}, {1, 6}},
    {{0, 0}, {2, 0}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {1, 3}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 3}, {2, 3}, {1, 5}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 3}, {0, 4}, {2, 4}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}, {0, 4}, {2, 4}, {1, 5}, {0, 6}, {2, 6}},
};

void Pips(Painter& p, int suit, int face, double k, Rgba ink) {
    if (face == 1) {
        Pip(p, suit, 43 * k, 52 * k, 34 * k, false, ink);
        return;
    }
    // The field right of the index column, clear of the corner marks.
    const double left = 28 * k, right = 53 * k, top = 14 * k, bottom = 75 * k;
    const double size = (face >= 9 ? 12 : 14) * k;
    for (const PipSpot& spot : kPipLayouts[face - 1]) {
        const double x = left + (right - left) * spot.column / 2.0;
        const double y = top + (bottom - top) * spot.row / 6.0;
        Pip(p, suit, x, y, size, spot.row > 3, ink);
    }
}

// The court emblems: a crown for the king, a circlet with a jewel for the queen, a plumed cap
// for the jack, each in gold over the card's letter and suit.
void CourtEmblem(Painter& p, int face, double cx, double cy, double k) {
    cairo_t* cr = p.Cr();
    const Rgba gold = assetgen::palette::kGold;
    const Rgba edge = assetgen::palette::kGoldDeep;
    cairo_new_sub_path(cr);
    if (face == 13) {
        const double w = 30 * k, hgt = 20 * k;
        cairo_move_to(cr, cx - w / 2, cy + hgt / 2);
        cairo_line_to(cr, cx - w / 2, cy - hgt / 2);
        cairo_line_to(cr, cx - w / 4, cy);
        cairo_line_to(cr, cx, cy - hgt / 2 - 3 * k);
        cairo_line_to(cr, cx + w / 4, cy);
        cairo_line_to(cr, cx + w / 2, cy - hgt / 2);
        cairo_line_to(cr, cx + w / 2, cy + hgt / 2);
        cairo_close_path(cr);
    } else if (face == 12) {
        const double w = 28 * k;
        cairo_move_to(cr, cx - w / 2, cy + 8 * k);
        cairo_curve_to(cr, cx - w / 2, cy - 6 * k, cx - w / 4, cy - 10 * k, cx, cy - 4 * k);
        cairo_curve_to(cr, cx + w / 4, cy - 10 * k, cx + w / 2, cy - 6 * k, cx + w / 2, cy + 8 * k);
        cairo_close_path(cr);
    } else {
        const double w = 26 * k;
        cairo_move_to(cr, cx - w / 2, cy + 8 * k);
        cairo_curve_to(cr, cx - w / 2, cy - 6 * k, cx + w / 2, cy - 6 * k, cx + w / 2, cy + 8 * k);
        cairo_close_path(cr);
        p.Fill(gold, true);
        p.Stroke(edge, 1.0 * k);
        // The plume.
        cairo_move_to(cr, cx + 2 * k, cy - 2 * k);
        cairo_curve_to(cr, cx + 6 * k, cy - 14 * k, cx + 16 * k, cy - 14 * k, cx + 18 * k,
                       cy - 10 * k);
        p.Stroke(Rgba::Hex(0xC62B2B), 2.5 * k);
        return;
    }
    p.Fill(gold, true);
    p.Stroke(edge, 1.0 * k);
    p.Circle(cx, cy + (face == 12 ? 1 : 4) * k, 2.6 * k);
    p.Fill(Rgba::Hex(0xC62B2B));
}

void Face(Painter& p, int suit, int face, double w, double h) {
    const double k = w / 71.0;
    Body(p, w, h, k);
    const Rgba ink = kSuitInk[suit];
    // The index reads in the 17 to 20 pixels a fan leaves of each card.
    p.Text(kFaces[face - 1], 10 * k, 1 * k, Px((face == 10 ? 18 : 23) * k), ink, TextAlign::Center,
           true);
    SuitPath(p.Cr(), suit, 10 * k, 34 * k, 14 * k);
    p.Fill(ink);
    if (face <= 10) {
        Pips(p, suit, face, k, ink);
    } else {
        // Court cards: a framed panel with the emblem, the letter and the suit.
        p.RoundedRect(22 * k, 12 * k, 42 * k, 74 * k, 4 * k);
        p.Fill(suit == 0 || suit == 2 ? Rgba::Hex(0xFBE9C8) : Rgba::Hex(0xE6EEF7), true);
        p.Stroke(Rgba::Hex(0xC9A23A), 1.2 * k);
        CourtEmblem(p, face, 43 * k, 28 * k, k);
        p.Text(kFaces[face - 1], 43 * k, 38 * k, Px(26 * k), ink, TextAlign::Center, true);
        SuitPath(p.Cr(), suit, 43 * k, 75 * k, 14 * k);
        p.Fill(ink);
    }
    SuitPath(p.Cr(), suit, w - 9 * k, h - 10 * k, 10 * k);
    p.Fill(ink);
}

void Joker(Painter& p, bool big, double w, double h) {
    const double k = w / 71.0;
    Body(p, w, h, k);
    const Rgba ink = big ? Rgba::Hex(0xC8101A) : Rgba::Hex(0x202020);
    p.Star(43 * k, 50 * k, 22 * k, 9 * k, 5, 0);
    p.Fill(big ? Rgba::Hex(0xF2B705) : Rgba::Hex(0x9A9A9A), true);
    p.Stroke(ink, 1.5 * k);
    const char* const letters[5] = {"J", "O", "K", "E", "R"};
    for (int i = 0; i < 5; ++i)
        p.Text(letters[i], 9 * k, (3 + 12 * i) * k, Px(11 * k), ink, TextAlign::Center, true);
    p.Text(big ? "大王" : "小王", 43 * k, 74 * k, Px(15 * k), ink, TextAlign::Center, true);
}

// Card backs: a coloured field with a lattice inside a white frame, one colour per style.
void Back(Painter& p, int style, double w, double h) {
    static const unsigned kColours[11] = {0x1D3F8F, 0xA3182A, 0x1B6B3A, 0x5B2A86,
                                          0x0F6E78, 0x7A4A1E, 0xC7641A, 0x4A5563,
                                          0xA0307A, 0x6B7A1E, 0x222222};
    const double k = w / 71.0;
    const Rgba base = Rgba::Hex(kColours[style % 11]);
    Body(p, w, h, k);
    cairo_t* cr = p.Cr();
    p.RoundedRect(4 * k, 4 * k, w - 8 * k, h - 8 * k, 4 * k);
    p.Fill(base, true);
    cairo_save(cr);
    cairo_clip(cr);
    for (double d = -h; d < w + h; d += 8 * k) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h, 0);
    }
    p.Stroke(assetgen::palette::kWhite.WithAlpha(0.28), 1.0 * k);
    cairo_restore(cr);
    DiamondPath(cr, w / 2, h / 2, 30 * k);
    p.Fill(assetgen::palette::kGoldLight);
    DiamondPath(cr, w / 2, h / 2, 18 * k);
    p.Fill(base);
}

// A whole sheet of cells width / 13 x height / 5. The painter's cells run along one row, so each
// row is painted as a strip of its own and copied into place.
void PaintSheet(Surface& sheet) {
    const int w = sheet.Width() / 13;
    const int h = sheet.Height() / 5;
    platform::RasterDC dc(sheet);
    for (int row = 0; row < 5; ++row) {
        Surface strip(13 * w, h);
        {
            Painter p(strip);
            for (int column = 0; column < 13; ++column) {
                p.BeginCell(column, w, h);
                if (row < 4)
                    Face(p, row, column + 1, w, h);
                else if (column < 2)
                    Joker(p, column == 1, w, h);
                else
                    Back(p, column - 2, w, h);
                p.EndCell();
            }
        }
        dc.BitBlt(0, row * h, strip.Width(), h, strip, 0, 0);
    }
}

// Laid over selected cards: a blue tint with a stronger edge, one card cell in size.
void PaintShadow(Surface& shadow) {
    Painter p(shadow);
    p.RoundedRect(1, 1, shadow.Width() - 2, shadow.Height() - 2, 6);
    p.Fill(Rgba::Hex(0x1E50C8, 0.32), true);
    p.Stroke(Rgba::Hex(0x1E50C8, 0.65), 2);
}

// The tribute mark: a small red seal with the character for tribute.
void PaintMark(Surface& mark) {
    Painter p(mark);
    const double c = mark.Width() / 2.0;
    p.Circle(c, c, c - 1);
    p.Fill(Rgba::Hex(0xC8101A), true);
    p.Stroke(assetgen::palette::kGoldLight, 1.2);
    p.Text("贡", c, 2, 13, assetgen::palette::kWhite, TextAlign::Center, true);
}

const assetgen::PictureFamily kCardArt("cards", [](assetgen::Registry& r) {
    r.Add("image/Card_H.png", 13 * 71, 5 * 96, PaintSheet);
    r.Add("image/Card_V.png", 13 * 71, 5 * 96, PaintSheet);
    r.Add("image/Min_Card.png", 13 * 40, 5 * 54, PaintSheet);
    r.Add("image/Shadow.png", 71, 96, PaintShadow);
    r.Add("image/Mark.png", 20, 20, PaintMark);
});

}  // namespace
