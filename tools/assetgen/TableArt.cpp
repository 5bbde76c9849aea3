// The table's pictures: felt and frame, logos, seat marks, clocks and digit strips, the level
// boards, tips, tribute arrows, every button strip of the ordinary and the Pelmo skin, the
// covers, the choice panel and the match logos. Green felt, warm gold accents, white text with
// dark outlines, so that a newcomer reads the table at a glance.

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/assetgen/Painter.h"
#include "tools/assetgen/Registry.h"

namespace {

using assetgen::Painter;
using assetgen::Rgba;
namespace palette = assetgen::palette;
using platform::Surface;

const Rgba kOutline = palette::kInk.WithAlpha(0.9);
const Rgba kFeltOutline = Rgba::Hex(0x0D331A, 0.9);

// Registers a picture painted through a painter.
void Add(assetgen::Registry& r,
         std::string name,
         int w,
         int h,
         std::function<void(Painter&)> paint) {
    // The wrapper owns the moved paint and makes a fresh Painter for each surface it is given, so
    // no painter state carries over from one picture to the next.
    r.Add(std::move(name), w, h, [paint = std::move(paint)](Surface& s) {
        Painter p(s);
        paint(p);
    });
}

// Lighter (f > 1, towards white) or darker (f < 1) of the same hue.
Rgba Shade(Rgba c, double f) {
    // Works on each channel in the range 0 to 1 and keeps the alpha. With v = 0.4, f = 1.25 gives
    // 0.4 + 0.6 * 0.25 = 0.55 and f = 0.75 gives 0.3. At f = 2 the result is full white, so larger
    // factors would run past 1.
    auto ch = [f](double v) { return f >= 1 ? v + (1 - v) * (f - 1) : v * f; };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// Centred text, outlined in ink unless told otherwise.
void Label(Painter& p,
           const std::string& text,
           double cx,
           double cy,
           int size,
           Rgba fill,
           bool bold = true,
           const Rgba* outline = &kOutline) {
    p.TextCentred(text, cx, cy, size, fill, bold, outline);
}

// A rounded panel with a vertical gradient and a thin light rim.
void Panel(Painter& p,
           double x,
           double y,
           double w,
           double h,
           double r,
           Rgba top,
           Rgba bottom,
           Rgba rim = palette::kGold) {
    // The path lies 1 pixel inside the given box, so the rim, 0.75 pixel to each side of it, is
    // not cut off at the picture's edge: a panel at 0 of width 90 has its path from 1 to 89 and
    // its rim from 0.25 to 89.75.
    p.RoundedRect(x + 1, y + 1, w - 2, h - 2, r);
    p.FillVertical(y, y + h, top, bottom, true);
    // The rim fades with the panel: a top colour of alpha 0.78 gives 0.85 * 0.78 = 0.663. The fill
    // above passes true because this stroke needs the same path again.
    p.Stroke(rim.WithAlpha(0.85 * top.a), 1.5);
}

// The colours of a button: its base and its text.
struct ButtonLook {
    Rgba base;
    Rgba text;
};
const ButtonLook kOrange{Rgba::Hex(0xED8C29), palette::kWhite};
const ButtonLook kGreen{Rgba::Hex(0x339E4D), palette::kWhite};
const ButtonLook kBlue{Rgba::Hex(0x3373CC), palette::kWhite};
const ButtonLook kRed{Rgba::Hex(0xCC3833), palette::kWhite};
const ButtonLook kBrown{Rgba::Hex(0x8C5C2E), palette::kWhite};
const ButtonLook kTeal{Rgba::Hex(0x1F8C94), palette::kWhite};
const ButtonLook kPurple{Rgba::Hex(0x7347B3), palette::kWhite};

// Four frames side by side: normal, hovered, pressed, disabled.
void ButtonStrip(assetgen::Registry& r,
                 const std::string& name,
                 int w,
                 int h,
                 const std::string& label,
                 ButtonLook look,
                 int size = 0) {
    // Zero or less derives the size from the height, cut to a whole number: 40 gives 18, 32 gives
    // 14 and 30 gives 13.
    if (size <= 0)
        size = static_cast<int>(h * 0.45);
    Add(r, name, 4 * w, h, [=](Painter& p) {
        for (int f = 0; f < 4; ++f) {
            p.BeginCell(f, w, h);
            Rgba top = Shade(look.base, 1.25), bottom = Shade(look.base, 0.75);
            Rgba text = look.text, rim = Shade(look.base, 1.7);
            double dy = 0;
            if (f == 1)
                top = Shade(look.base, 1.5), bottom = Shade(look.base, 0.95);
            // Pressing turns the gradient over, dark above and the plain base below, and dy moves
            // plate and text down together.
            if (f == 2)
                top = Shade(look.base, 0.7), bottom = look.base, dy = 1;
            if (f == 3) {
                top = Rgba::Hex(0x8C8C8C), bottom = Rgba::Hex(0x616161);
                text = Rgba::Hex(0xCCCCCC), rim = Rgba::Hex(0xB3B3B3);
            }
            // Soft drop shadow.
            p.RoundedRect(2, 3, w - 3, h - 3, h * 0.3);
            p.Fill(palette::kShade.WithAlpha(0.65));
            // At h = 40 the plate's box runs from y = 1 to 37, one lower when pressed, while the
            // shadow reaches from 3 to 40. The shadow is painted first so that it shows only below
            // and to the right of the plate.
            Panel(p, 1, 1 + dy, w - 3, h - 4, h * 0.3, top, bottom, rim);
            Label(p, label, w / 2.0 - 1, h / 2.0 - 1 + dy, size, text);
            p.EndCell();
        }
    });
}

// A strip of glyph cells with a text per cell.
void GlyphStrip(assetgen::Registry& r,
                const std::string& name,
                int cw,
                int ch,
                const std::vector<std::string>& glyphs,
                Rgba fill,
                int size,
                Rgba outline = kOutline) {
    // The cell count comes from the list, so 13 glyphs of 50 pixels give a 650-pixel picture. The
    // list's order is the order of the cells, and whoever reads a cell by index depends on it.
    Add(r, name, cw * static_cast<int>(glyphs.size()), ch, [=](Painter& p) {
        for (std::size_t i = 0; i < glyphs.size(); ++i)
            p.TextCentred(glyphs[i], cw * (i + 0.5), ch / 2.0, size, fill, true, &outline);
    });
}

std::vector<std::string> Digits() {
    std::vector<std::string> d;
    for (int i = 0; i < 10; ++i)
        d.push_back(std::to_string(i));
    return d;
}

// The index is the cell in the level strips: 2 is cell 0 and A is cell 12. LevelBoard loops over
// exactly 13 entries and fixes its lit strips at 650 pixels, so a change of length here must be
// made there too.
const std::vector<std::string> kLevels = {"2", "3",  "4", "5", "6", "7", "8",
                                          "9", "10", "J", "Q", "K", "A"};

// A pill-shaped mark with a label.
void Badge(assetgen::Registry& r,
           const std::string& name,
           int w,
           int h,
           const std::string& label,
           Rgba color,
           int size) {
    Add(r, name, w, h, [=](Painter& p) {
        Panel(p, 0, 0, w, h, h / 2.0, Shade(color, 1.3).WithAlpha(0.95),
              Shade(color, 0.7).WithAlpha(0.95), palette::kWhite);
        Label(p, label, w / 2.0, h / 2.0, size, palette::kWhite);
    });
}

const Rgba kBannerTop = Rgba::Hex(0x142919, 0.78);
const Rgba kBannerBottom = Rgba::Hex(0x050F08, 0.78);

// A dark translucent banner with an optional text, its top `top` pixels into the picture.
void Banner(assetgen::Registry& r,
            const std::string& name,
            int w,
            int h,
            const std::string& label,
            int size = 18,
            int top = 0) {
    // The picture grows by top, and the strip above the panel stays unpainted. With h = 50 and top
    // = 72 it is 122 high, the panel fills 72 to 122 and the text is centred at 97.
    Add(r, name, w, h + top, [=](Painter& p) {
        Panel(p, 0, top, w, h, 12, kBannerTop, kBannerBottom);
        if (!label.empty())
            Label(p, label, w / 2.0, top + h / 2.0, size, palette::kGold);
    });
}

// A 64 x 64 tile with a fine, seamless weave.
void Felt(assetgen::Registry& r, const std::string& name, Rgba base) {
    Add(r, name, 64, 64, [=](Painter& p) {
        p.RoundedRect(0, 0, 64, 64, 0);
        p.Fill(base);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // A hash of the coordinates serves as noise, so each run paints the same tile.
                // Unsigned arithmetic makes the overflow of the products wrap in a defined way.
                const unsigned v = (x * 73856093u) ^ (y * 19349663u) ^ ((x + y) * 83492791u);
                const double n = ((v >> 7) % 100) / 100.0;
                // The tint stays faint, from 0.025 to just under 0.08. Every fourth diagonal gets
                // 0.02 more, and as 64 is a multiple of 4 those diagonals meet those of the next
                // tile. At (0, 0) the hash is 0 and a is 0.045.
                const double a = 0.025 + 0.035 * n + (((x + y) % 4 == 0) ? 0.02 : 0);
                cairo_rectangle(p.Cr(), x, y, 1, 1);
                p.Fill(palette::kInk.WithAlpha(a));
            }
        }
    });
}

