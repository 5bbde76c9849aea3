/*
 * Checks text from the choice of font family to the pixels drawn and the sizes measured. Most
 * drawing tests render a short string onto a fresh transparent surface and compare the box of its
 * ink, so they hold without stored reference pictures. Measuring goes through a canvas of one
 * pixel, because the result depends on text and font and not on the surface. The last tests cover
 * measures that are kept between calls and shared with a warm-up thread.
 */
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <thread>
#include <vector>

#include "platform/graphics/Font.h"
#include "platform/graphics/RasterDC.h"
#include "platform/graphics/TextEngine.h"

using platform::Color;
using platform::PixelA;
using platform::RasterDC;
using platform::Surface;
using platform::TextAlign;
using platform::TextStyle;

namespace {

const Color kWhite(255, 255, 255, 255);
const Color kBlack(255, 0, 0, 0);

TextStyle Style(bool outlined, TextAlign align = TextAlign::Left) {
    TextStyle st;
    st.font = {"宋体", 16, false};
    st.color = kWhite;
    st.outlined = outlined;
    st.outline = kBlack;
    st.align = align;
    return st;
}

// The smallest rectangle holding every pixel that is not fully transparent.
CRect InkBox(const Surface& s) {
    // The box starts empty, and a union with an empty rectangle has to give the other one;
    // otherwise the box would stretch to (0, 0). It stays empty when there is no ink.
    CRect box;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.At(x, y) != 0)
                box.UnionRect(box, CRect(x, y, x + 1, y + 1));
    return box;
}

Surface Draw(const TextStyle& st, int x, int y, const char* text = "中文字") {
    Surface s(120, 40);
    RasterDC dc(s);
    dc.DrawText(text, st, x, y);
    return s;
}

}  // namespace

TEST(FontFamily, MapsTheGamesFacesToTheCjkFontAndFallsBack) {
    // A comma separates families in the list handed to Pango, so a face containing one is cut
    // there: "Evil, Other" adds just "Evil" and cannot bring in a second family.
    struct Case {
        const char* face;
        const char* family;
    } cases[] = {
        {"宋体", "WenQuanYi Micro Hei, sans"},
        {"微软雅黑", "WenQuanYi Micro Hei, sans"},
        {"", "WenQuanYi Micro Hei, sans"},
        {"DejaVu Serif", "DejaVu Serif, WenQuanYi Micro Hei, sans"},
        {"Evil, Other", "Evil, WenQuanYi Micro Hei, sans"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::ResolveFontFamily(c.face), c.family) << c.face;
}

// The face the game's fonts map to has real glyphs for its Chinese texts: drawn with
// placeholder boxes, the ink tests below would pass all the same.
TEST(FontFamily, TheMappedFaceHasGlyphsForChineseText) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font =
        pango_font_description_from_string(platform::ResolveFontFamily("宋体").c_str());
    // An absolute size is in device units scaled by PANGO_SCALE, so this is 16 pixels whatever the
    // screen resolution; a plain size would mean points.
    pango_font_description_set_absolute_size(font, 16 * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, "中文字牌局保存提示与服务器的连接已断开。", -1);
    EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout), 0);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

TEST(RasterText, OutlinedCjkTextPutsOutlinePixelsAroundTheFill) {
    // Both are drawn at the same position, so the two surfaces can be compared pixel by pixel.
    const Surface plain = Draw(Style(false), 10, 10);
    const Surface outlined = Draw(Style(true), 10, 10);

    const CRect fillBox = InkBox(plain);
    ASSERT_FALSE(fillBox.IsRectEmpty()) << "the CJK glyphs draw something";
    EXPECT_GT(fillBox.Width(), 20);
    CRect grown = fillBox;
    // One pixel on every side: a fill box of (10, 12, 58, 26) would become (9, 11, 59, 27).
    grown.InflateRect(1, 1);
    EXPECT_EQ(InkBox(outlined), grown) << "the outline passes reach one pixel further";

    int fill = 0, outline = 0;
    for (int y = 0; y < plain.Height(); ++y)
        for (int x = 0; x < plain.Width(); ++x) {
            // Partly covered edge pixels are left out, since their blend of fill and outline has
            // no fixed value.
            if (PixelA(plain.At(x, y)) != 255)
                continue;
            // A fully covered fill pixel is white in both, and each neighbour is fully covered
            // by one of the outline passes.
            ++fill;
            ASSERT_EQ(outlined.At(x, y), 0xFFFFFFFFu);
            // The text starts at (10, 10) on a 120 x 40 surface, which leaves room for the
            // neighbours one pixel outside the ink.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    ASSERT_EQ(PixelA(outlined.At(x + dx, y + dy)), 255);
        }
    for (int y = 0; y < outlined.Height(); ++y)
        for (int x = 0; x < outlined.Width(); ++x)
            outline += outlined.At(x, y) == 0xFF000000u;
    EXPECT_GT(fill, 10);
    EXPECT_GT(outline, 10) << "pure outline-colour pixels";
}

