// The sprite strips named by cartConfig.xml (folder "cart/"): frames of equal width side by
// side. Sprites are placed by their top-left corner, so each strip's cell size is part of the
// layout's contract: keep the sizes below when redrawing.

#include <cmath>
#include <string>

#include "tools/assetgen/Painter.h"
#include "tools/assetgen/Registry.h"

namespace assetgen {
namespace {

using namespace palette;
using platform::TextAlign;

constexpr Rgba kOutline = Rgba::Hex(0x3A2208);

// A burst of rays around (cx, cy) growing with s (0..1) and fading with fade (1..0).
void Burst(Painter& p, double cx, double cy, double radius, double s, double fade, Rgba core) {
    // Nothing would be visible at zero size or zero alpha, so callers may pass the tail of an
    // easing without checking it first.
    if (s <= 0 || fade <= 0)
        return;
    // The star also turns by s * 0.6 as it grows, which makes the blast twist outward. Despite its
    // name, core is the colour at the rim: the gradient starts gold in the centre and the white
    // disc below covers the middle.
    p.Star(cx, cy, radius * s, radius * s * 0.45, 12, s * 0.6);
    p.FillRadial(cx, cy, radius * s, kGoldLight.WithAlpha(fade), core.WithAlpha(0.6 * fade));
    p.Circle(cx, cy, radius * s * 0.42);
    p.FillRadial(cx, cy, radius * s * 0.42, kWhite.WithAlpha(fade), kGoldLight.WithAlpha(0));
}

// A title in gold with a dark outline, scaled in by s.
void Title(Painter& p, std::string_view text, double cx, double cy, int size, double s) {
    if (s <= 0.05)
        return;
    // The size is cut to whole pixels and held at 6 or more, so a title that is nearly gone still
    // asks for a usable font size. A size of 35 at s 0.5 gives 17.
    const int px = std::max(6, static_cast<int>(size * s));
    // Text takes the top of the line box, so the line is lifted by 0.65 of its size to sit roughly
    // centred on cy.
    p.Text(text, cx, cy - px * 0.65, px, kGoldLight, TextAlign::Center, true, &kOutline);
}

// A round bomb with a burning fuse: the fuse burns down over the first key frames, then the
// blast grows and fades.
void PaintBomb(platform::Surface& s, int frames, int keyFrame, std::string_view title) {
    // All measures derive from one cell, so the strip's width must be frames times the cell width:
    // 14 frames in 2240 pixels give 160.
    const double w = s.Width() / frames;
    const double h = s.Height();
    PaintStrip(s, frames, [=](Painter& p, int i, double) {
        const double cx = w / 2;
        const double cy = h * 0.55;
        const double r = std::min(w, h) * 0.22;
        if (i < keyFrame) {
            // The fuse runs from 1 at frame 0 down to 1/9 at frame 8 when keyFrame is 9. A
            // keyFrame of 0 never gets here, so the division holds.
            const double fuse = 1.0 - static_cast<double>(i) / keyFrame;
            p.Circle(cx + 3, cy + 4, r);
            p.Fill(kShade);
            p.Circle(cx, cy, r);
            p.FillRadial(cx - r * 0.35, cy - r * 0.35, r * 1.4, Rgba::Hex(0x5A5F6B), kInk);
            p.RoundedRect(cx - r * 0.25, cy - r * 1.15, r * 0.5, r * 0.3, 2);
            p.Fill(kGoldDeep);
            // The burning tip moves from half a radius right of the cap and 1.75 radii above the
            // centre towards the cap itself at 1.15 radii, so the curve drawn below shortens as
            // the fuse burns.
            const double fx = cx + r * 0.5 * fuse;
            const double fy = cy - r * (1.15 + 0.6 * fuse);
            cairo_move_to(p.Cr(), cx, cy - r * 1.15);
            cairo_curve_to(p.Cr(), cx + r * 0.1, fy, fx - r * 0.2, fy, fx, fy);
            p.Stroke(Rgba::Hex(0xD9C7A0), 2.5);
            // The spark flickers by switching its outer radius between 7 and 10 on even and odd
            // frames while it turns.
            p.Star(fx, fy, 7 + (i % 2) * 3, 3, 8, i * 0.4);
            p.Fill(kFlame);
        } else {
            // Rescales the remaining frames to 0..1: with 14 frames and keyFrame 9, frames 9 to 13
            // give 0, 0.25, 0.5, 0.75 and 1. The max avoids dividing by zero when the blast has a
            // single frame.
            const double t = static_cast<double>(i - keyFrame) / std::max(1, frames - keyFrame - 1);
            // The arguments leave 0..1 on purpose: t * 1.6 ends at 1.6 and (t - 0.5) * 2 starts at
            // -1. The timing relies on Smooth holding its end values there, so the blast is full
            // size before it starts to fade. The other painters lean on this too.
            Burst(p, cx, cy, std::min(w, h) * 0.48, 0.55 + 0.45 * Smooth(t * 1.6),
                  1.0 - Smooth((t - 0.5) * 2), kFlame);
            Title(p, title, cx, cy, static_cast<int>(h * 0.22), 1.0 - Smooth((t - 0.6) * 2.5));
        }
    });
}

// Four joker crowns rising into a golden blast.
void PaintKingBomb(platform::Surface& s, int frames, int keyFrame, std::string_view title) {
    const double w = s.Width() / frames;
    const double h = s.Height();
    PaintStrip(s, frames, [=](Painter& p, int i, double) {
        const double cx = w / 2;
        const double cy = h * 0.52;
        // The blast starts one frame before the key frame and is drawn first, so it lies behind
        // the crowns. With 14 frames and keyFrame 9, t is 0 at frame 8 and 1 at frame 13.
        if (i >= keyFrame - 1) {
            const double t = static_cast<double>(i - keyFrame + 1) / std::max(1, frames - keyFrame);
            Burst(p, cx, cy, std::min(w, h) * 0.5, 0.6 + 0.4 * Smooth(t * 2),
                  1.0 - Smooth((t - 0.55) * 2.2), Rgba::Hex(0xB0306A));
        }
        const double rise = Smooth(static_cast<double>(i) / keyFrame);
        // The crowns stay solid up to the key frame, then fade over four frames: with keyFrame 9
        // they are gone at frame 13.
        const double fade = i < keyFrame ? 1.0 : 1.0 - Smooth((i - keyFrame) / 4.0);
        for (int k = 0; k < 4; ++k) {
            // The offsets -1.5, -0.5, 0.5 and 1.5 centre the four crowns. In a cell 200 wide they
            // sit 40 apart and are 32 wide, which leaves gaps of 8.
            const double x = cx + (k - 1.5) * w * 0.2;
            // The base climbs from 0.9 to 0.52 of the height, the centre of the blast. Every
            // second crown sits 6 pixels higher to break up the row.
            const double y = h * 0.9 - rise * h * 0.38 - (k % 2) * 6;
            const double cw = w * 0.16;
            cairo_new_sub_path(p.Cr());
            // The outline goes from the lower left corner up over three peaks, the middle one
            // tallest at 0.7 of the width, and down to the lower right. The gradient below starts
            // at that tallest peak.
            cairo_move_to(p.Cr(), x - cw / 2, y);
            cairo_line_to(p.Cr(), x - cw / 2, y - cw * 0.55);
            cairo_line_to(p.Cr(), x - cw / 4, y - cw * 0.25);
            cairo_line_to(p.Cr(), x, y - cw * 0.7);
            cairo_line_to(p.Cr(), x + cw / 4, y - cw * 0.25);
            cairo_line_to(p.Cr(), x + cw / 2, y - cw * 0.55);
            cairo_line_to(p.Cr(), x + cw / 2, y);
            cairo_close_path(p.Cr());
            p.FillVertical(y - cw * 0.7, y, kGoldLight.WithAlpha(fade), kGoldDeep.WithAlpha(fade),
                           true);
            p.Stroke(kOutline.WithAlpha(fade), 1.2);
            p.Circle(x, y - cw * 0.2, cw * 0.08);
            p.Fill((k < 2 ? kRed : kInk).WithAlpha(fade));
        }
        // The title appears at full size on the key frame, holds for three more frames and then
        // shrinks by thirds: with keyFrame 8 the shrinking starts at frame 12.
        if (i >= keyFrame)
            Title(p, title, cx, cy, static_cast<int>(h * 0.2),
                  1.0 - Smooth((i - keyFrame - 3) / 3.0));
    });
}

// Five hearts from ten to ace fanning out, then a gold sweep over them.
void PaintStraightFlush(platform::Surface& s, int frames) {
    const double w = s.Width() / frames;
    const double h = s.Height();
    static const char* const kIndex[] = {"10", "J", "Q", "K", "A"};
    PaintStrip(s, frames, [=](Painter& p, int, double t) {
        // The fan is fully open at t of about 0.56, so the sweep that starts at 0.45 slightly
        // overlaps the last of the opening.
        const double spread = Smooth(t * 1.8);
        const double ch = h * 0.7;
        const double cw = ch * 0.7;
        for (int k = 0; k < 5; ++k) {
            // The cards start stacked in the middle and move apart by 0.62 of a card width, so
            // each still covers part of the one to its left. In a 200 x 100 cell the open fan
            // spans about 15 to 185.
            const double x = w / 2 - cw / 2 + (k - 2) * cw * 0.62 * spread;
            p.Card(x, h * 0.08, cw, ch, kIndex[k], true);
        }
        if (t > 0.45) {
            const double sweep = (t - 0.45) / 0.55;
            // The light bar starts at -0.3 of the width, out of sight on the left, and reaches the
            // right edge at sweep 1, fading on the way.
            p.RoundedRect(-w * 0.3 + sweep * w * 1.3, 0, w * 0.12, h, 4);
            p.Fill(kWhite.WithAlpha(0.35 * (1 - sweep)));
            // This dark plate sits behind the title and spans 0.7 to 0.98 of the height, so its
            // middle is the 0.84 the title uses. Both ease in over the first third of the sweep.
            p.RoundedRect(w * 0.18, h * 0.7, w * 0.64, h * 0.28, h * 0.1);
            p.Fill(kFeltDark.WithAlpha(0.75 * Smooth(sweep * 3)));
            Title(p, "同花顺", w / 2, h * 0.84, static_cast<int>(h * 0.22), Smooth(sweep * 3));
        }
    });
}

// A pill-shaped plate grows from 60 to 100 percent of its size around the cell's centre while it
// fades in. It is opaque first, at t 0.5, and full size at about 0.67.
void PaintPass(platform::Surface& s, int frames) {
    const double w = s.Width() / frames;
    const double h = s.Height();
    PaintStrip(s, frames, [=](Painter& p, int, double t) {
        const double k = 0.6 + 0.4 * Smooth(t * 1.5);
        const double pw = w * 0.86 * k;
        const double ph = h * 0.8 * k;
        // A corner radius of half the height gives the plate round ends. It is computed from the
        // scaled height, so the shape keeps its look while growing.
        p.RoundedRect((w - pw) / 2, (h - ph) / 2, pw, ph, ph / 2);
        p.Fill(kFeltDark.WithAlpha(0.85 * Smooth(t * 2)), true);
        p.Stroke(kGold.WithAlpha(Smooth(t * 2)), 2);
        p.Text("不出", w / 2, h / 2 - ph * 0.34, std::max(6, static_cast<int>(ph * 0.6)),
               kWhite.WithAlpha(Smooth(t * 2)));
    });
}

// An upward arrow that bobs in place.
void PaintArrow(platform::Surface& s, int frames) {
    const double w = s.Width() / frames;
    const double h = s.Height();
    PaintStrip(s, frames, [=](Painter& p, int i, double) {
        // One whole sine wave spans the strip, so the frame after the last would equal the first
        // and the loop has no jump. The swing of 0.08 keeps the arrow between 0.04 and 0.96 of the
        // cell's height.
        const double bob = std::sin(i * 2 * M_PI / frames) * h * 0.08;
        const double top = h * 0.12 + bob;
        cairo_new_sub_path(p.Cr());
        cairo_move_to(p.Cr(), w / 2, top);
        cairo_line_to(p.Cr(), w * 0.92, top + h * 0.42);
        cairo_line_to(p.Cr(), w * 0.66, top + h * 0.42);
        cairo_line_to(p.Cr(), w * 0.66, top + h * 0.76);
        cairo_line_to(p.Cr(), w * 0.34, top + h * 0.76);
        cairo_line_to(p.Cr(), w * 0.34, top + h * 0.42);
        cairo_line_to(p.Cr(), w * 0.08, top + h * 0.42);
        cairo_close_path(p.Cr());
        p.FillVertical(top, top + h * 0.76, kGoldLight, kGoldDeep, true);
        p.Stroke(kOutline, 1.5);
    });
}

// A medal with the place number; a glint runs across it.
void PaintRank(platform::Surface& s, int frames, int place) {
    const double w = s.Width() / frames;
    const double h = s.Height();
    static const Rgba kMetal[] = {kGold, Rgba::Hex(0xC8CDD6), Rgba::Hex(0xCD8A4E)};
    static const char* const kLabel[] = {"头游", "二游", "三游"};
    // Place must be 1 to 3, because it indexes both three-entry tables directly; the registration
    // loop keeps to that range.
    const Rgba metal = kMetal[place - 1];
    PaintStrip(s, frames, [=](Painter& p, int, double t) {
        const double r = std::min(w, h) * 0.3;
        const double cx = w / 2;
        const double cy = h * 0.4;
        p.Circle(cx + 2, cy + 3, r);
        p.Fill(kShade);
        p.Circle(cx, cy, r);
        p.FillRadial(cx - r * 0.3, cy - r * 0.3, r * 1.3, kWhite, metal, true);
        p.Stroke(kOutline, 1.5);
        p.Text(std::to_string(place), cx, cy - r * 0.8, static_cast<int>(r * 1.4), kOutline);
        // The glint moves from the left edge of the medal to the right edge, dropping by one
        // radius. Its alpha follows half a sine wave, so it is invisible at both ends and the loop
        // shows no sudden spot.
        p.Circle(cx - r + 2 * r * t, cy - r * 0.5 + r * t, r * 0.22);
        p.Fill(kWhite.WithAlpha(0.55 * std::sin(t * M_PI)));
        // The name plate covers 0.72 to 0.96 of the height, below the medal, whose centre is at
        // 0.4 and whose radius is at most 0.3.
        p.RoundedRect(w * 0.12, h * 0.72, w * 0.76, h * 0.24, h * 0.08);
        p.Fill(kFeltDark.WithAlpha(0.85), true);
        p.Stroke(metal, 1.2);
        p.Text(kLabel[place - 1], cx, h * 0.73, static_cast<int>(h * 0.18), kWhite);
    });
}

// Two half-packs riffling into each other.
void PaintShuffle(platform::Surface& s, int frames, bool sideways) {
    const double w = s.Width() / frames;
    const double h = s.Height();
    PaintStrip(s, frames, [=](Painter& p, int i, double t) {
        const double ch = h * 0.6;
        const double cw = ch * 0.7;
        // The halves are furthest apart at t 0, 0.5 and 1 and meet at 0.25 and 0.75, so one strip
        // shows two riffles and ends as it began.
        const double gap = (1 - std::fabs(std::sin(t * M_PI * 2))) * w * 0.18;
        for (int k = 0; k < 6; ++k) {
            // Adding the frame number swaps every card's side from one frame to the next, which
            // gives the flutter. An odd number of frames would break that alternation where the
            // strip loops.
            const bool left = (k + i) % 2 == 0;
            // Sideways shifts each card 1.5 pixels further right; otherwise the two halves are set
            // 4 pixels down and up instead. The rise of 2.5 per card shows the thickness of the
            // pack in both cases.
            const double x = w / 2 - cw / 2 + (left ? -gap : gap) + (sideways ? k * 1.5 : 0);
            const double y = h * 0.3 - k * 2.5 + (sideways ? 0 : (left ? 4 : -4));
            p.RoundedRect(x, y, cw, ch, cw * 0.12);
            p.Fill(Rgba::Hex(0x2B4C8C), true);
            p.Stroke(kCard, 2);
            p.RoundedRect(x + cw * 0.18, y + ch * 0.14, cw * 0.64, ch * 0.72, cw * 0.08);
            p.Stroke(kGold.WithAlpha(0.8), 1);
        }
    });
}

// A card back sliding off the pack.
void PaintDeal(platform::Surface& s, int frames) {
    const double w = s.Width() / frames;
    const double h = s.Height();
    PaintStrip(s, frames, [=](Painter& p, int, double t) {
        const double ch = h * 0.62;
        const double cw = ch * 0.7;
        // The pack stays still: three cards, each 1 pixel right and 2 up from the last, suggest
        // its depth.
        for (int k = 0; k < 3; ++k) {
            p.RoundedRect(w * 0.1 + k, h * 0.3 - k * 2, cw, ch, cw * 0.12);
            p.Fill(Rgba::Hex(0x2B4C8C), true);
            p.Stroke(kCard, 2);
        }
        // Subtracting the card's width makes its right edge stop at 0.95 of the cell. In a 120 x
        // 90 cell x goes from 12 to about 75. The card also rides 8 pixels above the pack and arcs
        // higher halfway.
        const double x = w * 0.1 + Smooth(t) * (w * 0.85 - cw);
        const double y = h * 0.3 - 8 - std::sin(t * M_PI) * h * 0.15;
        p.RoundedRect(x, y, cw, ch, cw * 0.12);
        p.Fill(Rgba::Hex(0x3560A8), true);
        p.Stroke(kGoldLight, 2);
    });
}

// A plane (or missile) crossing its cell, or the fading trail it leaves before and after.
void PaintFlyer(platform::Surface& s, int frames, bool missile, int trail) {
    const double w = s.Width() / frames;
    const double h = s.Height();
    PaintStrip(s, frames, [=](Painter& p, int, double t) {
        const double cy = h / 2;
        if (trail != 0) {
            // The sign of trail picks the strip: negative fades the puffs in, positive fades them
            // out, and 0 skips them and draws the craft itself.
            const double fade = trail < 0 ? Smooth(t) : 1 - Smooth(t);
            for (int k = 0; k < 5; ++k) {
                // Five puffs spread from 0.15 to 0.83 of the width and grow from 0.06 to 0.18 of
                // the height. The sine gives each its own phase, so they wobble by up to 4 pixels
                // separately.
                p.Circle(w * (0.15 + 0.17 * k), cy + std::sin(k + t * 3) * 4,
                         h * (0.06 + 0.03 * k));
                p.Fill((missile ? kFlame : kWhite).WithAlpha(0.35 * fade));
            }
            // Leaves only this frame's painter; the strip goes on with the next frame.
            return;
        }
        // x is where the body begins, near the tail, and the nose is at x + len. Travel stops at
        // 0.64 of the width so the nose stays inside the cell: 0.94 for the missile, 0.9 for the
        // plane.
        const double x = w * (0.12 + 0.52 * t);
        const double len = missile ? w * 0.3 : w * 0.26;
        cairo_new_sub_path(p.Cr());
        if (missile) {
            // Both outlines start at the nose, follow the upper side to the tail and return along
            // the lower side with the same offsets mirrored about cy. Change a point on one side
            // and its twin must follow.
            cairo_move_to(p.Cr(), x + len, cy);
            cairo_line_to(p.Cr(), x + len * 0.75, cy - h * 0.12);
            cairo_line_to(p.Cr(), x, cy - h * 0.12);
            cairo_line_to(p.Cr(), x - len * 0.12, cy - h * 0.26);
            cairo_line_to(p.Cr(), x - len * 0.12, cy + h * 0.26);
            cairo_line_to(p.Cr(), x, cy + h * 0.12);
            cairo_line_to(p.Cr(), x + len * 0.75, cy + h * 0.12);
        } else {
            cairo_move_to(p.Cr(), x + len, cy);
            cairo_line_to(p.Cr(), x + len * 0.6, cy - h * 0.05);
            cairo_line_to(p.Cr(), x + len * 0.4, cy - h * 0.38);
            cairo_line_to(p.Cr(), x + len * 0.28, cy - h * 0.38);
            cairo_line_to(p.Cr(), x + len * 0.34, cy - h * 0.06);
            cairo_line_to(p.Cr(), x, cy - h * 0.06);
            cairo_line_to(p.Cr(), x - len * 0.08, cy - h * 0.2);
            cairo_line_to(p.Cr(), x - len * 0.14, cy - h * 0.2);
            cairo_line_to(p.Cr(), x - len * 0.1, cy);
            cairo_line_to(p.Cr(), x - len * 0.14, cy + h * 0.2);
            cairo_line_to(p.Cr(), x - len * 0.08, cy + h * 0.2);
            cairo_line_to(p.Cr(), x, cy + h * 0.06);
            cairo_line_to(p.Cr(), x + len * 0.34, cy + h * 0.06);
            cairo_line_to(p.Cr(), x + len * 0.28, cy + h * 0.38);
            cairo_line_to(p.Cr(), x + len * 0.4, cy + h * 0.38);
            cairo_line_to(p.Cr(), x + len * 0.6, cy + h * 0.05);
        }
        cairo_close_path(p.Cr());
        p.FillVertical(cy - h * 0.4, cy + h * 0.4, missile ? Rgba::Hex(0xE9E4DA) : kGoldLight,
                       missile ? Rgba::Hex(0x8C8F99) : kGoldDeep, true);
        p.Stroke(kOutline, 1.5);
        if (missile) {
            // The exhaust is drawn last, over the tail, and turns with t so it seems to flicker.
            p.Star(x - len * 0.2, cy, h * 0.22, h * 0.1, 7, t * 3);
            p.Fill(kFlame);
        }
    });
}

// A pulsing warning sign.
void PaintAlarm(platform::Surface& s, int frames) {
    const double w = s.Width() / frames;
    const double h = s.Height();
    PaintStrip(s, frames, [=](Painter& p, int i, double) {
        // The pulse swings between 0.7 and 1 over one full sine wave, so the strip loops smoothly.
        // Everything below scales with r, including the mark.
        const double pulse = 0.85 + 0.15 * std::sin(i * 2 * M_PI / frames);
        const double r = std::min(w, h) * 0.45 * pulse;
        const double cx = w / 2;
        const double cy = h * 0.55;
        cairo_new_sub_path(p.Cr());
        // The tip is a full radius above cy and the base only 0.7 below, which is why cy sits
        // lower than the middle of the cell.
        cairo_move_to(p.Cr(), cx, cy - r);
        cairo_line_to(p.Cr(), cx + r * 0.95, cy + r * 0.7);
        cairo_line_to(p.Cr(), cx - r * 0.95, cy + r * 0.7);
        cairo_close_path(p.Cr());
        p.FillVertical(cy - r, cy + r, kGoldLight, kFlame, true);
        p.Stroke(kOutline, 2);
        p.Text("!", cx, cy - r * 0.55, static_cast<int>(r * 1.1), kOutline);
    });
}

// A gold coin turning.
void PaintCoin(platform::Surface& s, int frames) {
    const double w = s.Width() / frames;
    const double h = s.Height();
    PaintStrip(s, frames, [=](Painter& p, int i, double) {
        // The absolute cosine repeats after half a turn, so half a turn is enough for a full loop.
        // Six frames give about 1, 0.87, 0.5, 0, 0.5 and 0.87.
        const double squeeze = std::fabs(std::cos(i * M_PI / frames));
        const double r = std::min(w, h) * 0.42;
        cairo_save(p.Cr());
        cairo_translate(p.Cr(), w / 2, h / 2);
        // The floor of 0.15 shows the coin's edge when it is side on; a scale of 0 would also give
        // cairo a matrix it cannot invert and put the context in an error state.
        cairo_scale(p.Cr(), std::max(squeeze, 0.15), 1);
        p.Circle(0, 0, r);
        p.FillRadial(-r * 0.3, -r * 0.3, r * 1.4, kGoldLight, kGoldDeep, true);
        p.Stroke(kOutline, 1.5);
        p.Circle(0, 0, r * 0.6);
        p.Stroke(kGoldDeep, 1.2);
        // Ends the shift and squeeze for this coin; the save and restore must stay paired around
        // all its drawing.
        cairo_restore(p.Cr());
    });
}

// Two curved arrows chasing each other round a circle, 5 degrees a frame.
void PaintSeatChange(platform::Surface& s, int frames) {
    const double w = s.Width() / frames;
    const double h = s.Height();
    PaintStrip(s, frames, [=](Painter& p, int i, double) {
        const double r = std::min(w, h) * 0.36;
        // The angle step is fixed, not derived from the frame count. The two arrows are half a
        // turn apart, so the picture repeats every 36 frames and the strip needs a multiple of
        // that to loop; 72 make a full turn.
        const double turn = i * M_PI / 36;
        for (int k = 0; k < 2; ++k) {
            const double a0 = turn + k * M_PI;
            // Each arc covers 126 degrees of its half circle, and the remaining 54 leave room for
            // the head.
            const double a1 = a0 + M_PI * 0.7;
            // Starts the arc on its own, so cairo does not join it to an earlier point with a
            // straight line.
            cairo_new_sub_path(p.Cr());
            cairo_arc(p.Cr(), w / 2, h / 2, r, a0, a1);
            p.Stroke(kGold, r * 0.22);
            const double hx = w / 2 + r * std::cos(a1);
            const double hy = h / 2 + r * std::sin(a1);
            // A three-pointed star serves as the arrowhead. It sits on the arc's end and turns
            // with the tangent there, a quarter turn on from the radius.
            p.Star(hx, hy, r * 0.26, r * 0.1, 3, a1 + M_PI / 2);
            p.Fill(kGoldLight);
        }
    });
}

// Strip geometry: frames, cell width, cell height.
struct Strip {
    const char* name;
    int frames, w, h;
};

const PictureFamily kSprites("sprites", [](Registry& r) {
    // Derives the full width from frames times cell width and hands the painter the same frame
    // count, so the two cannot disagree. The closure copies the strip and the painter because it
    // runs after this function has returned.
    const auto add = [&r](Strip s, auto paint) {
        r.Add(std::string("cart/") + s.name, s.frames * s.w, s.h,
              [s, paint](platform::Surface& surface) { paint(surface, s.frames); });
    };
    add({"Pass.png", 6, 96, 48}, PaintPass);
    // The 9 is the key frame: frames 0 to 8 show the fuse and 9 to 13 the blast. The larger bomb
    // below has 24 frames and key frame 19, so its fuse burns longer but its blast also takes
    // five.
    add({"Bomb.png", 14, 160, 160}, [](auto& s, int n) { PaintBomb(s, n, 9, "炸弹"); });
    add({"BombKing.png", 14, 200, 160}, [](auto& s, int n) { PaintKingBomb(s, n, 9, "四王"); });
    add({"Tonghuashun.png", 10, 200, 100}, PaintStraightFlush);
    add({"LevelArrow.png", 8, 40, 48}, PaintArrow);
    for (int place = 1; place <= 3; ++place) {
        const std::string name = "Rank" + std::to_string(place) + ".png";
        // These strips bypass the helper, so the 8 here and the 8 passed to PaintRank must be
        // changed together. The place is captured by value since the loop is over when the painter
        // runs.
        r.Add("cart/" + name, 8 * 72, 72,
              [place](platform::Surface& s) { PaintRank(s, 8, place); });
    }
    add({"Shuffle.png", 12, 120, 100}, [](auto& s, int n) { PaintShuffle(s, n, false); });
    add({"Shuffle2.png", 12, 120, 100}, [](auto& s, int n) { PaintShuffle(s, n, true); });
    add({"Dispatch.png", 8, 120, 90}, PaintDeal);
    // The three plane strips share one painter and one cell size, so frames placed at the same
    // corner line up as the trail gives way to the plane. The missile strips below work the same
    // way.
    add({"PlaneShadowIn.png", 4, 200, 100}, [](auto& s, int n) { PaintFlyer(s, n, false, -1); });
    add({"Plane.png", 4, 200, 100}, [](auto& s, int n) { PaintFlyer(s, n, false, 0); });
    add({"PlaneShadowOut.png", 4, 200, 100}, [](auto& s, int n) { PaintFlyer(s, n, false, 1); });
    add({"BombKeldra.png", 24, 200, 200}, [](auto& s, int n) { PaintBomb(s, n, 19, "炸弹"); });
    add({"BombKingKeldra.png", 14, 220, 180},
        [](auto& s, int n) { PaintKingBomb(s, n, 8, "四王"); });
    // The painter is reused at a larger cell; it sizes the cards and the title from the cell, so
    // no numbers need changing.
    add({"TonghuashunKeldra.png", 10, 240, 120}, PaintStraightFlush);
    add({"MissileShadowIn.png", 4, 220, 80}, [](auto& s, int n) { PaintFlyer(s, n, true, -1); });
    add({"Missile.png", 4, 220, 80}, [](auto& s, int n) { PaintFlyer(s, n, true, 0); });
    add({"MissileShadowOut.png", 4, 220, 80}, [](auto& s, int n) { PaintFlyer(s, n, true, 1); });
    add({"CardAlarm.png", 8, 48, 48}, PaintAlarm);
    add({"ScoreFly.png", 6, 32, 32}, PaintCoin);
    add({"ChangeSeat.png", 72, 96, 96}, PaintSeatChange);
});

}  // namespace
}  // namespace assetgen