// Wooden rails: corners 12 x 12, edges tiled in 16-pixel steps; the grain runs from dark
// outside to light at the felt.
void Frame(assetgen::Registry& r) {
    const int t = 12;
    // Runs the gradient from (x0, y0), dark, to (x1, y1), light, over the whole w x h picture. The
    // callers therefore give the outer point first and the inner one second.
    auto wood = [](Painter& p, double x0, double y0, double x1, double y1, int w, int h) {
        cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.30, 0.17, 0.07);
        cairo_pattern_add_color_stop_rgb(g, 0.5, 0.55, 0.34, 0.15);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.65, 0.30);
        cairo_set_source(p.Cr(), g);
        cairo_rectangle(p.Cr(), 0, 0, w, h);
        cairo_fill(p.Cr());
        // cairo_set_source took its own reference to the pattern, so this one has to be given up
        // here or the pattern leaks.
        cairo_pattern_destroy(g);
    };
    Add(r, "image/top.png", 16, t, [=](Painter& p) { wood(p, 0, 0, 0, t, 16, t); });
    Add(r, "image/bottom.png", 16, t, [=](Painter& p) { wood(p, 0, t, 0, 0, 16, t); });
    Add(r, "image/left.png", t, 16, [=](Painter& p) { wood(p, 0, 0, t, 0, t, 16); });
    Add(r, "image/right.png", t, 16, [=](Painter& p) { wood(p, t, 0, 0, 0, t, 16); });
    // One row per corner picture, as start and end of the gradient: 1 is top left, 2 top right, 3
    // bottom left and 4 bottom right. Each runs diagonally towards the felt.
    const double dirs[4][4] = {{0, 0, t, t}, {t, 0, 0, t}, {0, t, t, 0}, {t, t, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        const double x0 = dirs[i][0], y0 = dirs[i][1], x1 = dirs[i][2], y1 = dirs[i][3];
        Add(r, "image/corner" + std::to_string(i + 1) + ".png", t, t, [=](Painter& p) {
            wood(p, x0, y0, x1, y1, t, t);
            p.Circle(t / 2.0, t / 2.0, 3);
            p.Fill(palette::kGold.WithAlpha(0.9));
        });
    }
}

