// Plays, passes and finishing places as the server announces them, and the automatic pass.
// The client changes no hand or table on its own command: it waits for these messages.

#include <string>

#include "client/AutoPassRule.h"
#include "client/GameClientDlg.h"
#include "client/PlayRecords.h"
#include "client/ProtocolRecords.h"
#include "client/SoundNames.h"

namespace {

// A chair of the record, or none (0xFFFF) where the record may name none.
constexpr bool IsChairOrNone(WORD chair) {
    return IsChair(chair) || chair == INVALID_CHAIR;
}

// The time between hiding the turn buttons in ArmAutoPass and sending the pass in OnAutoPassTick.
constexpr UINT kAutoPassMillis = 800;
constexpr BYTE kFewCards = 10;
// The partner's hand on show: a horizontal step of 16, a vertical step of 18, no raise.
constexpr int kPartnerCardStepX = 16;
constexpr int kPartnerCardStepY = 18;

std::string ChairText(WORD chair) {
    return std::to_string(chair);
}

}  // namespace

// ---- Shared steps -------------------------------------------------------------------------

WORD CGameClientDlg::SeatOfChair(WORD wChairID) const {
    // The record's chair goes through m_wSeatMap first and then to its place on screen, where seat
    // 2 is the local player. There is no range check: callers test IsChair first, since
    // INVALID_CHAIR would index far past the map.
    return SwitchViewChair(m_wSeatMap[wChairID]);
}

WORD CGameClientDlg::FrameOfChair(WORD wChairID) const {
    // The same map lookup as SeatOfChair, but ending in the frame's own chair numbering, which the
    // turn clocks use. The chair must be valid here too.
    return SwitchFrameChair(m_wSeatMap[wChairID]);
}

bool CGameClientDlg::RunDispatchStep() {
    if (IsLookonMode() && IsTVTableMode(m_dwTableMode))
        return DispatchTVCard();
    return DispatchUserCard();
}

// A play without wild cards has one type, whatever lies on the table. With wild cards it depends
// on the type before it: a wild answer to CardType_TripleLink is tried as CardType_Quarte, then as
// CardType_Bomb, and only then as CardType_TripleLink. When the turn is being led there is nothing
// to match, and the best type is taken.
CardType CGameClientDlg::ClassifyTablePlay(const CCardList& play, CardType previousType) {
    const bool wild = m_GameLogic.ClassifyWild(play) != CardType_Invalid;
    if (!wild)
        return m_GameLogic.GetCardType(play);
    if (previousType == CardType_Invalid)
        return m_GameLogic.GetBestWildType(play, CardType_Invalid);
    // On a table, the wild cards are first tried as a straight flush, then as a bomb.
    if (m_GameLogic.GetBestWildType(play, CardType_Quarte) == CardType_Quarte)
        return CardType_Quarte;
    if (m_GameLogic.GetBestWildType(play, CardType_Bomb) == CardType_Bomb)
        return CardType_Bomb;
    return m_GameLogic.GetBestWildType(play, previousType);
}

// Sprites tied to a seat have consecutive ids, base plus seat, and a point for each seat. The
// others play at their source position. Types not listed have no effect.
void CGameClientDlg::StartPlayEffect(CardType type, WORD wSeat, std::size_t cardCount) {
    CGameClientView& view = m_GameClientView;
    CCartManager& sprites = view.m_CartManager;
    const auto playAt = [&sprites](int id, const CPoint& pt) { sprites.PlayAt(id, pt.x, pt.y); };
    switch (type) {
        case CardType_TripleLink:
            PlaySpriteAtSource(CARTID_PLANE_KELDRA);
            return;
        case CardType_Bomb:
            // Size is tested before the table mode: six cards show the missile at any table, while
            // five show the seat's own bomb at a TV table and the common one elsewhere.
            if (cardCount >= 6)
                PlaySpriteAtSource(CARTID_MISSILE_KELDRA);
            else if (m_dwTableMode == TABLE_MODE_TV_VARLO)
                playAt(CARTID_BOMB + wSeat, view.m_ptCartBomb[wSeat]);
            else
                PlaySpriteAtSource(CARTID_BOMB_KELDRA);
            return;
        case CardType_KingBomb:
            playAt(CARTID_BOMB_KING + wSeat, view.m_ptCartBombKing[wSeat]);
            return;
        case CardType_Quarte:
            playAt(CARTID_TONGHUASHUN + wSeat, view.m_ptCartTonghuashun[wSeat]);
            return;
        default:
            return;
    }
}

