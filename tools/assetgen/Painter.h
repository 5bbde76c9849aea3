#pragma once
// Painter: the drawing helpers the picture families share. Shapes go through cairo on the
// surface's pixels, text through the host layer's canvas (Pango, with the game's CJK faces).
// One visual style for every picture: a green felt table, white cards, warm gold accents.

#include <cairo.h>

#include <functional>
#include <string_view>

#include "platform/graphics/Font.h"
#include "platform/graphics/Surface.h"

namespace assetgen {

// A straight colour with alpha in 0..1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
    static constexpr Rgba Hex(unsigned rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                alpha};
    }
    constexpr Rgba WithAlpha(double alpha) const { return {r, g, b, a * alpha}; }
};

namespace palette {
constexpr Rgba kFelt = Rgba::Hex(0x1F6B3A);
constexpr Rgba kFeltDark = Rgba::Hex(0x12452A);
constexpr Rgba kCard = Rgba::Hex(0xFBF9F3);
constexpr Rgba kCardEdge = Rgba::Hex(0xC9C3B4);
constexpr Rgba kInk = Rgba::Hex(0x1E1E24);
constexpr Rgba kRed = Rgba::Hex(0xC62B2B);
constexpr Rgba kGold = Rgba::Hex(0xE6B24A);
constexpr Rgba kGoldLight = Rgba::Hex(0xFBE39A);
constexpr Rgba kGoldDeep = Rgba::Hex(0x9C6A17);
constexpr Rgba kFlame = Rgba::Hex(0xF06A1D);
constexpr Rgba kWhite = Rgba::Hex(0xFFFFFF);
constexpr Rgba kShade = Rgba::Hex(0x000000, 0.45);
}  // namespace palette

class Painter {
public:
    explicit Painter(platform::Surface& surface);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    cairo_t* Cr() const { return m_cr; }

    // Draws in cell i of a strip of w x h cells: origin at the cell, clipped to it.
    void BeginCell(int i, int w, int h);
    void EndCell();

    // Paths (the current path is consumed by the next fill or stroke).
    void RoundedRect(double x, double y, double w, double h, double r);
    void Circle(double cx, double cy, double r);
    void Star(double cx, double cy, double outer, double inner, int points, double turn);
    void Heart(double cx, double cy, double size);
    void Fill(Rgba c, bool keepPath = false);
    void Stroke(Rgba c, double width, bool keepPath = false);
    void FillRadial(double cx, double cy, double r, Rgba inner, Rgba outer, bool keepPath = false);
    void FillVertical(double y0, double y1, Rgba top, Rgba bottom, bool keepPath = false);

    // A line of text whose line box starts at y, anchored at x by the alignment (cell
    // coordinates), optionally outlined.
    void Text(std::string_view text,
              double x,
              double y,
              int pixelSize,
              Rgba color,
              platform::TextAlign align = platform::TextAlign::Center,
              bool bold = true,
              const Rgba* outline = nullptr);

    // A line of text centred on (cx, cy) both ways, in the given weight, outlined when an
    // outline colour is given.
    void TextCentred(std::string_view text,
                     double cx,
                     double cy,
                     int pixelSize,
                     Rgba color,
                     bool bold = true,
                     const Rgba* outline = nullptr);

    // A small playing card at (x, y): white with a thin edge, index and a suit mark.
    void Card(double x, double y, double w, double h, std::string_view index, bool red);

private:
    platform::Surface& m_surface;
    cairo_t* m_cr;
    int m_ox = 0;
    int m_oy = 0;
};

// Paints every frame of a strip: paint(painter, frame, t) with t running 0..1 over the frames.
void PaintStrip(platform::Surface& surface,
                int frames,
                const std::function<void(Painter&, int, double)>& paint);

// Eases in and out over 0..1.
double Smooth(double t);

}  // namespace assetgen