void Logo(assetgen::Registry& r,
          const std::string& name,
          const std::string& title,
          const std::string& sub,
          Rgba accent) {
    Add(r, name, 300, 120, [=](Painter& p) {
        // An embossed oval on the felt, faint enough that cards over it stay readable.
        cairo_t* cr = p.Cr();
        // The unit circle is stretched to half-axes of 140 and 54, so the oval covers 10 to 290
        // across and 6 to 114 down.
        cairo_save(cr);
        cairo_translate(cr, 150, 60);
        cairo_scale(cr, 140, 54);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // Restoring before the stroke keeps the path's shape but undoes the scale, which would
        // otherwise stretch the 2-pixel pen to a different width in each direction.
        cairo_restore(cr);
        p.Fill(palette::kWhite.WithAlpha(0.06), true);
        p.Stroke(accent.WithAlpha(0.35), 2);
        Label(p, title, 150, 50, 40, Shade(accent, 1.1), true, &kFeltOutline);
        Label(p, sub, 150, 88, 15, Rgba::Hex(0xD9EBD9), false, &kFeltOutline);
    });
}

const Rgba kBoardTop = Rgba::Hex(0x1A3824, 0.88);
const Rgba kBoardBottom = Rgba::Hex(0x081A0F, 0.88);

void LevelBoard(assetgen::Registry& r) {
    // The board rests at (6, 6) of the buffer, under the rails' corner: its panel starts 6
    // pixels in, so its whole border shows on the felt.
    Add(r, "image/LevelCard.png", 146, 75, [](Painter& p) {
        Panel(p, 6, 6, 134, 69, 10, kBoardTop, kBoardBottom);
        Label(p, "本方", 38, 16, 12, palette::kGold);
        Label(p, "对方", 108, 16, 12, palette::kGold);
        cairo_rectangle(p.Cr(), 74, 24, 1, 44);
        p.Fill(palette::kGold.WithAlpha(0.5));
    });

    const Rgba yellow = Rgba::Hex(0xFFDB40), blue = Rgba::Hex(0x73BFFF);
    GlyphStrip(r, "image/level_Y.png", 50, 43, kLevels, yellow, 26);
    GlyphStrip(r, "image/level_B.png", 50, 43, kLevels, blue, 26);
    // The banker's team: the same figures on a lit plate.
    for (auto [name, color] :
         {std::pair{"image/level_YL.png", yellow}, std::pair{"image/level_BL.png", blue}}) {
        // The init-capture copies the structured binding, which C++17 does not let a lambda
        // capture by plain name.
        Add(r, name, 650, 43, [color = color](Painter& p) {
            for (int i = 0; i < 13; ++i) {
                // A plate's box runs from 3 to 47 in its 50-pixel cell, so its middle is 25, the
                // same centre that GlyphStrip uses. The lit and the plain strip can then be
                // exchanged without the figure moving.
                Panel(p, i * 50 + 3, 2, 44, 39, 8, Shade(color, 0.55).WithAlpha(0.9),
                      Shade(color, 0.3).WithAlpha(0.9), color);
                Label(p, kLevels[i], i * 50 + 25, 21.5, 26, palette::kWhite);
            }
        });
    }

    Add(r, "image/GameCount.png", 60, 55, [](Painter& p) {
        Panel(p, 2, 6, 54, 49, 10, kBoardTop, kBoardBottom);
        Label(p, "局数", 30, 18, 12, palette::kGold);
    });
    GlyphStrip(r, "image/CountNum.png", 13, 17, Digits(), palette::kWhite, 15);
}

