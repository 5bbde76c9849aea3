// Beating the play on the table. This is where plays of different types meet, so it owns the
// bomb order: the four jokers; bombs of six or more cards; the straight flush; bombs of five
// and four; every other play, which beats only its own type. Wild cards on either side are
// resolved before the comparison.

#include "rules/MorveltCardAnalyse.h"

#include <algorithm>

namespace {

constexpr int BigBombCards = 6;

}  // namespace

bool CMorveltCardAnalyse::CanBeat(const CCardList& turn,
                                  const CCardList& play,
                                  CardType turnType,
                                  BYTE useWild) {
    if (turnType == CardType_Invalid || turnType == CardType_KingBomb)
        return false;
    // Only four jokers can be the king bomb.
    const bool jokers = play.size() == 4 && std::all_of(play.begin(), play.end(), [](int card) {
                            return GetCardColor(card) == CardColor_Joker;
                        });
    if (jokers && GetCardType(play) == CardType_KingBomb)
        return true;
    if (useWild == 0)
        return CanBeatAtFace(turn, play, turnType);

    CCardList resolvedTurn;
    // Only a turn holding a wild card can be a wild play.
    const bool turnWild = HasWildCard(turn) && ClassifyWild(turn) == CardType_Wild;
    if (turnWild && ResolveWild(turn, resolvedTurn, turnType) != turnType)
        return false;
    const CCardList& against = turnWild ? resolvedTurn : turn;
    // A play that resolves as some type is a wild play (unless it is all level cards, which
    // count at face value), so its wild classification is asked only when none resolves.
    bool allLevel = true;
    for (const int card : play)
        allLevel = allLevel && GetCardValue(card) == m_bLevelValue;
    if (!allLevel && HasWildCard(play)) {
        bool resolved = false;
        if (WildPlayBeats(against, play, turnType, resolved))
            return true;
        if (resolved || ClassifyWild(play) == CardType_Wild)
            return false;
    }
    return CanBeatAtFace(against, play, turnType);
}

bool CMorveltCardAnalyse::WildPlayBeats(const CCardList& turn,
                                        const CCardList& play,
                                        CardType turnType,
                                        bool& resolved) {
    // Every resolution below reads the play's shape and the level's wild ids. Resolutions that
    // cannot give the wanted type are not tried.
    const WildShape shape = ShapeOf(play);
    CCardList ids;
    GetWildCardIds(ids);
    CCardList extra;
    const auto resolve = [&](CardType wanted, CCardList& out, WildFindings& findings) {
        return shape.Allows(wanted) ? ResolveWildList(play, out, ids, extra, wanted, findings)
                                    : CardType_Invalid;
    };
    CCardList scratch;
    const auto resolvesAs = [&](CardType wanted) {
        scratch.clear();
        WildFindings findings;
        const bool as = resolve(wanted, scratch, findings) == wanted;
        resolved = resolved || as;
        return as;
    };

    CCardList resolvedPlay;
    WildFindings findings;
    const CardType type = resolve(turnType, resolvedPlay, findings);
    if (type == turnType) {
        resolved = true;
        // A resolved play known to classify as the turn's type is compared directly.
        if (findings.outTyped ? CompareCard(turn, resolvedPlay, turnType)
                              : CanBeatAtFace(turn, resolvedPlay, turnType))
            return true;
        if (turnType == CardType_Bomb || turnType == CardType_Quarte)
            return false;
    } else if (turnType == CardType_Quarte) {
        return play.size() >= BigBombCards && resolvesAs(CardType_Bomb);
    } else if (turnType == CardType_Bomb) {
        return turn.size() < BigBombCards && resolvesAs(CardType_Quarte);
    }
    // An ordinary table play: any bomb or straight flush the selection can stand for.
    return resolvesAs(CardType_Bomb) || resolvesAs(CardType_Quarte);
}

bool CMorveltCardAnalyse::CanBeatAtFace(const CCardList& turn,
                                        const CCardList& play,
                                        CardType turnType) {
    const CardType type = GetCardType(play);
    if (type == turnType)
        return CompareCard(turn, play, turnType);
    if (type == CardType_KingBomb)
        return true;
    if (turnType == CardType_Quarte)
        return type == CardType_Bomb && play.size() >= BigBombCards;
    if (turnType == CardType_Bomb)
        return turn.size() < BigBombCards && type == CardType_Quarte;
    return type == CardType_Bomb || type == CardType_Quarte;
}
