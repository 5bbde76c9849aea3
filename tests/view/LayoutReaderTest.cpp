/*
 * Feeds small in-memory layouts and the shipped layout files through view::LayoutReader::Apply,
 * then checks the points it computes and the calls it makes on the controls. RunLayout wraps a
 * snippet of Normal in a whole document, applies it for one window and hands back points, recorded
 * calls and result together. For the default 800 by 600 window the expected numbers build on the
 * edges 6 and 806 across, 6 and 606 down, and on the centre (406, 306). The parameterised tests at
 * the end load the real files, compare their tags with ExpectedOrder and check that the results
 * lie on the table.
 */
#include "view/LayoutReader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/system/Markup.h"
#include "view/ViewIds.h"

namespace {

// Records what the layout does to the view's controls.
struct RecordingTarget : view::LayoutTarget {
    struct Anchor {
        int x, y, h, v;
        bool columns;
        bool operator==(const Anchor&) const = default;
    };
    // The maps keep the last value per control, so a second move of the same id replaces the first
    // and shows only in the call count. An id that is absent was never touched, which the tests
    // check with count().
    std::map<UINT, CPoint> moved;
    std::map<UINT, Anchor> anchors;
    std::map<UINT, std::vector<int>> spacing;
    // A vector, because the tests address the panels by the order in which they were moved.
    std::vector<std::tuple<view::EndPanel, int, int>> panels;
    std::map<int, CPoint> sprites;
    int cacheReleases = 0;
    // Starts at a value the test documents do not use, so a missing call cannot pass for a real
    // one.
    int shakeSpace = -1;
    CPoint shakeSrc{-1, -1};
    int calls = 0;

