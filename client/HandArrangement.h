#pragma once
// The arithmetic of arranging the local hand, kept apart from the dialog so that it can be
// checked on its own: the column form of a hand, the moves of the raised cards to a new column
// or a new place in the fan (move buttons, drag, wheel), and the wheel's notch count.
//
// Columns hold the cards of one logic value each, the highest value first. The raised cards
// arrive as the hand control reports them; a card the hand does not hold is ignored.

#include <optional>
#include <span>

#include "rules/CardAnalyse.h"
#include "rules/CardList.h"

// More raised cards than this are never moved in the column layout.
constexpr int MaxColumnMoveCards = 10;
// One notch of the mouse wheel.
constexpr int WheelNotchDelta = 120;

// How a move places the raised cards (the WPARAM of WM_MOVE_CARD).
constexpr int MoveCardsBefore = 1;  // before the column or fan position given
constexpr int MoveCardsToEnd = 2;   // at the end

// The result of a move: where the cards went and the cards themselves, in their new order.
struct HandMove {
    int target = 0;
    CCardList cards;
};

// One column per logic value of the hand, the highest first; an empty hand gives one empty
// column.
CCardListArray BuildHandColumns(const CCardAnalyse& engine, const CCardList& hand);

// Column layout: the raised cards leave their columns (emptied columns are dropped) and become
// one new column, sorted by logic value: with MoveCardsBefore at index at (below 1 the front,
// at or past the end the end), with MoveCardsToEnd at the end. The target is the new column's
// index, but a column put at the end reports the number of columns after the insertion.
// Nothing changes (nullopt) for more than MaxColumnMoveCards raised cards, none found, or
// another how.
std::optional<HandMove> MoveRaisedToColumn(const CCardAnalyse& engine,
                                           CCardListArray& columns,
                                           const CCardList& raised,
                                           int how,
                                           int at);

// Classic layout: the cards at the raised positions (ascending) leave the hand and go back as a
// block, before position at (clamped as above) or at the end. The target is the block's first
// position, but a block put at the end reports the hand's length after it.
std::optional<HandMove> MoveRaisedInFan(CCardList& hand,
                                        std::span<const int> positions,
                                        int how,
                                        int at);

// Wheel, column layout: steps > 0 moves the raised cards, as one new column, steps columns to
// the left of the first raised card's column; steps < 0 to the right of the last one's. A
// target before the first column is the front, one at or past the end the end (the target is
// then the number of columns before the new one). Limits as MoveRaisedToColumn.
std::optional<HandMove> ShiftRaisedColumns(const CCardAnalyse& engine,
                                           CCardListArray& columns,
                                           const CCardList& raised,
                                           int steps);

// Wheel, classic layout: the block of raised cards moves steps places to the left (steps > 0)
// or to the right (steps < 0); the target is the block's first position after the move.
std::optional<HandMove> ShiftRaisedInFan(CCardList& hand,
                                         std::span<const int> positions,
                                         int steps);

// Turns wheel deltas into whole notches. Deltas add up until they make a notch; the remainder
// is kept for the next delta while the same cards stay raised and dropped when they change.
class WheelNotches {
public:
    // The whole notches (signed, a notch up positive) that this delta completes.
    int Add(int delta, const CCardList& raised);
    void Reset();

private:
    int m_remainder = 0;
    CCardList m_raised;
};
