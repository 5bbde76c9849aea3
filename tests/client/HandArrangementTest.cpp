/*
 * Checks how raised cards move within a hand, laid out either as columns or as one fan, and how
 * wheel deltas become whole steps. The table-driven cases write the layout as card texts, apply
 * one move to a fresh copy, then compare the reported target and the text of the edited layout.
 * Column moves need the fixture's engine, while fan moves work on the card list and positions
 * alone.
 */
#include "client/HandArrangement.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "rules/CardTestHelpers.h"
#include "rules/MorveltCardAnalyse.h"

namespace {

using testcards::Cards;
using testcards::Texts;

class HandArrangementTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a level set on the engine in one test does
    // not reach the next.
    HandArrangementTest() { engine.Init(); }

    // Columns written as card texts, "|" between columns.
    CCardListArray Columns(const std::string& texts) {
        CCardListArray columns;
        columns.emplace_back();
        std::istringstream in(texts);
        std::string word;
        // Parsed in one call for all columns, so next counts cards alone: in "SK SK | D9" the bar
        // opens a column without using up a card, and D9 is all[2]. Bars need spaces around them,
        // or the loop would not read them as words.
        const CCardList all = Cards(RemoveBars(texts));
        int next = 0;
        while (in >> word) {
            if (word == "|")
                columns.emplace_back();
            else
                columns.back().push_back(all[next++]);
        }
        return columns;
    }
    static std::string RemoveBars(std::string texts) {
        std::erase(texts, '|');
        return texts;
    }

    CMorveltCardAnalyse engine;
};

TEST_F(HandArrangementTest, ColumnsHoldOneLogicValueEachHighestFirst) {
    engine.m_bLevelValue = 5;
    const CCardList hand = Cards("C3 S5 SA D9 H5 S9 RR");
    // At level 5 the fives rank above the ace but below RR. Order inside a column does not follow
    // the hand: D9 was dealt before S9 yet comes after it.
    EXPECT_EQ(Texts(BuildHandColumns(engine, hand)), "RR | S5 H5 | SA | S9 D9 | C3");
    EXPECT_EQ(BuildHandColumns(engine, {}).size(), 1u) << "an empty hand is one empty column";
}

struct ColumnMoveCase {
    const char* name;
    const char* raised;
    int how;
    int at;
    int target;
    const char* after;
};

TEST_F(HandArrangementTest, MoveRaisedToColumn) {
    // Columns before every move: SK SK | D9 | C7 H7 | S4.
    const ColumnMoveCase cases[] = {
        {"front", "D9 S4", MoveCardsBefore, 0, 0, "D9 S4 | SK SK | C7 H7"},
        {"before index", "C7", MoveCardsBefore, 1, 1, "SK SK | C7 | D9 | H7 | S4"},
        {"past the end", "SK", MoveCardsBefore, 99, 5, "SK | D9 | C7 H7 | S4 | SK"},
        {"to the end", "D9", MoveCardsToEnd, 255, 4, "SK SK | C7 H7 | S4 | D9"},
    };
    for (const ColumnMoveCase& c : cases) {
        CCardListArray columns = Columns("SK SK | D9 | C7 H7 | S4");
        const CCardList raised = Cards(c.raised);
        const auto move = MoveRaisedToColumn(engine, columns, raised, c.how, c.at);
        ASSERT_TRUE(move) << c.name;
        // A move to the end reports the number of columns after it, one more than the new column's
        // index: 5 when one SK splits off, 4 when D9 moves whole and its old column vanishes.
        EXPECT_EQ(move->target, c.target) << c.name;
        EXPECT_EQ(Texts(columns), c.after) << c.name;
    }
}

TEST_F(HandArrangementTest, ColumnMovesRefused) {
    const CCardListArray before = Columns("SK SK | D9 | C7 H7 | S4");
    CCardListArray columns = before;
    EXPECT_FALSE(MoveRaisedToColumn(engine, columns, {}, MoveCardsBefore, 0));
    EXPECT_FALSE(MoveRaisedToColumn(engine, columns, Cards("SQ"), MoveCardsBefore, 0))
        << "a card the hand does not hold";
    EXPECT_FALSE(MoveRaisedToColumn(engine, columns, Cards("D9"), 3, 0));
    const CCardList eleven = Cards("S2 S3 S4 S5 S6 S7 S8 S9 S0 SJ SQ");
    EXPECT_FALSE(MoveRaisedToColumn(engine, columns, eleven, MoveCardsToEnd, 0));
    EXPECT_FALSE(ShiftRaisedColumns(engine, columns, eleven, 1));
    // One comparison covers all five refusals, since none of them may change the columns.
    EXPECT_EQ(columns, before);
}

