// The table's pictures: felt and frame, logos, seat marks, clocks and digit strips, the level
// boards, tips, tribute arrows, every button strip of the ordinary and the Pelmo skin, the
// covers, the choice panel and the match logos. Green felt, warm gold accents, white text with
// dark outlines, so that a newcomer reads the table at a glance.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/graphics/Surface.h"
#include "tools/assetgen/Registry.h"

namespace {

struct Rgb {
    double r, g, b;
};

constexpr Rgb kGold{0.96, 0.78, 0.30};
constexpr Rgb kDarkGold{0.55, 0.38, 0.08};
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kInk{0.10, 0.10, 0.12};
constexpr const char* kFace = "WenQuanYi Micro Hei";

// A picture drawn at once into its own surface and registered under its name; assetgen later
// copies it into the resource folder.
class Picture {
public:
    Picture(int w, int h)
        : m_w(w),
          m_h(h),
          m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy) {
        m_cr = cairo_create(m_surface.get());
    }
    ~Picture() { cairo_destroy(m_cr); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    cairo_t* cr() const { return m_cr; }
    int w() const { return m_w; }
    int h() const { return m_h; }

    void Save(assetgen::Registry& registry, const std::string& name) const {
        cairo_surface_flush(m_surface.get());
        std::shared_ptr<cairo_surface_t> drawn = m_surface;
        registry.Add(name, m_w, m_h, [drawn](platform::Surface& target) {
            cairo_t* cr = cairo_create(target.Cairo());
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_surface(cr, drawn.get(), 0, 0);
            cairo_paint(cr);
            cairo_destroy(cr);
            cairo_surface_flush(target.Cairo());
        });
    }

private:
    int m_w, m_h;
    std::shared_ptr<cairo_surface_t> m_surface;
    cairo_t* m_cr;
};

void SetColor(cairo_t* cr, Rgb c, double a = 1.0) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Text centred on (cx, cy), white with a dark outline unless told otherwise.
void Text(cairo_t* cr,
          const std::string& text,
          double cx,
          double cy,
          double size,
          Rgb fill,
          bool bold = true,
          double outline = 2.0,
          Rgb outlineColor = kInk) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, kFace);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), -1);
    int tw = 0, th = 0;
    pango_layout_get_pixel_size(layout, &tw, &th);
    cairo_move_to(cr, cx - tw / 2.0, cy - th / 2.0);
    pango_cairo_layout_path(cr, layout);
    if (outline > 0) {
        SetColor(cr, outlineColor, 0.9);
        cairo_set_line_width(cr, outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, fill);
    cairo_fill(cr);
    pango_font_description_free(font);
    g_object_unref(layout);
}