void Clocks(assetgen::Registry& r) {
    Add(r, "image/clock.png", 96, 80, [](Painter& p) {
        // Two bells and a round face; the digits go at (27, 35) and (49, 35).
        for (double bx : {26.0, 70.0}) {
            cairo_new_sub_path(p.Cr());
            // cairo's y axis points down, so the half turn from pi to 2 pi goes over the top and
            // leaves the flat side of the bell below.
            cairo_arc(p.Cr(), bx, 14, 9, M_PI, 2 * M_PI);
            p.Fill(palette::kGoldDeep);
        }
        p.Circle(48, 48, 31);
        p.FillRadial(46, 44, 34, Rgba::Hex(0xFFFAE6), Rgba::Hex(0xEDD99E), true);
        p.Stroke(palette::kGoldDeep, 4);
    });
    const Rgba white = palette::kWhite;
    // At 21 x 30 a digit placed at (27, 35) ends at x = 48 and one at (49, 35) ends at 70, so the
    // pair lies close to the middle of the face, whose centre is (48, 48).
    GlyphStrip(r, "image/ClockNum.png", 21, 30, Digits(), Rgba::Hex(0xBF1F14), 26, white);

    // Turn arrows pointing at the seat: up, right, down, left.
    Add(r, "image/ClockArrow.png", 4 * 116, 97, [](Painter& p) {
        cairo_t* c = p.Cr();
        for (int k = 0; k < 4; ++k) {
            cairo_save(c);
            cairo_translate(c, k * 116 + 58, 48.5);
            // A positive angle turns clockwise on screen, so the quarter turns take the tip at (0,
            // -30) to the right for k = 1, down for 2 and left for 3.
            cairo_rotate(c, k * M_PI / 2);
            cairo_scale(c, 0.75, 0.75);
            cairo_new_sub_path(c);
            cairo_move_to(c, 0, -30);
            cairo_line_to(c, 22, -2);
            cairo_line_to(c, 9, -2);
            cairo_line_to(c, 9, 22);
            cairo_line_to(c, -9, 22);
            cairo_line_to(c, -9, -2);
            cairo_line_to(c, -22, -2);
            cairo_close_path(c);
            // Undone before painting so that the outline stays 2 pixels wide instead of shrinking
            // to 1.5.
            cairo_restore(c);
            p.Fill(palette::kGold.WithAlpha(0.95), true);
            p.Stroke(palette::kGoldDeep, 2);
        }
    });
}

void SeatMarks(assetgen::Registry& r) {
    // Ready: a ticked seal and the word, a mark on the felt rather than something to press.
    Add(r, "image/ready.png", 90, 44, [](Painter& p) {
        const Rgba green = Rgba::Hex(0x2FA84F);
        p.Circle(22, 22, 15);
        p.Fill(green, true);
        p.Stroke(palette::kWhite, 2);
        cairo_t* c = p.Cr();
        cairo_move_to(c, 14, 22);
        cairo_line_to(c, 20, 28);
        cairo_line_to(c, 30, 15);
        p.Stroke(palette::kWhite, 3.5);
        Label(p, "准备", 62, 22, 20, Rgba::Hex(0xB8F5C4));
    });
    Badge(r, "image/Tribute.png", 110, 44, "抗贡", Rgba::Hex(0xCC3833), 22);
    Badge(r, "image/Trust.png", 40, 40, "托", Rgba::Hex(0x3373CC), 20);
    Badge(r, "image/OffLine.png", 40, 40, "离", Rgba::Hex(0x737373), 20);

    // The pass stamp: cells 0 to 5 fade it in, cell 6 is the mark at rest.
    Add(r, "image/pass.png", 7 * 150, 150, [](Painter& p) {
        cairo_t* cr = p.Cr();
        for (int k = 0; k < 7; ++k) {
            // Opacity climbs from 1/7 to 1 while the scale falls from about 1.51 to 1, so the
            // stamp seems to land on the table; cell 6 has both at 1.
            const double a = (k + 1) / 7.0;
            const double scale = 1.6 - 0.6 * a;
            p.BeginCell(k, 150, 150);
            cairo_save(cr);
            cairo_translate(cr, 75, 75);
            cairo_scale(cr, scale, scale);
            cairo_rotate(cr, -0.2);
            p.RoundedRect(-50, -26, 100, 52, 10);
            p.Fill(Rgba::Hex(0x8C8C99, 0.75 * a), true);
            // Stroked before the restore, unlike the logo's oval, so the rim is scaled with the
            // plate: about 4.5 pixels in cell 0 and 3 in cell 6.
            p.Stroke(palette::kWhite.WithAlpha(a), 3);
            cairo_restore(cr);
            p.EndCell();
        }
        // The word upright on the tilted plate reads best; it fades in with the plate.
        for (int k = 0; k < 7; ++k) {
            // The outline has to fade with the text; at full strength it would show as dark
            // letters in the first cells.
            const Rgba outline = palette::kInk.WithAlpha((k + 1) / 7.0);
            p.BeginCell(k, 150, 150);
            Label(p, "不出", 75, 75, k == 6 ? 30 : 24, palette::kWhite.WithAlpha((k + 1) / 7.0),
                  true, &outline);
            p.EndCell();
        }
    });

    // Remaining cards, 1 to 10, on red discs.
    Add(r, "image/RemainNum.png", 290, 36, [](Painter& p) {
        for (int i = 0; i < 10; ++i) {
            // The radius and half the 2-pixel rim add up to 14.5, so each disc exactly fills the
            // width of its 29-pixel cell.
            p.Circle(i * 29 + 14.5, 18, 13.5);
            p.Fill(Rgba::Hex(0xD11F1A), true);
            p.Stroke(palette::kWhite, 2);
            // Cell i shows i + 1, as there is no zero here; the two-digit 10 takes a smaller size
            // to fit the disc.
            p.TextCentred(std::to_string(i + 1), i * 29 + 14.5, 18, i == 9 ? 14 : 17,
                          palette::kWhite);
        }
    });

    Add(r, "image/GameEndShadow.png", 16, 16, [](Painter& p) {
        p.RoundedRect(0, 0, 16, 16, 0);
        p.Fill(palette::kShade);
    });
}

