// The per-seat display state the game dialog sets. Seats are view seats; a seat outside 0..3
// (but the documented "all seats" value) is ignored.

#include <algorithm>
#include <array>
#include <cstring>

#include "view/GameClientView.h"
#include "view/LegacyText.h"
#include "view/ViewIds.h"
#include "view/panels/PanelIds.h"

namespace {

// WORD is unsigned, so one comparison rejects everything outside 0..3, 0xFFFF included.
bool IsSeat(WORD w) {
    return w < GAME_PLAYER;
}

}  // namespace

// Clearing a pass also stops the seat's pass sprite, so the sprite never outlasts the flag.
// Setting one stores the flag only and starts no sprite here.
void CGameClientView::SetPassFlag(WORD wChairID, bool bPass) {
    if (wChairID == kAllSeats) {
        for (int s = 0; s < GAME_PLAYER; ++s) {
            m_bPass[s] = bPass;
            if (!bPass)
                m_CartManager.Stop(CARTID_PASS + s);
        }
    } else if (IsSeat(wChairID)) {
        m_bPass[wChairID] = bPass;
        if (!bPass)
            m_CartManager.Stop(CARTID_PASS + wChairID);
    }
    UpdateGameView(nullptr);
}

void CGameClientView::SetCardCount(WORD wChairID, BYTE cbCount) {
    if (wChairID == kAllSeats)
        std::fill(std::begin(m_cbCardCount), std::end(m_cbCardCount), cbCount);
    else if (IsSeat(wChairID))
        m_cbCardCount[wChairID] = cbCount;
    UpdateGameView(nullptr);
}

// Takes a single seat; the all-seats value is not a case here as it is in SetCardCount.
void CGameClientView::DecreaseCardCount(WORD wChairID, DWORD n) {
    if (IsSeat(wChairID))
        m_cbCardCount[wChairID] = static_cast<BYTE>(m_cbCardCount[wChairID] - n);
    UpdateGameView(nullptr);
}

// Answers 0 for anything that is not a seat, so callers can pass an unchecked chair.
BYTE CGameClientView::GetCardCount(WORD wChairID) const {
    return IsSeat(wChairID) ? m_cbCardCount[wChairID] : 0;
}

void CGameClientView::SetHideCardCount(bool bHide) {
    m_bHideCardCount = bHide;
    UpdateGameView(nullptr);
}

void CGameClientView::SetUserTrustee(WORD wChairID, DWORD bTrustee) {
    if (IsSeat(wChairID))
        m_dwTrustee[wChairID] = bTrustee;
}

// Runs again from LayoutTableView with the stored mode, because the shadow's rectangle depends on
// the view's size and the hand's position. It must therefore stay repeatable. A mode other than 0,
// 1 or 2 is stored but changes no control.
void CGameClientView::SetTrusteeMode(DWORD dwMode) {
    m_dwTrusteeMode = dwMode;
    switch (dwMode) {
        case 1: {
            // Mode 1 shades only the strip from the top of the hand down to the view's bottom and
            // takes clicks away from the hand. With a view 700 high and the hand's top at 520, the
            // strip is 180 high. Mode 2 shades the whole view but leaves the hand clickable.
            const int top = m_HandCardControl.GetCardsRect().top;
            m_imgTrustShadow.SetRect(CRect(0, top, m_rcView.Width(), m_rcView.Height()), true);
            m_imgTrustShadow.Enable(false);
            m_imgTrustShadow.SetVisible(true);
            m_btUnTrust.SetVisible(true);
            m_HandCardControl.SetClickable(false);
            m_btTrust.Enable(false);
            m_HandCardControl.RaiseCards(CCardList(), false);
            m_btMoveL.SetVisible(false);
            m_btMoveR.SetVisible(false);
            break;
        }
        case 0:
            m_imgTrustShadow.SetVisible(false);
            m_btUnTrust.SetVisible(false);
            m_HandCardControl.SetClickable(true);
            break;
        case 2:
            m_imgTrustShadow.SetRect(CRect(0, 0, m_rcView.Width(), m_rcView.Height()), true);
            m_imgTrustShadow.SetVisible(true);
            m_imgTrustShadow.Enable(false);
            m_btUnTrust.SetVisible(false);
            m_HandCardControl.SetClickable(true);
            m_btTrust.Enable(false);
            break;
        default:
            break;
    }
}

