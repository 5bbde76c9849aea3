/*
 * Checks how text is split into lines and how a label draws it. The first test calls the line
 * breaker directly, with a width measured on the same canvas and font, so it relies on no fixed
 * glyph sizes. The second draws a label into a recording canvas and reads back the text, position
 * and colour recorded.
 */
#include "widgets/UIStatic.h"

#include <gtest/gtest.h>

#include "WidgetFixtures.h"
#include "platform/graphics/RecordingDC.h"
#include "widgets/TextLines.h"

namespace {

using platform::DrawOp;

std::vector<std::string> Texts(const platform::RecordingDC& dc) {
    std::vector<std::string> out;
    for (const DrawOp& op : dc.Ops()) {
        if (op.kind == DrawOp::Kind::Text)
            out.push_back(op.text);
    }
    return out;
}

// Lines break at spaces, inside a word too wide for the line, and at line feeds; each line fits.
TEST(UIStaticTest, TextIsBrokenIntoLinesThatFitTheRectangle) {
    platform::RecordingDC dc(400, 400);
    const platform::Font& font = CUIStatic::TextFont();
    const int width = static_cast<int>(dc.MeasureText("abcd efgh", font).cx);
    const auto lines = widgets::BreakLines(
        dc, "abcd efgh ijkl\nxyzxyzxyzxyzxyzxyzxyzxyz\n\n比赛开始了", font, width);
    // Five is the minimum: two lines from the first phrase, at least one from the long word, the
    // empty line, and at least one of Chinese.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "abcd efgh");
    EXPECT_EQ(lines[1], "ijkl");
    for (const std::string& line : lines)
        EXPECT_LE(dc.MeasureText(line, font).cx, width) << line;
    // Joined before the search because the Chinese text may itself be split across lines.
    std::string joined;
    for (const std::string& line : lines)
        joined += line;
    EXPECT_NE(joined.find("比赛开始了"), std::string::npos);  // no character split or lost
    EXPECT_NE(std::find(lines.begin(), lines.end(), ""), lines.end());  // the empty line kept
}

TEST(UIStaticTest, DrawsItsTextInItsColourAndNothingWhenEmpty) {
    FakeOwner owner;
    CControlManager manager;
    manager.SetOwner(&owner);
    CUIStatic label;
    ASSERT_TRUE(label.Create(&manager, nullptr, {10, 20, 300, 200}, true, 7));
    EXPECT_EQ(label.GetKind(), CK_STATIC);
    platform::RecordingDC dc(400, 400);
    label.Draw(&dc);
    EXPECT_TRUE(dc.Ops().empty());

    label.SetText("剩余 3 张");
    label.SetTextColor(RGB(255, 0, 0));
    label.Draw(&dc);
    ASSERT_EQ(Texts(dc), (std::vector<std::string>{"剩余 3 张"}));
    // The earlier empty draw recorded nothing on this canvas, so the text is op 0.
    EXPECT_EQ(dc.Ops()[0].dst.TopLeft(), CPoint(10, 20));
    EXPECT_EQ(dc.Ops()[0].color, platform::Color::FromColorRef(RGB(255, 0, 0)));

    label.SetText(nullptr);
    EXPECT_EQ(label.GetText(), "");
}

}  // namespace
