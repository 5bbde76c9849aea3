// What the table draws, checked on a recording canvas; frame after frame, on a raster one.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "TableScene.h"
#include "ViewHarness.h"
#include "platform/graphics/RasterDC.h"
#include "platform/graphics/TextEngine.h"
#include "rules/CardType.h"
#include "widgets/CartDefs.h"

namespace {

using platform::DrawOp;

// Matches the exact top-left point and returns all texts drawn there, so a line drawn twice shows
// up as two entries, and a line that has moved as none.
std::vector<std::string> TextsAt(const std::vector<DrawOp>& ops, CPoint at) {
    std::vector<std::string> out;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Kind::Text && op.dst.TopLeft() == at)
            out.push_back(op.text);
    return out;
}

class ViewDrawTest : public ::testing::Test {
protected:
    // The other three chairs are emptied so that each test seats just the users it needs.
    ViewDrawTest() {
        // Me at chair 0: chair c sits at view seat (c + 2) mod 4.
        for (WORD c = 1; c < 4; ++c)
            h.frame.RemoveUserAt(c);
        Seat(2, "me", "me");
    }
    void Seat(WORD seat, const std::string& name, const std::string& nick, BYTE status = US_SIT) {
        // Turns a view seat into its chair: seats 0, 1, 2 and 3 are chairs 2, 3, 0 and 1. Adding 2
        // modulo 4 is its own inverse, so the same step works both ways.
        const WORD chair = static_cast<WORD>((seat + 2) % 4);
        tagUserData user = platform::MakeUser(1000 + chair, chair, name, nick, 0, status);
        platform::SetUserText(user.szDescribe, "三号线说明文字很长很长");
        h.frame.SeatUser(user, chair);
        if (chair == 0)
            h.frame.SetMe(1000);
    }

    // The order of these members matters: the pictures must be on disk before the harness is built
    // from their folder, and the view reference needs the harness.
    PlainResources res;
    ViewHarness h{res.Folder()};
    CGameClientView& v = *h.view;
};

TEST(ViewDrawNoPicturesTest, TheTableDrawsAndRunsWithAnEmptyResourceFolder) {
    TempFolder empty;
    ViewHarness h(empty.Path());
    h.frame.SeatFourPlayers(0);
    CGameClientView& v = *h.view;
    v.m_btStart.SetVisible(true);
    v.StartShake();
    // Lets a second pass on the headless host so that the shake started above has run with no
    // pictures before the frame is recorded.
    h.host.Advance(1000);
    const auto ops = h.Record();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.back().kind, DrawOp::Kind::Copy);
    EXPECT_FALSE(TextsAt(ops, v.m_ptName[0]).empty());  // names still show
    // A start button without its picture cannot be hit: its rectangle has no size.
    EXPECT_TRUE(v.m_btStart.GetRect().IsRectEmpty());
}

TEST_F(ViewDrawTest, LayersComeInTheirOrder) {
    Seat(0, "top", "partner");
    v.m_btStart.SetVisible(true);
    v.m_EndInfo.SetVisible(true);
    const auto ops = h.Record();
    // Gives the index of the first matching operation, or the number of operations if there is
    // none. Smaller means drawn earlier.
    auto first = [&](auto pred) {
        return std::find_if(ops.begin(), ops.end(), pred) - ops.begin();
    };
    const auto block =
        first([](const DrawOp& op) { return op.picture.find("block.png") != std::string::npos; });
    const auto cacheCopy = first([](const DrawOp& op) { return op.kind == DrawOp::Kind::Copy; });
    const auto name = first([](const DrawOp& op) { return op.text == "[top]"; });
    const auto start = first(
        [](const DrawOp& op) { return op.picture.find("bt_Start.png") != std::string::npos; });
    EXPECT_LT(block, cacheCopy);  // tiles go into the cache, which is copied first
    EXPECT_LT(cacheCopy, name);
    EXPECT_LT(name, start);  // buttons lie over the seats
    EXPECT_EQ(ops.back().kind, DrawOp::Kind::Copy);
    EXPECT_EQ(ops.back().src.TopLeft(), CPoint(7, 7));  // the resting shake origin
    // The cache is built once per layout.
    const auto again = h.Record();
    // No tile is blended in the second frame, because the background comes out of the cache.
    EXPECT_TRUE(BlendsOf(again, "block.png").empty());
    // A reloaded tile shows after the next layout, not before (here the logo's picture: the
    // logo is drawn once, the tiles many times).
    CGameClientView::ReloadImage(&v.m_ImageBlock,
                                 CGameClientView::GetResourcePath("image\\logo.png").c_str());
    // The image object now holds another picture, but the cached background was composed from the
    // old one and is still in use.
    EXPECT_TRUE(BlendsOf(h.Record(), "logo.png").empty());
    v.UpdateLayout();
    EXPECT_GT(BlendsOf(h.Record(), "logo.png").size(), 1u);
}