// Cards are taken one at a time because the shown hand may hold blanks instead of known faces. A
// card that is not found costs a blank, so the hand still shrinks: three blanks and a play of two
// leave one blank.
void CGameClientDlg::RemoveShownCards(CCardList& hand, const CCardList& play) const {
    for (const int card : play)
        if (!hand.RemoveCards(CCardList{card}, -1))
            m_GameLogic.RemoveBlankCard(hand);
}

void CGameClientDlg::RemoveShownCards(CCardListArray& columns, const CCardList& play) const {
    for (const int card : play)
        if (!m_GameLogic.RemoveCardsFromGroups(columns, CCardList{card}))
            m_GameLogic.RemoveBlankFromGroups(columns);
}

// A TV watcher has a laid-out hand for each seat, so any play is taken from its seat. Everyone
// else keeps only the hand of m_wMeChairID here, and other players' plays are left to
// ShowSeatHand.
void CGameClientDlg::TakePlayFromShownHands(WORD wOutUser, WORD wSeat, const CCardList& play) {
    CGameClientView& view = m_GameClientView;
    if (IsTVWatcher()) {
        static_cast<void>(m_GameLogic.RemoveCardsFromGroups(m_SeatColumns[wSeat], play));
        view.m_UserCardControl[wSeat].SetColumns(m_SeatColumns[wSeat], true, false);
        return;
    }
    if (wOutUser != m_wMeChairID)
        return;
    const bool watcher = IsLookonMode();
    // A player's play leaves the list that matches the layout, the same one IsLocalHandEmpty
    // tests. For a watcher both the columns and the flat list are kept in step.
    if (m_dwLayoutMode == ColumnLayout) {
        RemoveShownCards(m_HandColumns, play);
        if (watcher) {
            RemoveShownCards(m_HandCardList, play);
            view.m_HandCardControl.SetCards(m_HandCardList);
        }
    } else {
        if (watcher)
            RemoveShownCards(m_HandColumns, play);
        RemoveShownCards(m_HandCardList, play);
    }
    ShowHandCards();
    UpdateSelectTip();
}

void CGameClientDlg::WarnFewCards(WORD wSeat) {
    CGameClientView& view = m_GameClientView;
    // The count must already be lowered for this play. Going from 12 cards to 10 gives the
    // warning, and the flag then keeps the seat silent at 9 and below.
    if (IsTVWatcher() || view.GetCardCount(wSeat) > kFewCards || m_bCardAlarm[wSeat] != 0)
        return;
    PlayGameSound(SOUND_WARN);
    m_bCardAlarm[wSeat] = 1;
    // The local player hears the warning; the sprite is for the other seats.
    if (wSeat != 2) {
        const CPoint pt = view.m_ptCartCardAlarm[wSeat];
        view.m_CartManager.PlayAt(CARTID_CARD_ALARM + wSeat, pt.x, pt.y);
    }
}

