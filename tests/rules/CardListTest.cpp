/*
 * Checks the card list container: construction, removal by value and by index, assigning and
 * appending ranges, and copying out to a fixed array. Elements are plain ints that hold either a
 * card byte or a tagged card with its id, and they are compared whole. Most edge cases concern
 * partial success, meaning what a list contains after a call that returned false. In start and
 * count arguments, as in limits, -1 stands for no bound.
 */
#include "rules/CardList.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

int T(int id) {
    return MakeTaggedCard(id);
}

TEST(CardList, Constructors) {
    // A BYTE in parentheses is a count and makes three blank cards of value 0, while braces list
    // the elements themselves.
    const CCardList blanks(BYTE{3});
    EXPECT_EQ(blanks.size(), 3);
    EXPECT_TRUE(blanks.Contains(0));

    const BYTE bytes[] = {0x37, 0x4E};
    EXPECT_EQ(CCardList(bytes, bytes + 2), (CCardList{0x37, 0x4E}));

    // Tagged cards may also arrive as DWORDs; the range constructor turns them into the same int
    // elements.
    const DWORD tagged[] = {static_cast<DWORD>(T(34)), static_cast<DWORD>(T(107))};
    EXPECT_EQ(CCardList(tagged, tagged + 2), (CCardList{T(34), T(107)}));
}

TEST(CardList, RemoveMatchesWholeTaggedValues) {
    CCardList hand{T(34), T(35), T(0)};  // both copies of the 7 of hearts
    EXPECT_TRUE(hand.RemoveCards(CCardList{T(35)}, -1));
    EXPECT_EQ(hand, (CCardList{T(34), T(0)}));

    // The untagged byte of a held card is another element.
    EXPECT_FALSE(hand.RemoveCards(CCardList{0x27}, -1));
    EXPECT_EQ(hand, (CCardList{T(34), T(0)}));
}

TEST(CardList, RemoveWithoutLimit) {
    CCardList hand{T(1), T(2), T(3), T(4)};
    // Cards 2 and 4 are taken although 50 is missing, so false does not mean that the list is
    // unchanged.
    EXPECT_FALSE(hand.RemoveCards(CCardList{T(2), T(50), T(4)}, -1));
    EXPECT_EQ(hand, (CCardList{T(1), T(3)}));  // the found ones stay removed
    EXPECT_TRUE(hand.RemoveCards(CCardList{T(3), T(1)}, -1));
    EXPECT_TRUE(hand.empty());

    // Equal values: each listed one removes the last equal element.
    CCardList blanks(BYTE{4});
    EXPECT_TRUE(blanks.RemoveCards(CCardList(BYTE{3}), -1));
    EXPECT_EQ(blanks.size(), 1);
}

TEST(CardList, RemoveWithLimit) {
    // Limit 1 removes the last listed card that the list holds.
    CCardList hand{T(1), T(2), T(3), T(4)};
    // The listed cards are tried from the back: 60 is not held, 3 is removed and meets the limit,
    // so 2 is never tried.
    EXPECT_TRUE(hand.RemoveCards(CCardList{T(2), T(3), T(60)}, 1));
    EXPECT_EQ(hand, (CCardList{T(1), T(2), T(4)}));

    // Limit not met: the removed cards go back at the end, in removal order.
    hand = CCardList{T(1), T(2), T(3), T(4), T(5)};
    // Going backwards, 4 and 2 are removed but 70 is missing, which makes two of the three
    // required. They return in that order, so a failed call can still change the order of the
    // hand.
    EXPECT_FALSE(hand.RemoveCards(CCardList{T(2), T(70), T(4)}, 3));
    EXPECT_EQ(hand, (CCardList{T(1), T(3), T(5), T(4), T(2)}));

    hand = CCardList{T(1), T(2), T(3)};
    EXPECT_FALSE(hand.RemoveCards(CCardList{T(2), T(70)}, 2));
    EXPECT_EQ(hand, (CCardList{T(1), T(3), T(2)}));

    // Reaching the limit stops before the earlier listed cards.
    hand = CCardList{T(1), T(2), T(3), T(4)};
    // 3 and then 2 fill the limit, and 1 remains.
    EXPECT_TRUE(hand.RemoveCards(CCardList{T(1), T(2), T(3)}, 2));
    EXPECT_EQ(hand, (CCardList{T(1), T(4)}));
}

