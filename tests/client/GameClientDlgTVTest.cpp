// A TV table's watcher through the fake frame: the deal of the four face-up hands on the clock
// and its end in each tribute outcome, a play that cuts the deal short, the relayed selections,
// sorts and column moves, the titles, and hostile counts and chairs refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "client/ProtocolRecords.h"
#include "tests/client/DialogHarness.h"
#include "tests/client/EndRecordBuilder.h"
#include "tests/client/PlayTestSupport.h"
#include "tests/client/SceneRecordBuilder.h"

namespace {

using namespace scenetest;
using Access = GameClientDlgTestAccess;
using Timer = platform::FakeGameFrame::TimerEvent;

std::vector<WORD> TimerChairs(const platform::FakeGameFrame& frame, UINT id) {
    std::vector<WORD> chairs;
    for (const Timer& e : frame.TimerEvents())
        if (e.kind == Timer::Kind::Set && e.id == id)
            chairs.push_back(e.chair);
    return chairs;
}

DWORD Card(int id) {
    return static_cast<DWORD>(MakeTaggedCard(id));
}

// Chair c is dealt the deck's ids 27c .. 27c + 26. At level 2 chair 0 holds, by columns, the
// three sixes (ids 24..26), then eight fives, eight fours and eight threes (ids 0..7).
std::vector<std::vector<DWORD>> Hands() {
    std::vector<std::vector<DWORD>> hands(4);
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < 27; ++i)
            hands[static_cast<size_t>(c)].push_back(Card(27 * c + i));
    return hands;
}

CCardListArray Columns(const CCardControl& control) {
    CCardListArray columns;
    for (const HandColumn& column : control.GetColumns()) {
        CCardList cards;
        for (const tagHandCard& card : column)
            cards.push_back(card.nValue);
        columns.push_back(cards);
    }
    return columns;
}

std::vector<int> ColumnSizes(const CCardControl& control) {
    std::vector<int> sizes;
    for (const CCardList& column : Columns(control))
        sizes.push_back(column.size());
    return sizes;
}

int CardsShown(const CCardControl& control) {
    const std::vector<int> sizes = ColumnSizes(control);
    return std::accumulate(sizes.begin(), sizes.end(), 0);
}

// The raised cards in a fixed order, whatever their order in the columns.
std::vector<int> Raised(const CCardControl& control) {
    CCardList raised;
    control.GetRaisedCards(raised);
    std::vector<int> cards(raised.begin(), raised.end());
    std::sort(cards.begin(), cards.end());
    return cards;
}

// A watcher of chair 1 at a TV table, after the free scene.
class TVTable : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(t.frame.DeliverScene(GS_FREE, Bytes(MakeFreeScene(TABLE_MODE_TV)), true));
        t.frame.ClearRecords();
        t.ClearLog();
    }
    bool Start(const CMD_S_GameStart& start) { return t.Message(SUB_S_GAME_START, Bytes(start)); }
    bool Deal() { return t.Message(SUB_S_ALL_CARD, records::AllCard(Hands())); }
    // A game start without tribute, chair 2 leading, and the whole deal.
    void DealWholeHands() {
        ASSERT_TRUE(Start(MakeGameStart(1, 2)));
        ASSERT_TRUE(Deal());
        t.host.Advance(27 * 50);
        ASSERT_EQ(d.GetDispatchCount(), 27);
        t.frame.ClearRecords();
        t.ClearLog();
    }
    CCardControl& SeatOf(WORD chair) { return view.m_UserCardControl[d.SwitchViewChair(chair)]; }
    bool Arrange(WORD chair, const std::vector<DWORD>& cards, BYTE target, BYTE raise) {
        return t.Message(SUB_S_ARRANGE_CARD, records::ArrangeCard(chair, cards, target, raise));
    }

    DialogHarness t{1, true};
    CGameClientDlg& d = *t.dialog;
    CGameClientView& view = d.GetView();
};