TEST_F(ViewDrawTest, NamesAreShortenedAtTheirWidths) {
    // The limits sit between these lengths: a nickname of 12 letters is drawn whole, while one of
    // 13 is cut to ten letters and two dots. The 11-letter name has to share its line with the
    // brackets and keeps eight.
    Seat(0, "abcdefghijk", "abcdefghijkl");
    Seat(3, "name", "abcdefghijklm");
    auto ops = h.Record();
    EXPECT_EQ(TextsAt(ops, v.m_ptNickName[0]), (std::vector<std::string>{"abcdefghijkl"}));
    EXPECT_EQ(TextsAt(ops, v.m_ptName[0]), (std::vector<std::string>{"[abcdefgh..]"}));
    EXPECT_EQ(TextsAt(ops, v.m_ptThirdLine[0]), (std::vector<std::string>{"三号线说明文.."}));
    EXPECT_EQ(TextsAt(ops, v.m_ptNickName[3]), (std::vector<std::string>{"abcdefghij.."}));
    EXPECT_EQ(TextsAt(ops, v.m_ptName[3]), (std::vector<std::string>{"[name]"}));
    for (const DrawOp& op : ops) {
        if (op.kind != DrawOp::Kind::Text || op.text != "[name]")
            continue;
        EXPECT_TRUE(op.style.outlined);
        EXPECT_EQ(op.style.outline, platform::Color(255, 0, 0, 0));
        EXPECT_EQ(op.style.font.pixelSize, 12);
    }

    // Match tables show the seat number instead.
    const DWORD match[2] = {2, 0};
    // Seat 0 is chair 2, and the number shown counts from one, hence 3.
    v.SetTableMode(match);
    ops = h.Record();
    EXPECT_EQ(TextsAt(ops, v.m_ptNickName[0]), (std::vector<std::string>{"[3号选手]"}));
}

// A name line whose point lies off the felt is drawn moved onto it, 6 pixels clear of the
// rails (room for its plate's border); lines on the felt stay at their points.
TEST_F(ViewDrawTest, NameLinesOffTheFeltAreMovedOntoIt) {
    Seat(1, "left", "leftnick");
    // A precondition of the test: the point has to lie left of the felt's inner edge for the line
    // to be moved.
    ASSERT_EQ(v.m_ptThirdLine[1].x, 5);  // the left seat's third line is fixed at x = 5
    const CRect felt = v.GetFeltRect();
    // Ten pixels before the right edge leaves no room for the nickname, so this line has to move
    // left, while the third line has to move right.
    v.m_ptNickName[1] = CPoint(felt.right - 10, 300);
    const auto ops = h.Record();
    EXPECT_TRUE(TextsAt(ops, v.m_ptThirdLine[1]).empty());
    EXPECT_EQ(TextsAt(ops, CPoint(felt.left + 6, v.m_ptThirdLine[1].y)),
              (std::vector<std::string>{"三号线说明文.."}));
    const int width =
        platform::TextEngine::Instance().Measure("leftnick", platform::Font{"宋体", 12}).cx;
    // The text's right end is to stop 6 pixels short of the edge, so its start depends on the
    // measured width in the font used for drawing.
    EXPECT_EQ(TextsAt(ops, CPoint(felt.right - 6 - width, 300)),
              (std::vector<std::string>{"leftnick"}));
    // The name line has room where it is and keeps its point, which shows that each line is moved
    // by itself and not the whole block.
    EXPECT_EQ(TextsAt(ops, v.m_ptName[1]), (std::vector<std::string>{"[left]"}));
}

// Each show view's plate stands where its user's names are drawn, also after the dialog
// rewrites the seat map.
TEST_F(ViewDrawTest, PlatesStandWhereTheNamesAreAfterASeatChange) {
    auto inside = [&](WORD showView, int seat) {
        // Tests one pixel inside the name's corner, so a plate that merely touches the point does
        // not pass.
        return v.m_ShowView[showView].GetPlate().PtInRect(v.m_ptName[seat] + CPoint(1, 1));
    };
    EXPECT_TRUE(inside(0, 0));
    EXPECT_TRUE(inside(2, 2));
    v.m_wViewChair[0] = 2;
    v.m_wViewChair[2] = 0;
    // The map is changed directly, without a layout call, so it is the drawing of this frame that
    // has to bring the plates along.
    h.Record();
    EXPECT_TRUE(inside(0, 2));
    EXPECT_TRUE(inside(2, 0));
}

TEST_F(ViewDrawTest, RemainingCardsShowForTheOtherSeatsOnly) {
    for (WORD s : {0, 1, 3})
        Seat(s, "p", "p");
    const int cards[3] = {0x01, 0x02, 0x03};
    for (int s = 0; s < 4; ++s)
        v.m_UserCardControl[s].SetCardArray(cards, 3);
    // The seat value 0xFFFF sets the count of all seats at once; the next line then overrides seat
    // 3 alone.
    v.SetCardCount(0xFFFF, 3);
    v.SetCardCount(3, 11);
    auto remain = BlendsOf(h.Record(), "RemainNum.png");
    ASSERT_EQ(remain.size(), 2u);  // seats 0 and 1: the own seat never, 11 cards not
    for (const DrawOp& op : remain)
        EXPECT_EQ(op.src, CRect(58, 0, 87, 36));
    const CPoint last = v.m_UserCardControl[0].GetLastCardPos();
    EXPECT_EQ(remain[0].dst.TopLeft(), last + CPoint(17, 23));

    v.SetHideCardCount(true);
    EXPECT_TRUE(BlendsOf(h.Record(), "RemainNum.png").empty());
    v.SetHideCardCount(false);
    v.m_UserCardControl[0].ShowFaces(true);
    // A hand lying open needs no count, so seat 0 loses its picture and seat 1 keeps its own.
    EXPECT_EQ(BlendsOf(h.Record(), "RemainNum.png").size(), 1u);
}

