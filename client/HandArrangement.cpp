#include "client/HandArrangement.h"

#include <algorithm>
#include <vector>

namespace {

// Clamps an insertion index into 0..size; below 1 counts as the front.
int InsertionIndex(int at, int size) {
    if (at < 1)
        return 0;
    return std::min(at, size);
}

// Takes the raised cards out of the columns into moved (in column order) and drops the columns
// that this empties. first and last receive the columns of the first and the last taken card.
void TakeRaised(CCardListArray& columns,
                const CCardList& raised,
                CCardList& moved,
                int& first,
                int& last) {
    first = last = -1;
    for (int k = 0; k < static_cast<int>(columns.size()); ++k) {
        CCardList& column = columns[static_cast<size_t>(k)];
        for (int j = 0; j < column.size();) {
            if (!raised.Contains(column[j])) {
                ++j;
                continue;
            }
            moved.push_back(column[j]);
            column.EraseAt(j);
            if (first < 0)
                first = k;
            last = k;
        }
    }
    if (moved.empty())
        return;
    std::erase_if(columns, [](const CCardList& column) { return column.empty(); });
}

// Takes the cards at the given positions (ascending; others ignored) out of the hand.
CCardList TakePositions(CCardList& hand, std::span<const int> positions, std::vector<int>& taken) {
    CCardList moved;
    for (const int p : positions) {
        if (p < 0 || p >= hand.size() || (!taken.empty() && p <= taken.back()))
            continue;
        taken.push_back(p);
        moved.push_back(hand[p]);
    }
    hand.RemoveAtIndices(taken);
    return moved;
}

void InsertBlock(CCardList& hand, const CCardList& block, int index) {
    for (int i = 0; i < block.size(); ++i)
        hand.insert(hand.begin() + index + i, block[i]);
}

// The raised cards leave their columns and become one new column, sorted by logic value, at
// the index place(first raised column, last raised column, columns left) gives, clamped into
// the columns. Nothing changes when more than MaxColumnMoveCards or no card is raised.
template <typename Place>
std::optional<HandMove> MoveAsColumn(const CCardAnalyse& engine,
                                     CCardListArray& columns,
                                     const CCardList& raised,
                                     Place place) {
    if (raised.size() > MaxColumnMoveCards)
        return std::nullopt;
    CCardListArray result = columns;
    HandMove move;
    int first = 0;
    int last = 0;
    TakeRaised(result, raised, move.cards, first, last);
    if (move.cards.empty())
        return std::nullopt;
    engine.SortByLogicValue(move.cards);
    const int size = static_cast<int>(result.size());
    move.target = std::clamp(place(first, last, size), 0, size);
    result.insert(result.begin() + move.target, move.cards);
    columns = std::move(result);
    return move;
}

}  // namespace

CCardListArray BuildHandColumns(const CCardAnalyse& engine, const CCardList& hand) {
    CCardListArray columns;
    CCardList sorted = hand;
    engine.SplitIntoGroups(columns, sorted);
    if (columns.empty())
        columns.emplace_back();
    return columns;
}

std::optional<HandMove> MoveRaisedToColumn(const CCardAnalyse& engine,
                                           CCardListArray& columns,
                                           const CCardList& raised,
                                           int how,
                                           int at) {
    if (how != MoveCardsBefore && how != MoveCardsToEnd)
        return std::nullopt;
    std::optional<HandMove> move =
        MoveAsColumn(engine, columns, raised, [how, at](int, int, int size) {
            return how == MoveCardsToEnd ? size : InsertionIndex(at, size);
        });
    // A column put at the end reports the number of columns.
    if (move && move->target + 1 == static_cast<int>(columns.size()))
        move->target = static_cast<int>(columns.size());
    return move;
}

std::optional<HandMove> MoveRaisedInFan(CCardList& hand,
                                        std::span<const int> positions,
                                        int how,
                                        int at) {
    if (how != MoveCardsBefore && how != MoveCardsToEnd)
        return std::nullopt;
    std::vector<int> taken;
    CCardList rest = hand;
    HandMove move;
    move.cards = TakePositions(rest, positions, taken);
    if (move.cards.empty())
        return std::nullopt;
    const int size = rest.size();
    const int index = how == MoveCardsToEnd ? size : InsertionIndex(at, size);
    InsertBlock(rest, move.cards, index);
    move.target = index == size ? rest.size() : index;
    hand = std::move(rest);
    return move;
}

std::optional<HandMove> ShiftRaisedColumns(const CCardAnalyse& engine,
                                           CCardListArray& columns,
                                           const CCardList& raised,
                                           int steps) {
    return MoveAsColumn(engine, columns, raised, [steps](int first, int last, int) {
        return steps > 0 ? first - steps : (steps < 0 ? last - steps : 0);
    });
}

std::optional<HandMove> ShiftRaisedInFan(CCardList& hand,
                                         std::span<const int> positions,
                                         int steps) {
    std::vector<int> taken;
    CCardList rest = hand;
    HandMove move;
    move.cards = TakePositions(rest, positions, taken);
    if (move.cards.empty())
        return std::nullopt;
    const int count = move.cards.size();
    int target = 0;
    if (steps > 0)
        target = taken.front() - steps;
    else if (steps < 0)
        target = taken.back() - count - steps + 1;
    target = std::clamp(target, 0, rest.size());
    InsertBlock(rest, move.cards, target);
    move.target = target;
    hand = std::move(rest);
    return move;
}

int WheelNotches::Add(int delta, const CCardList& raised) {
    if (raised != m_raised) {
        m_raised = raised;
        m_remainder = 0;
    }
    m_remainder += delta;
    const int notches = m_remainder / WheelNotchDelta;
    m_remainder -= notches * WheelNotchDelta;
    return notches;
}

void WheelNotches::Reset() {
    m_remainder = 0;
    m_raised.clear();
}
