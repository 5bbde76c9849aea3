// Beating the play on the table. This is where plays of different types meet, so it owns the
// bomb order: the four jokers; bombs of six or more cards; the straight flush; bombs of five
// and four; every other play, which beats only its own type. Wild cards on either side are
// resolved before the comparison.

#include "rules/MorveltCardAnalyse.h"

namespace {

constexpr int BigBombCards = 6;

}  // namespace

bool CMorveltCardAnalyse::CanBeat(const CCardList& turn,
                                  const CCardList& play,
                                  CardType turnType,
                                  BYTE useWild) {
    if (turnType == CardType_Invalid || turnType == CardType_KingBomb)
        return false;
    if (GetCardType(play) == CardType_KingBomb)
        return true;

    const bool turnWild = useWild != 0 && ClassifyWild(turn) == CardType_Wild;
    const bool playWild = useWild != 0 && ClassifyWild(play) == CardType_Wild;
    if (turnWild || playWild) {
        CCardList scratch;
        // Resolutions that cannot give the wanted type are not tried.
        const auto resolvesAs = [&](CardType wanted) {
            scratch.clear();
            return MayResolveAs(play, wanted) && ResolveWild(play, scratch, wanted) == wanted;
        };

        CCardList resolvedTurn = turn;
        if (turnWild) {
            resolvedTurn.clear();
            if (ResolveWild(turn, resolvedTurn, turnType) != turnType)
                return false;
        }
        if (!playWild)
            return CanBeat(resolvedTurn, play, turnType, 0);

        CCardList resolvedPlay;
        const CardType type = MayResolveAs(play, turnType)
                                  ? ResolveWild(play, resolvedPlay, turnType)
                                  : CardType_Invalid;
        if (type == turnType) {
            if (CanBeat(resolvedTurn, resolvedPlay, turnType, 0))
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