TEST_F(ViewDrawTest, ClocksAndArrowsTakeTheSideOfTheSeat) {
    Seat(1, "left", "left");
    // The timer is given by chair, the drawing goes by seat, and the clock points go by side of
    // the table, so one clock passes through three numberings here: chair 3, seat 1, side 3.
    h.frame.SetGameTimer(3, 1, 25);  // chair 3 sits at view seat 1
    auto ops = h.Record();
    auto clock = BlendsOf(ops, "clock.png");
    ASSERT_EQ(clock.size(), 1u);
    EXPECT_EQ(clock[0].dst.TopLeft(), v.m_ptClock[3]);  // direction 0: seat 1 is on the left
    auto digits = BlendsOf(ops, "ClockNum.png");
    ASSERT_EQ(digits.size(), 2u);
    // The digit cells are 21 wide and start with 0, so 25 reads columns 2 and 5, at 42 and 105.
    EXPECT_EQ(digits[0].src.left, 2 * 21);
    EXPECT_EQ(digits[1].src.left, 5 * 21);
    EXPECT_EQ(digits[1].dst.TopLeft(), v.m_ptClock[3] + CPoint(49, 35));
    auto arrow = BlendsOf(ops, "ClockArrow.png");
    ASSERT_EQ(arrow.size(), 1u);
    // The arrow picture also goes by side: column 3 of cells 116 wide.
    EXPECT_EQ(arrow[0].src.left, 3 * 116);
    EXPECT_EQ(arrow[0].dst.TopLeft(), v.m_ptClockPoint[3]);

    // While paying tribute every payer's arrow shows.
    v.SetTributePhase(1);
    v.SetTributeState(0, 1);
    v.SetTributeState(2, 1);
    arrow = BlendsOf(h.Record(), "ClockArrow.png");
    // The arrows now follow the tribute states of seats 0 and 2. The arrow for the running clock
    // of seat 1 is no longer among them.
    ASSERT_EQ(arrow.size(), 2u);
    EXPECT_EQ(arrow[0].src.left, 0);
    EXPECT_EQ(arrow[1].src.left, 2 * 116);

    // An end panel hides the clocks, unless a panel with its own count-down is up too.
    v.m_EndInfo.SetVisible(true);
    EXPECT_TRUE(BlendsOf(h.Record(), "clock.png").empty());
    v.m_TreasureEndInfo.SetVisible(true);
    // Both panels are up at this point; the second one alone decides that the clock is drawn
    // again.
    EXPECT_EQ(BlendsOf(h.Record(), "clock.png").size(), 1u);
}

TEST_F(ViewDrawTest, MarksFollowTheSeatState) {
    Seat(0, "a", "a", US_READY);
    Seat(3, "b", "b", US_OFFLINE);
    Seat(1, "c", "c");
    v.SetPassFlag(1, true);
    // Seat 3 is given both states, offline and trustee, while seat 1 is trustee alone. That is why
    // a single trustee mark, at seat 1, is expected.
    v.SetUserTrustee(3, 1);
    v.SetUserTrustee(1, 1);
    const auto ops = h.Record();
    const auto pass = BlendsOf(ops, "pass.png");
    ASSERT_EQ(pass.size(), 1u);
    // The pass picture is a strip of cells 150 wide, and the expected one starts at 6 * 150 = 900.
    EXPECT_EQ(pass[0].src, CRect(900, 0, 1050, 150));
    EXPECT_EQ(pass[0].dst.TopLeft(), v.m_ptPass[1]);
    EXPECT_EQ(BlendsOf(ops, "ready.png").size(), 1u);
    EXPECT_EQ(BlendsOf(ops, "OffLine.png").size(), 1u);  // offline hides the trustee mark
    ASSERT_EQ(BlendsOf(ops, "Trust.png").size(), 1u);
    EXPECT_EQ(BlendsOf(ops, "Trust.png")[0].dst.TopLeft(), v.m_ptTrust[1]);
}

TEST_F(ViewDrawTest, TributeCardFliesFromGiverToTaker) {
    // Giver and taker are 300 apart across and 90 up, which makes each of thirty steps (10, -3).
    v.m_ptTributeCard[0] = CPoint(100, 100);
    v.m_ptTributeCard[2] = CPoint(400, 10);
    // The array holds two pairs of giver and taker; 0xFFFF leaves the second pair unused.
    const WORD pairs[4] = {0, 2, 0xFFFF, 0xFFFF};
    v.SetTributePairs(pairs);
    v.SetTributeCard(0, 0x21);
    v.SetTributePhase(1);
    struct Step {
        BYTE tick;
        CPoint at;
    };
    // The flight starts after tick 9: tick 10 is one step, (110, 97), and tick 40 is step 31,
    // (410, 7), one step past the taker. From tick 41 the card rests exactly on the taker's point.
    for (const Step& s :
         {Step{9, {100, 100}}, Step{10, {110, 97}}, Step{40, {410, 7}}, Step{41, {400, 10}}}) {
        v.m_cbTributeTick = s.tick;
        const auto arrows = BlendsOf(h.Record(), "P_02.png");
        ASSERT_EQ(arrows.size(), 1u) << int(s.tick);
        // The arrow picture is placed relative to the moving point, 36 to the left and 16 up.
        EXPECT_EQ(arrows[0].dst.TopLeft(), s.at - CPoint(36, 16)) << int(s.tick);
    }
    // Stray seats from the dialog draw nothing.
    const WORD stray[4] = {7, 2, 0, 9};
    v.SetTributePairs(stray);
    EXPECT_TRUE(BlendsOf(h.Record(), "P_0").empty());
}