    // The comma operator counts the call before recording it. Every override does this, so calls
    // == 0 proves that the reader left the controls alone.
    void MoveControl(UINT id, int x, int y) override { ++calls, moved[id] = {x, y}; }
    void AnchorCards(UINT id, int x, int y, int h, int v, bool columns) override {
        ++calls, anchors[id] = {x, y, h, v, columns};
    }
    void ReleaseCardCaches() override { ++calls, ++cacheReleases; }
    void SetColumnSpacing(UINT id, int a, int b, int c, int d) override {
        ++calls, spacing[id] = {a, b, c, d};
    }
    void MoveEndPanel(view::EndPanel p, int x, int y) override {
        ++calls, panels.emplace_back(p, x, y);
    }
    void SetSpritePos(int id, int x, int y) override { ++calls, sprites[id] = {x, y}; }
    void SetShakeSpace(int n) override { ++calls, shakeSpace = n; }
    void SetShakeSource(CPoint pt) override { ++calls, shakeSrc = pt; }
};

struct Layout {
    view::LayoutPoints pts;
    RecordingTarget target;
    view::LayoutResult result = view::LayoutResult::NotLoaded;
};

// Runs one layout from text. The snippet goes unescaped between the Normal tags, so it must be
// well-formed XML, with its elements in lookup order if they are all to be found. The ShakeSet is
// the same for every caller, which is why the shake calls occur in each applied run.
Layout RunLayout(const std::string& normal,
                 int dir = 0,
                 DWORD mode = 0,
                 int w = 800,
                 int h = 600,
                 const std::string& kind = "107") {
    Layout out;
    CMarkup xml;
    const std::string doc = "<View KindID=\"" + kind + "\"><Normal>" + normal +
                            "</Normal><ShakeSet><ShakeSpace Value=\"5\"/><SrcPos x=\"7\" "
                            "y=\"7\"/></ShakeSet></View>";
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot stand
    // in a function that returns a Layout.
    EXPECT_TRUE(xml.SetDoc(doc));
    // The context takes the mode before the direction, the reverse of this function's own
    // parameters. Both are plain numbers, so swapping them would still compile.
    view::LayoutContext ctx{w, h, mode, dir, {}};
    out.result = view::LayoutReader::Apply(xml, ctx, out.pts, out.target);
    return out;
}

TEST(LayoutReaderTest, EmptyNormalGivesTheSeatDefaults) {
    const Layout l = RunLayout("");
    ASSERT_EQ(l.result, view::LayoutResult::Applied);
    const view::LayoutPoints& p = l.pts;
    // View seat 3 sits on the right and 1 on the left in seat direction 0.
    EXPECT_EQ(p.m_ptShow[0], CPoint(370, 6));
    // The defaults are edge or centre less a fixed amount: 806 - 72 = 734 and 306 - 45 = 261 here,
    // 406 - 36 = 370 for seat 0, and 606 - 90 = 516 for seat 2.
    EXPECT_EQ(p.m_ptShow[3], CPoint(734, 261));
    EXPECT_EQ(p.m_ptShow[2], CPoint(6, 516));
    EXPECT_EQ(p.m_ptShow[1], CPoint(6, 261));
    // The text lines differ from the seat's Show point by an amount that depends on the seat: (370
    // + 75, 6 + 5) for seat 0, (6 + 75, 516 + 50) for seat 2, and 261 + 95 = 356 down for the two
    // side seats.
    EXPECT_EQ(p.m_ptNickName[0], CPoint(445, 11));
    EXPECT_EQ(p.m_ptName[0], CPoint(445, 24));
    EXPECT_EQ(p.m_ptThirdLine[0], CPoint(290, 11));
    EXPECT_EQ(p.m_ptNickName[2], CPoint(81, 566));
    EXPECT_EQ(p.m_ptNickName[3], CPoint(734, 356));
    EXPECT_EQ(p.m_ptNickName[1], CPoint(5, 356));
    EXPECT_EQ(p.m_ptTrust[1], CPoint(6, 261));
    // These four arrays share one set of defaults, the middle of each table edge. The arrays decay
    // to pointers in the list, so their length is lost and the indices must stay within the four
    // seats.
    for (const CPoint* arr : {p.m_ptReady, p.m_ptPass, p.m_ptEntiTribute, p.m_ptFriendCard}) {
        EXPECT_EQ(arr[0], CPoint(406, 6));
        EXPECT_EQ(arr[3], CPoint(806, 306));
        EXPECT_EQ(arr[2], CPoint(406, 606));
        EXPECT_EQ(arr[1], CPoint(6, 306));
    }
    EXPECT_EQ(p.m_ptLevelBoard, CPoint(6, 6));
    EXPECT_EQ(p.m_ptClockPoint[1], CPoint(406, 306));
    // Only the cache release and the shake reach the controls.
    EXPECT_EQ(l.target.cacheReleases, 1);
    EXPECT_EQ(l.target.shakeSpace, 5);
    EXPECT_EQ(l.target.shakeSrc, CPoint(7, 7));
    // One cache release, one shake space and one shake source. A default position sent to a
    // control for an absent element would raise this number.
    EXPECT_EQ(l.target.calls, 3);
}

// Repeated elements stand for top, right, bottom and left, in that order. Direction 0 stores the
// right one in seat 3 and the left one in seat 1; direction 1 stores them the other way round.
// Each occurrence carries its own number, so the result tells which one was used.
TEST(LayoutReaderTest, SeatDirectionDecidesWhichSeatASideOccurrenceMoves) {
    const std::string shows = R"(<Show x="1" y="0"/><Show x="2" y="0"/><Show x="3" y="0"/>
        <Show x="4" y="0"/><Clock x="10" y="0"/><Clock x="20" y="0"/>
        <CartBomb x="0" y="1"/><CartBomb x="0" y="2"/><CartBomb x="0" y="3"/>
        <CartBomb x="0" y="4"/>)";
    const Layout d0 = RunLayout(shows, 0);
    // The second Show adds its x of 2 to the right-hand default: 734 + 2 = 736. The fourth gives 6
    // + 4 = 10 on the left.
    EXPECT_EQ(d0.pts.m_ptShow[3], CPoint(736, 261));   // 2nd occurrence, right side
    EXPECT_EQ(d0.pts.m_ptShow[1], CPoint(10, 261));    // 4th occurrence, left side
    EXPECT_EQ(d0.pts.m_ptClock[1], CPoint(426, 306));  // by side, whatever the direction
    // This element starts from the outer borders, 0 and 800 + 12 = 812, instead of 6 and 806. Its
    // y is added to the centre: 306 + 2 = 308, and 306 + 4 = 310 for the fourth.
    EXPECT_EQ(d0.pts.m_ptCartBomb[3], CPoint(812, 308));
    EXPECT_EQ(d0.pts.m_ptCartBomb[1], CPoint(0, 310));