TEST(CardList, RemoveAtIndices) {
    CCardList list{10, 11, 12, 13, 14};
    // Indices refer to positions before the call, so 0, 2 and 4 take out 10, 12 and 14 without
    // shifting one another. Indices outside the list are skipped and the result is still true.
    EXPECT_TRUE(list.RemoveAtIndices(std::vector<int>{0, 2, 4, 9}));
    EXPECT_EQ(list, (CCardList{11, 13}));
    EXPECT_TRUE(list.RemoveAtIndices(std::vector<int>{-1, 5}));
    EXPECT_EQ(list, (CCardList{11, 13}));
}

TEST(CardList, AssignAndAppend) {
    const CCardList five{1, 2, 3, 4, 5};
    CCardList list{9};
    // With three arguments the middle one is the start, so this appends from index 2 to the end.
    // With two, the number is a count from the front.
    EXPECT_TRUE(list.AppendCards(five, 2, -1));
    EXPECT_EQ(list, (CCardList{9, 3, 4, 5}));
    EXPECT_TRUE(list.AppendCards(five, 2));
    EXPECT_EQ(list, (CCardList{9, 3, 4, 5, 1, 2}));
    EXPECT_TRUE(list.AssignCards(five, 1, 2));
    EXPECT_EQ(list, (CCardList{2, 3}));
    EXPECT_TRUE(list.AssignCards(five, -1));
    EXPECT_EQ(list, five);
    // The source grows while it is being read, so the append has to work from the original five
    // elements.
    EXPECT_TRUE(list.AppendCards(list, -1));  // from itself
    EXPECT_EQ(list.size(), 10);
    // A start equal to the size is a valid empty range, and assigning it clears the list.
    EXPECT_TRUE(list.AssignCards(five, 5, -1));
    EXPECT_TRUE(list.empty());

    // The limit counts elements in iteration order, so reverse iterators give the last three,
    // highest first.
    list.AssignRange(five.rbegin(), five.rend(), 3);
    EXPECT_EQ(list, (CCardList{5, 4, 3}));
    list.AppendRange(five.begin(), five.end(), 10);  // stops at the source's end
    EXPECT_EQ(list, (CCardList{5, 4, 3, 1, 2, 3, 4, 5}));
}

// The DeathTest suffix makes GoogleTest run this suite before the others.
TEST(CardListDeathTest, OutOfRangeAssignAndAppendWriteNothing) {
    const CCardList five{1, 2, 3, 4, 5};
    CCardList list{9};
    struct Range {
        int start;
        int count;
    };
    // In order: start past the end, negative start, 3 + 3 beyond 5, a negative count other than
    // -1, and a count above the size.
    for (const Range r : {Range{6, -1}, Range{-1, 2}, Range{3, 3}, Range{0, -2}, Range{0, 6}}) {
        // A debug build expects the call to abort in a child process; a release build runs it here
        // and expects false.
        EXPECT_DEBUG_DEATH(EXPECT_FALSE(list.AppendCards(five, r.start, r.count)), "");
        EXPECT_DEBUG_DEATH(EXPECT_FALSE(list.AssignCards(five, r.start, r.count)), "");
        EXPECT_EQ(list, CCardList{9}) << r.start << " " << r.count;
    }
}

TEST(CardList, CopyToArrayRespectsLimitAndCapacity) {
    CCardList ten;
    for (int i = 0; i < 10; ++i)
        ten.push_back(T(i));
    std::array<int, 12> out{};
    // The return value is the number copied, and slots after it keep their old content, here the 0
    // at index 4.
    EXPECT_EQ(ten.CopyToArray(out, 4), 4);
    EXPECT_EQ(out[3], T(3));
    EXPECT_EQ(out[4], 0);
    EXPECT_EQ(ten.CopyToArray(out, -1), 10);
    EXPECT_EQ(out[9], T(9));

    std::array<int, 6> guarded{};
    guarded.fill(-7);
    // The span exposes five of the six slots, so the copy stops at 5 and the -7 behind it
    // survives.
    EXPECT_EQ(ten.CopyToArray(std::span<int>(guarded).first(5), -1), 5);
    EXPECT_EQ(guarded[4], T(4));
    EXPECT_EQ(guarded[5], -7);
}

TEST(CardList, ValueSemantics) {
    CCardList a{T(1), T(2)};
    // Both groups hold their own copies, so changing one group or the source list leaves the
    // others alone.
    CCardListArray groups{a, a};
    groups[1].push_back(T(3));
    a.pop_back();
    EXPECT_EQ(groups[0], (CCardList{T(1), T(2)}));
    EXPECT_EQ(groups[1].size(), 3);
    EXPECT_EQ(a.size(), 1);
}

}  // namespace