void Tips(assetgen::Registry& r) {
    Banner(r, "image/FirstOutTitle.png", 420, 64, "");
    Banner(r, "image/mousewheel.png", 230, 56, "滚动滚轮，移动选中的牌", 15);
    Banner(r, "image/MaxCard.png", 230, 56, "你选中了最大的牌", 15);
    // The waiting banners share the tip's point: they start below the tip's 64 pixels, so a
    // tip shown at the same time leaves them readable.
    Banner(r, "Pay_Return/WaitPay.png", 320, 50, "等待其他玩家进贡……", 18, 72);
    Banner(r, "Pay_Return/WaitReturn.png", 320, 50, "等待其他玩家还贡……", 18, 72);
    Banner(r, "PelmoImg/Tips_ChangeChair.png", 320, 50, "座位已更换", 18);
    Banner(r, "PelmoImg/ChangeSeat.png", 200, 56, "换座", 24);
    for (int n = 0; n <= 4; ++n) {
        // The text counts down as n rises: 0 leaves 3 cancellations and 3 leaves 0, while 4 has a
        // text of its own that says cancelling is over.
        const std::string text =
            n < 4 ? "托管中，还可取消 " + std::to_string(3 - n) + " 次" : "托管中，不能再取消";
        Banner(r, "image/Trust" + std::to_string(n) + ".png", 300, 44, text, 17);
    }
    Add(r, "EndDlg/X.png", 20, 28, [](Painter& p) { Label(p, "×", 10, 14, 24, palette::kGold); });
}

void TributeArrows(assetgen::Registry& r) {
    // Each name is one screen direction (from giver to taker).
    const struct {
        // Goes into the file name as it stands. Swapping the digits turns the arrow half round, as
        // with 01 at pi / 4 and 10 at -3 pi / 4.
        const char* code;
        double angle;  // 0 points right, clockwise
    } kDirs[] = {{"01", M_PI / 4}, {"02", M_PI / 2},  {"03", 3 * M_PI / 4}, {"10", -3 * M_PI / 4},
                 {"13", M_PI},     {"20", -M_PI / 2}, {"21", -M_PI / 4},    {"31", 0}};
    for (auto [prefix, color, label] : {std::tuple{"P_", Rgba::Hex(0xE64026), "贡"},
                                        std::tuple{"R_", Rgba::Hex(0x26A64D), "还"}}) {
        for (const auto& d : kDirs) {
            const double angle = d.angle;
            Add(r, std::string("Pay_Return/") + prefix + d.code + ".png", 72, 72,
                [angle, color = color, label = std::string(label)](Painter& p) {
                    cairo_t* cr = p.Cr();
                    cairo_save(cr);
                    cairo_translate(cr, 36, 36);
                    cairo_rotate(cr, angle);
                    cairo_new_sub_path(cr);
                    cairo_move_to(cr, 32, 0);
                    cairo_line_to(cr, 10, -18);
                    cairo_line_to(cr, 10, -8);
                    cairo_line_to(cr, -30, -8);
                    cairo_line_to(cr, -30, 8);
                    cairo_line_to(cr, 10, 8);
                    cairo_line_to(cr, 10, 18);
                    cairo_close_path(cr);
                    // The rotation ends here, so the character drawn below stays upright whichever
                    // way the arrow points.
                    cairo_restore(cr);
                    p.Fill(color.WithAlpha(0.92), true);
                    p.Stroke(palette::kWhite, 2);
                    Label(p, label, 36, 36, 14, palette::kWhite);
                });
        }
    }
}