// Any chair past the last seat clears every state to 0, whatever cbState holds; a real seat takes
// the value given.
void CGameClientView::SetTributeState(WORD wChairID, BYTE cbState) {
    if (wChairID >= GAME_PLAYER)
        std::fill(std::begin(m_cbTributeState), std::end(m_cbTributeState), BYTE{0});
    else
        m_cbTributeState[wChairID] = cbState;
    UpdateGameView(nullptr);
}

// Phase 3 is left by itself: its 3 second timer makes OnTimer call this again with 0, which clears
// the tribute states and repaints through SetTributeState. Other phases are only stored here and
// ask for no paint.
void CGameClientView::SetTributePhase(BYTE cbPhase) {
    m_cbTributePhase = cbPhase;
    if (cbPhase == 3) {
        SetTimer(IDT_TRIBUTE_OVER, 3000);
        UpdateGameView(nullptr);
    } else if (cbPhase == 0) {
        SetTributeState(kAllSeats, 0);
    }
}

void CGameClientView::SetTributePairs(const WORD wPair[4]) {
    std::copy(wPair, wPair + 4, m_wTributePair);
    UpdateGameView(nullptr);
}

// A chair past the last seat resets the whole tribute: cards and states to 0 and pairs to 0xFFFF,
// which no seat number can equal. A real seat changes its card alone.
void CGameClientView::SetTributeCard(WORD wChairID, DWORD dwCard) {
    if (wChairID >= GAME_PLAYER) {
        for (int i = 0; i < GAME_PLAYER; ++i) {
            m_dwTributeCard[i] = 0;
            m_wTributePair[i] = 0xFFFF;
            m_cbTributeState[i] = 0;
        }
    } else {
        m_dwTributeCard[wChairID] = dwCard;
    }
    UpdateGameView(nullptr);
}

// Null keeps the level info already held and still repaints. The struct is copied, so the caller's
// need not outlive the call.
void CGameClientView::SetLevelInfo(const tagLevelInfo* pLevelInfo) {
    if (pLevelInfo)
        m_LevelInfo = *pLevelInfo;
    UpdateGameView(nullptr);
}

// The first value also picks the layout file, but nothing moves here: LayoutTableView reads it on
// its next run.
void CGameClientView::SetTableMode(const DWORD dwMode[2]) {
    m_dwTableMode = dwMode[0];
    m_dwTableMode2 = dwMode[1];
    if (m_dwTableMode == 1 || m_dwTableMode == 3)
        m_EndInfo.m_btQuit.Enable(false);
}

void CGameClientView::SetSeatDirection(int nDirection) {
    m_nSeatDirection = nDirection;
    UpdateGameView(nullptr);
}

// Any nonzero mode counts as 1, so the switch button's overlay and the hand's card image always
// change together.
void CGameClientView::SetCardLayoutMode(BYTE cbMode) {
    m_cbCardLayoutMode = cbMode;
    m_btChangeMode.SelectOverlay(cbMode != 0 ? 1 : 0);
    m_HandCardControl.SetCardImage(cbMode != 0 ? 1 : 0);
}

void CGameClientView::SetCardBackStyle(BYTE cbColumn) {
    m_HandCardControl.SetBackStyle(cbColumn);
    for (CMorveltCardControl& seat : m_UserCardControl)
        seat.SetBackStyle(cbColumn);
}