TEST_F(ViewDrawTest, LevelBoardCountsRoundsOutsideOrdinaryTables) {
    tagLevelInfo info;
    // Levels start at 2 in the strip, so level 2 is column 0 and level 14 column 12, at 12 * 50 =
    // 600.
    info.dwTeamLevel = {2, 14};
    info.dwBankerTeam = 1;
    info.dwLightCard = 0x21;
    info.dwRoundCount = 8;
    v.SetLevelInfo(&info);
    auto ops = h.Record();
    EXPECT_EQ(BlendsOf(ops, "level_Y.png").at(0).src.left, 0);
    EXPECT_EQ(BlendsOf(ops, "level_BL.png").at(0).src.left, 12 * 50);
    EXPECT_TRUE(BlendsOf(ops, "CountNum.png").empty());  // table mode 0

    const DWORD tv[2] = {1, 0};
    v.SetTableMode(tv);
    auto digits = BlendsOf(h.Record(), "CountNum.png");
    // A stored 8 takes one digit, and the stored 9 below already takes two, as a count from zero
    // shown from one would. With two digits the first one starts further left.
    ASSERT_EQ(digits.size(), 1u);
    EXPECT_EQ(digits[0].dst.TopLeft(), CPoint(184, 37));
    info.dwRoundCount = 9;
    v.SetLevelInfo(&info);
    digits = BlendsOf(h.Record(), "CountNum.png");
    ASSERT_EQ(digits.size(), 2u);
    EXPECT_EQ(digits[0].dst.TopLeft(), CPoint(179, 37));
    EXPECT_EQ(digits[1].dst.TopLeft(), CPoint(187, 37));

    // One value lies just below the first level and the other is the largest a DWORD holds. Both
    // must be rejected before they turn into a source column.
    info.dwTeamLevel = {1, 0xFFFFFFFF};  // out of the strip: nothing drawn
    v.SetLevelInfo(&info);
    ops = h.Record();
    EXPECT_TRUE(BlendsOf(ops, "level_Y.png").empty());
    EXPECT_TRUE(BlendsOf(ops, "level_BL.png").empty());
}

TEST_F(ViewDrawTest, PlayTypeLabelsShowInPelmoTables) {
    const DWORD pelmo[2] = {4, 0};
    v.SetTableMode(pelmo);
    // Lays n equal cards before seat 1, sets the play type by hand and returns the column of the
    // label drawn, or -1 for none. The cards need not form the named type, since type and count
    // are given separately.
    auto labelFor = [&](int type, int n) {
        std::vector<int> cards(n, 0x05);
        v.m_OutCardControl[1].SetCardArray(cards.data(), n);
        v.m_cbOutCardType[1] = static_cast<BYTE>(type);
        const auto ops = BlendsOf(h.Record(), "CardTypeTime.png");
        return ops.empty() ? -1 : ops[0].src.left / 80;
    };
    EXPECT_EQ(labelFor(CardType_Quarte, 5), 0);
    EXPECT_EQ(labelFor(CardType_Bomb, 6), 1);
    // A bomb's label follows its size: 6 to 10 cards give columns 1 to 5, and the sizes on either
    // side, 5 and 11, have no label.
    EXPECT_EQ(labelFor(CardType_Bomb, 10), 5);
    EXPECT_EQ(labelFor(CardType_Bomb, 5), -1);
    EXPECT_EQ(labelFor(CardType_Bomb, 11), -1);
    EXPECT_EQ(labelFor(CardType_KingBomb, 4), 6);
    v.SetShowLastTurn(true);
    // The same play had a label at the start of the test; showing the last turn takes it away.
    EXPECT_EQ(labelFor(CardType_Quarte, 5), -1);
}

TEST_F(ViewDrawTest, ReplayModeDrawsTheReplaySeats) {
    tagUserData replayUser = platform::MakeUser(1, 2, "rec", "recorded");
    platform::SetUserText(replayUser.szDescribe, "third");
    v.SetReplayMode(true);
    // The seat in this call decides where the user is drawn. The user is not seated in the frame,
    // so the nickname can only come from the replay data.
    v.SetReplayUser(0, &replayUser);
    v.SetReplayClock(0, 12, true);
    const auto ops = h.Record();
    EXPECT_EQ(TextsAt(ops, v.m_ptNickName[0]), (std::vector<std::string>{"recorded"}));
    // The user does have a third line, set to "third" above, and replay leaves it out.
    EXPECT_TRUE(TextsAt(ops, v.m_ptThirdLine[0]).empty());
    EXPECT_EQ(BlendsOf(ops, "clock.png").size(), 1u);
}

}  // namespace