    const Layout d1 = RunLayout(shows, 1);
    EXPECT_EQ(d1.pts.m_ptShow[1], CPoint(736, 261));
    EXPECT_EQ(d1.pts.m_ptShow[3], CPoint(10, 261));
    EXPECT_EQ(d1.pts.m_ptClock[1], CPoint(426, 306));
    EXPECT_EQ(d1.pts.m_ptCartBomb[1], CPoint(812, 308));
    EXPECT_EQ(d1.pts.m_ptCartBomb[3], CPoint(0, 310));

    // An element with no occurrence is not exchanged.
    Layout none = RunLayout("");
    // A preset value that the second run must leave in place. Direction 0 is the one that
    // exchanges the side seats, so an unconditional exchange would carry this point over to seat
    // 3.
    none.pts.m_ptCartBombKing[1] = {1, 1};
    RecordingTarget t;
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc("<View KindID=\"107\"><Normal/></View>"));
    view::LayoutReader::Apply(xml, {800, 600, 0, 0, {}}, none.pts, t);
    EXPECT_EQ(none.pts.m_ptCartBombKing[1], CPoint(1, 1));
}

TEST(LayoutReaderTest, ElementsAreFoundOnlyInLookupOrder) {
    // logo is looked up before Show: placed after the Shows it is still found, but the search
    // then stands past them and they keep their defaults.
    const Layout l = RunLayout(R"(<Show x="50" y="50"/><logo x="3" y="4"/>)");
    // The offsets are added to the centre: 406 + 3 and 306 + 4. Had the Show been read as well,
    // its point would be (420, 56) instead of the default below.
    EXPECT_EQ(l.pts.m_ptLogo, CPoint(409, 310));
    EXPECT_EQ(l.pts.m_ptShow[0], CPoint(370, 6));
}