// A smaller y is higher up, so the minimum keeps the buttons from going below the base height:
// with a base of 430, a y of 450 gives 430 and a y of 400 stays 400.
void CGameClientView::SetActionButtonsY(int y) {
    const int top = std::min(y, m_nBaseHeight);
    for (CUIButton* bt : {&m_btPass, &m_btAutoOut, &m_btOutCard, &m_btPay, &m_btReturn})
        bt->MoveToY(top);
    UpdateGameView(nullptr);
}

void CGameClientView::DisableTypeButtons() {
    for (CUIButton* bt :
         {&m_btQuarte, &m_btThreeLine, &m_btThree2, &m_btBomb, &m_btSingleLine, &m_btDoubleLine})
        bt->Enable(false);
}

// One way only: false is ignored, so a view once in TV mode stays in it. The flag also selects the
// layout file at the next LayoutTableView, while the hands are placed at once from the points held
// now.
void CGameClientView::SetTVMode(bool bTVMode) {
    if (!bTVMode)
        return;
    m_bTVMode = 1;
    LayoutTVHands();
}

void CGameClientView::LayoutTVHands() {
    for (int s = 0; s < GAME_PLAYER; ++s) {
        m_UserCardControl[s].ShowFaces(true);
        m_UserCardControl[s].SetColumnMode(true);
        m_UserCardControl[s].SetCardImage(s == 0 || s == 2 ? 1 : 0);
    }
    // The Live points and the alignments are by side (0 top, 1 right, 2 bottom, 3 left), so a
    // seat takes those of the side it sits on.
    static constexpr int kOutAlign[4][2] = {{1, 0}, {1, 1}, {1, 2}, {1, 1}};
    // Each pair is horizontal, then vertical alignment. The hands differ by side, so a seat on
    // side 1 gets 2, 1 and one on side 3 gets 0, 1; the cards played out use 1, 1 for both.
    static constexpr int kHandAlign[4][2] = {{1, 0}, {2, 1}, {1, 2}, {0, 1}};
    for (int s = 0; s < GAME_PLAYER; ++s) {
        const int side = SwapSeat(s);
        m_OutCardControl[s].SetAnchorXY(m_ptOutCardLive[side].x, m_ptOutCardLive[side].y,
                                        kOutAlign[side][0], kOutAlign[side][1]);
        m_UserCardControl[s].SetAnchorXY(m_ptOutLeaveLive[side].x, m_ptOutLeaveLive[side].y,
                                         kHandAlign[side][0], kHandAlign[side][1]);
    }
    m_UserCardControl[0].SetColumnDirection(0);
    m_UserCardControl[2].SetColumnDirection(2);
    // Seats 1 and 3 take opposite directions, and the seat direction swaps them: at 0 seat 1 gets
    // 3 and seat 3 gets 1, at 1 it is the other way round.
    m_UserCardControl[1].SetColumnDirection(m_nSeatDirection < 1 ? 3 : 1);
    m_UserCardControl[3].SetColumnDirection(m_nSeatDirection >= 1 ? 3 : 1);
}

// Uses the first two of the six rows. The length is capped at 32, so a row filled to its end
// without a terminator is not read past.
void CGameClientView::SetTVTitles(const char szText[6][32]) {
    std::array<std::string, 2> titles;
    for (int i = 0; i < 2; ++i)
        titles[i].assign(szText[i], strnlen(szText[i], 32));
    m_TVScoreInfo.SetTitles(titles);
    UpdateGameView(nullptr);
}

void CGameClientView::SetReplayMode(bool bReplay) {
    m_bReplayMode = bReplay;
    UpdateReplayClockTimer();
}

void CGameClientView::SetReplayPause(bool bPause) {
    m_bReplayPause = bPause;
    UpdateReplayClockTimer();
}

