// The pictures of the end-of-hand, history, match, treasure, Pelmo and TV panels: boards of green
// felt with a gold frame, sized to the places the panels draw at; result badges, place icons in
// 20 x 21 cells, ten-glyph digit strips and four-frame button strips.

#include <string>

#include "tools/assetgen/Painter.h"
#include "tools/assetgen/Registry.h"
#include "tools/assetgen/StripArt.h"

namespace {

using assetgen::Painter;
using assetgen::Rgba;
using platform::Surface;
using platform::TextAlign;
namespace palette = assetgen::palette;

// The colours of one panel style. The values below are listed by position, so the field order
// matters. Board uses top, bottom and frame, and frame also colours the title text; the two button
// colours are passed to Buttons at registration.
struct Look {
    Rgba top;
    Rgba bottom;
    Rgba frame;
    Rgba button;
    Rgba buttonDark;
};
const Look kFelt{Rgba::Hex(0x1C6B43), Rgba::Hex(0x0C3A24), palette::kGoldLight, Rgba::Hex(0xC27A1A),
                 Rgba::Hex(0x7A4A2A)};
const Look kPelmo{Rgba::Hex(0x5A3C8C), Rgba::Hex(0x2A1850), Rgba::Hex(0xE9C46A),
                  Rgba::Hex(0x7A4AB8), Rgba::Hex(0x4A3A6A)};
const Rgba kLabel = Rgba::Hex(0xE8E0C8);
const Rgba kTitleEdge = Rgba::Hex(0x2A1606);

// A framed board with its title in a band at the top.
void Board(Painter& p, Surface& s, const char* title, const Look& look = kFelt) {
    // Board fills the surface almost to its edges, so a painter calls it first and draws labels
    // and stripes on top.
    const double w = s.Width();
    const double h = s.Height();
    p.RoundedRect(1, 1, w - 2, h - 2, 14);
    p.FillVertical(1, h - 1, look.top, look.bottom);
    // The stroke is centred on its path: 3 wide on an inset of 2.5, it covers pixels 1 to 4 and so
    // starts exactly at the edge of the felt. The thin line at 7.5 covers 7 to 8 in the same way
    // and stays sharp.
    p.RoundedRect(2.5, 2.5, w - 5, h - 5, 13);
    p.Stroke(look.frame, 3);
    p.RoundedRect(7.5, 7.5, w - 15, h - 15, 9);
    p.Stroke(palette::kWhite.WithAlpha(0.16), 1);
    // The title plate has a fixed width of 180 and spans y 10 to 42, so its text is centred at 26.
    // Rows must start below 42, and a longer title does not widen the plate.
    p.RoundedRect(w / 2 - 90, 10, 180, 32, 10);
    p.FillVertical(10, 42, Rgba::Hex(0x8C5A1E), Rgba::Hex(0x5A3410), true);
    p.Stroke(look.frame, 1.5);
    p.TextCentred(title, w / 2.0, 26, 20, look.frame, true, &kTitleEdge);
}

// Alternating translucent stripes behind rows of text.
void Stripes(Painter& p, double x, double y, double w, double h, double step, int count) {
    // Row i starts at y + step * i, and even rows are the dark ones. The gap between rows is step
    // - h: with 28 and 32, stripes from 168 cover 168 to 196, then 200 to 228.
    for (int i = 0; i < count; ++i) {
        p.RoundedRect(x, y + step * i, w, h, 5);
        p.Fill(i % 2 == 0 ? Rgba::Hex(0x000000, 0.24) : palette::kWhite.WithAlpha(0.09));
    }
}

// The y given here is the top of the line box, not the baseline or the middle, so labels sit a
// little lower than their number suggests.
void Label(Painter& p,
           const char* text,
           double x,
           double y,
           TextAlign align = TextAlign::Left,
           int size = 14,
           Rgba color = kLabel) {
    p.Text(text, x, y, size, color, align, true);
}

// A result badge: a rounded plate with one character.
auto Badge(const char* text, Rgba plate, Rgba ink) {
    // The painter runs long after registration and captures only the text pointer, so the text
    // must outlive it; the callers pass string literals. ResultWord and Buttons depend on the same
    // rule.
    return [=](Surface& s) {
        Painter p(s);
        const double w = s.Width();
        const double h = s.Height();
        // Corner radius and text size follow the height, so one painter serves several sizes: a
        // badge 26 high gets 17 pixel text, one 20 high gets 13.
        p.RoundedRect(1, 1, w - 2, h - 2, h / 3);
        p.Fill(plate, true);
        p.Stroke(palette::kGoldLight, 1.2);
        const Rgba edge = Rgba::Hex(0x201008);
        p.TextCentred(text, w / 2.0, h / 2.0, static_cast<int>(h * 2 / 3), ink, true, &edge);
    };
}

// Place icons 1 to 4 in 20 x 21 cells: gold, silver, bronze and green medals.
void PaintPlaces(Surface& s) {
    const unsigned colours[4] = {0xE8B923, 0xC0C6CC, 0xC07A3A, 0x3C9A5A};
    Painter p(s);
    const Rgba edge = Rgba::Hex(0x3A2410);
    for (int k = 0; k < 4; ++k) {
        p.BeginCell(k, 20, 21);
        // Radius 9 plus half the outline reaches 9.5 from the centre, so the medal spans 0.5 to
        // 19.5 across and the cell's clip does not cut it.
        p.Circle(10, 10.5, 9);
        p.Fill(Rgba::Hex(colours[k]), true);
        p.Stroke(edge, 1);
        p.TextCentred(std::to_string(k + 1), 10, 10.5, 13, palette::kWhite, true, &edge);
        p.EndCell();
    }
}

// The big result word of the match panels.
auto ResultWord(const char* text, Rgba ink) {
    return [=](Surface& s) {
        Painter p(s);
        // A dark twelve-pointed backing keeps the word readable on the felt. In a picture 56 high
        // the outer radius 27 leaves one pixel above and below the centre at 28.
        p.Star(s.Width() / 2.0, s.Height() / 2.0, 27, 21, 12, 0);
        p.Fill(Rgba::Hex(0x000000, 0.28));
        p.TextCentred(text, s.Width() / 2.0, s.Height() / 2.0, 34, ink, true, &kTitleEdge);
    };
}

auto Buttons(const char* label, Rgba base) {
    return [=](Surface& s) { assetgen::PaintButtonStrip(s, label, base); };
}

// The strip holds ten glyphs, so the registered width should be a multiple of ten: 160 gives cells
// of 16, 150 gives cells of 15.
auto Digits(Rgba fill) {
    return [=](Surface& s) { assetgen::PaintDigitStrip(s, fill, Rgba::Hex(0x3A2000)); };
}

// The ordinary end panel: rows from y 175, 32 apart; buttons and count-down at y 302.
void PaintEndBack(Surface& s) {
    Painter p(s);
    Board(p, s, "本局结算");
    Label(p, "玩家", 140, 145);
    Label(p, "得分", 355, 145, TextAlign::Center);
    // The four stripes start 7 above the text rows at 175 and end at y 292, which leaves the
    // buttons at 302 clear.
    Stripes(p, 84, 168, 316, 28, 32, 4);
}

// The treasure panel: rows from y 55; buttons and count-down at y 190.
void PaintTreasureBack(Surface& s) {
    Painter p(s);
    Board(p, s, "结算");
    // The stripes begin at 48, just under the title plate that ends at 42, and the fourth ends at
    // 172, above the buttons at 190.
    Stripes(p, 36, 48, 256, 28, 32, 4);
}

// The Pelmo panel: the list of multiples at (90, 180), rows at (320, 198), total at (197, 335).
void PaintPelmoBack(Surface& s) {
    Painter p(s);
    Board(p, s, "本局结算");
    // This box holds the list of multiples and ends at x 278. The player rows begin at x 300, so
    // the two areas stay apart.
    p.RoundedRect(28, 148, 250, 170, 8);
    p.Fill(Rgba::Hex(0x000000, 0.2));
    Label(p, "牌型", 90, 154, TextAlign::Center);
    Label(p, "次数", 170, 154);
    Label(p, "倍数", 230, 154, TextAlign::Center);
    Label(p, "玩家", 320, 170);
    Label(p, "得分", 535, 170, TextAlign::Center);
    Stripes(p, 300, 191, 300, 28, 32, 4);
    // Right alignment makes the label end at x 140 whatever its width, so it cannot run into the
    // total at 197.
    Label(p, "总倍数", 140, 337, TextAlign::Right, 16, palette::kGoldLight);
}

void PaintBei(Surface& s) {
    Painter p(s);
    const Rgba edge = Rgba::Hex(0x3A1000);
    p.TextCentred("倍", s.Width() / 2.0, s.Height() / 2.0, 18, Rgba::Hex(0xFF9A2A), true, &edge);
}

// The history: a header row at y 58, ten rows from y 85 25 apart, totals at y 335, columns of
// 80 from x 100.
auto HistoryBoard(const Look& look) {
    // The look is copied into the closure because the painter outlives the call that made it.
    return [look](Surface& s) {
        Painter p(s);
        Board(p, s, "成绩记录", look);
        p.RoundedRect(24, 54, 416, 26, 5);
        p.Fill(Rgba::Hex(0x000000, 0.28));
        p.RoundedRect(24, 331, 416, 26, 5);
        p.Fill(Rgba::Hex(0x000000, 0.28));
        // Ten stripes 25 apart run from 83 to 330, ending just above the totals band at 331.
        // Changing the step or the count means moving that band too.
        Stripes(p, 24, 83, 416, 22, 25, 10);
        for (int c = 0; c <= 4; ++c) {
            // The half pixel lets a line one wide fill a single pixel column, 100 to 101 for the
            // first, instead of blurring over two. The five separators at 100.5 to 420.5 gather in
            // one path and share the stroke after the loop.
            cairo_move_to(p.Cr(), 100.5 + 80 * c, 56);
            cairo_line_to(p.Cr(), 100.5 + 80 * c, 355);
        }
        p.Stroke(palette::kWhite.WithAlpha(0.16), 1);
    };
}

// Draws the captions only, at y 88, 120 and 153. The regional board below uses other heights and
// has no score line, so a change to one does not carry over to the other.
void PaintMatchBack(Surface& s) {
    Painter p(s);
    Board(p, s, "比赛结束");
    Label(p, "比赛结果:", 40, 88);
    Label(p, "比赛得分:", 40, 120);
    Label(p, "比赛局数:", 40, 153);
}

void PaintRegionalMatchBack(Surface& s) {
    Painter p(s);
    Board(p, s, "比赛结束");
    Label(p, "比赛结果:", 40, 70);
    Label(p, "比赛局数:", 40, 130);
}

// The sponsor panel: rows at (71, 175) 32 apart, beans centred at x 316.
void PaintSponsorBack(Surface& s) {
    Painter p(s);
    Board(p, s, "赞助赛结算");
    Label(p, "玩家", 71, 150);
    Label(p, "欢乐豆", 316, 150, TextAlign::Center);
    Stripes(p, 60, 168, 300, 28, 32, 4);
}

// The gradient runs over the full height from the felt look, so pieces of equal height match in
// colour where they meet. The middle piece uses radius 0 to keep straight edges.
auto BarPiece(double radius) {
    return [radius](Surface& s) {
        Painter p(s);
        p.RoundedRect(0, 0, s.Width(), s.Height(), radius);
        p.FillVertical(0, s.Height(), kFelt.top, kFelt.bottom);
    };
}

const Rgba kWinPlate = Rgba::Hex(0xC8101A);
const Rgba kLostPlate = Rgba::Hex(0x3E5A78);
const Rgba kRunPlate = Rgba::Hex(0x8A5A1A);

// The folder comes without a trailing slash. Both panels that call this get the same three 44 x 26
// badges, so a new size here changes both.
void AddIcons(assetgen::Registry& r, const std::string& folder) {
    r.Add(folder + "/win.png", 44, 26, Badge("胜", kWinPlate, palette::kGoldLight));
    r.Add(folder + "/lost.png", 44, 26, Badge("负", kLostPlate, palette::kWhite));
    r.Add(folder + "/run.png", 44, 26, Badge("逃", kRunPlate, palette::kWhite));
}

// Constructing this object only stores the function. The pictures are listed when AllPictures
// calls it and painted later still, through the stored painters.
const assetgen::PictureFamily kPanelArt("panels", [](assetgen::Registry& r) {
    // The ordinary, treasure and Pelmo end panels share the folder EndDlg.
    r.Add("EndDlg/back.png", 420, 350, PaintEndBack);
    r.Add("EndDlg/back1.png", 320, 240, PaintTreasureBack);
    r.Add("EndDlg/PelmoBack.png", 640, 380, PaintPelmoBack);
    AddIcons(r, "EndDlg");
    r.Add("EndDlg/num.png", 160, 24, Digits(palette::kGoldLight));
    r.Add("EndDlg/Tims.png", 150, 22, Digits(Rgba::Hex(0xFF9A2A)));
    r.Add("EndDlg/Bei.png", 24, 22, PaintBei);
    r.Add("EndDlg/rank.png", 80, 21, PaintPlaces);
    r.Add("EndDlg/rank1.png", 80, 21, PaintPlaces);
    // Button widths are written as four frames times the width of one, here 84. Keep that form
    // when resizing so the strip still divides evenly.
    r.Add("EndDlg/GoOn.png", 4 * 84, 32, Buttons("继续", kFelt.button));
    r.Add("EndDlg/quit.png", 4 * 84, 32, Buttons("离开", kFelt.buttonDark));
    r.Add("EndDlg/GoOn1.png", 4 * 80, 30, Buttons("继续", kFelt.button));
    r.Add("EndDlg/quit1.png", 4 * 80, 30, Buttons("离开", kFelt.buttonDark));
    r.Add("EndDlg/PelmoGoOn.png", 4 * 90, 34, Buttons("继续", kPelmo.button));
    r.Add("EndDlg/Pelmoquit.png", 4 * 90, 34, Buttons("离开", kPelmo.buttonDark));

    // The same board is registered twice with different looks, so its geometry must suit both
    // histories.
    r.Add("HistoryDlg/BG.png", 464, 400, HistoryBoard(kFelt));
    r.Add("HistoryDlg/OK.png", 4 * 84, 30, Buttons("确定", kFelt.button));
    r.Add("PelmoImg/historyBg.png", 464, 400, HistoryBoard(kPelmo));
    r.Add("PelmoImg/historyOk.png", 4 * 84, 30, Buttons("确定", kPelmo.button));

    r.Add("MatchEnd/BG.png", 326, 260, PaintMatchBack);
    r.Add("OstrelMatchEnd/BG.png", 326, 260, PaintRegionalMatchBack);
    // The loop variable is a std::string on purpose: with plain character pointers the folder +
    // "/Win.png" below would not compile.
    for (const std::string folder : {"MatchEnd", "OstrelMatchEnd"}) {
        r.Add(folder + "/Win.png", 104, 56, ResultWord("胜利", palette::kGoldLight));
        r.Add(folder + "/Lost.png", 104, 56, ResultWord("失败", Rgba::Hex(0xB8C8D8)));
        r.Add(folder + "/bt_Continue.png", 4 * 84, 32, Buttons("继续", kFelt.button));
        r.Add(folder + "/bt_Stop.png", 4 * 84, 32, Buttons("离开", kFelt.buttonDark));
    }
    // Registered outside the loop because only this folder has a draw picture.
    r.Add("MatchEnd/Draw.png", 104, 56, ResultWord("平局", kLabel));

    r.Add("FalmoEndDlg/back.png", 400, 350, PaintSponsorBack);
    AddIcons(r, "FalmoEndDlg");
    r.Add("FalmoEndDlg/Tims.png", 150, 22, Digits(palette::kGoldLight));
    r.Add("FalmoEndDlg/continue.png", 4 * 84, 32, Buttons("继续", kFelt.button));
    r.Add("FalmoEndDlg/leave.png", 4 * 84, 32, Buttons("离开", kFelt.buttonDark));

    r.Add("ScoreInfo_TV/title.png", 120, 30,
          Badge("比分", Rgba::Hex(0x8C5A1E), palette::kGoldLight));
    // The bar is cut in three: fixed ends 60 wide and a middle of 10. All are 40 high, which the
    // matching gradients depend on.
    r.Add("ScoreInfo_TV/BGLeft.png", 60, 40, BarPiece(8));
    r.Add("ScoreInfo_TV/BGMid.png", 10, 40, BarPiece(0));
    r.Add("ScoreInfo_TV/BGRight.png", 60, 40, BarPiece(8));
    r.Add("ScoreInfo_TV/none.png", 40, 20, Badge("-", kLostPlate, palette::kWhite));
    r.Add("ScoreInfo_TV/LevelUp.png", 40, 20, Badge("升", kWinPlate, palette::kGoldLight));
});

}  // namespace