// A rounded panel with a vertical gradient and a thin light rim.
void Panel(cairo_t* cr,
           double x,
           double y,
           double w,
           double h,
           double r,
           Rgb top,
           Rgb bottom,
           double alpha = 1.0,
           Rgb rim = kGold) {
    cairo_pattern_t* grad = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(grad, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(grad, 1, bottom.r, bottom.g, bottom.b, alpha);
    RoundRect(cr, x + 1, y + 1, w - 2, h - 2, r);
    cairo_set_source(cr, grad);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(grad);
    SetColor(cr, rim, 0.85 * alpha);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A button palette: normal, hovered, pressed, disabled tops; the bottoms are darker.
struct Palette {
    Rgb base;
    Rgb text;
};
constexpr Palette kOrange{{0.93, 0.55, 0.16}, kWhite};
constexpr Palette kGreen{{0.20, 0.62, 0.30}, kWhite};
constexpr Palette kBlue{{0.20, 0.45, 0.80}, kWhite};
constexpr Palette kRed{{0.80, 0.22, 0.20}, kWhite};
constexpr Palette kBrown{{0.55, 0.36, 0.18}, kWhite};
constexpr Palette kTeal{{0.12, 0.55, 0.58}, kWhite};
constexpr Palette kPurple{{0.45, 0.28, 0.70}, kWhite};

Rgb Shade(Rgb c, double f) {
    auto ch = [f](double v) { return f >= 1 ? v + (1 - v) * (f - 1) : v * f; };
    return {ch(c.r), ch(c.g), ch(c.b)};
}

// Four frames side by side: normal, hovered, pressed, disabled.
void ButtonStrip(assetgen::Registry& root,
                 const std::string& name,
                 int w,
                 int h,
                 const std::string& label,
                 Palette p,
                 double size = 0) {
    Picture pic(4 * w, h);
    cairo_t* cr = pic.cr();
    if (size <= 0)
        size = h * 0.45;
    for (int f = 0; f < 4; ++f) {
        const double x = f * w;
        Rgb top = Shade(p.base, 1.25), bottom = Shade(p.base, 0.75);
        double dy = 0;
        Rgb text = p.text;
        if (f == 1)
            top = Shade(p.base, 1.5), bottom = Shade(p.base, 0.95);
        if (f == 2)
            top = Shade(p.base, 0.7), bottom = Shade(p.base, 1.0), dy = 1;
        if (f == 3)
            top = {0.55, 0.55, 0.55}, bottom = {0.38, 0.38, 0.38}, text = {0.8, 0.8, 0.8};
        // Soft drop shadow.
        RoundRect(cr, x + 2, 3, w - 3, h - 3, h * 0.3);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.30);
        cairo_fill(cr);
        Panel(cr, x + 1, 1 + dy, w - 3, h - 4, h * 0.3, top, bottom, 1.0,
              f == 3 ? Rgb{0.7, 0.7, 0.7} : Shade(p.base, 1.7));
        Text(cr, label, x + w / 2.0 - 1, h / 2.0 - 1 + dy, size, text, true, 1.5);
    }
    pic.Save(root, name);
}

// A strip of glyph cells with a text per cell.
void GlyphStrip(assetgen::Registry& root,
                const std::string& name,
                int cw,
                int ch,
                const std::vector<std::string>& glyphs,
                Rgb fill,
                double size,
                Rgb outline = kInk,
                double outlineWidth = 1.5) {
    Picture pic(cw * static_cast<int>(glyphs.size()), ch);
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        Text(pic.cr(), glyphs[i], cw * (i + 0.5), ch / 2.0, size, fill, true, outlineWidth,
             outline);
    pic.Save(root, name);
}

std::vector<std::string> Digits() {
    std::vector<std::string> d;
    for (int i = 0; i < 10; ++i)
        d.push_back(std::to_string(i));
    return d;
}

const std::vector<std::string> kLevels = {"2", "3",  "4", "5", "6", "7", "8",
                                          "9", "10", "J", "Q", "K", "A"};

// A pill-shaped mark with a label.
void Badge(assetgen::Registry& root,
           const std::string& name,
           int w,
           int h,
           const std::string& label,
           Rgb color,
           double size) {
    Picture pic(w, h);
    Panel(pic.cr(), 0, 0, w, h, h / 2.0, Shade(color, 1.3), Shade(color, 0.7), 0.95, kWhite);
    Text(pic.cr(), label, w / 2.0, h / 2.0, size, kWhite, true, 1.5);
    pic.Save(root, name);
}

// A dark translucent banner with an optional text.
void Banner(assetgen::Registry& root,
            const std::string& name,
            int w,
            int h,
            const std::string& label,
            double size = 18) {
    Picture pic(w, h);
    Panel(pic.cr(), 0, 0, w, h, 12, {0.08, 0.16, 0.10}, {0.02, 0.06, 0.03}, 0.78);
    if (!label.empty())
        Text(pic.cr(), label, w / 2.0, h / 2.0, size, kGold, true, 1.5);
    pic.Save(root, name);
}

void Felt(assetgen::Registry& root, const std::string& name, Rgb base) {
    // A 64 x 64 tile with a fine, seamless weave.
    Picture pic(64, 64);
    cairo_t* cr = pic.cr();
    SetColor(cr, base);
    cairo_paint(cr);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const unsigned v = (x * 73856093u) ^ (y * 19349663u) ^ ((x + y) * 83492791u);
            const double n = ((v >> 7) % 100) / 100.0;
            const double a = 0.025 + 0.035 * n + (((x + y) % 4 == 0) ? 0.02 : 0);
            cairo_set_source_rgba(cr, 0, 0, 0, a);
            cairo_rectangle(cr, x, y, 1, 1);
            cairo_fill(cr);
        }
    }
    pic.Save(root, name);
}