namespace {

// The overlay pictures of the upper layers, on top of the plain ones.
class OverlayResources : public PlainResources {
public:
    // The base constructor has already written the plain pictures, so these are added to a
    // complete set. The width of 200 given to the title pictures is the one Centred() counts with.
    OverlayResources() {
        std::filesystem::create_directories(std::filesystem::path(Folder()) / "EndDlg");
        for (const char* name :
             {"image/FirstOutTitle.png", "Pay_Return/WaitPay.png", "Pay_Return/WaitReturn.png",
              "image/MaxCard.png", "image/mousewheel.png", "PelmoImg/Tips_ChangeChair.png",
              "image/Trust1.png", "EndDlg/X.png", "image/GameEndShadow.png",
              "PelmoImg/PelmoBegin.png", "PelmoImg/ChouseCard.png", "image/MatchLogo.png"})
            Write(name, 200, 40);
        Write("PelmoImg/Times.png", 200, 30);
    }
};

class ViewOverlayTest : public ::testing::Test {
protected:
    ViewOverlayTest() {
        CGameClientView::ReloadImage(&v.m_ImageTipsTrust,
                                     CGameClientView::GetResourcePath("image\\Trust1.png").c_str());
        // Fixed points replace those of the layout, so that the expected positions can be written
        // as plain numbers. A test that lays the table out again cannot rely on them.
        v.m_ptTitle = CPoint(20, 500);
        v.m_ptTip = CPoint(300, 400);
        v.m_ptTipsTrust = CPoint(350, 600);
        v.m_ptUpTimesText = CPoint(600, 300);
    }
    int Bw() const { return v.GetBackBuffer().GetWidth(); }
    // Where a centred title picture of 200 pixels goes.
    CPoint Centred() const { return {(Bw() - 200) / 2 + 20, 500}; }