struct ButtonSpec {
    // Only the part after the folder in Buttons, but the full name in the replay table of
    // OrdinaryButtons.
    const char* file;
    const char* label;
    int w, h;
    ButtonLook look;
};

// Registers the set that both skins share. The three looks carry the skin, while 不出 and 提示 keep
// blue and green in both.
void Buttons(assetgen::Registry& r,
             const char* folder,
             const ButtonLook& action,
             const ButtonLook& side,
             const ButtonLook& quick) {
    // Joined to the file name with nothing between, so the folder must end in a slash.
    const std::string f = folder;
    const ButtonSpec buttons[] = {
        {"bt_OutCard.png", "出牌", 100, 40, action}, {"bt_Pass.png", "不出", 100, 40, kBlue},
        {"bt_AutoOut.png", "提示", 100, 40, kGreen}, {"bt_Start.png", "开始", 100, 40, action},
        {"bt_ChangeMode.png", "横竖", 90, 30, side}, {"bt_Sort.png", "排序", 90, 30, side},
        {"bt_ReSort.png", "重排", 90, 30, side},     {"bt_LastTurn.png", "上轮", 90, 30, side},
        {"bt_Score.png", "积分", 90, 30, side},      {"Trust_ON.png", "托管", 90, 30, side},
        {"bt_Three2.png", "三带二", 84, 32, quick},  {"bt_ThreeL.png", "钢板", 84, 32, quick},
        {"bt_DoubleL.png", "连对", 84, 32, quick},   {"BT_Bomb.png", "炸弹", 84, 32, quick},
        {"bt_SingleL.png", "顺子", 84, 32, quick},   {"bt_Quarte.png", "同花顺", 84, 32, quick},
    };
    for (const ButtonSpec& s : buttons)
        ButtonStrip(r, f + s.file, s.w, s.h, s.label, s.look);
}

void OrdinaryButtons(assetgen::Registry& r) {
    Buttons(r, "button/", kOrange, kBrown, kTeal);
    ButtonStrip(r, "button/bt_Pay.png", 100, 40, "进贡", kRed);
    ButtonStrip(r, "button/bt_Return.png", 100, 40, "还贡", kGreen);
    ButtonStrip(r, "button/Trust_OFF.png", 120, 40, "取消托管", kRed);
    // The size is given because the derived one would be 27, nearly the button's full width of 30.
    ButtonStrip(r, "button/bt_MoveL.png", 30, 60, "◀", kBrown, 16);
    ButtonStrip(r, "button/bt_MoveR.png", 30, 60, "▶", kBrown, 16);
    const ButtonSpec replay[] = {
        {"button/replay.png", "播放", 80, 32, kGreen},
        {"button/restop.png", "暂停", 80, 32, kBlue},
        {"button/rereplay.png", "重播", 80, 32, kBrown},
        {"button/renext.png", "下一步", 80, 32, kTeal},
        {"button/reprev.png", "上一步", 80, 32, kTeal},
        {"button/reopen.png", "打开", 80, 32, kBrown},
    };
    for (const ButtonSpec& s : replay)
        ButtonStrip(r, s.file, s.w, s.h, s.label, s.look);
    ButtonStrip(r, "PelmoImg/GetMoney.png", 100, 32, "充值", kPurple);
    // Hover notes of the layout switch: the arrangement a click will choose.
    Banner(r, "button/Title_V.png", 120, 30, "切换为横排", 14);
    // The letter in the file name is the opposite of the arrangement the text offers: the V
    // picture above reads 横排, horizontal, and this one 竖排, vertical.
    Banner(r, "button/Title_H.png", 120, 30, "切换为竖排", 14);
}

// A small card face-up or face-down, for the pictures that explain an arrangement.
void LittleCard(Painter& p,
                double x,
                double y,
                double w,
                double h,
                const std::string& suit,
                bool red) {
    p.RoundedRect(x, y, w, h, 5);
    p.Fill(palette::kWhite, true);
    p.Stroke(palette::kInk.WithAlpha(0.6), 1);
    // The suit stands in the upper left corner, the part that stays visible when the next card
    // overlaps this one; an empty suit leaves the card blank.
    if (!suit.empty())
        p.TextCentred(suit, x + 10, y + 12, 13, red ? palette::kRed : palette::kInk, false);
}

