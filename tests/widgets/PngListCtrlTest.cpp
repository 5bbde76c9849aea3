/*
 * Builds a list control with a picture header on a headless window and checks its cells, its
 * geometry and what it paints. The header pictures are written as files, read back as bytes and
 * served from an in-memory resource module. Rows and header are painted into separate recording
 * contexts, whose operations are then counted by kind.
 */
#include "widgets/PngListCtrl.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "WidgetFixtures.h"
#include "platform/graphics/RecordingDC.h"
#include "platform/windowing/HeadlessHost.h"
#include "support/TempFolder.h"

namespace {

std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PngListCtrlTest, RowsUnderAPictureHeaderWithGridLines) {
    platform::HeadlessHost host{{800, 600}};
    CWnd top;
    ASSERT_TRUE(top.CreateTopLevel("list", {0, 0, 400, 300}));
    TempFolder dir;
    ASSERT_TRUE(WriteStrip(dir / "bg.png", 1, 8, 20));
    ASSERT_TRUE(WriteStrip(dir / "div.png", 1, 2, 20));
    const auto bg = ReadBytes(dir / "bg.png");
    const auto div = ReadBytes(dir / "div.png");
    const platform::ResourceModule module(
        {{"PNG", 1, "", bg}, {"PNG", 2, "", div}, {"PNG", 3, "", bg}});

    CPngListCtrl list;
    ASSERT_TRUE(list.Create(&top, {10, 10, 310, 210}, 20));
    // One missing id fails the whole call, and the failed try does not prevent the next load.
    EXPECT_FALSE(list.PngHeader().LoadImages(&module, 1, 2, 9));
    ASSERT_TRUE(list.PngHeader().LoadImages(&module, 1, 2, 3));
    EXPECT_EQ(list.InsertColumn(0, "名次", 60), 0);
    // An index past the end appends: 5 becomes column 1 here, and 9 becomes row 1 below.
    EXPECT_EQ(list.InsertColumn(5, "玩家", 120), 1);
    EXPECT_EQ(list.InsertItem(0, "1"), 0);
    EXPECT_TRUE(list.SetItemText(0, 1, "小明"));
    EXPECT_FALSE(list.SetItemText(0, 2, "x"));
    EXPECT_FALSE(list.SetItemText(3, 0, "x"));
    EXPECT_EQ(list.InsertItem(9, "2"), 1);
    EXPECT_EQ(list.GetItemText(0, 1), "小明");
    EXPECT_EQ(list.GetItemText(1, 1), "");
    EXPECT_EQ(list.Header().GetItemRect(1), CRect(60, 0, 180, 20));
    // Rows start under the 20-pixel header and are 18 high, so row 1 spans 20 + 18 = 38 to 56.
    EXPECT_EQ(list.GetRowRect(1), CRect(0, 38, 300, 56));

    platform::RecordingDC dc(300, 200);
    list.Paint(&dc);
    std::vector<std::string> texts;
    int gridLines = 0;
    for (const auto& op : dc.Ops()) {
        if (op.kind == platform::DrawOp::Kind::Text)
            texts.push_back(op.text);
        // Grid lines are recognised as fills one pixel thick, which keeps larger background fills
        // out of the count.
        if (op.kind == platform::DrawOp::Kind::Fill &&
            (op.dst.Height() == 1 || op.dst.Width() == 1))
            ++gridLines;
    }
    // The cell that was never set still records a text operation, with an empty string.
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "小明", "2", ""}));
    // Two rows and two columns give 2 + 2 lines.
    EXPECT_EQ(gridLines, 4);  // under each row, right of each column

    platform::RecordingDC header(300, 20);
    list.PngHeader().Paint(&header);
    std::vector<std::string> titles;
    for (const auto& op : header.Ops()) {
        if (op.kind == platform::DrawOp::Kind::Text)
            titles.push_back(op.text);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"名次", "玩家"}));
    EXPECT_EQ(list.PngHeader().TitleFont().face, "宋体");
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
}

}  // namespace
