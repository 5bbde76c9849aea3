#pragma once
// The two searches the dialog's workers run over the local hand: the hint search (every play
// that beats the table, in the engine's proposal order) and the quick-type search (every play
// of seven types, one type after the other). Each runs on the engine and snapshot its worker
// gives it and publishes its result in parts; a stopped engine ends it early.

#include <array>

#include "client/SearchWorker.h"
#include "rules/CardType.h"

// The most hints the hint search proposes.
inline constexpr BYTE kMaxHints = 96;

// The quick types in the order of their search.
inline constexpr std::array<CardType, 7> kQuickTypes = {
    CardType_KingBomb,   CardType_Quarte,      CardType_Bomb,      CardType_TripleLink,
    CardType_DoubleLink, CardType_TriplePlus2, CardType_SingleLink};

// One part: the hints for the snapshot's table play (every kind, wild cards allowed).
void SearchHintCards(CMorveltCardAnalyse& engine,
                     const SearchSnapshot& snapshot,
                     const SearchWorker::Publish& publish);

// One part per quick type, in the order above: every play of the type in the hand (bombs of
// four cards or more; wild cards allowed). A stop between two types publishes no more.
void SearchTypeCandidates(CMorveltCardAnalyse& engine,
                          const SearchSnapshot& snapshot,
                          const SearchWorker::Publish& publish);