TEST_F(TVTable, TheDealAddsOneCardPerSeatAndTickAndShowsTheCountsAfterIt) {
    ASSERT_TRUE(Start(MakeGameStart(1, 2)));
    ASSERT_TRUE(Deal());
    EXPECT_EQ(d.GetLayoutMode(), ColumnLayout);
    t.host.Advance(10 * 50);
    for (WORD c = 0; c < 4; ++c) {
        EXPECT_EQ(CardsShown(SeatOf(c)), 10) << c;
        EXPECT_TRUE(SeatOf(c).IsShowFaces());
        EXPECT_TRUE(SeatOf(c).IsColumnMode());
    }
    EXPECT_EQ(view.m_bHideCardCount, 1);
    t.host.Advance(16 * 50);
    EXPECT_TRUE(TimerChairs(t.frame, GT_FIRST_OUT_CARD).empty());
    t.host.Advance(50);
    EXPECT_EQ(view.m_bHideCardCount, 0);
    EXPECT_FALSE(d.HasTimer(IDT_DISPATCH_CARD));
    for (WORD c = 0; c < 4; ++c) {
        EXPECT_EQ(CardsShown(SeatOf(c)), 27) << c;
        EXPECT_EQ(view.GetCardCount(d.SwitchViewChair(c)), 27) << c;
    }
    EXPECT_EQ(ColumnSizes(SeatOf(0)), (std::vector<int>{3, 8, 8, 8}));
    EXPECT_EQ(TimerChairs(t.frame, GT_FIRST_OUT_CARD), std::vector<WORD>{2});
    EXPECT_EQ(Access::SeatHasPlayed(d)[2], 1);
    EXPECT_EQ(view.GetTributePhase(), 0);
}

