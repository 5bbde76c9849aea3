/*
 * Defines the play types as int constants numbered 0 to 39 without gaps, plus a one-byte sort
 * mode. CardType is only an alias for int, so the compiler accepts any number in its place and
 * codes can be compared directly. Renumbering a code changes the outcome of such comparisons.
 */
#pragma once
// Play-type codes and sort modes of the rules engines. The numeric order of the codes matters:
// wild resolution prefers a higher code, and every code from CardType_Bomb up is bomb class.

#include "rules/Card.h"

using CardType = int;

// Zero, so a value-initialized CardType reads as invalid.
inline constexpr CardType CardType_Invalid = 0;
inline constexpr CardType CardType_Single = 1;
inline constexpr CardType CardType_Double = 2;
inline constexpr CardType CardType_Triple = 3;
// From here to CardType_Same16 the code equals the number in the name.
inline constexpr CardType CardType_Same4 = 4;
inline constexpr CardType CardType_Same5 = 5;
inline constexpr CardType CardType_Same6 = 6;
inline constexpr CardType CardType_Same7 = 7;
inline constexpr CardType CardType_Same8 = 8;
inline constexpr CardType CardType_Same9 = 9;
inline constexpr CardType CardType_Same10 = 10;
inline constexpr CardType CardType_Same11 = 11;
inline constexpr CardType CardType_Same12 = 12;
inline constexpr CardType CardType_Same13 = 13;
inline constexpr CardType CardType_Same14 = 14;
inline constexpr CardType CardType_Same15 = 15;
inline constexpr CardType CardType_Same16 = 16;
inline constexpr CardType CardType_TriplePlus1 = 17;
inline constexpr CardType CardType_TriplePlus2 = 18;
inline constexpr CardType CardType_FourPlus2 = 19;
inline constexpr CardType CardType_FourPlus4 = 20;
inline constexpr CardType CardType_SingleLink = 21;
inline constexpr CardType CardType_DoubleLink = 22;
inline constexpr CardType CardType_TripleLink = 23;
inline constexpr CardType CardType_FourLink = 24;
inline constexpr CardType CardType_TripleLinkPlus1 = 25;
inline constexpr CardType CardType_TripleLinkPlus2 = 26;
inline constexpr CardType CardType_FourLinkPlus2 = 27;
inline constexpr CardType CardType_FourLinkPlus4 = 28;
inline constexpr CardType CardType_Wild = 29;
inline constexpr CardType CardType_BigJokerLead = 30;
inline constexpr CardType CardType_SmallJokerLead = 31;
inline constexpr CardType CardType_TwoLead = 32;
// A test for codes from 33 up takes in everything through 39, and any code appended later, while
// CardType_TwoLead at 32 stays outside.
inline constexpr CardType CardType_Bomb = 33;
inline constexpr CardType CardType_KingBomb = 34;
inline constexpr CardType CardType_Reserved = 35;
inline constexpr CardType CardType_AnyDoubleLink = 36;
inline constexpr CardType CardType_AnyTripleLink = 37;
inline constexpr CardType CardType_Quarte = 38;  // straight flush
inline constexpr CardType CardType_FourPlus3 = 39;

// One more than the highest code, so an array of this size has a slot for each code; it must grow
// when a code is added.
inline constexpr int CardTypeCount = 40;

// The player's sort option and the value of the sort-order command.
using CardSortMode = BYTE;
// Zero, so a value-initialized mode means this one.
inline constexpr CardSortMode CardSort_ByLogicValue = 0;
inline constexpr CardSortMode CardSort_ByCount = 1;
inline constexpr CardSortMode CardSort_ByColor = 2;