void CGameClientDlg::ShowSeatHand(WORD wOutUser, WORD wSeat, const CCardList& play) {
    CGameClientView& view = m_GameClientView;
    // The chair test matters when the local chair is INVALID_CHAIR: 65535 + 2 is 65537, which
    // leaves 1 when divided by 4, and chair 1 would pass for a partner. For a real chair 3 the
    // partner is 1.
    const bool partner = IsChair(m_wMeChairID) && wOutUser == (m_wMeChairID + 2) % GAME_PLAYER;
    if (partner && !m_PartnerCardList.empty()) {
        static_cast<void>(m_PartnerCardList.RemoveCards(play, -1));
        view.m_UserCardControl[0].SetCards(m_PartnerCardList);
        view.m_UserCardControl[0].SetSpacing(kPartnerCardStepX, kPartnerCardStepY, 0);
        return;
    }
    // A TV watcher sees the seat's cards face up (TakePlayFromShownHands laid them out).
    if (IsTVWatcher())
        return;
    // Only the number of cards is known for this seat, so its hand is rebuilt from the lowered
    // count.
    view.m_UserCardControl[wSeat].SetCards(CCardList(view.GetCardCount(wSeat)));
}

bool CGameClientDlg::IsLocalHandEmpty() const {
    if (m_dwLayoutMode != ColumnLayout)
        return m_HandCardList.empty();
    // Columns can remain in the array after their last card is gone, so each one is tested and not
    // just the array.
    for (const CCardList& column : m_HandColumns)
        if (!column.empty())
            return false;
    return true;
}

// The chair test also keeps two INVALID_CHAIR values from matching when nobody is to play. While a
// trustee plays for the user this is false, so neither buttons nor an automatic pass are offered.
bool CGameClientDlg::IsLocalTurn() const {
    return !IsLookonMode() && IsChair(m_wMeChairID) && m_wCurrentUser == m_wMeChairID &&
           !IsTrusting();
}

void CGameClientDlg::BeginLocalTurn(bool bPassEnabled) {
    if (IsLocalHandEmpty()) {
        // The server gave the turn to a hand that holds nothing: say so and wait.
        WriteLog("CGameClientDlg::BeginLocalTurn", __LINE__, "m_HandCardList is empty");
        return;
    }
    m_GameClientView.SetPassFlag(2, false);
    OfferTurn(bPassEnabled);
}

void CGameClientDlg::HideTurnButtons() {
    CGameClientView& view = m_GameClientView;
    view.m_btOutCard.SetVisible(false);
    view.m_btPass.SetVisible(false);
    view.m_btAutoOut.SetVisible(false);
}

void CGameClientDlg::EnableLastTurnButton() {
    // One earlier play by any chair is enough. The button is only ever enabled here, never
    // disabled.
    for (const CCardList& play : m_LastOutCardList) {
        if (!play.empty()) {
            m_GameClientView.m_btLastTurn.Enable(true);
            return;
        }
    }
}

// Relies on the caller having updated the current user, the table's cards and the local card
// count. An empty table means the local player leads, and a lead cannot be passed.
void CGameClientDlg::ArmAutoPass() {
    if (!IsLocalTurn() || m_TurnCardList.empty())
        return;
    // OnSubOutCard sorted the list by logic value, so its front card stands for the whole play in
    // the comparison.
    const int top = m_TurnCardList.front();
    const TableToAnswer table{static_cast<CardType>(m_cbTurnCardType),
                              static_cast<int>(m_TurnCardList.size()),
                              m_GameLogic.GetCardLogicValue(top), GetCardByte(top)};
    if (!CannotAnswerTable(m_GameClientView.GetCardCount(2), table))
        return;
    SetTimer(IDT_AUTO_PASS, kAutoPassMillis);
    // The hint search started for the buttons a moment ago keeps running.
    HideTurnButtons();
}

void CGameClientDlg::OnAutoPassTick() {
    // A window timer repeats until it is killed, so it is stopped first and can send one pass at
    // most.
    KillTimer(IDT_AUTO_PASS);
    // A reset, a trustee or a changed turn since the timer was set leaves nothing to pass.
    if (GetGameStatus() != GS_PLAY || !IsLocalTurn())
        return;
    // Nothing on the table changes yet. The server's answer arrives in OnSubPassCard, which does
    // the work.
    static_cast<void>(SendData(SUB_C_PASS_CARD));
}

