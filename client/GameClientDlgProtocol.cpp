// The server's game messages: the gate before the first scene, the size rule of every message,
// the dispatch, and the three messages the dispatcher handles itself.

#include <span>

#include "client/GameClientDlg.h"
#include "client/ProtocolRecords.h"
#include "client/RecordIo.h"

// Turns a raw message into at most one handler call; the order of the steps matters. Before the
// first scene a message is dropped with true, as if handled, and touches nothing. After that, game
// start and game end have side effects even when their record is then refused. The table mode
// picks the timer, the size rule and the end handler, so these three must agree. The handlers
// defined here decode the bytes again and change the table only once decoding has succeeded.
bool CGameClientDlg::OnGameMessage(WORD wSubCmdID, const void* pData, WORD wDataSize) {
    // Until the first scene only the system text is read; the server sends the scene first.
    if (m_bSceneReceived == 0 && wSubCmdID != SUB_S_MESSAGE)
        return true;

    const std::span<const BYTE> bytes = ReceivedBytes(pData, wDataSize);
    // Clears the table ahead of the size check, so a refused start record still leaves the old
    // hand cleared away.
    if (wSubCmdID == SUB_S_GAME_START)
        ClearTableForGameStart();
    // The hand's ends stop these before their size test: a refused record leaves no ready
    // time-out (match tables) or automatic pass (the other tables) running.
    if (wSubCmdID == SUB_S_GAME_END)
        KillTimer(m_dwTableMode == TABLE_MODE_MATCH ? IDT_READY_TIMEOUT : IDT_AUTO_PASS);

    // The mode is passed in because one command ID can carry different records: SUB_S_GAME_END is
    // a match end at match tables and a game end elsewhere.
    const MessageSizeCheck check = CheckMessageSize(wSubCmdID, bytes, m_dwTableMode);
    if (check.verdict == MessageSizeCheck::Verdict::Unknown) {
        WriteLog(check.function, check.line, check.test + ":" + std::to_string(wSubCmdID));
        return false;
    }
    if (!check.Accepted()) {
        // An empty test text means the refusal is silent: false is still returned, but no log line
        // is written.
        if (!check.test.empty())
            WriteLog(check.function, check.line, check.test);
        // The TV information is taken whatever becomes of it.
        return wSubCmdID == SUB_S_TV_INFO;
    }

    switch (wSubCmdID) {
        case SUB_S_GAME_START:
            return OnSubGameStart(pData, wDataSize);
        case SUB_S_OUT_CARD:
            return OnSubOutCard(pData, wDataSize);
        case SUB_S_PASS_CARD:
            return OnSubPassCard(pData, wDataSize);
        case SUB_S_PAY_TRIBUTE:
            return OnSubPayTribute(pData, wDataSize);
        case SUB_S_GAME_END:
            if (m_dwTableMode == TABLE_MODE_MATCH)
                return OnSubMatchEnd(pData, wDataSize);
            return OnSubGameEnd(pData, wDataSize);
        case SUB_S_PARTNER_CARD:
            return OnSubPartnerCard(pData, wDataSize);
        case SUB_S_RANK:
            return OnSubRank(pData, wDataSize);
        case SUB_S_TRUST:
            return OnSubTrust(pData, wDataSize);
        case SUB_S_MESSAGE:
            return OnSubMessage(pData, wDataSize);
        case SUB_S_SELECT_CARD:
            return OnSubSelectCard(pData, wDataSize);
        case SUB_S_SORT_CARD:
            return OnSubSortCard(pData, wDataSize);
        case SUB_S_PAUSE_GAME:
            return OnSubPauseGame(pData, wDataSize);
        case SUB_S_RESUME_GAME:
            return OnSubResumeGame(pData, wDataSize);
        case SUB_S_RESET_GAME:
            return OnSubResetGame(pData, wDataSize);
        case SUB_S_ALL_CARD:
            return OnSubAllCard(pData, wDataSize);
        case SUB_S_ARRANGE_CARD:
            return OnSubArrangeCard(pData, wDataSize);
        // The handler's result is dropped so that this message reports true here just as it does
        // when its size is refused.
        case SUB_S_TV_INFO:
            static_cast<void>(OnSubTVInfo(pData, wDataSize));
            return true;
        case SUB_S_CHANGE_SEAT:
            return OnSubChangeSeat(pData, wDataSize);
        case SUB_S_LIGHT_CARD:
            return OnSubLightCard(pData, wDataSize);
        case SUB_S_UP_TIMES:
            return OnSubUpTimes(pData, wDataSize);
        case SUB_S_BEGIN_OUT:
            return OnSubBeginOut(pData, wDataSize);
        case SUB_S_TREASURE_END:
            return OnSubTreasureEnd(pData, wDataSize);
        default:
            return false;
    }
}