TEST(LayoutReaderTest, ControlsAndPointsFollowTheirFormulas) {
    // One layout exercises many formulas, so the elements must stay in lookup order; one moved up
    // or down could hide others from the search. The four OutCardControl entries are top, right,
    // bottom and left.
    const Layout l = RunLayout(R"(<HandCardControl x="5" y="-40"/>
        <OutCardControl x="0" y="200"/><OutCardControl x="-150" y="0"/>
        <OutCardControl x="0" y="-200"/><OutCardControl x="150" y="0"/>
        <PelmoChouseCardoffset x="10" y="20"/><GetMoney x="-100" y="-500"/>
        <EndInfo x="-200" y="-100"/><Title x="3" y="-300"/><BaseHeight x="99" y="-200"/>
        <Button_Sort x="-100" y="-50"/><Button_Pass x="-200" y="77"/>
        <Button_Pay x="-20" y="9"/><Button_Bomb x="-50" y="-30"/>
        <CartCardChangeSeatNew x="0" y="0"/><CartCardChangeSeatNew x="0" y="0"/>
        <CartCardChangeSeatNew/><CartCardChangeSeatNew/><CartCardChangeSeatNew/>
        <CartCardChangeSeatNew/><CartCardChangeSeatNew/><CartCardChangeSeatNew/>
        <CartCardChangeSeatNew/><CartCardChangeSeatNew/><CartCardChangeSeatNew/>
        <CartCardChangeSeatNew/><CartCardUpTimes x="1" y="2"/>
        <NewCardTypeV maxCardSpace="50" mincardSpace="35" ShootAltitude="22" blankSpace="100"/>)");
    const RecordingTarget& t = l.target;
    using A = RecordingTarget::Anchor;
    // Centre plus 5 and bottom less 40: 406 + 5 = 411, 606 - 40 = 566. The extra parentheses keep
    // the preprocessor from splitting the macro arguments at the commas inside the braces.
    EXPECT_EQ(t.anchors.at(50), (A{411, 566, 1, 2, true}));
    EXPECT_EQ(t.anchors.at(53), (A{411, 566, 1, 2, true}));
    // The right-hand occurrence: played cards, seat hand and tribute point.
    EXPECT_EQ(t.anchors.at(59), (A{656, 306, 2, 1, true}));
    EXPECT_EQ(t.anchors.at(54), (A{726, 286, 2, 1, true}));
    EXPECT_EQ(l.pts.m_ptTributeCard[1], CPoint(593, 266));
    EXPECT_EQ(t.anchors.at(51), (A{406, 106, 1, 0, true}));  // the top seat ignores x and y
    EXPECT_EQ(t.anchors.at(57), (A{156, 306, 0, 1, true}));
    EXPECT_EQ(l.pts.m_ptTributeCard[2], CPoint(374, 326));
    // PelmoChouseCardoffset gives two results: the control 139 at the centre plus (10, 20), which
    // is (416, 326), and this point a further (17, 42) away.
    EXPECT_EQ(l.pts.m_ptChouseCard, CPoint(433, 368));
    EXPECT_EQ(t.anchors.at(63), (A{433, 368, 0, 0, false}));
    EXPECT_EQ(t.moved.at(139), CPoint(416, 326));
    // 800 - 100 = 700 across, while y still counts from the bottom edge: 606 - 500 = 106.
    EXPECT_EQ(t.moved.at(137), CPoint(700, 106));  // measured from W, not from right
    // ASSERT, since the lines below index into the vector. One EndInfo element places all seven
    // panels: the first at the centre plus (-200, -100), others shifted from there, such as
    // HistoryInfo by (-32, -120).
    ASSERT_EQ(t.panels.size(), 7u);
    EXPECT_EQ(t.panels[0], std::make_tuple(view::EndPanel::EndInfo, 206, 206));
    EXPECT_EQ(t.panels[2], std::make_tuple(view::EndPanel::HistoryInfo, 174, 86));
    EXPECT_EQ(t.panels[5], std::make_tuple(view::EndPanel::TreasureEnd, 246, 186));
    EXPECT_EQ(t.panels[6], std::make_tuple(view::EndPanel::FalmoEnd, 206, 206));
    EXPECT_EQ(l.pts.m_ptTitle, CPoint(3, 306));
    EXPECT_EQ(l.pts.m_nBaseHeight, 406);           // x is not read
    // Sort and trust share one element. The lower button takes its point, 806 - 100 and 606 - 50 =
    // 556, and the upper one stands 70 higher at 486.
    EXPECT_EQ(t.moved.at(106), CPoint(706, 486));  // mode 0: sort above trust
    EXPECT_EQ(t.moved.at(108), CPoint(706, 556));
    // The 77 given in the layout has no effect; y is the 406 that BaseHeight produced. The bomb
    // button further down does use its own y: 606 - 30 = 576.
    EXPECT_EQ(t.moved.at(102), CPoint(206, 406));  // y is the base height
    EXPECT_EQ(t.moved.at(103), CPoint(386, 406));
    EXPECT_EQ(t.moved.at(104), CPoint(386, 406));
    EXPECT_EQ(t.moved.at(124), CPoint(356, 576));
    EXPECT_EQ(l.pts.m_ptChangeSeat[1], CPoint(539, 206));
    EXPECT_EQ(l.pts.m_ptChangeSeat[11], CPoint(273, 206));
    EXPECT_EQ(l.pts.m_ptChangeSeat[3], CPoint(539, 406));
    EXPECT_EQ(l.pts.m_ptUpTimesText, CPoint(477, 388));
    // The recorded order is ShootAltitude, mincardSpace, maxCardSpace, blankSpace, which is not
    // the order of the attributes. With only NewCardTypeV present, control 52 receives no spacing.
    EXPECT_EQ(t.spacing.at(50), (std::vector<int>{22, 35, 50, 100}));
    EXPECT_EQ(t.spacing.count(52), 0u);
}