void CGameClientDlg::StartTurnCountdown(WORD wChairID) {
    const WORD frame = FrameOfChair(wChairID);
    if (!IsChair(frame))
        return;
    // The flag is set when the first clock starts, not when cards are played. A seat that passes
    // in its first turn therefore gets GT_OUT_CARD the next time. The flags are indexed by frame
    // chair, unlike the card lists.
    if (m_bSeatHasPlayed[frame] == 0) {
        StartGameTimer(GT_FIRST_OUT_CARD, frame, 0);
        m_bSeatHasPlayed[frame] = 1;
    } else {
        StartGameTimer(GT_OUT_CARD, frame, 0);
    }
}

void CGameClientDlg::StopTurnCountdowns() {
    // Which of the two clocks is running depends on the seat's earlier turns, so both are stopped.
    KillGameTimers(GT_OUT_CARD);
    KillGameTimers(GT_FIRST_OUT_CARD);
}

// ---- SUB_S_OUT_CARD -----------------------------------------------------------------------

bool CGameClientDlg::OnSubOutCard(const void* pData, WORD wDataSize) {
    constexpr const char* fn = "CGameClientDlg::OnSubOutCard";
    const auto record = CMD_S_OutCard::Decode(ReceivedBytes(pData, wDataSize));
    if (!record) {
        WriteLog(fn, __LINE__, "wDataSize != 8 + 4 * cbCardCount");
        return false;
    }
    const WORD out = record->wOutCardUser;
    const WORD next = record->wCurrentUser;
    // Both chairs are checked before any state changes, because they index the seat map and the
    // card lists. INVALID_CHAIR as the next chair means nobody follows this play.
    if (!IsChair(out) || !IsChairOrNone(next)) {
        WriteLog(fn, __LINE__,
                 "wOutCardUser=" + ChairText(out) + " wCurrentUser=" + ChairText(next));
        return false;
    }
    CGameClientView& view = m_GameClientView;

    // A play during the deal shows the whole hands first.
    FinishRunningDeal();
    m_wCurrentUser = next;
    const bool hasNext = next != INVALID_CHAIR;
    const WORD seat = SeatOfChair(out);
    const WORD nextSeat = hasNext ? SeatOfChair(next) : INVALID_CHAIR;
    StopTurnCountdowns();

    // The old type has to be read before it is overwritten below: classifying wild cards and
    // choosing the sound both depend on it.
    const CardType previousType = static_cast<CardType>(m_cbTurnCardType);
    m_TurnCardList.clear();
    for (const DWORD card : record->dwCardData)
        m_TurnCardList.push_back(static_cast<int>(card));
    m_GameLogic.SortByLogicValue(m_TurnCardList);
    RecordDiscard(out, m_TurnCardList, next);

    const CardType type = ClassifyTablePlay(m_TurnCardList, previousType);
    m_cbTurnCardType = type;
    StartPlayEffect(type, seat, m_TurnCardList.size());

    // The chair's earlier play moves to the last-turn list only while play goes on. After a play
    // nobody follows, the last-turn lists stay as they are.
    if (hasNext) {
        m_LastOutCardList[out] = m_OutCardList[out];
        m_OutCardList[out].clear();
        EnableLastTurnButton();
    }
    // Display order is applied to a copy. m_TurnCardList keeps its logic order, which ArmAutoPass
    // needs for its front card.
    CCardList shown = m_TurnCardList;
    if (m_GameLogic.ClassifyWild(shown) == CardType_Wild)
        m_GameLogic.ArrangeWildPlay(shown, type);
    else
        m_GameLogic.SortPlayForDisplay(shown, type);
    m_OutCardList[out] = shown;

    view.m_cbOutCardType[seat] = static_cast<BYTE>(type & 0xFF);
    if (hasNext)
        view.m_cbOutCardType[nextSeat] = 0;
    TakePlayFromShownHands(out, seat, m_TurnCardList);
    if (IsLookonMode())
        view.m_HandCardControl.RaiseAll(false);
    if (out == m_wMeChairID) {
        HideTurnButtons();
        view.m_btOutCard.Enable(false);
        view.m_btPass.Enable(false);
    }
    // The order counts: WarnFewCards and ShowSeatHand both read the lowered count. With 12 cards
    // and a play of 2, the seat warns at 10 and shows 10 cards.
    view.DecreaseCardCount(seat, static_cast<DWORD>(m_TurnCardList.size()));
    WarnFewCards(seat);
    ShowSeatHand(out, seat, m_TurnCardList);
    // This waits until the play is recorded as the table to answer, since whether passing is
    // possible depends on that table.
    if (IsLocalTurn())
        BeginLocalTurn(CanPassCard());

    // With nobody to follow, the play is shown at once. In the normal view the next seat is
    // cleared for its turn. While the last turn is on view the table is left alone, unless the
    // local chair played, which ends that view.
    if (!hasNext) {
        view.m_OutCardControl[seat].SetCards(m_OutCardList[out]);
    } else if (!view.IsShowLastTurn()) {
        view.SetPassFlag(nextSeat, false);
        view.m_OutCardControl[nextSeat].SetCards({});
        view.m_OutCardControl[seat].SetCards(m_OutCardList[out]);
    } else if (out == m_wMeChairID) {
        static_cast<void>(HideLastTurn());
    }
    PlayOutCardSound(previousType, m_wSeatMap[out]);

    if (hasNext) {
        // ArmAutoPass comes after BeginLocalTurn because it hides the buttons that the offered
        // turn has just shown.
        ArmAutoPass();
        StartTurnCountdown(next);
    }
    // The hand changed: the quick types are searched again.
    if (out == m_wMeChairID && (!IsLookonMode() || IsAllowLookon()))
        StartTypeSearch();
    view.UpdateGameView(nullptr);
    return true;
}

