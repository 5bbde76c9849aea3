/*
 * Checks how cards are encoded: the table of 108 deck ids, tagged cards that hold the id from bit
 * 16 up and the card byte in the low eight bits, and the two-character texts. The table is
 * compared with a formula first, and the later tests then use it as the measure for tags and valid
 * bytes. The text tests go both ways, byte to text and back, and also fix what odd input gives.
 */
#include "rules/Card.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Face places in deck order: 3..K, then A, then 2.
BYTE FaceAtPlace(int place) {
    // Places 0 to 10 are the faces 3 to 13, so place 8 is the jack (11) and place 10 the king
    // (13).
    if (place <= 10)
        return static_cast<BYTE>(place + 3);
    return place == 11 ? 1 : 2;
}

TEST(DeckCardTable, FollowsTheIdFormula) {
    for (int f = 0; f < 13; ++f)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 2; ++k) {
                // Eight ids a face, two a colour, one a copy: the second 7 of hearts has f = 4, c
                // = 2, k = 1, so id 32 + 4 + 1 = 37.
                const int id = 8 * f + 2 * c + k;
                EXPECT_EQ(DeckCardTable[id], (c << 4) | FaceAtPlace(f)) << "id " << id;
            }
    // Thirteen faces of eight ids end at 103, so the jokers lie outside the formula.
    EXPECT_EQ(DeckCardTable[104], SmallJoker);
    EXPECT_EQ(DeckCardTable[105], SmallJoker);
    EXPECT_EQ(DeckCardTable[106], BigJoker);
    EXPECT_EQ(DeckCardTable[107], BigJoker);
    EXPECT_EQ(DeckCardTable[92], 0x21);
}

TEST(DeckCardTable, NeighbourArithmetic) {
    const int seven = MakeTaggedCard(36);  // 7 of hearts, first copy
    EXPECT_EQ(seven, (36 << 16) | 0x27);
    // One step moves id and byte together: id 36 with byte 0x27 becomes id 44 with byte 0x28.
    EXPECT_EQ(seven + NextFaceStep, MakeTaggedCard(44));  // 8 of hearts, first copy
    EXPECT_EQ(GetCardByte(seven + NextFaceStep), 0x28);
    EXPECT_EQ(seven - NextFaceStep, MakeTaggedCard(28));  // 6 of hearts
    EXPECT_TRUE(IsTaggedDeckCard(seven + NextFaceStep));

    // The king has no upper neighbour among the faces (the next step lands on an ace byte
    // with a bad low nibble); K + 0x7FFF4 is the ace of the same colour and copy.
    const int king = MakeTaggedCard(85);  // K of hearts, second copy
    EXPECT_FALSE(IsTaggedDeckCard(king + NextFaceStep));
    // This adds 8 to the id and takes 12 from the byte: 85 with 0x2D becomes 93 with 0x21.
    EXPECT_EQ(king + 0x7FFF4, MakeTaggedCard(93));
    const int ace = MakeTaggedCard(93);  // A of hearts, second copy
    EXPECT_EQ(ace + NextFaceStep, MakeTaggedCard(101));
    EXPECT_EQ(GetCardByte(ace + NextFaceStep), 0x22);
    const int two = MakeTaggedCard(100);
    EXPECT_EQ(two - NextFaceStep, MakeTaggedCard(92));
    const int three = MakeTaggedCard(0);
    EXPECT_FALSE(IsTaggedDeckCard(three - NextFaceStep));

    // The wild hearts of a face sit at 8f + 4 and 8f + 5.
    EXPECT_EQ(DeckCardTable[36], 0x27);
    EXPECT_EQ(DeckCardTable[37], 0x27);
    EXPECT_EQ(DeckCardTable[100], 0x22);
    EXPECT_EQ(DeckCardTable[101], 0x22);
}

TEST(TaggedCard, ValidatesIdAndByte) {
    EXPECT_TRUE(IsTaggedDeckCard(MakeTaggedCard(0)));
    EXPECT_TRUE(IsTaggedDeckCard(MakeTaggedCard(107)));
    EXPECT_FALSE(IsTaggedDeckCard((1 << 16) | 0x04));  // id 1 is a 3
    EXPECT_FALSE(IsTaggedDeckCard((108 << 16) | 0x4F));
    EXPECT_FALSE(IsTaggedDeckCard(0x0103));  // bits 15..8 must be zero
    EXPECT_FALSE(IsTaggedDeckCard(-1));
    // Zero can mean "no card" because even id 0 has a nonzero tagged value, its byte 0x03.
    EXPECT_EQ(MakeTaggedCard(108), 0);
    EXPECT_EQ(MakeTaggedCard(-1), 0);
    EXPECT_EQ(GetCardId(MakeTaggedCard(77)), 77);

    for (int b = 0; b < 256; ++b) {
        const BYTE byte = static_cast<BYTE>(b);
        bool inDeck = false;
        for (BYTE d : DeckCardTable)
            inDeck = inDeck || d == byte;
        // The table holds 54 different bytes, 52 faces and two jokers; the other 202 must be
        // refused.
        EXPECT_EQ(IsCardByte(byte), inDeck) << "byte " << b;
    }
}