TEST(LayoutReaderTest, TableModeMovesTheStartAndSideButtons) {
    const std::string normal =
        R"(<Button_Start x="0" y="-100"/><Button_Sort x="-100" y="-50"/>
           <Button_LastTurn x="-200" y="-50"/>)";
    const Layout pelmo = RunLayout(normal, 0, 4);
    // In mode 4 the start button counts from the centre, 306 - 100 = 206; in mode 2 it counts from
    // the bottom, 606 - 100 = 506.
    EXPECT_EQ(pelmo.target.moved.at(100), CPoint(406, 206));
    EXPECT_EQ(pelmo.target.moved.at(113), CPoint(606, 486));
    EXPECT_EQ(pelmo.target.moved.at(112), CPoint(606, 556));
    const Layout match = RunLayout(normal, 0, 2);
    EXPECT_EQ(match.target.moved.at(100), CPoint(406, 506));
    // In mode 2 sort takes the lower place, 556 instead of 486, because trust is not placed at
    // all.
    EXPECT_EQ(match.target.moved.at(106), CPoint(706, 556));
    EXPECT_EQ(match.target.moved.count(108), 0u);
    EXPECT_EQ(match.target.moved.count(112), 0u);
}

TEST(LayoutReaderTest, RefusedAndBrokenFilesChangeNothing) {
    // Only the KindID differs from an accepted document. The check comes before the first write:
    // the points are still zero, without even the seat defaults, and no control was called.
    Layout refused =
        RunLayout(R"(<Show x="50" y="50"/><BaseHeight y="-1"/>)", 0, 0, 800, 600, "106");
    EXPECT_EQ(refused.result, view::LayoutResult::Refused);
    EXPECT_EQ(refused.target.calls, 0);
    EXPECT_EQ(refused.pts.m_ptShow[0], CPoint());
    EXPECT_EQ(RunLayout("", 0, 0, 800, 600, "").result, view::LayoutResult::Refused);

    view::LayoutPoints pts;
    RecordingTarget t;
    EXPECT_EQ(view::LayoutReader::Apply(std::string("/nonexistent/viewConfig.xml"), {}, pts, t),
              view::LayoutResult::NotLoaded);
    EXPECT_EQ(t.calls, 0);

    // Without a View element Normal is read at the top level.
    CMarkup xml;
    // No KindID exists here, yet the layout is applied, so the refusal above depends on a View
    // element being present. The base height is 606 - 10 = 596.
    ASSERT_TRUE(xml.SetDoc(R"(<Normal><BaseHeight y="-10"/></Normal>)"));
    EXPECT_EQ(view::LayoutReader::Apply(xml, {800, 600, 0, 0, {}}, pts, t),
              view::LayoutResult::Applied);
    EXPECT_EQ(pts.m_nBaseHeight, 596);

    // Huge values are clamped instead of overflowing.
    const Layout huge = RunLayout(R"(<Show x="99999999999" y="-99999999999"/>)");
    // Both numbers exceed 32 bits. Each offset is limited to 32767 either way before it is added
    // to the default, so the sum fits an int.
    EXPECT_EQ(huge.pts.m_ptShow[0], CPoint(370 + 32767, 6 - 32767));
}