// ---- SUB_S_PASS_CARD ----------------------------------------------------------------------

bool CGameClientDlg::OnSubPassCard(const void* pData, WORD wDataSize) {
    constexpr const char* fn = "CGameClientDlg::OnSubPassCard";
    const auto record = CMD_S_PassCard::Decode(ReceivedBytes(pData, wDataSize));
    if (!record) {
        WriteLog(fn, __LINE__, "wDataSize!=sizeof(CMD_S_PassCard)");
        return false;
    }
    const WORD passer = record->wPassUser;
    const WORD next = record->wCurrentUser;
    // Only the value 1 ends the turn; any other value is treated as an ordinary pass.
    const bool turnOver = record->cbTurnOver == 1;
    // A pass that ends the turn names its leader; any other pass may name none.
    if (!IsChair(passer) || !(turnOver ? IsChair(next) : IsChairOrNone(next))) {
        WriteLog(fn, __LINE__,
                 "wPassUser=" + ChairText(passer) + " wCurrentUser=" + ChairText(next));
        return false;
    }
    CGameClientView& view = m_GameClientView;
    StopTurnCountdowns();
    RecordPass(passer, next);

    m_wCurrentUser = next;
    const bool hasNext = next != INVALID_CHAIR;
    const WORD seat = SeatOfChair(passer);
    const WORD nextSeat = hasNext ? SeatOfChair(next) : INVALID_CHAIR;
    if (hasNext) {
        view.SetPassFlag(nextSeat, false);
        view.m_cbOutCardType[nextSeat] = 0;
    }
    // A pass leaves the chair with an empty current play, and its earlier one becomes its last
    // turn.
    m_LastOutCardList[passer] = m_OutCardList[passer];
    m_OutCardList[passer].clear();
    if (turnOver) {
        // A new turn: the table empties; the leader's play stays until the leader acts again.
        m_LastOutCardList[next] = m_OutCardList[next];
        m_cbTurnCardType = CardType_Invalid;
        m_TurnCardList.clear();
        // The controls are cleared for all four seats, but the leader's card list is kept. With
        // chair 2 leading, lists 0, 1 and 3 are emptied. The index is a seat for the view and a
        // chair for the lists.
        for (WORD c = 0; c < GAME_PLAYER; ++c) {
            view.m_OutCardControl[c].SetCards({});
            view.m_cbOutCardType[c] = 0;
            if (c != next)
                m_OutCardList[c].clear();
        }
        RecordNewTurn();
    }
    EnableLastTurnButton();

    if (!view.IsShowLastTurn()) {
        if (hasNext) {
            view.SetPassFlag(nextSeat, false);
            view.m_OutCardControl[nextSeat].SetCards({});
        }
        // No pass sprite is played when the turn goes straight back to the passing seat.
        if (nextSeat != seat) {
            const CPoint pt = view.m_ptPass[seat];
            view.m_CartManager.PlayAt(CARTID_PASS + seat, pt.x, pt.y);
        }
    } else if (seat == 2) {
        static_cast<void>(HideLastTurn());
    }

    if (IsLocalTurn()) {
        // Clearing the table above decides this argument: after the turn ends the list is empty,
        // so the new leader is not offered a pass.
        BeginLocalTurn(!m_TurnCardList.empty());
    } else if (passer == m_wMeChairID && !IsLookonMode()) {
        HideTurnButtons();
        view.m_HandCardControl.RaiseAll(false);
        OnSelectChange(1, 1);
    }
    if (IsChair(m_wMeChairID) && next == m_wMeChairID)
        view.SetPassFlag(2, false);
    UpdateSelectTip();
    PlayGameSound(SOUND_PASS, m_wSeatMap[passer]);

    if (hasNext) {
        // At the start of a new turn this does nothing, because the table list is empty. Otherwise
        // the next local player may be passed automatically.
        ArmAutoPass();
        StartTurnCountdown(next);
    }
    return true;
}

