// The colour table the straight-flush searches read: the runs one colour lists once a card is
// added, read without changing the table (or found unchanged and without the card), are those
// of the table with the card added.

#include <gtest/gtest.h>

#include <random>

#include "rules/CardTestHelpers.h"
#include "rules/ColorFaces.h"

namespace {

TEST(ColorFaces, RunsWithACardAreThoseOfTheTableWithIt) {
    std::mt19937 rng(11);
    for (int round = 0; round < 200; ++round) {
        const CCardList hand = testcards::RandomDeal(rng);
        ColorFaces table;
        for (int i = 0; i < hand.size(); ++i)
            ASSERT_TRUE(table.Add(hand[i], static_cast<std::uint64_t>(rng())));
        // A card of the hand again (the highest of its face or not), or any card of the deck.
        for (int tries = 0; tries < 10; ++tries) {
            const int card = tries % 2 == 0 ? hand[static_cast<int>(rng() % hand.size())]
                                            : testcards::RandomDeal(rng)[0];
            const auto rank = static_cast<std::uint64_t>(rng());
            CCardListArray read;
            const ColorFaces::Change change = table.AppendStraightsWith(card, rank, read, 255);
            ASSERT_NE(change, ColorFaces::Change::Refused);
            ColorFaces added = table;
            ASSERT_TRUE(added.Add(card, rank));
            const unsigned color = GetCardColor(card) >> 4;
            if (color > 3) {
                EXPECT_EQ(change, ColorFaces::Change::None);
                continue;
            }
            // Unchanged runs are the table's own, and none holds the card.
            if (change == ColorFaces::Change::None) {
                table.AppendStraightsOf(static_cast<int>(color), read, 255);
                for (const CCardList& run : read)
                    EXPECT_FALSE(run.Contains(card)) << testcards::Texts(run);
            }
            CCardListArray expected;
            added.AppendStraightsOf(static_cast<int>(color), expected, 255);
            EXPECT_EQ(testcards::Texts(read), testcards::Texts(expected))
                << testcards::Texts(hand) << " + " << testcards::Texts(CCardList{card});

            // The runs of a straight flush's length above its start, likewise.
            const int links = 5 + tries % 3;
            const int start = static_cast<int>(rng() % 8);
            CCardListArray above;
            const ColorFaces::Change aboveChange =
                table.AppendRunsAboveWith(card, rank, links, start, above);
            if (aboveChange == ColorFaces::Change::None) {
                table.AppendRunsAbove(static_cast<int>(color), links, start, above);
                for (const CCardList& run : above)
                    EXPECT_FALSE(run.Contains(card)) << testcards::Texts(run);
            }
            CCardListArray aboveExpected;
            added.AppendRunsAbove(static_cast<int>(color), links, start, aboveExpected);
            EXPECT_EQ(testcards::Texts(above), testcards::Texts(aboveExpected))
                << testcards::Texts(hand) << " + " << testcards::Texts(CCardList{card});
        }
    }
}

TEST(ColorFaces, ACardWithoutAFaceIsRefusedAndChangesNothing) {
    ColorFaces table;
    for (const int card : testcards::Cards("S9 ST SJ SQ SK"))
        ASSERT_TRUE(table.Add(card, 0));
    CCardListArray read;
    EXPECT_EQ(table.AppendStraightsWith(0x3E, 0, read, 255),  // a spade without a face
              ColorFaces::Change::Refused);
    EXPECT_TRUE(table.Ok());
    table.AppendStraightsOf(3, read, 255);  // spades
    EXPECT_EQ(testcards::Texts(read), "SK SQ SJ ST S9 | SK SQ SJ ST S9");
}

}  // namespace