void CGameClientView::UpdateReplayClockTimer() {
    // The second tick runs only while a replay clock counts down: no wake-ups otherwise.
    const bool counting = m_bReplayMode && !m_bReplayPause &&
                          std::any_of(std::begin(m_cbReplayClock), std::end(m_cbReplayClock),
                                      [](BYTE clock) { return clock > 0; });
    // A tick already running is left alone, so the setters can call this as often as they like
    // without arming it again.
    if (counting && !HasTimer(IDT_REPLAY_CLOCK))
        SetTimer(IDT_REPLAY_CLOCK, 1000);
    else if (!counting)
        KillTimer(IDT_REPLAY_CLOCK);
}

// The others are cleared before the seat is set, or its own value would be lost: from 0, 12, 0, 0,
// giving seat 2 15 seconds leaves 0, 0, 15, 0. A chair that is no seat returns first and clears
// nothing.
void CGameClientView::SetReplayClock(WORD wChairID, BYTE cbSeconds, bool bClearOthers) {
    if (!IsSeat(wChairID))
        return;
    if (bClearOthers)
        std::fill(std::begin(m_cbReplayClock), std::end(m_cbReplayClock), BYTE{0});
    m_cbReplayClock[wChairID] = cbSeconds;
    UpdateReplayClockTimer();
}

// Only the pointer is kept, so the user data must stay alive for as long as the view holds it.
void CGameClientView::SetReplayUser(BYTE index, const tagUserData* pUser) {
    if (index < GAME_PLAYER)
        m_pReplayUser[index] = pUser;
}

// The tip goes after 2 seconds, or at once on empty text. The string is shared with ShowNotice, so
// the later of the two calls replaces the text of the earlier.
void CGameClientView::ShowTipMessage(const std::string& strText) {
    m_strTipMessage = strText;
    if (!strText.empty()) {
        m_bShowTip = 1;
        SetTimer(IDT_TIP_MESSAGE, 2000);
    } else {
        m_bShowTip = 0;
        KillTimer(IDT_TIP_MESSAGE);
    }
    UpdateGameView(nullptr);
}

// Starts 100 above the title point. The tick count goes back to 0, so a new notice gets its full
// time even while another is up.
void CGameClientView::ShowNotice(const std::string& strText) {
    m_ptNotice = CPoint(m_ptTitle.x, m_ptTitle.y - 100);
    m_strTipMessage = strText;
    if (!strText.empty()) {
        SetTimer(IDT_NOTICE, 100);
        m_cbNoticeTick = 0;
        m_bShowNotice = 1;
    } else {
        KillTimer(IDT_NOTICE);
    }
    UpdateGameView(nullptr);
}

void CGameClientView::SetUserRank(WORD wChairID, WORD wRank) {
    if (wChairID == kAllSeats)
        std::fill(std::begin(m_wUserRank), std::end(m_wUserRank), wRank);
    else if (IsSeat(wChairID))
        m_wUserRank[wChairID] = wRank;
    UpdateGameView(nullptr);
}

void CGameClientView::SetTVName(WORD wChairID, const std::string& strName) {
    if (IsSeat(wChairID))
        m_strTVName[wChairID] = strName;
    UpdateGameView(nullptr);
}

void CGameClientView::SetTrustRequest(WORD wChairID, DWORD dwRequest) {
    if (IsSeat(wChairID))
        m_dwTrustRequest[wChairID] = dwRequest;
    UpdateGameView(nullptr);
}

// An empty source or a null target leaves the target as it was, so a caller wanting a blank name
// must clear it first.
void CGameClientView::TruncateName(const std::string& strSrc, std::string* pDst, BYTE nMax) {
    if (strSrc.empty() || !pDst)
        return;
    *pDst = LegacyShorten(strSrc, nMax, nMax - 2);
}

void CGameClientView::TruncateNameBracket(const std::string& strSrc, std::string* pDst, BYTE nMax) {
    if (strSrc.empty() || !pDst)
        return;
    std::string cut;
    // The limit applies to the name inside, and the brackets come on top: a limit of 10 can fill
    // 12 half-width characters.
    TruncateName(strSrc, &cut, nMax);
    *pDst = "[" + cut + "]";
}