TEST(CardText, WritesAndReadsSingleCards) {
    struct Case {
        BYTE card;
        const char* text;
    };
    const Case cases[] = {{0x37, "S7"},       {0x2A, "HT"},     {0x1C, "CQ"},
                          {0x01, "DA"},       {0x3D, "SK"},     {0x12, "C2"},
                          {SmallJoker, "rr"}, {BigJoker, "RR"}, {0x00, "D0"}};
    for (const Case& c : cases) {
        std::string text;
        CardToText(c.card, text);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(TextToCard(c.text), c.card) << c.text;
    }
}

TEST(CardText, LenientRead) {
    // Only the length is strict. An unknown colour or value character counts as 0, and the result
    // need not be in the deck: "R5" gives 0x45, "SR" gives 0x3F.
    EXPECT_EQ(TextToCard("X5"), 0x05);
    EXPECT_EQ(TextToCard("S1"), 0x31);
    EXPECT_EQ(TextToCard("R5"), 0x45);
    EXPECT_EQ(TextToCard("SR"), 0x3F);
    EXPECT_EQ(TextToCard("H?"), 0x20);
    EXPECT_EQ(TextToCard("S"), 0);
    EXPECT_EQ(TextToCard("S7x"), 0);
    EXPECT_EQ(TextToCard(""), 0);
}

TEST(CardText, WholeHandsWithJokersAnywhereRoundTrip) {
    const std::vector<std::vector<BYTE>> hands = {
        {SmallJoker, 0x09, 0x19, 0x29},
        {0x09, SmallJoker, 0x19, BigJoker, 0x29},
        {0x09, 0x19, 0x29, BigJoker},
        {SmallJoker, SmallJoker, BigJoker, BigJoker},
        {0x3D, BigJoker},  // a tribute pair whose second card is a joker
    };
    for (const auto& hand : hands) {
        std::string text;
        for (BYTE card : hand)
            CardToText(card, text);
        // The cards are cut out at fixed offsets below, which works only if each one, joker or
        // not, wrote exactly two characters.
        ASSERT_EQ(text.size(), 2 * hand.size()) << text;
        for (size_t i = 0; i < hand.size(); ++i)
            EXPECT_EQ(TextToCard(text.substr(2 * i, 2)), hand[i]) << text << " at " << i;
    }
}

TEST(CardText, BytesWithoutATextStayTwoCharactersAndReadAsNoCard) {
    std::string text = "S7";
    // None of these bytes is in the deck, yet each must fill its two places, or the ten of hearts
    // added next would not start at 2 + 3 * 2 = 8.
    for (BYTE odd : {BYTE{0x45}, BYTE{0x5E}, BYTE{0xF1}})
        CardToText(odd, text);
    CardToText(0x2A, text);
    ASSERT_EQ(text.size(), 10u);
    EXPECT_EQ(TextToCard(text.substr(0, 2)), 0x37);
    for (size_t i = 2; i < 8; i += 2)
        EXPECT_EQ(TextToCard(text.substr(i, 2)), 0) << text.substr(i, 2);
    EXPECT_EQ(TextToCard(text.substr(8, 2)), 0x2A);
}

TEST(CardText, ValueCharacters) {
    const std::string chars = "0A23456789TJQKrR";
    for (int v = 0; v < 16; ++v) {
        EXPECT_EQ(CardValueToChar(static_cast<BYTE>(0x30 | v)), chars[static_cast<size_t>(v)]);
        EXPECT_EQ(CharToCardValue(chars[static_cast<size_t>(v)]), v);
    }
    // A "1" also reads as the ace, though the ace is written "A", so this character does not
    // round-trip.
    EXPECT_EQ(CharToCardValue('1'), 1);
    EXPECT_EQ(CharToCardValue('x'), 0);
    // Case matters, since "r" and "R" are the two different jokers.
    EXPECT_EQ(CharToCardValue('t'), 0);
}

TEST(CardNames, ValueAndLevelNames) {
    EXPECT_EQ(GetValueName(SmallJoker), "小王");
    EXPECT_EQ(GetValueName(BigJoker), "大王");
    EXPECT_EQ(GetValueName(0x00), "0");
    EXPECT_EQ(GetValueName(0x21), "A");
    EXPECT_EQ(GetValueName(0x37), "7");
    EXPECT_EQ(GetValueName(0x1A), "10");
    EXPECT_EQ(GetValueName(0x0B), "J");
    EXPECT_EQ(GetValueName(0x3D), "K");

    // Levels 1 and 14 both name the ace; a level outside 1 to 14 gives an empty name.
    const std::vector<std::pair<int, const char*>> levels = {
        {0, ""},   {1, "A"},  {2, "2"},  {9, "9"}, {10, "10"}, {11, "J"},
        {12, "Q"}, {13, "K"}, {14, "A"}, {15, ""}, {-1, ""}};
    for (const auto& [level, name] : levels)
        EXPECT_EQ(GetLevelName(level), name) << level;
}

}  // namespace