void ChooseMode(assetgen::Registry& r) {
    Add(r, "ChooseMode/bg.png", 560, 420, [](Painter& p) {
        Panel(p, 0, 0, 560, 420, 18, Rgba::Hex(0x1F4D2E), Rgba::Hex(0x0A2414));
        Label(p, "请选择理牌方式", 280, 32, 24, palette::kGold);
        Label(p, "记住我的选择", 250, 382, 15, palette::kWhite, false);
    });

    for (auto [file, label, columns, look] :
         {std::tuple{"ChooseMode/Mode_H.png", "横向扇形", false, kOrange},
          std::tuple{"ChooseMode/Mode_V.png", "竖向成列", true, kOrange},
          std::tuple{"ChooseMode/Pelmo_Mode_H.png", "横向扇形", false, kBlue},
          std::tuple{"ChooseMode/Pelmo_Mode_V.png", "竖向成列", true, kBlue}}) {
        const int w = 212, h = 290;
        Add(r, file, 4 * w, h,
            [w, h, label = std::string(label), columns = columns, look = look](Painter& p) {
                for (int f = 0; f < 4; ++f) {
                    p.BeginCell(f, w, h);
                    const Rgba base = f == 3 ? Rgba::Hex(0x808080) : look.base;
                    // Hovering lifts only the top colour, from 1.2 to 1.5, and pressing lowers
                    // only the bottom one, from 0.8 to 0.6; the plate does not move.
                    Panel(p, 2, 2, w - 4, h - 4, 14, Shade(base, f == 1 ? 1.5 : 1.2),
                          Shade(base, f == 2 ? 0.6 : 0.8), palette::kWhite);
                    // A small drawing of the arrangement.
                    for (int i = 0; i < 6; ++i) {
                        // Columns: three across, 48 apart, so the 44-pixel cards leave a gap; card
                        // 4 is at 36 + 48 = 84. Fan: 22 apart, so each card covers half of the one
                        // before, and the last ends at 140 + 44 = 184 of 212.
                        const double cx = columns ? 36 + (i % 3) * 48 : 30 + i * 22;
                        const double cy = columns ? 60 + (i / 3) * 36 : 80;
                        LittleCard(p, cx, cy, 44, 62, i % 2 ? "♥" : "♠", i % 2 != 0);
                    }
                    Label(p, label, w / 2.0, h - 40, 22, palette::kWhite);
                    p.EndCell();
                }
            });
    }

    Add(r, "ChooseMode/Check.png", 4 * 24, 24, [](Painter& p) {
        for (int f = 0; f < 4; ++f) {
            p.BeginCell(f, 24, 24);
            p.RoundedRect(2, 2, 20, 20, 4);
            p.Fill((f == 3 ? Rgba::Hex(0x999999) : palette::kWhite).WithAlpha(f == 1 ? 1.0 : 0.9),
                   true);
            p.Stroke(palette::kGoldDeep, 2);
            // Frame 2, the pressed one in the button strips, carries the tick, so a checked box is
            // shown by choosing this cell.
            if (f == 2) {
                cairo_move_to(p.Cr(), 6, 12);
                cairo_line_to(p.Cr(), 11, 18);
                cairo_line_to(p.Cr(), 19, 6);
                p.Stroke(Rgba::Hex(0x1A8C33), 3);
            }
            p.EndCell();
        }
    });
}

// The start picture of the Pelmo variant: what the light cards decide, four cards waiting to
// be turned with one already showing, and the count-down box whose digits the table draws at
// (225, 335) and (247, 335).
void PelmoBegin(Painter& p) {
    const Rgba top = Rgba::Hex(0x1F3D75, 0.96), bottom = Rgba::Hex(0x0A1A3D, 0.96);
    Panel(p, 0, 0, 420, 380, 20, top, bottom);
    Label(p, "亮牌定级", 210, 44, 34, palette::kGold);
    Label(p, "翻开的牌决定本局级数与座位", 210, 92, 17, palette::kWhite, false);
    Label(p, "先拿到亮牌的玩家先出，另一位坐到他对面", 210, 118, 14, Rgba::Hex(0xC9D6F2), false);
    for (int i = 0; i < 4; ++i) {
        const double x = 70 + i * 72, y = 150;
        if (i == 2) {
            p.Card(x, y - 8, 58, 80, "7", true);
        } else {
            p.RoundedRect(x, y, 58, 80, 6);
            p.FillVertical(y, y + 80, Rgba::Hex(0x2E5AB8), Rgba::Hex(0x173A80), true);
            p.Stroke(palette::kWhite, 2);
            p.Star(x + 29, y + 40, 12, 5, 5, 0);
            p.Fill(palette::kGoldLight.WithAlpha(0.8));
        }
    }
    Label(p, "倒计时", 150, 350, 16, palette::kGold);
    // The box starts at (215, 327), 10 pixels left of and 8 above the first digit's place, so
    // moving it means moving the digits in the table as well.
    p.RoundedRect(215, 327, 64, 46, 8);
    p.Fill(Rgba::Hex(0xFFF7E0), true);
    p.Stroke(palette::kGold, 2);
}