    OverlayResources res;
    ViewHarness h{res.Folder()};
    CGameClientView& v = *h.view;
};

TEST_F(ViewOverlayTest, UpperLayersShowOnlyUnderTheirConditions) {
    // Each row puts the view into one state and names the pictures that may show in it.
    struct Case {
        const char* what;
        std::function<void(CGameClientView&)> set;
        std::vector<std::string> shown;
    };
    // All nine names are looked up for every row, so a picture showing under the wrong condition
    // fails as surely as a missing one.
    const std::vector<std::string> all = {
        "FirstOutTitle.png",    "WaitPay.png", "WaitReturn.png", "MaxCard.png", "mousewheel.png",
        "Tips_ChangeChair.png", "Trust1.png",  "X.png",          "Times.png"};
    // Seat 2 is the player's own, so its tribute state hides the waiting picture. Of the three tip
    // flags one picture wins: 2 goes before 1, and 1 before 4.
    const Case cases[] = {
        {"nothing", [](CGameClientView&) {}, {}},
        {"tip",
         [](CGameClientView& view) { view.ShowTipMessage("请出牌"); },
         {"FirstOutTitle.png"}},
        {"paying", [](CGameClientView& view) { view.SetTributePhase(1); }, {"WaitPay.png"}},
        {"paying myself",
         [](CGameClientView& view) {
             view.SetTributePhase(1);
             view.SetTributeState(2, 1);
         },
         {}},
        {"returning", [](CGameClientView& view) { view.SetTributePhase(2); }, {"WaitReturn.png"}},
        {"returning myself",
         [](CGameClientView& view) {
             view.SetTributePhase(2);
             view.SetTributeState(2, 2);
         },
         {}},
        {"largest card before wheel",
         [](CGameClientView& view) { view.m_wTipFlags = 1 | 2 | 4; },
         {"MaxCard.png"}},
        {"wheel before seat change",
         [](CGameClientView& view) { view.m_wTipFlags = 1 | 4; },
         {"mousewheel.png"}},
        {"seat change",
         [](CGameClientView& view) { view.m_wTipFlags = 4; },
         {"Tips_ChangeChair.png"}},
        {"under trustee", [](CGameClientView& view) { view.SetTrusteeMode(1); }, {"Trust1.png"}},
        {"table covered", [](CGameClientView& view) { view.SetTrusteeMode(2); }, {}},
        {"multiple",
         [](CGameClientView& view) { view.m_bShowTimes = true; },
         {"X.png", "Times.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(v);
        const auto ops = h.Record();
        for (const std::string& name : all) {
            const bool want = std::find(c.shown.begin(), c.shown.end(), name) != c.shown.end();
            // The slash in front ties the match to the start of a file name, so that "X.png" is
            // not found at the end of a longer one.
            EXPECT_EQ(!BlendsOf(ops, "/" + name).empty(), want) << name;
        }
        // Back to rest for the next case.
        v.ShowTipMessage("");
        v.SetTributePhase(0);
        v.m_wTipFlags = 0;
        v.SetTrusteeMode(0);
        v.m_bShowTimes = false;
    }
}

TEST_F(ViewOverlayTest, UpperLayersSitAtTheirPointsInTheirOrder) {
    // Turns all the layers on at once, since their order can be read only from a frame in which
    // they appear together.
    v.ShowTipMessage("请出牌");
    v.SetTributePhase(1);
    v.m_wTipFlags = 2;
    v.SetTrusteeMode(1);
    v.m_bShowTimes = true;
    v.m_cbTimes = 3;
    v.m_btStart.SetVisible(true);
    const auto ops = h.Record();
    // Gives the index of the first blend of a picture and reports a picture that was not drawn by
    // name.
    auto at = [&](const std::string& name) -> std::ptrdiff_t {
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind == DrawOp::Kind::Blend && ops[i].picture.ends_with("/" + name))
                return static_cast<std::ptrdiff_t>(i);
        ADD_FAILURE() << name << " not drawn";
        return -1;
    };
    EXPECT_EQ(ops[at("FirstOutTitle.png")].dst.TopLeft(), Centred());
    EXPECT_EQ(ops[at("WaitPay.png")].dst.TopLeft(), Centred());
    EXPECT_EQ(ops[at("MaxCard.png")].dst.TopLeft(), v.m_ptTip);
    EXPECT_EQ(ops[at("Trust1.png")].dst.TopLeft(), v.m_ptTipsTrust);
    EXPECT_EQ(ops[at("X.png")].dst.TopLeft(), v.m_ptUpTimesText);
    EXPECT_EQ(ops[at("Times.png")].dst.TopLeft(), v.m_ptUpTimesText + CPoint(20, 0));
    // The text hangs on the middle of the back buffer, not on a left edge, 28 pixels below the
    // title's y of 500.
    EXPECT_EQ(TextsAt(ops, CPoint(Bw() / 2, 528)), (std::vector<std::string>{"请出牌"}));

    // Buttons, multiple, tip, waiting picture, tips, trustee tip; the copy to the window last.
    const std::ptrdiff_t order[] = {at("bt_Start.png"), at("X.png"),       at("FirstOutTitle.png"),
                                    at("WaitPay.png"),  at("MaxCard.png"), at("Trust1.png")};
    // The list names the layers from bottom to top, so rising indices mean that each is drawn over
    // the one before.
    EXPECT_TRUE(std::is_sorted(std::begin(order), std::end(order)));
    EXPECT_EQ(ops.back().kind, DrawOp::Kind::Copy);
}

TEST_F(ViewOverlayTest, NoticeShowsOnlyInPelmoTables) {
    v.ShowNotice("座位已更换");
    const CPoint at(Bw() / 2, v.m_ptTitle.y - 100);
    // The notice has been set, but the table is still an ordinary one. Changing the mode below
    // makes it appear without setting it again.
    EXPECT_TRUE(TextsAt(h.Record(), at).empty());
    const DWORD pelmo[2] = {5, 0};
    v.SetTableMode(pelmo);
    const auto ops = h.Record();
    ASSERT_EQ(TextsAt(ops, at), (std::vector<std::string>{"座位已更换"}));
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Kind::Text && op.text == "座位已更换") {
            EXPECT_TRUE(op.style.font.bold);
            EXPECT_EQ(op.style.font.pixelSize, 22);
        }
}

TEST_F(ViewOverlayTest, StartCoverAndChosenCardOfPelmoTables) {
    const DWORD pelmo[2] = {4, 0};
    v.SetTableMode(pelmo);
    v.UpdateLayout();
    v.m_bPelmoBegin = 1;
    auto ops = h.Record();
    const auto cover = BlendsOf(ops, "GameEndShadow.png");
    ASSERT_EQ(cover.size(), 1u);  // the cover itself stays out of the button layer
    // The cover is stretched over the whole view, although its picture is just 200 x 40.
    EXPECT_EQ(cover[0].dst, v.m_rcView);
    ASSERT_EQ(BlendsOf(ops, "PelmoBegin.png").size(), 1u);
    EXPECT_EQ(BlendsOf(ops, "PelmoBegin.png")[0].dst.TopLeft(), v.m_ptPelmoBegin);
    // While the start cover is up a running clock shows only its digits, below the picture.
    h.frame.SetGameTimer(0, 1, 25);
    ops = h.Record();
    EXPECT_TRUE(BlendsOf(ops, "clock.png").empty());
    const auto digits = BlendsOf(ops, "ClockNum.png");
    ASSERT_EQ(digits.size(), 2u);
    // Digits without the clock picture use their own offsets, counted from the start picture and
    // 22 pixels apart.
    EXPECT_EQ(digits[0].dst.TopLeft(), v.m_ptPelmoBegin + CPoint(225, 335));
    EXPECT_EQ(digits[1].dst.TopLeft(), v.m_ptPelmoBegin + CPoint(247, 335));
    v.m_bPelmoBegin = 0;

    // The chosen card moves from the picture to the level card cell in fifty steps.
    v.m_imgChouseCard.MoveTo(500, 300);
    v.m_imgChouseCard.SetVisible(true);
    const int card = 0x21;
    v.m_ChooseCardControl.SetCardArray(&card, 1);
    v.m_bChooseCardMove = 1;
    // Ticks 0 to 49 make up the fifty steps, so this is the last one and the card must be in the
    // cell.
    v.m_cbTributeTick = 49;
    // Drawing the frame is what moves the card, so the position is read after it.
    h.Record();
    EXPECT_EQ(v.m_ChooseCardControl.GetCardsRect().TopLeft(), CPoint(157, 55));
}

TEST_F(ViewOverlayTest, MatchTablesShowTheirLogoAndNoShowViews) {
    h.frame.SeatFourPlayers(0);
    CGameClientView::ReloadImage(&v.m_ImageMatchLogo,
                                 CGameClientView::GetResourcePath("image\\MatchLogo.png").c_str());
    // Counts the texts "player0" in a frame. The show view and not just the table has to leave the
    // name out, hence the comparison with zero below.
    auto shown = [&](const std::vector<DrawOp>& ops) {
        return std::count_if(ops.begin(), ops.end(), [](const DrawOp& op) {
            return op.kind == DrawOp::Kind::Text && op.text == "player0";
        });
    };
    auto ops = h.Record();
    EXPECT_EQ(BlendsOf(ops, "/logo.png").size(), 1u);
    EXPECT_TRUE(BlendsOf(ops, "MatchLogo.png").empty());
    EXPECT_GT(shown(ops), 0);
    for (DWORD mode : {2u, 6u, 7u}) {
        SCOPED_TRACE(mode);
        const DWORD modes[2] = {mode, 0};
        v.SetTableMode(modes);
        v.UpdateLayout();  // the logo swapped: the background cache is drawn again
        ops = h.Record();
        EXPECT_TRUE(BlendsOf(ops, "/logo.png").empty());
        EXPECT_EQ(BlendsOf(ops, "MatchLogo.png").size(), 1u);
        EXPECT_EQ(shown(ops), 0);
        // Going back to an ordinary table after each mode makes the next one start from the plain
        // logo and checks the way back too.
        const DWORD plain[2] = {0, 0};
        v.SetTableMode(plain);
        v.UpdateLayout();
        EXPECT_EQ(BlendsOf(h.Record(), "/logo.png").size(), 1u);
    }
    // A layout that changes nothing the background shows keeps the cache.
    v.UpdateLayout();
    // The logo belongs to the cached background, so a frame without it means the cache was reused.
    EXPECT_TRUE(BlendsOf(h.Record(), "/logo.png").empty());
}

TEST_F(ViewOverlayTest, ShownCardsStandAtTheirSeatPoints) {
    // The points are centres of the first card; the second card stands 50 pixels to the right. The
    // card table is indexed by card first and by seat second.
    v.m_ptFriendCard[1] = CPoint(300, 300);
    v.m_ptFriendCard[0] = CPoint(600, 200);
    v.m_dwShowCard[0][1] = 0x21;
    v.m_dwShowCard[1][1] = 0x22;
    v.m_dwShowCard[1][0] = 0x23;  // no first card: the seat shows none
    std::vector<CPoint> centres;
    // Each shown card is a control with a cache of its own, so each gives one blend, and its
    // centre tells which card it is.
    for (const DrawOp& op : BlendsOf(h.Record(), "cards cache"))
        centres.push_back(op.dst.CenterPoint());
    auto shown = [&](CPoint at) { return std::count(centres.begin(), centres.end(), at); };
    EXPECT_EQ(shown(CPoint(300, 300)), 1);
    EXPECT_EQ(shown(CPoint(350, 300)), 1);
    EXPECT_EQ(shown(CPoint(600, 200)), 0);
    EXPECT_EQ(shown(CPoint(650, 200)), 0);
}

TEST(ViewSpriteLayerTest, ReadySeatsStopTheirPlacesAndASeatChangeShowsItsPicture) {
    ViewHarness h(MORVELT_RESOURCE_DIR);
    CGameClientView& v = *h.view;
    // Sprite numbers are a base plus the view seat. Two belong to seat 1, which becomes ready, and
    // one to seat 2, which does not.
    for (int id : {CARTID_RANK1 + 1, CARTID_RANK_RESTORE + 1, CARTID_RANK1 + 2})
        v.m_CartManager.Play(id);
    h.frame.ChangeUserStatus(3, US_READY);  // chair 3 sits at view seat 1
    // The status change by itself stops nothing that is checked here; the states are read after a
    // frame has been drawn.
    h.Record();
    EXPECT_NE(v.m_CartManager.Find(CARTID_RANK1 + 1)->m_nState, CART_STATE_PLAYING);
    EXPECT_NE(v.m_CartManager.Find(CARTID_RANK_RESTORE + 1)->m_nState, CART_STATE_PLAYING);
    EXPECT_EQ(v.m_CartManager.Find(CARTID_RANK1 + 2)->m_nState, CART_STATE_PLAYING);

    // While the seat change plays its picture stands at the point of the swap code.
    v.m_CartManager.Play(CARTID_CHANGE_SEAT);
    v.m_cbChangeSeatIndex = 3;
    const auto change = BlendsOf(h.Record(), "PelmoImg/ChangeSeat.png");
    ASSERT_EQ(change.size(), 1u);
    EXPECT_EQ(change[0].dst.TopLeft(), v.m_ptChangeSeat[3] + CPoint(89, 105));
    // The sprite is still playing, so it is the code alone that keeps the picture from being drawn
    // and the point table from being read past its end.
    v.m_cbChangeSeatIndex = 12;  // a code past the table draws nothing
    EXPECT_TRUE(BlendsOf(h.Record(), "PelmoImg/ChangeSeat.png").empty());
}

}  // namespace