void Frame(assetgen::Registry& root) {
    // Wooden rails: corners 12 x 12, edges tiled in 16-pixel steps.
    const int t = 12;
    auto wood = [](cairo_t* cr, double x0, double y0, double x1, double y1) {
        cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.30, 0.17, 0.07);
        cairo_pattern_add_color_stop_rgb(g, 0.5, 0.55, 0.34, 0.15);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.65, 0.30);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    };
    {
        Picture p(16, t);
        wood(p.cr(), 0, 0, 0, t);
        p.Save(root, "image/top.png");
    }
    {
        Picture p(16, t);
        wood(p.cr(), 0, t, 0, 0);
        p.Save(root, "image/bottom.png");
    }
    {
        Picture p(t, 16);
        wood(p.cr(), 0, 0, t, 0);
        p.Save(root, "image/left.png");
    }
    {
        Picture p(t, 16);
        wood(p.cr(), t, 0, 0, 0);
        p.Save(root, "image/right.png");
    }
    const double dirs[4][4] = {{0, 0, t, t}, {t, 0, 0, t}, {0, t, t, 0}, {t, t, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        Picture p(t, t);
        wood(p.cr(), dirs[i][0], dirs[i][1], dirs[i][2], dirs[i][3]);
        SetColor(p.cr(), kGold, 0.9);
        cairo_arc(p.cr(), t / 2.0, t / 2.0, 3, 0, 2 * M_PI);
        cairo_fill(p.cr());
        p.Save(root, "image/corner" + std::to_string(i + 1) + ".png");
    }
}

void Logo(assetgen::Registry& root,
          const std::string& name,
          const std::string& title,
          const std::string& sub,
          Rgb accent) {
    Picture pic(300, 120);
    cairo_t* cr = pic.cr();
    // An embossed oval on the felt, faint enough that cards over it stay readable.
    cairo_save(cr);
    cairo_translate(cr, 150, 60);
    cairo_scale(cr, 140, 54);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.06);
    cairo_fill_preserve(cr);
    SetColor(cr, accent, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Text(cr, title, 150, 50, 40, Shade(accent, 1.1), true, 2, {0.05, 0.2, 0.1});
    Text(cr, sub, 150, 88, 15, {0.85, 0.92, 0.85}, false, 1, {0.05, 0.2, 0.1});
    pic.Save(root, name);
}

void LevelBoard(assetgen::Registry& root) {
    // The board rests at (6, 6) of the buffer, under the rails' corner: its panel starts 6
    // pixels in, so its whole border shows on the felt.
    Picture board(146, 75);
    Panel(board.cr(), 6, 6, 134, 69, 10, {0.10, 0.22, 0.14}, {0.03, 0.10, 0.06}, 0.88);
    Text(board.cr(), "本方", 38, 16, 12, kGold, true, 1);
    Text(board.cr(), "对方", 108, 16, 12, kGold, true, 1);
    SetColor(board.cr(), kGold, 0.5);
    cairo_rectangle(board.cr(), 74, 24, 1, 44);
    cairo_fill(board.cr());
    board.Save(root, "image/LevelCard.png");

    const Rgb yellow{1.0, 0.86, 0.25}, blue{0.45, 0.75, 1.0};
    GlyphStrip(root, "image/level_Y.png", 50, 43, kLevels, yellow, 26);
    GlyphStrip(root, "image/level_B.png", 50, 43, kLevels, blue, 26);
    // The banker's team: the same figures on a lit plate.
    for (auto [name, color] :
         {std::pair{"image/level_YL.png", yellow}, std::pair{"image/level_BL.png", blue}}) {
        Picture pic(650, 43);
        for (int i = 0; i < 13; ++i) {
            Panel(pic.cr(), i * 50 + 3, 2, 44, 39, 8, Shade(color, 0.55), Shade(color, 0.3), 0.9,
                  color);
            Text(pic.cr(), kLevels[i], i * 50 + 25, 21.5, 26, kWhite, true, 1.5);
        }
        pic.Save(root, name);
    }

    Picture count(60, 55);
    Panel(count.cr(), 2, 6, 54, 49, 10, {0.10, 0.22, 0.14}, {0.03, 0.10, 0.06}, 0.88);
    Text(count.cr(), "局数", 30, 18, 12, kGold, true, 1);
    count.Save(root, "image/GameCount.png");
    GlyphStrip(root, "image/CountNum.png", 13, 17, Digits(), kWhite, 15);
}