void PelmoSkin(assetgen::Registry& r) {
    Felt(r, "PelmoImg/block.png", Rgba::Hex(0x1A4573));
    Logo(r, "PelmoImg/logo.png", "Morvelt", "亮牌定级", Rgba::Hex(0xBFD9FF));
    Buttons(r, "PelmoImg/", kBlue, {Rgba::Hex(0x404D8C), palette::kWhite}, kPurple);

    // The board rests at (0, 0): its panel starts 12 pixels in, on the felt.
    Add(r, "PelmoImg/LeveInfo.png", 220, 110, [](Painter& p) {
        Panel(p, 12, 12, 204, 96, 12, Rgba::Hex(0x1A3366, 0.9), Rgba::Hex(0x081433, 0.9));
        Label(p, "亮牌", 70, 36, 16, palette::kGold);
        Label(p, "倍数", 70, 84, 16, palette::kGold);
    });

    // Light card faces A to K, one small card per cell.
    Add(r, "PelmoImg/LevelCard.png", 13 * 30, 35, [](Painter& p) {
        // Starts with the ace, unlike kLevels: here A is cell 0 and K cell 12, while the level
        // strips have A in cell 12. An index for one strip does not fit the other.
        const char* names[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
        for (int i = 0; i < 13; ++i) {
            p.RoundedRect(i * 30 + 1, 1, 28, 33, 4);
            p.Fill(palette::kWhite);
            p.TextCentred(names[i], i * 30 + 15, 17.5, 16, palette::kRed);
        }
    });

    GlyphStrip(r, "PelmoImg/Times.png", 20, 28, Digits(), palette::kGold, 24);
    // Seven cells of 80 pixels, 560 in all, each with a whole word. The cell's position is what
    // tells the types apart, so a new one can only go at the end without shifting the others.
    GlyphStrip(r, "PelmoImg/CardTypeTime.png", 80, 28,
               {"同花顺", "六炸", "七炸", "八炸", "九炸", "十炸", "四王"}, Rgba::Hex(0xFFD94D), 17,
               Rgba::Hex(0x730D0D));

    Add(r, "PelmoImg/PelmoBegin.png", 420, 380, PelmoBegin);

    Add(r, "PelmoImg/ChouseCard.png", 105, 150, [](Painter& p) {
        Panel(p, 0, 0, 105, 150, 12, Rgba::Hex(0xF2CC59, 0.95), Rgba::Hex(0xA6731F, 0.95),
              palette::kWhite);
        p.TextCentred("亮牌", 52, 21, 16, palette::kInk);
    });
}

void MatchLogos(assetgen::Registry& r) {
    const char* shows[] = {"MatchShow1",   "MatchShow128", "MatchShow256", "MatchShow515",
                           "MatchShow516", "MatchShow517", "MatchShow519", "MatchShow522",
                           "MatchShow531", "MatchShow631", "MatchShow632", "MatchShow634",
                           "MatchNormal"};
    // The painter captures nothing: the same 选手 badge is registered under each of these names.
    for (const char* s : shows) {
        // A badge beside the seat number, small enough to stand by a side hand.
        Add(r, std::string("MatchLogo/") + s + ".png", 90, 40, [](Painter& p) {
            Panel(p, 0, 0, 90, 40, 10, Rgba::Hex(0x4D381A, 0.92), Rgba::Hex(0x1F1408, 0.92));
            Label(p, "选手", 45, 20, 18, palette::kGold);
        });
    }
    // File name and shown number are separate because the names follow no single pattern:
    // Matchlogo128, MatchLogo531 and a bare 521. They are used as written, capitals included.
    const std::pair<const char*, const char*> logos[] = {
        {"Matchlogo1", "1"},     {"Matchlogo128", "128"}, {"Matchlogo515", "515"},
        {"Matchlogo516", "516"}, {"Matchlogo517", "517"}, {"Matchlogo520", "520"},
        {"Matchlogo525", "525"}, {"Matchlogo526", "526"}, {"521", "521"},
        {"MatchLogo531", "531"}, {"MatchLogo631", "631"}, {"MatchLogo632", "632"},
        {"MatchLogo634", "634"}};
    for (const auto& [file, room] : logos)
        Logo(r, std::string("MatchLogo/") + file + ".png", "Morvelt", std::string("比赛 ") + room,
             palette::kGold);
}

// Stands last because objects in one file are initialised in order of definition: kLevels, the
// button looks and the other constants above are ready before this constructor runs. Moving it up
// could let the registration read them too early.
const assetgen::PictureFamily kTableArt("table", [](assetgen::Registry& r) {
    Felt(r, "image/block.png", Rgba::Hex(0x176133));
    Frame(r);
    Logo(r, "image/logo.png", "Morvelt", "对家为友 · 从二打到A", palette::kGold);
    LevelBoard(r);
    Clocks(r);
    SeatMarks(r);
    Tips(r);
    TributeArrows(r);
    OrdinaryButtons(r);
    ChooseMode(r);
    PelmoSkin(r);
    MatchLogos(r);
});

}  // namespace
