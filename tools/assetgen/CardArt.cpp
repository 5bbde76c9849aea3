// The card sheets (13 x 5 cells: rows diamonds, clubs, hearts, spades with A..K in columns 0 to
// 12, then the small joker, the big joker and eleven card backs), the selection shadow and the
// tribute mark of the hand controls.

#include <cmath>
#include <string>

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
        SuitPath(p.Cr(), suit, 43 * k, 58 * k, 36 * k);
        p.Fill(ink);
    } else {
        // Court cards: a framed panel with the letter over the suit.
        p.RoundedRect(22 * k, 18 * k, 42 * k, 68 * k, 4 * k);
        p.Fill(suit == 0 || suit == 2 ? Rgba::Hex(0xFBE9C8) : Rgba::Hex(0xE6EEF7), true);
        p.Stroke(Rgba::Hex(0xC9A23A), 1.2 * k);
        SuitPath(p.Cr(), suit, 43 * k, 68 * k, 20 * k);
        p.Fill(ink);
        p.Text(kFaces[face - 1], 43 * k, 20 * k, Px(30 * k), ink, TextAlign::Center, true);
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