TEST(RasterText, AlignsOnTheAnchorByTheMeasuredWidth) {
    Surface one(1, 1);
    RasterDC probe(one);
    const TextStyle left = Style(false);
    // The measured width, not the ink width, is the basis of alignment: ink can be narrower than
    // the advance of the text.
    const int width = probe.MeasureText("中文字", left.font).cx;
    ASSERT_GT(width, 30);
    const CRect atLeft = InkBox(Draw(left, 60, 5));
    CRect centred = InkBox(Draw(Style(false, TextAlign::Center), 60, 5));
    CRect right = InkBox(Draw(Style(false, TextAlign::Right), 60, 5));
    // Centred text starts half its width left of the anchor and right-aligned text a full width.
    // With a width of 48 they start at 36 and 12, and moving them by 24 and 48 brings both back to
    // 60.
    centred.OffsetRect(width / 2, 0);
    right.OffsetRect(width, 0);
    EXPECT_EQ(centred, atLeft);
    EXPECT_EQ(right, atLeft);
    // y is the top of the line box: the ink starts below it and within the line height.
    EXPECT_GE(atLeft.top, 5);
    EXPECT_LE(atLeft.bottom, 5 + probe.MeasureText("中", left.font).cy);
}

TEST(RasterText, FillColourAlphaAndEmptyText) {
    TextStyle st = Style(false);
    st.color = Color(128, 255, 0, 0);
    const Surface s = Draw(st, 0, 0);
    int maxAlpha = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            maxAlpha = std::max<int>(maxAlpha, PixelA(s.At(x, y)));
    // A fully covered pixel takes exactly the fill's alpha. A lower maximum would mean no full
    // coverage, a higher one that the text was blended more than once.
    EXPECT_EQ(maxAlpha, 128);
    EXPECT_TRUE(InkBox(Draw(Style(true), 0, 0, "")).IsRectEmpty());
}

TEST(RasterText, InvalidUtf8IsDrawnWithReplacementCharacters) {
    Surface one(1, 1);
    RasterDC dc(one);
    const platform::Font font{"宋体", 12, false};
    // The bytes FF and FE occur nowhere in valid UTF-8. The extra width over "ab" shows that
    // something stands in for them instead of the text ending there.
    const std::string bad = "ab\xff\xfe";  // e.g. a name that reached us in another encoding
    EXPECT_GT(dc.MeasureText(bad, font).cx, dc.MeasureText("ab", font).cx);
    EXPECT_FALSE(InkBox(Draw(Style(true), 0, 0, bad.c_str())).IsRectEmpty());
}

// Measures are kept: asking again, in any order, gives each font's own size.
TEST(RasterText, MeasuresKeptForOneFontAreNotTakenForAnother) {
    Surface one(1, 1);
    RasterDC dc(one);
    // Each later font differs from the first in one property: weight, size, then face. A key that
    // left out the size, say, would return the first font's measure for the third.
    const std::vector<platform::Font> fonts = {
        {"宋体", 12, false}, {"宋体", 12, true}, {"宋体", 24, false}, {"微软雅黑", 12, false}};
    std::vector<CSize> first;
    for (const platform::Font& font : fonts)
        first.push_back(dc.MeasureText("WWW 中文", font));
    EXPECT_GT(first[2].cx, first[0].cx) << "a larger size is wider";
    // Going backwards changes the order of the requests. The test i-- > 0 compares before it
    // decrements, so the body sees 3, 2, 1, 0 with an unsigned index.
    for (std::size_t i = fonts.size(); i-- > 0;)
        EXPECT_EQ(dc.MeasureText("WWW 中文", fonts[i]), first[i]) << i;
    EXPECT_NE(dc.MeasureText("WWW 中", fonts[0]), first[0]) << "another text";
}

// The start-up's warm-up runs on its own thread while the UI thread measures: both get the
// sizes a lone measure gives.
TEST(RasterText, AWarmUpOnAnotherThreadMeasuresAsTheUiThreadDoes) {
    Surface one(1, 1);
    RasterDC dc(one);
    const platform::Font font{"宋体", 12, false};
    std::thread warm([] { platform::TextEngine::Instance().WarmUp(); });
    // Nothing makes this measure wait for the warm-up, so the two may overlap or run in either
    // order; the result has to be the same. The join comes before the repeat, which therefore runs
    // with the warm-up finished.
    const CSize during = dc.MeasureText("字 warm", font);
    warm.join();
    EXPECT_GT(during.cx, 0);
    EXPECT_EQ(dc.MeasureText("字 warm", font), during);
    EXPECT_EQ(dc.MeasureText("字", platform::Font{}), dc.MeasureText("字", font))
        << "the warm-up's face is the one the game's faces map to";
}