TEST_F(TVTable, TheDealEndsInTheTributeItsRefusalOrThePlay) {
    struct Case {
        const char* name;
        DWORD noTribute;
        std::array<WORD, 2> payers;
        BYTE phase;
        std::vector<WORD> payClocks;
        std::vector<WORD> firstClocks;
    };
    const Case cases[] = {
        {"two payers", 0, {0, 2}, 1, {0, 2}, {}},
        {"one payer", 0, {3, 0xFFFF}, 1, {3}, {}},
        {"resisted", 0, {0xFFFF, 0xFFFF}, 3, {}, {2}},
        {"no tribute", 1, {0, 2}, 0, {}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMD_S_GameStart start = MakeGameStart(1, 2);
        start.bNoTribute = c.noTribute;
        start.wPayUser = c.payers;
        start.cbTributeState = {2, 0, 0, 0};
        ASSERT_TRUE(Start(start));
        ASSERT_TRUE(Deal());
        t.frame.ClearRecords();
        t.host.Advance(27 * 50);
        EXPECT_EQ(view.GetTributePhase(), c.phase);
        EXPECT_EQ(TimerChairs(t.frame, GT_PAY_TRIBUTE), c.payClocks);
        EXPECT_EQ(TimerChairs(t.frame, GT_FIRST_OUT_CARD), c.firstClocks);
        if (c.noTribute == 0) {
            EXPECT_EQ(view.m_cbTributeState[d.SwitchViewChair(0)], c.payers[0] == 0 ? 1 : 2);
            for (const WORD payer : c.payClocks)
                EXPECT_EQ(view.m_cbTributeState[d.SwitchViewChair(payer)], 1) << payer;
        }
    }
}

TEST_F(TVTable, TheFourHandsConcernOnlyAWatcherOfATVTable) {
    // A player of the table, and a watcher of a normal table: neither deals again.
    for (const bool watcher : {false, true}) {
        SCOPED_TRACE(watcher);
        DialogHarness other(1, watcher);
        const DWORD mode = watcher ? TABLE_MODE_NORMAL : TABLE_MODE_TV;
        ASSERT_TRUE(other.frame.DeliverScene(GS_FREE, Bytes(MakeFreeScene(mode)), watcher));
        EXPECT_TRUE(other.Message(SUB_S_ALL_CARD, records::AllCard(Hands())));
        EXPECT_FALSE(other.dialog->HasTimer(IDT_DISPATCH_CARD));
        EXPECT_EQ(other.dialog->GetLayoutMode(), ClassicLayout);
    }
}

TEST_F(TVTable, TheBankersAceIsPlayedAsLevelOne) {
    CMD_S_GameStart start = MakeGameStart(1, 2);
    start.LevelInfo.dwTeamLevel = {14, 3};
    ASSERT_TRUE(Start(start));
    Access::SetLevel(d, 5);
    ASSERT_TRUE(Deal());
    EXPECT_EQ(d.GetGameLogic().m_bLevelValue, 1);
    EXPECT_EQ(d.GetHintLogic().m_bLevelValue, 1);
    EXPECT_EQ(d.GetTypeLogic().m_bLevelValue, 1);
}

TEST_F(TVTable, APlayATributeOrTheEndDuringTheDealDealsEveryRemainingCardFirst) {
    struct Case {
        const char* name;
        WORD sub;
        std::vector<BYTE> record;
        bool handsStay;  // the end shows the remains in place of the hands
    };
    // Chair 2 plays its first card, or pays it to chair 1; or the hand ends.
    const Case cases[] = {
        {"play", SUB_S_OUT_CARD, records::OutCard(2, 3, CCardList{MakeTaggedCard(54)}), true},
        {"tribute", SUB_S_PAY_TRIBUTE,
         records::PayTribute(1, {0, 0, Card(54), 0}, {0xFFFF, 0xFFFF, 1, 0xFFFF}), true},
        {"round end", SUB_S_GAME_END, Bytes(endtest::MakeGameEnd()), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMD_S_GameStart start = MakeGameStart(1, 2);
        start.bNoTribute = 0;
        start.wPayUser = {2, 0xFFFF};
        ASSERT_TRUE(Start(start));
        ASSERT_TRUE(Deal());
        t.host.Advance(5 * 50);
        ASSERT_TRUE(t.Message(c.sub, c.record));
        EXPECT_EQ(d.GetDispatchCount(), 27);
        EXPECT_FALSE(d.HasTimer(IDT_DISPATCH_CARD));
        const int shown = CardsShown(SeatOf(0));
        if (c.handsStay) {
            EXPECT_EQ(shown, 27);
            EXPECT_EQ(CardsShown(SeatOf(3)), 27);
            EXPECT_EQ(CardsShown(SeatOf(2)), 26) << "the card played or paid has left";
        }
        // Nothing deals later.
        t.host.Advance(30 * 50);
        EXPECT_EQ(CardsShown(SeatOf(0)), shown);
    }
}

TEST_F(TVTable, ASelectionRaisesExactlyItsCardsAndAnEmptyOneLowersThemAll) {
    DealWholeHands();
    const std::vector<int> pair{MakeTaggedCard(16), MakeTaggedCard(17)};
    ASSERT_TRUE(t.Message(SUB_S_SELECT_CARD, records::SelectCard(0, {Card(16), Card(17)})));
    EXPECT_EQ(Raised(SeatOf(0)), pair);
    EXPECT_TRUE(Raised(SeatOf(1)).empty());
    ASSERT_TRUE(t.Message(SUB_S_SELECT_CARD, records::SelectCard(0, {})));
    EXPECT_TRUE(Raised(SeatOf(0)).empty());
    // Without the column layout the table does not follow the hands.
    Access::SetLayoutMode(d, ClassicLayout);
    ASSERT_TRUE(t.Message(SUB_S_SELECT_CARD, records::SelectCard(0, {Card(16)})));
    EXPECT_TRUE(Raised(SeatOf(0)).empty());
}

TEST_F(TVTable, ASortUndoesThatSeatsMoves) {
    DealWholeHands();
    const CCardListArray dealt = Columns(SeatOf(0));
    ASSERT_TRUE(Arrange(0, {Card(24)}, 3, 0));
    ASSERT_TRUE(Arrange(1, {Card(27)}, 0, 0));
    ASSERT_NE(Columns(SeatOf(0)), dealt);
    const CCardListArray other = Columns(SeatOf(1));
    ASSERT_TRUE(t.Message(SUB_S_SORT_CARD, records::Word(0)));
    EXPECT_EQ(Columns(SeatOf(0)), dealt);
    EXPECT_EQ(Columns(SeatOf(1)), other);
}

TEST_F(TVTable, AMoveMakesANewColumnAtItsTargetOrAtTheEnd) {
    DealWholeHands();
    // Into the columns: a six leaves its column for a new one at index 0, not raised.
    ASSERT_TRUE(Arrange(0, {Card(24)}, 0, 0));
    EXPECT_EQ(ColumnSizes(SeatOf(0)), (std::vector<int>{1, 2, 8, 8, 8}));
    EXPECT_EQ(Columns(SeatOf(0))[0], CCardList{MakeTaggedCard(24)});
    EXPECT_TRUE(Raised(SeatOf(0)).empty());
    // Past the last column: appended, and raised as asked.
    const std::vector<int> threes{MakeTaggedCard(0), MakeTaggedCard(1)};
    ASSERT_TRUE(Arrange(0, {Card(0), Card(1)}, 200, 1));
    EXPECT_EQ(ColumnSizes(SeatOf(0)), (std::vector<int>{1, 2, 8, 8, 6, 2}));
    EXPECT_EQ(Columns(SeatOf(0)).back().size(), 2);
    EXPECT_EQ(Raised(SeatOf(0)), threes);
    // A card the seat does not hold moves nothing.
    const CCardListArray before = Columns(SeatOf(0));
    ASSERT_TRUE(Arrange(0, {Card(100)}, 0, 1));
    EXPECT_EQ(Columns(SeatOf(0)), before);
}

TEST_F(TVTable, HostileCountsAndChairsAreRefusedWithNothingChanged) {
    DealWholeHands();
    const CCardListArray before = Columns(SeatOf(0));
    // A move of no cards or of more than a hand; a chair that is not at the table.
    EXPECT_FALSE(Arrange(0, {}, 0, 0));
    EXPECT_FALSE(Arrange(0, std::vector<DWORD>(28, Card(24)), 0, 0));
    EXPECT_FALSE(Arrange(4, {Card(24)}, 0, 0));
    // The record's exact size is checked without a line.
    EXPECT_FALSE(
        t.Message(SUB_S_ARRANGE_CARD, records::ArrangeCard(0, {Card(24)}, 0, 0).Resize(119)));
    // Selections: more than 27 cards, cards past the record, a chair not at the table.
    EXPECT_FALSE(
        t.Message(SUB_S_SELECT_CARD, records::SelectCard(0, std::vector<DWORD>(28, Card(24)))));
    EXPECT_FALSE(t.Message(SUB_S_SELECT_CARD, records::SelectCard(0, {Card(24)}).Byte(2, 2)));
    EXPECT_FALSE(t.Message(SUB_S_SELECT_CARD, records::SelectCard(7, {Card(24)})));
    EXPECT_FALSE(t.Message(SUB_S_SORT_CARD, records::Word(0xFFFF)));
    EXPECT_EQ(t.LogLines().size(), 7u);
    EXPECT_EQ(Columns(SeatOf(0)), before);
    EXPECT_TRUE(Raised(SeatOf(0)).empty());

    // A deal holding a card twice is refused before it touches the table.
    std::vector<std::vector<DWORD>> hands = Hands();
    hands[3][5] = hands[3][6];
    t.ClearLog();
    EXPECT_FALSE(t.Message(SUB_S_ALL_CARD, records::AllCard(hands)));
    EXPECT_EQ(t.LogLines().size(), 1u);
    EXPECT_EQ(Columns(SeatOf(0)), before);
}

TEST_F(TVTable, TheTitlesAndNamesAreBoundedCopies) {
    const std::string full(32, 'N');
    ASSERT_TRUE(
        t.Message(SUB_S_TV_INFO, records::TVInfo("Final", "Table 3", {"east", full, "", "w"})));
    EXPECT_EQ(view.m_strTVName[d.SwitchViewChair(0)], "east");
    EXPECT_EQ(view.m_strTVName[d.SwitchViewChair(1)], full);
    EXPECT_EQ(view.m_strTVName[d.SwitchViewChair(3)], "w");
    // A short record is taken and does nothing.
    EXPECT_TRUE(t.Message(SUB_S_TV_INFO, records::TVInfo("x", "y", {"z"}).Resize(191)));
    EXPECT_EQ(view.m_strTVName[d.SwitchViewChair(0)], "east");
}

}  // namespace