// Frame after frame the table restores and copies only what changed; the window must show what
// a whole recompose draws, whatever changed between the frames.
TEST(ViewRecomposeTest, EachFrameShowsWhatAWholeRecomposeDraws) {
    constexpr CSize kSize(1024, 768);
    ViewHarness h(MORVELT_RESOURCE_DIR, kSize);
    CGameClientView& v = *h.view;
    tablescene::MidHand(v, h.frame);
    // This surface lives through the whole test like a real window: a frame that copies too little
    // leaves old pixels behind, and the comparison finds them.
    platform::Surface window(kSize.cx, kSize.cy);
    platform::RasterDC dc(window);
    auto mismatches = [&] {
        // The reference forgets the last frame, so it draws everything.
        const CGameClientView::LastFrame kept = v.m_lastFrame;
        platform::Surface whole(kSize.cx, kSize.cy);
        platform::RasterDC wholeDC(whole);
        v.m_lastFrame = {};
        v.DrawTableView(&wholeDC, kSize.cx, kSize.cy);
        v.m_lastFrame = kept;
        int differ = 0;
        // Compares all 1024 * 768 = 786432 pixels and counts those that differ.
        for (int y = 0; y < kSize.cy; ++y)
            for (int x = 0; x < kSize.cx; ++x)
                differ += window.At(x, y) != whole.At(x, y);
        return differ;
    };
    const std::vector<int> hand = tablescene::Cards({0x4F, 0x31, 0x21, 0x3D, 0x0C, 0x2A, 0x19});
    const std::vector<int> played = tablescene::Cards({0x39, 0x29});
    // The steps build on each other and their order matters: a panel or tip is shown in one step
    // and removed in a later one, so that what lay below it has to be restored.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"nothing changed", [] {}},
        {"a play: a smaller hand, new played cards, a pass mark gone",
         [&] {
             v.m_HandCardControl.SetCardArray(hand.data(), static_cast<int>(hand.size()));
             v.m_OutCardControl[2].SetCardArray(played.data(), 2);
             v.m_OutCardControl[0].SetCardArray(nullptr, 0);
             v.SetPassFlag(3, false);
         }},
        {"cards raised", [&] { v.m_HandCardControl.RaiseCardArray(hand.data(), 3); }},
        {"a tip over the table", [&] { v.ShowTipMessage("请出牌"); }},
        {"the tip gone, a seat left",
         [&] {
             v.ShowTipMessage("");
             h.frame.RemoveUserAt(1);
         }},
        {"a bomb sprite a few frames in",
         [&] {
             v.m_CartManager.Play(4);
             h.host.Advance(200);
         }},
        {"the sprite stopped", [&] { v.m_CartManager.StopAll(); }},
        {"the clock ticks", [&] { h.frame.SetGameTimer(0, 1, 17); }},
        {"a tribute card flies while shown cards stand: one stamp drawn three times",
         [&] {
             const WORD pairs[4] = {0, 2, 0xFFFF, 0xFFFF};
             v.SetTributePairs(pairs);
             v.SetTributeCard(0, 0x21);
             v.SetTributePhase(1);
             // Tick 20 puts the card 11 of 30 steps along its way, and the next step moves it on
             // to 21 without touching anything else.
             v.m_cbTributeTick = 20;
             v.m_dwShowCard[0][1] = 0x3D;
             v.m_dwShowCard[1][1] = 0x0C;
         }},
        {"the card flies on", [&] { v.m_cbTributeTick = 30; }},
        {"the end panel over the table", [&] { tablescene::EndPanel(v); }},
        {"the panel gone, the tribute over, the cards no longer shown",
         [&] {
             v.m_EndInfo.Show(false);
             v.SetTributePhase(0);
             // The value 0xFFFFFFFF marks a place without a shown card.
             v.m_dwShowCard[0][1] = v.m_dwShowCard[1][1] = 0xFFFFFFFF;
         }},
        {"the table shakes", [&] { v.m_ptShakeOrigin.Offset(-5, 0); }},
        {"and comes back to rest", [&] { v.m_ptShakeOrigin.Offset(5, 0); }},
    };
    // The first frame has nothing to build on and fills the window; the second has nothing to do.
    v.DrawTableView(&dc, kSize.cx, kSize.cy);
    // A frame where nothing changed copies nothing to the window.
    v.DrawTableView(&dc, kSize.cx, kSize.cy);
    // The painted area is read before mismatches() runs, because that draws the table again and
    // describes a different frame afterwards.
    EXPECT_TRUE(v.GetPaintedArea().empty());
    EXPECT_EQ(mismatches(), 0);
    for (const auto& [step, change] : steps) {
        change();
        v.DrawTableView(&dc, kSize.cx, kSize.cy);  // after the last frame, not a whole one
        EXPECT_EQ(mismatches(), 0) << step;
    }
    // And a small change takes the short way: a clock tick copies little more than the clock.
    h.frame.SetGameTimer(0, 1, 16);
    v.DrawTableView(&dc, kSize.cx, kSize.cy);
    long long painted = 0;
    // Adds up the areas of the copied rectangles. The limit of 10000 pixels is little more than
    // one percent of the window, so falling back to a whole copy would fail.
    for (const CRect& r : v.GetPaintedArea())
        painted += static_cast<long long>(r.Width()) * r.Height();
    EXPECT_GT(painted, 0);
    EXPECT_LT(painted, 100 * 100);
    EXPECT_EQ(mismatches(), 0);
}
