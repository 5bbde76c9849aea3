/*
 * Draws vector shapes and text onto a surface through one cairo context. Shape methods only build
 * a path; a fill or stroke then paints it and clears it unless told to keep it, so the usual order
 * is shape, fill with the path kept, stroke. Text takes another route, through a raster canvas on
 * the same pixels, so the cell origin is held both in cairo's transform and in m_ox and m_oy.
 * PaintStrip runs a callback over equal cells laid side by side.
 */
#include "tools/assetgen/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/RasterDC.h"
#include "platform/graphics/TextEngine.h"

namespace assetgen {

namespace {
platform::Color ToColor(Rgba c) {
    const auto byte = [](double v) {
        // Clamped before the cast so an out-of-range channel cannot wrap; 0.5 becomes 127.5 and
        // rounds to 128.
        return static_cast<BYTE>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    return {byte(c.a), byte(c.r), byte(c.g), byte(c.b)};
}
}  // namespace

Painter::Painter(platform::Surface& surface)
    : m_surface(surface), m_cr(cairo_create(surface.Cairo())) {
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_BEST);
}

// The flush completes cairo's pending drawing, so code that reads the pixels directly should let
// the painter go out of scope first.
Painter::~Painter() {
    cairo_destroy(m_cr);
    cairo_surface_flush(m_surface.Cairo());
}

// Moves the origin to cell i and clips cairo drawing to it: with w = 71, cell 2 starts at x = 142.
// Each call needs its EndCell, which undoes both through the saved state.
void Painter::BeginCell(int i, int w, int h) {
    cairo_save(m_cr);
    m_ox = i * w;
    m_oy = 0;
    cairo_translate(m_cr, m_ox, m_oy);
    cairo_rectangle(m_cr, 0, 0, w, h);
    cairo_clip(m_cr);
}

void Painter::EndCell() {
    cairo_restore(m_cr);
    m_ox = m_oy = 0;
}

void Painter::RoundedRect(double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so the corner arcs cannot overlap: a 10 x 4 box
    // asked for 6 gets 2.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(m_cr);
    // Cairo joins each arc to the previous one with a straight line, which supplies the sides.
    cairo_arc(m_cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(m_cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(m_cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(m_cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(m_cr);
}

void Painter::Circle(double cx, double cy, double r) {
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, cx, cy, std::max(r, 0.0), 0, 2 * M_PI);
}

void Painter::Star(double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(m_cr);
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Subtracting a quarter turn puts the first outer point straight up when turn is 0. Five
        // points give ten vertices, 36 degrees apart, alternating outer and inner.
        const double a = turn + i * M_PI / points - M_PI / 2;
        if (i == 0)
            cairo_move_to(m_cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(m_cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(m_cr);
}

// Starts at the bottom tip, curves up the left side to the notch at cy - 0.3 * s, then mirrors
// back down the right.
void Painter::Heart(double cx, double cy, double s) {
    cairo_new_sub_path(m_cr);
    cairo_move_to(m_cr, cx, cy + 0.45 * s);
    cairo_curve_to(m_cr, cx - 0.9 * s, cy - 0.1 * s, cx - 0.45 * s, cy - 0.75 * s, cx,
                   cy - 0.3 * s);
    cairo_curve_to(m_cr, cx + 0.45 * s, cy - 0.75 * s, cx + 0.9 * s, cy - 0.1 * s, cx,
                   cy + 0.45 * s);
    cairo_close_path(m_cr);
}

// With keepPath the outline survives for a following Stroke; without it the next shape starts from
// an empty path.
void Painter::Fill(Rgba c, bool keepPath) {
    cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a);
    keepPath ? cairo_fill_preserve(m_cr) : cairo_fill(m_cr);
}

void Painter::Stroke(Rgba c, double width, bool keepPath) {
    cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a);
    cairo_set_line_width(m_cr, width);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
    keepPath ? cairo_stroke_preserve(m_cr) : cairo_stroke(m_cr);
}

void Painter::FillRadial(double cx, double cy, double r, Rgba inner, Rgba outer, bool keepPath) {
    // The minimum radius keeps the gradient from collapsing to a point when r is zero or negative.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::max(r, 0.01));
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(m_cr, p);
    keepPath ? cairo_fill_preserve(m_cr) : cairo_fill(m_cr);
    // The context holds its own reference to the pattern, so only the local one is released here.
    cairo_pattern_destroy(p);
}

// y0 and y1 are in the current cell's coordinates; beyond them the end colours simply continue.
void Painter::FillVertical(double y0, double y1, Rgba top, Rgba bottom, bool keepPath) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(m_cr, p);
    keepPath ? cairo_fill_preserve(m_cr) : cairo_fill(m_cr);
    cairo_pattern_destroy(p);
}

void Painter::Text(std::string_view text,
                   double x,
                   double y,
                   int pixelSize,
                   Rgba color,
                   platform::TextAlign align,
                   bool bold,
                   const Rgba* outline) {
    // The canvas writes the pixels directly: hand them over from cairo and back.
    cairo_surface_flush(m_surface.Cairo());
    platform::RasterDC dc(m_surface);
    platform::TextStyle style;
    style.font = platform::Font{"微软雅黑", pixelSize, bold};
    style.color = ToColor(color);
    style.align = align;
    if (outline != nullptr) {
        style.outlined = true;
        style.outline = ToColor(*outline);
    }
    // The canvas does not see cairo's translation, so the cell origin is added by hand after
    // rounding: x = 10 in a cell starting at 142 draws at 152.
    dc.DrawText(text, style, static_cast<int>(std::lround(x)) + m_ox,
                static_cast<int>(std::lround(y)) + m_oy);
    cairo_surface_mark_dirty(m_surface.Cairo());
}

void Painter::TextCentred(std::string_view text,
                          double cx,
                          double cy,
                          int pixelSize,
                          Rgba color,
                          bool bold,
                          const Rgba* outline) {
    const platform::Font font{"微软雅黑", pixelSize, bold};
    const CSize size = platform::TextEngine::Instance().Measure(text, font);
    // Only the vertical position is worked out here, as Center alignment handles x: text 20 high
    // around cy = 50 starts at y = 40.
    Text(text, cx, cy - size.cy / 2.0, pixelSize, color, platform::TextAlign::Center, bold,
         outline);
}

void Painter::Card(double x, double y, double w, double h, std::string_view index, bool red) {
    // The shadow goes first, shifted right and down, so the card body covers all but its edge.
    RoundedRect(x + 1.5, y + 2.5, w, h, w * 0.12);
    Fill(palette::kShade.WithAlpha(0.5));
    RoundedRect(x, y, w, h, w * 0.12);
    Fill(palette::kCard, true);
    Stroke(palette::kCardEdge, 1.0);
    const Rgba ink = red ? palette::kRed : palette::kInk;
    Text(index, x + w * 0.08, y + h * 0.04, static_cast<int>(h * 0.26), ink,
         platform::TextAlign::Left);
    if (red) {
        Heart(x + w * 0.55, y + h * 0.62, w * 0.5);
    } else {
        cairo_new_sub_path(m_cr);
        cairo_move_to(m_cr, x + w * 0.55, y + h * 0.38);
        cairo_line_to(m_cr, x + w * 0.8, y + h * 0.62);
        cairo_line_to(m_cr, x + w * 0.55, y + h * 0.86);
        cairo_line_to(m_cr, x + w * 0.3, y + h * 0.62);
        cairo_close_path(m_cr);
    }
    // Fills whichever mark was just built, heart or lozenge; the stroke above had already cleared
    // the card's outline.
    Fill(ink);
}

void PaintStrip(platform::Surface& surface,
                int frames,
                const std::function<void(Painter&, int, double)>& paint) {
    // Returns before the division below, which a zero frame count would break.
    if (frames < 1)
        return;
    const int w = surface.Width() / frames;
    Painter painter(surface);
    for (int i = 0; i < frames; ++i) {
        painter.BeginCell(i, w, surface.Height());
        // The last argument runs from 0 to 1 across the strip: four frames get 0, 1/3, 2/3 and 1,
        // and a single frame gets 1.
        paint(painter, i, frames > 1 ? static_cast<double>(i) / (frames - 1) : 1.0);
        painter.EndCell();
    }
}

double Smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    // Eases in and out with zero slope at both ends: 0.25 gives 0.0625 * 2.5 = 0.15625, and 0.5
    // stays 0.5.
    return t * t * (3 - 2 * t);
}

}  // namespace assetgen