TEST(LayoutReaderTest, FileFollowsTableModeAndTVFlag) {
    EXPECT_STREQ(view::LayoutReader::FileName(3, true), "viewConfig_varlo.xml");
    // Mode 3 picks its own file only together with the TV flag. Modes 4 to 7 form a closed range,
    // and mode 8 falls back to the ordinary file.
    EXPECT_STREQ(view::LayoutReader::FileName(3, false), "viewConfig.xml");
    for (DWORD mode : {4u, 5u, 6u, 7u})
        EXPECT_STREQ(view::LayoutReader::FileName(mode, true), "viewConfig_Pelmo.xml");
    for (DWORD mode : {0u, 1u, 2u, 8u})
        EXPECT_STREQ(view::LayoutReader::FileName(mode, true), "viewConfig.xml");
}

// The shipped layout files: every element present in lookup order, and every point on the
// table for the smallest and a common window.
std::vector<std::string> ExpectedOrder() {
    // The list mirrors the reader's lookup order and repeats a name once per occurrence. A change
    // to that order must be made in the reader, here and in each shipped file together. Names must
    // match the tags letter for letter.
    std::vector<std::string> names;
    auto add = [&](const std::string& n, int count = 1) { names.insert(names.end(), count, n); };
    add("logo"), add("PelmoBegin");
    for (const char* n : {"Show", "NickName", "Name", "Ready", "pass", "EntiTribute", "Trust",
                          "Clock", "ClockPoint"})
        add(n, 4);
    add("HandCardControl"), add("OutCardControl", 4);
    for (const char* n : {"PelmoChouseCardoffset",
                          "ChooseMode",
                          "GetMoney",
                          "EndInfo",
                          "Title",
                          "BaseHeight",
                          "Button_Change",
                          "Button_Start",
                          "Button_Sort",
                          "Button_LastTurn",
                          "Button_Pass",
                          "Button_AutoOut",
                          "Button_OutCard",
                          "Button_Pay",
                          "Button_Quarte",
                          "Button_Bomb",
                          "Button_ThreeLine",
                          "Button_DoubleLine",
                          "Button_SingleLine",
                          "Button_Three2",
                          "Button_UnTrust",
                          "Tips_Trust"})
        add(n);
    for (const char* n : {"OutCardControlLive", "OutleaveControlLive", "firendCardPos", "CartBomb",
                          "CartBombKing", "CartTonghuashun"})
        add(n, 4);
    add("CartLevelArrowSelf"), add("CartLevelArrowOther");
    for (const char* n : {"CartRank1", "CartRank2", "CartRank3"})
        add(n, 4);
    add("CartShuffercard"), add("CartDispatchcard");
    // The numbered shadows enclose their main element: Before_0 to Before_3, the plane itself,
    // then After_0 to After_3. The missile below follows the same pattern.
    for (int i = 0; i < 4; ++i)
        add("CartPlaneShadow_Before_" + std::to_string(i) + "_Keldra");
    add("CartPlane_Keldra");
    for (int i = 0; i < 4; ++i)
        add("CartPlaneShadow_After_" + std::to_string(i) + "_Keldra");
    add("CartBomb_Keldra"), add("CartBombKing_Keldra"), add("CartTonghuashun_Keldra");
    for (int i = 0; i < 4; ++i)
        add("CartMissileShadow_Before_" + std::to_string(i) + "_Keldra");
    add("CartMissile_Keldra");
    for (int i = 0; i < 4; ++i)
        add("CartMissileShadow_After_" + std::to_string(i) + "_Keldra");
    add("CartCardAlarm_View", 4), add("CartCardChangeSeatNew", 12), add("CartCardUpTimes");
    add("NewCardTypeV"), add("NewCardTypeH");
    return names;
}

class ShippedLayoutTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedLayoutTest, ListsEveryElementInLookupOrder) {
    CMarkup xml;
    ASSERT_TRUE(xml.Load(std::string(MORVELT_SOURCE_DIR) + "/assets/" + GetParam()));
    ASSERT_TRUE(xml.FindElem("View"));
    EXPECT_EQ(xml.GetAttribInt("KindID"), 107);
    xml.IntoElem();
    ASSERT_TRUE(xml.FindElem("Normal"));
    xml.IntoElem();
    std::vector<std::string> names;
    // Without a name FindElem steps to the next sibling, so this collects each child of Normal.
    // Comparing whole lists makes a missing, extra, repeated or misplaced element fail.
    while (xml.FindElem())
        names.push_back(xml.GetTagName());
    EXPECT_EQ(names, ExpectedOrder());
    // Leaves Normal as the current element, so the next search looks only at what follows it.
    // ShakeSet must therefore come after Normal, and SrcPos after ShakeSpace.
    xml.OutOfElem();
    ASSERT_TRUE(xml.FindElem("ShakeSet"));
    xml.IntoElem();
    ASSERT_TRUE(xml.FindElem("ShakeSpace"));
    const int space = xml.GetAttribInt("Value");
    EXPECT_GE(space, 0);
    EXPECT_LE(space, 6);  // the shaken copy stays inside the buffer
    ASSERT_TRUE(xml.FindElem("SrcPos"));
    EXPECT_EQ(xml.GetAttribInt("x"), 7);
    EXPECT_EQ(xml.GetAttribInt("y"), 7);
}

TEST_P(ShippedLayoutTest, KeepsEverythingOnTheTable) {
    for (CSize size : {CSize(1024, 768), CSize(1280, 800)}) {
        view::LayoutPoints pts;
        RecordingTarget t;
        const std::string path = std::string(MORVELT_SOURCE_DIR) + "/assets/" + GetParam();
        // The mode is derived from the file name, so a renamed file would be checked under the
        // wrong table mode.
        const DWORD mode = std::string(GetParam()).find("Pelmo") != std::string::npos ? 4 : 0;
        ASSERT_EQ(view::LayoutReader::Apply(path, {size.cx, size.cy, mode, 0, {300, 120}}, pts, t),
                  view::LayoutResult::Applied);
        // The table is 12 larger than the window each way. PtInRect leaves out the right and
        // bottom edges, so at width 1024 the last accepted x is 1035.
        const CRect table(0, 0, size.cx + 12, size.cy + 12);
        auto inside = [&](CPoint pt) { return table.PtInRect(pt); };
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(s);
            for (const CPoint* arr :
                 {pts.m_ptShow, pts.m_ptNickName, pts.m_ptName, pts.m_ptThirdLine, pts.m_ptReady,
                  pts.m_ptPass, pts.m_ptEntiTribute, pts.m_ptTrust, pts.m_ptClock,
                  pts.m_ptClockPoint, pts.m_ptTributeCard, pts.m_ptFriendCard, pts.m_ptCartBomb,
                  pts.m_ptCartRank1, pts.m_ptCartCardAlarm, pts.m_ptOutCardLive,
                  pts.m_ptOutLeaveLive})
                EXPECT_TRUE(inside(arr[s])) << arr[s].x << "," << arr[s].y;
        }
        for (const auto& [id, pt] : t.moved)
            EXPECT_TRUE(inside(pt)) << id;
        // Only the anchor point is tested here, not the area the cards cover.
        for (const auto& [id, a] : t.anchors)
            EXPECT_TRUE(inside({a.x, a.y})) << id;
        EXPECT_EQ(t.spacing.size(), 5u);
        EXPECT_EQ(t.panels.size(), 7u);
        // The action buttons take their y from the base height, which has to stay in the lower
        // half: above 384 for a window 768 high.
        EXPECT_GT(pts.m_nBaseHeight, size.cy / 2);
    }
}

// These are the names LayoutReader::FileName can return in the test above. A new layout file must
// be added here to be checked.
INSTANTIATE_TEST_SUITE_P(Files,
                         ShippedLayoutTest,
                         ::testing::Values("viewConfig.xml",
                                           "viewConfig_varlo.xml",
                                           "viewConfig_Pelmo.xml"));

}  // namespace