void Clocks(assetgen::Registry& root) {
    Picture clock(96, 80);
    cairo_t* cr = clock.cr();
    // Two bells and a round face; the digits go at (27, 35) and (49, 35).
    for (double bx : {26.0, 70.0}) {
        SetColor(cr, kDarkGold);
        cairo_arc(cr, bx, 14, 9, M_PI, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(44, 40, 4, 48, 48, 34);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.98, 0.90);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.93, 0.85, 0.62);
    cairo_arc(cr, 48, 48, 31, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColor(cr, kDarkGold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    clock.Save(root, "image/clock.png");
    GlyphStrip(root, "image/ClockNum.png", 21, 30, Digits(), {0.75, 0.12, 0.08}, 26, {1, 1, 1},
               1.0);

    // Turn arrows pointing at the seat: up, right, down, left.
    Picture arrows(4 * 116, 97);
    for (int k = 0; k < 4; ++k) {
        cairo_t* c = arrows.cr();
        cairo_save(c);
        cairo_translate(c, k * 116 + 58, 48.5);
        cairo_rotate(c, k * M_PI / 2);
        cairo_scale(c, 0.75, 0.75);
        cairo_move_to(c, 0, -30);
        cairo_line_to(c, 22, -2);
        cairo_line_to(c, 9, -2);
        cairo_line_to(c, 9, 22);
        cairo_line_to(c, -9, 22);
        cairo_line_to(c, -9, -2);
        cairo_line_to(c, -22, -2);
        cairo_close_path(c);
        cairo_restore(c);
        SetColor(c, kGold, 0.95);
        cairo_fill_preserve(c);
        SetColor(c, kDarkGold);
        cairo_set_line_width(c, 2);
        cairo_stroke(c);
    }
    arrows.Save(root, "image/ClockArrow.png");
}

void SeatMarks(assetgen::Registry& root) {
    Badge(root, "image/ready.png", 90, 44, "准备", {0.20, 0.62, 0.30}, 22);
    Badge(root, "image/Tribute.png", 110, 44, "抗贡", {0.80, 0.22, 0.20}, 22);
    Badge(root, "image/Trust.png", 40, 40, "托", {0.20, 0.45, 0.80}, 20);
    Badge(root, "image/OffLine.png", 40, 40, "离", {0.45, 0.45, 0.45}, 20);

    // The pass stamp: cells 0 to 5 fade it in, cell 6 is the mark at rest.
    Picture pass(7 * 150, 150);
    for (int k = 0; k < 7; ++k) {
        cairo_t* cr = pass.cr();
        const double a = (k + 1) / 7.0;
        const double scale = 1.6 - 0.6 * a;
        cairo_save(cr);
        cairo_rectangle(cr, k * 150, 0, 150, 150);
        cairo_clip(cr);
        cairo_translate(cr, k * 150 + 75, 75);
        cairo_scale(cr, scale, scale);
        cairo_rotate(cr, -0.2);
        RoundRect(cr, -50, -26, 100, 52, 10);
        cairo_set_source_rgba(cr, 0.55, 0.55, 0.6, 0.75 * a);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, a);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        Text(cr, "不出", 0, 0, 30, kWhite, true, 2);
        cairo_restore(cr);
    }
    pass.Save(root, "image/pass.png");

    // Remaining cards, 1 to 10, on red discs.
    Picture remain(290, 36);
    for (int i = 0; i < 10; ++i) {
        cairo_t* cr = remain.cr();
        cairo_arc(cr, i * 29 + 14.5, 18, 13.5, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.82, 0.12, 0.10);
        cairo_fill_preserve(cr);
        SetColor(cr, kWhite);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        Text(cr, std::to_string(i + 1), i * 29 + 14.5, 18, i == 9 ? 14 : 17, kWhite, true, 0);
    }
    remain.Save(root, "image/RemainNum.png");

    Picture shadow(16, 16);
    cairo_set_source_rgba(shadow.cr(), 0, 0, 0, 0.45);
    cairo_paint(shadow.cr());
    shadow.Save(root, "image/GameEndShadow.png");
}

void Tips(assetgen::Registry& root) {
    Banner(root, "image/FirstOutTitle.png", 420, 64, "");
    Banner(root, "image/mousewheel.png", 230, 56, "滚动滚轮，移动选中的牌", 15);
    Banner(root, "image/MaxCard.png", 230, 56, "你选中了最大的牌", 15);
    Banner(root, "Pay_Return/WaitPay.png", 320, 50, "等待其他玩家进贡……", 18);
    Banner(root, "Pay_Return/WaitReturn.png", 320, 50, "等待其他玩家还贡……", 18);
    Banner(root, "PelmoImg/Tips_ChangeChair.png", 320, 50, "座位已更换", 18);
    Banner(root, "PelmoImg/ChangeSeat.png", 200, 56, "换座", 24);
    for (int n = 0; n <= 4; ++n) {
        const std::string text =
            n < 4 ? "托管中，还可取消 " + std::to_string(3 - n) + " 次" : "托管中，不能再取消";
        Banner(root, "image/Trust" + std::to_string(n) + ".png", 300, 44, text, 17);
    }
    Picture x(20, 28);
    Text(x.cr(), "×", 10, 14, 24, kGold, true, 1.5);
    x.Save(root, "EndDlg/X.png");
}

void TributeArrows(assetgen::Registry& root) {
    // Each name is one screen direction (from giver to taker).
    const struct {
        const char* code;
        double angle;  // 0 points right, clockwise
    } kDirs[] = {{"01", M_PI / 4}, {"02", M_PI / 2},  {"03", 3 * M_PI / 4}, {"10", -3 * M_PI / 4},
                 {"13", M_PI},     {"20", -M_PI / 2}, {"21", -M_PI / 4},    {"31", 0}};
    for (auto [prefix, color, label] : {std::tuple{"P_", Rgb{0.90, 0.25, 0.15}, "贡"},
                                        std::tuple{"R_", Rgb{0.15, 0.65, 0.30}, "还"}}) {
        for (const auto& d : kDirs) {
            Picture pic(72, 72);
            cairo_t* cr = pic.cr();
            cairo_save(cr);
            cairo_translate(cr, 36, 36);
            cairo_rotate(cr, d.angle);
            cairo_move_to(cr, 32, 0);
            cairo_line_to(cr, 10, -18);
            cairo_line_to(cr, 10, -8);
            cairo_line_to(cr, -30, -8);
            cairo_line_to(cr, -30, 8);
            cairo_line_to(cr, 10, 8);
            cairo_line_to(cr, 10, 18);
            cairo_close_path(cr);
            cairo_restore(cr);
            SetColor(cr, color, 0.92);
            cairo_fill_preserve(cr);
            SetColor(cr, kWhite);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            Text(cr, label, 36, 36, 14, kWhite, true, 1.5);
            pic.Save(root, std::string("Pay_Return/") + prefix + d.code + ".png");
        }
    }
}

struct ButtonSpec {
    const char* file;
    const char* label;
    int w, h;
    Palette palette;
};

void Buttons(assetgen::Registry& root,
             const char* folder,
             const Palette& action,
             const Palette& side,
             const Palette& quick) {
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
        ButtonStrip(root, f + s.file, s.w, s.h, s.label, s.palette);
}

void OrdinaryButtons(assetgen::Registry& root) {
    Buttons(root, "button/", kOrange, kBrown, kTeal);
    ButtonStrip(root, "button/bt_Pay.png", 100, 40, "进贡", kRed);
    ButtonStrip(root, "button/bt_Return.png", 100, 40, "还贡", kGreen);
    ButtonStrip(root, "button/Trust_OFF.png", 120, 40, "取消托管", kRed);
    ButtonStrip(root, "button/bt_MoveL.png", 30, 60, "◀", kBrown, 16);
    ButtonStrip(root, "button/bt_MoveR.png", 30, 60, "▶", kBrown, 16);
    const ButtonSpec replay[] = {
        {"button/replay.png", "播放", 80, 32, kGreen},
        {"button/restop.png", "暂停", 80, 32, kBlue},
        {"button/rereplay.png", "重播", 80, 32, kBrown},
        {"button/renext.png", "下一步", 80, 32, kTeal},
        {"button/reprev.png", "上一步", 80, 32, kTeal},
        {"button/reopen.png", "打开", 80, 32, kBrown},
    };
    for (const ButtonSpec& s : replay)
        ButtonStrip(root, s.file, s.w, s.h, s.label, s.palette);
    ButtonStrip(root, "PelmoImg/GetMoney.png", 100, 32, "充值", kPurple);
    // Hover notes of the layout switch: the arrangement a click will choose.
    Banner(root, "button/Title_V.png", 120, 30, "切换为横排", 14);
    Banner(root, "button/Title_H.png", 120, 30, "切换为竖排", 14);
}

void ChooseMode(assetgen::Registry& root) {
    Picture bg(560, 420);
    cairo_t* cr = bg.cr();
    Panel(cr, 0, 0, 560, 420, 18, {0.12, 0.30, 0.18}, {0.04, 0.14, 0.08}, 1.0);
    Text(cr, "请选择理牌方式", 280, 32, 24, kGold, true, 2);
    Text(cr, "记住我的选择", 250, 382, 15, kWhite, false, 1);
    bg.Save(root, "ChooseMode/bg.png");

    for (auto [file, label, columns, palette] :
         {std::tuple{"ChooseMode/Mode_H.png", "横向扇形", false, kOrange},
          std::tuple{"ChooseMode/Mode_V.png", "竖向成列", true, kOrange},
          std::tuple{"ChooseMode/Pelmo_Mode_H.png", "横向扇形", false, kBlue},
          std::tuple{"ChooseMode/Pelmo_Mode_V.png", "竖向成列", true, kBlue}}) {
        const int w = 212, h = 290;
        Picture pic(4 * w, h);
        for (int f = 0; f < 4; ++f) {
            cairo_t* c = pic.cr();
            const double x = f * w;
            const Rgb base = f == 3 ? Rgb{0.5, 0.5, 0.5} : palette.base;
            Panel(c, x + 2, 2, w - 4, h - 4, 14, Shade(base, f == 1 ? 1.5 : 1.2),
                  Shade(base, f == 2 ? 0.6 : 0.8), 1.0, kWhite);
            // A small drawing of the arrangement: white cards with red corners.
            for (int i = 0; i < 6; ++i) {
                double cx, cy;
                if (columns)
                    cx = x + 36 + (i % 3) * 48, cy = 60 + (i / 3) * 36;
                else
                    cx = x + 30 + i * 22, cy = 80;
                RoundRect(c, cx, cy, 44, 62, 5);
                SetColor(c, kWhite);
                cairo_fill_preserve(c);
                SetColor(c, kInk, 0.6);
                cairo_set_line_width(c, 1);
                cairo_stroke(c);
                Text(c, i % 2 ? "♥" : "♠", cx + 10, cy + 12, 13, i % 2 ? Rgb{0.85, 0.1, 0.1} : kInk,
                     false, 0);
            }
            Text(c, label, x + w / 2.0, h - 40, 22, kWhite, true, 2);
        }
        pic.Save(root, file);
    }

    Picture check(4 * 24, 24);
    for (int f = 0; f < 4; ++f) {
        cairo_t* c = check.cr();
        RoundRect(c, f * 24 + 2, 2, 20, 20, 4);
        SetColor(c, f == 3 ? Rgb{0.6, 0.6, 0.6} : kWhite, f == 1 ? 1.0 : 0.9);
        cairo_fill_preserve(c);
        SetColor(c, kDarkGold);
        cairo_set_line_width(c, 2);
        cairo_stroke(c);
        if (f == 2) {
            cairo_move_to(c, f * 24 + 6, 12);
            cairo_line_to(c, f * 24 + 11, 18);
            cairo_line_to(c, f * 24 + 19, 6);
            SetColor(c, {0.1, 0.55, 0.2});
            cairo_set_line_width(c, 3);
            cairo_stroke(c);
        }
    }
    check.Save(root, "ChooseMode/Check.png");
}

void PelmoSkin(assetgen::Registry& root) {
    Felt(root, "PelmoImg/block.png", {0.10, 0.27, 0.45});
    Logo(root, "PelmoImg/logo.png", "Morvelt", "亮牌定级", {0.75, 0.85, 1.0});
    Buttons(root, "PelmoImg/", kBlue, {{0.25, 0.30, 0.55}, kWhite}, kPurple);

    Picture info(220, 110);
    Panel(info.cr(), 12, 12, 204, 96, 12, {0.10, 0.20, 0.40}, {0.03, 0.08, 0.20}, 0.9);
    Text(info.cr(), "亮牌", 70, 36, 16, kGold, true, 1);
    Text(info.cr(), "倍数", 70, 84, 16, kGold, true, 1);
    info.Save(root, "PelmoImg/LeveInfo.png");

    // Light card faces A to K, one small card per cell.
    Picture faces(13 * 30, 35);
    const char* names[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    for (int i = 0; i < 13; ++i) {
        RoundRect(faces.cr(), i * 30 + 1, 1, 28, 33, 4);
        SetColor(faces.cr(), kWhite);
        cairo_fill(faces.cr());
        Text(faces.cr(), names[i], i * 30 + 15, 17.5, 16, {0.8, 0.1, 0.1}, true, 0);
    }
    faces.Save(root, "PelmoImg/LevelCard.png");

    GlyphStrip(root, "PelmoImg/Times.png", 20, 28, Digits(), kGold, 24);
    GlyphStrip(root, "PelmoImg/CardTypeTime.png", 80, 28,
               {"同花顺", "六炸", "七炸", "八炸", "九炸", "十炸", "四王"}, {1, 0.85, 0.3}, 17,
               {0.45, 0.05, 0.05}, 2);

    Picture begin(420, 380);
    Panel(begin.cr(), 0, 0, 420, 380, 20, {0.12, 0.24, 0.46}, {0.04, 0.10, 0.24}, 0.95);
    Text(begin.cr(), "亮牌定级", 210, 60, 34, kGold, true, 2);
    Text(begin.cr(), "翻开的牌决定本局级数与座位", 210, 120, 17, kWhite, false, 1);
    // The count-down digits land at (225, 335) and (247, 335).
    RoundRect(begin.cr(), 215, 327, 64, 46, 8);
    SetColor(begin.cr(), {1, 0.97, 0.88});
    cairo_fill(begin.cr());
    begin.Save(root, "PelmoImg/PelmoBegin.png");

    Picture chouse(105, 150);
    Panel(chouse.cr(), 0, 0, 105, 150, 12, {0.95, 0.80, 0.35}, {0.65, 0.45, 0.12}, 0.95, kWhite);
    Text(chouse.cr(), "亮牌", 52, 21, 16, kInk, true, 0);
    chouse.Save(root, "PelmoImg/ChouseCard.png");
}

void MatchLogos(assetgen::Registry& root) {
    const char* shows[] = {"MatchShow1",   "MatchShow128", "MatchShow256", "MatchShow515",
                           "MatchShow516", "MatchShow517", "MatchShow519", "MatchShow522",
                           "MatchShow531", "MatchShow631", "MatchShow632", "MatchShow634",
                           "MatchNormal"};
    for (const char* s : shows) {
        // A badge beside the seat number, small enough to stand by a side hand.
        Picture pic(90, 40);
        Panel(pic.cr(), 0, 0, 90, 40, 10, {0.30, 0.22, 0.10}, {0.12, 0.08, 0.03}, 0.92);
        Text(pic.cr(), "选手", 45, 20, 18, kGold, true, 1.5);
        pic.Save(root, std::string("MatchLogo/") + s + ".png");
    }
    const std::pair<const char*, const char*> logos[] = {
        {"Matchlogo1", "1"},     {"Matchlogo128", "128"}, {"Matchlogo515", "515"},
        {"Matchlogo516", "516"}, {"Matchlogo517", "517"}, {"Matchlogo520", "520"},
        {"Matchlogo525", "525"}, {"Matchlogo526", "526"}, {"521", "521"},
        {"MatchLogo531", "531"}, {"MatchLogo631", "631"}, {"MatchLogo632", "632"},
        {"MatchLogo634", "634"}};
    for (const auto& [file, room] : logos)
        Logo(root, std::string("MatchLogo/") + file + ".png", "Morvelt",
             std::string("比赛 ") + room, kGold);
}

const assetgen::PictureFamily kTableArt("table", [](assetgen::Registry& root) {
    Felt(root, "image/block.png", {0.09, 0.38, 0.20});
    Frame(root);
    Logo(root, "image/logo.png", "Morvelt", "对家为友 · 从二打到A", kGold);
    LevelBoard(root);
    Clocks(root);
    SeatMarks(root);
    Tips(root);
    TributeArrows(root);
    OrdinaryButtons(root);
    ChooseMode(root);
    PelmoSkin(root);
    MatchLogos(root);
});

}  // namespace