TEST_F(HandArrangementTest, FanMoves) {
    const CCardList hand = Cards("SA SK SQ SJ S0 S9");
    struct Case {
        std::vector<int> positions;
        int how;
        int at;
        int target;
        const char* after;
    } cases[] = {
        {{1, 3}, MoveCardsBefore, 0, 0, "SK SJ SA SQ S0 S9"},
        {{1, 3}, MoveCardsBefore, 2, 2, "SA SQ SK SJ S0 S9"},
        {{0}, MoveCardsBefore, 5, 6, "SK SQ SJ S0 S9 SA"},
        {{0, 1}, MoveCardsToEnd, 255, 6, "SQ SJ S0 S9 SA SK"},
        {{4, 99, -1}, MoveCardsBefore, 1, 1, "SA S0 SK SQ SJ S9"},
    };
    for (const Case& c : cases) {
        CCardList cards = hand;
        // The index counts the cards left once the raised ones are taken out: lifting SK and SJ
        // leaves SA SQ S0 S9, so index 2 puts them before S0. Positions outside the hand are
        // ignored, as 99 and -1 are.
        const auto move = MoveRaisedInFan(cards, c.positions, c.how, c.at);
        ASSERT_TRUE(move) << c.after;
        EXPECT_EQ(move->target, c.target) << c.after;
        EXPECT_EQ(Texts(cards), c.after);
    }
    CCardList cards = hand;
    EXPECT_FALSE(MoveRaisedInFan(cards, std::vector<int>{}, MoveCardsBefore, 0));
    // With no valid position left, the move is refused instead of succeeding with nothing moved.
    EXPECT_FALSE(MoveRaisedInFan(cards, std::vector<int>{7}, MoveCardsBefore, 0));
    EXPECT_EQ(cards, hand);
}

TEST_F(HandArrangementTest, WheelShiftsColumns) {
    // Part of column 3 raised: a notch up inserts at 2, a notch down at 4.
    struct Case {
        const char* raised;
        int steps;
        int target;
        const char* after;
    } cases[] = {
        {"C7", 1, 2, "SK | D9 | C7 | S8 | H7 | S4"},  {"C7", -1, 4, "SK | D9 | S8 | H7 | C7 | S4"},
        {"C7", -9, 5, "SK | D9 | S8 | H7 | S4 | C7"}, {"D9 S4", 5, 0, "D9 S4 | SK | S8 | H7 C7"},
        {"S4", -1, 4, "SK | D9 | S8 | H7 C7 | S4"},
    };
    for (const Case& c : cases) {
        CCardListArray columns = Columns("SK | D9 | S8 | H7 C7 | S4");
        // Steps past either end are clamped. For C7 and -9, H7 keeps its column, so five columns
        // remain and the target is 5. S4 one notch down is already last, yet still counts as a
        // move.
        const auto move = ShiftRaisedColumns(engine, columns, Cards(c.raised), c.steps);
        ASSERT_TRUE(move) << c.raised << " " << c.steps;
        EXPECT_EQ(move->target, c.target) << c.raised << " " << c.steps;
        EXPECT_EQ(Texts(columns), c.after) << c.raised << " " << c.steps;
    }
}

TEST_F(HandArrangementTest, WheelShiftsTheFanBlock) {
    const CCardList hand = Cards("SA SK SQ SJ S0 S9");
    struct Case {
        std::vector<int> positions;
        int steps;
        int target;
        const char* after;
    } cases[] = {
        {{2, 3}, 1, 1, "SA SQ SJ SK S0 S9"},
        {{2, 3}, -1, 3, "SA SK S0 SQ SJ S9"},
        {{2, 3}, 7, 0, "SQ SJ SA SK S0 S9"},
        {{2, 3}, -7, 4, "SA SK S0 S9 SQ SJ"},
    };
    for (const Case& c : cases) {
        CCardList cards = hand;
        // Taking out two cards leaves four, so the block's start is clamped to 0 through 4. At the
        // end the target is 4, where MoveRaisedInFan reports the full card count, 6.
        const auto move = ShiftRaisedInFan(cards, c.positions, c.steps);
        ASSERT_TRUE(move) << c.after;
        EXPECT_EQ(move->target, c.target) << c.after;
        EXPECT_EQ(Texts(cards), c.after);
    }
}

TEST(WheelNotches, SubNotchDeltasAddUpAndARaisedChangeDropsThem) {
    const CCardList one = Cards("S3");
    const CCardList two = Cards("S4");
    WheelNotches wheel;
    EXPECT_EQ(wheel.Add(40, one), 0);
    EXPECT_EQ(wheel.Add(40, one), 0);
    EXPECT_EQ(wheel.Add(50, one), 1) << "130 makes one notch, 10 stays";
    EXPECT_EQ(wheel.Add(110, one), 1);
    EXPECT_EQ(wheel.Add(-119, one), 0);
    // The carried -119 makes this -239, which gives one notch down and leaves -119: the division
    // rounds toward zero.
    EXPECT_EQ(wheel.Add(-120, one), -1);
    EXPECT_EQ(wheel.Add(360, one), 2) << "-119 was carried";
    EXPECT_EQ(wheel.Add(100, one), 0);
    // Had the 101 left by the other card been kept, this 100 would have made a notch.
    EXPECT_EQ(wheel.Add(100, two), 0) << "other raised cards start from nothing";
    EXPECT_EQ(wheel.Add(20, two), 1);
    wheel.Add(100, two);
    wheel.Reset();
    // Without the reset, 100 and 20 would make a notch, as they did just before.
    EXPECT_EQ(wheel.Add(20, two), 0);
}

}  // namespace