// ---- SUB_S_RANK ---------------------------------------------------------------------------

bool CGameClientDlg::OnSubRank(const void* pData, WORD wDataSize) {
    constexpr const char* fn = "CGameClientDlg::OnSubRank";
    const auto record = CMD_S_Rank::Decode(ReceivedBytes(pData, wDataSize));
    if (!record) {
        WriteLog(fn, __LINE__, "wDataSize != sizeof(CMD_S_Rank)");
        return false;
    }
    const WORD chair = record->wChairID;
    if (!IsChair(chair)) {
        WriteLog(fn, __LINE__, "pRank->wChairID=" + ChairText(chair) + " is no chair");
        return false;
    }
    // A place for a chair whose user is gone is refused before the view or the lists are touched.
    if (GetUserData(m_wSeatMap[chair]) == nullptr) {
        WriteLog(fn, __LINE__, "pUserData == NULL；pRank->wChairID=" + ChairText(chair));
        return false;
    }
    CGameClientView& view = m_GameClientView;
    const WORD seat = SeatOfChair(chair);
    const DWORD place = record->dwRank;
    // Capped rather than cut down to 16 bits: 70000 becomes 65535, where a plain cast would give
    // 4464.
    view.SetUserRank(seat, static_cast<WORD>(std::min<DWORD>(place, 0xFFFF)));
    m_LastOutCardList[chair] = m_OutCardList[chair];
    RecordRank(chair, place);

    // The local hand is finished, so trustee play ends and sorting has nothing left to act on.
    if (chair == m_wMeChairID) {
        view.SetTrusteeMode(0);
        view.m_btReSort.Enable(false);
        view.m_btSort.Enable(false);
        view.m_btTrust.Enable(false);
    }
    // Places 1 to 3 have their sprites; a higher id would be another animation.
    if (place >= 1 && place <= 3) {
        const CPoint pt = view.m_ptCartRank1[seat];
        view.m_CartManager.PlayAt(CARTID_RANK1 - 4 + 4 * static_cast<int>(place) + seat, pt.x,
                                  pt.y);
    }
    // WarnFewCards may have started this sprite earlier, and a seat that has its place needs no
    // more warning.
    view.m_CartManager.Stop(CARTID_CARD_ALARM + seat);
    PlayGameSound(SOUND_RANK, INVALID_CHAIR);
    return true;
}