// A watcher without permission gets true before anything is decoded, so the partner's cards never
// reach the list or the control.
bool CGameClientDlg::OnSubPartnerCard(const void* pData, WORD wDataSize) {
    if (IsLookonMode() && !IsAllowLookon())
        return true;
    const std::optional<CMD_S_CARD> record = CMD_S_CARD::Decode(ReceivedBytes(pData, wDataSize));
    if (!record) {
        WriteLog("CGameClientDlg::OnGameMessage", __LINE__, "CMD_S_CARD");
        return false;
    }
    // Cleared only after a successful decode: a bad record keeps the hand shown before.
    m_PartnerCardList.clear();
    for (const DWORD card : record->dwCardData)
        m_PartnerCardList.push_back(static_cast<int>(card));
    // Sorting comes before SetCards, which hands the control the list in its display order.
    m_GameLogic.SortCardList(m_PartnerCardList, CardSort_ByLogicValue);
    CMorveltCardControl& top = m_GameClientView.m_UserCardControl[0];
    top.SetCards(m_PartnerCardList);
    top.SetSpacing(18, 22, 0);
    top.ShowFaces(true);
    return true;
}

bool CGameClientDlg::OnSubMessage(const void* pData, WORD wDataSize) {
    InsertSystemString(CMD_S_Message::Text(ReceivedBytes(pData, wDataSize)));
    return true;
}

// Opens play. The record's chair decides who leads, while the clock follows m_wCurrentUser, which
// this method reads but does not set. With the local chair 2, a record naming 2 runs the first
// button block; a record naming 0 while m_wCurrentUser is 2 runs the second.
bool CGameClientDlg::OnSubBeginOut(const void* pData, WORD wDataSize) {
    const std::optional<CMD_S_Word> record = CMD_S_Word::Decode(ReceivedBytes(pData, wDataSize));
    if (!record)
        return false;
    const WORD wBeginUser = record->wValue;
    const bool player = !IsLookonMode();
    CGameClientView& view = m_GameClientView;

    // Without this test an unseated client could match a record that carries the same out-of-range
    // chair value.
    const bool seated = m_wMeChairID < GAME_PLAYER;
    if (seated && wBeginUser == m_wMeChairID && player) {
        view.m_btOutCard.SetVisible(true);
        view.m_btOutCard.Enable(CanOutCard());
        // The leader sees the pass button but cannot press it; the later block asks CanPassCard
        // instead.
        view.m_btPass.Enable(false);
        view.m_btPass.SetVisible(true);
        view.m_btAutoOut.SetVisible(true);
        view.m_btAutoOut.Enable(true);
        StartHintSearch();
    }
    ClearShownLightCards();

    // A current user that is no chair starts no clock.
    if (m_wCurrentUser < GAME_PLAYER) {
        // The range test above also protects this index into the seat map. The converted chair is
        // tested again before it indexes m_bSeatHasPlayed.
        const WORD frameChair = SwitchFrameChair(m_wSeatMap[m_wCurrentUser]);
        StartGameTimer(GT_FIRST_OUT_CARD, frameChair, 0);
        if (frameChair < GAME_PLAYER)
            m_bSeatHasPlayed[frameChair] = 1;
    }
    // Reached even when no clock was started, so the table enters play either way.
    SetGameStatus(GS_PLAY);

    // Excluding wBeginUser keeps the two button blocks apart; otherwise a leader who is also the
    // current user would have the pass state overwritten and a second hint search started.
    if (seated && m_wCurrentUser == m_wMeChairID && wBeginUser != m_wMeChairID && player) {
        view.m_btOutCard.SetVisible(true);
        view.m_btOutCard.Enable(CanOutCard());
        view.m_btPass.SetVisible(true);
        view.m_btPass.Enable(CanPassCard());
        view.m_btAutoOut.SetVisible(true);
        view.m_btAutoOut.Enable(true);
        StartHintSearch();
    }
    return true;
}
