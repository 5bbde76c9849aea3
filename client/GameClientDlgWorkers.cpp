// The hint and quick-type search workers: starting them from a snapshot, taking their results
// when their generation is still current, the hint button and the six quick-type buttons.
//
// A worker shares nothing with the dialog but its own object (SearchWorker): it searches a copy
// of the hand and the table on an engine of its own and posts only its generation. The UI thread
// tracks whether the current result has been taken: "a hint search runs" means it has not.

#include "client/GameClientDlg.h"
#include "client/HandSearches.h"
#include "platform/windowing/Host.h"

namespace {

// The button of each quick type (none for the four jokers).
CUIButton* TypeButton(CGameClientView& view, CardType type) {
    switch (type) {
        case CardType_Quarte:
            return &view.m_btQuarte;
        case CardType_Bomb:
            return &view.m_btBomb;
        case CardType_TripleLink:
            return &view.m_btThreeLine;
        case CardType_DoubleLink:
            return &view.m_btDoubleLine;
        case CardType_TriplePlus2:
            return &view.m_btThree2;
        case CardType_SingleLink:
            return &view.m_btSingleLine;
        default:
            return nullptr;
    }
}

}  // namespace

SearchSnapshot CGameClientDlg::TakeSearchSnapshot(const CMorveltCardAnalyse& levelSource) const {
    SearchSnapshot snapshot;
    if (m_dwLayoutMode == ColumnLayout)
        m_GameLogic.JoinGroups(snapshot.hand, m_HandColumns);
    else
        snapshot.hand = m_HandCardList;
    snapshot.turn = m_TurnCardList;
    snapshot.turnType = static_cast<CardType>(m_cbTurnCardType);
    snapshot.level = levelSource.m_bLevelValue;
    return snapshot;
}

SearchPostTarget CGameClientDlg::WorkerPostTarget(UINT message) const {
    SearchPostTarget target;
    target.message = message;
    if (platform::Host* host = GetHost(); host != nullptr && IsWindow()) {
        target.loop = &host->Loop();
        target.window = GetSerial();
    }
    return target;
}

// ---- Starting and stopping -----------------------------------------------------------------

void CGameClientDlg::StartHintSearch() {
    // The running search is stopped and joined before anything else.
    m_HintWorker.Cancel();
    m_HintWorker.Join();
    if (IsTVWatcher())
        return;
    m_HintCardList.clear();
    m_nHintIndex = 0;
    if (!m_HintWorker.Start(TakeSearchSnapshot(m_HintLogic), WorkerPostTarget(WM_HINT_RESULT)))
        WriteLog("CGameClientDlg::StartHintSearch", __LINE__, "the hint worker did not start");
}

void CGameClientDlg::StartTypeSearch() {
    if (!IsPermittedUser())
        return;
    m_TypeWorker.Cancel();
    m_TypeWorker.Join();
    if (IsTVWatcher())
        return;
    for (const CardType type : kQuickTypes)
        m_TypeCandidates[type].clear();
    m_TypeCycleIndex.clear();
    m_GameClientView.DisableTypeButtons();
    if (!m_TypeWorker.Start(TakeSearchSnapshot(m_TypeLogic), WorkerPostTarget(WM_TYPE_RESULT)))
        WriteLog("CGameClientDlg::StartTypeSearch", __LINE__,
                 "the quick-type worker did not start");
}

void CGameClientDlg::StopWorkers() {
    m_HintWorker.Cancel();
    m_TypeWorker.Cancel();
    m_HintWorker.Join();
    m_TypeWorker.Join();
}

void CGameClientDlg::WaitTypeSearch() {
    m_TypeWorker.Cancel();
    m_TypeWorker.Join();
}

void CGameClientDlg::DropTypeSearch() {
    // The next start or the destructor joins the thread; its posts are stale from now on.
    m_TypeWorker.Cancel();
}

// ---- Results -------------------------------------------------------------------------------

void CGameClientDlg::TakeHintResult() {
    while (std::optional<SearchPart> part = m_HintWorker.TakeNextPart()) {
        m_HintCardList = std::move(part->plays);
        m_nHintIndex = 0;
    }
}

LRESULT CGameClientDlg::OnHintResult(WPARAM wParam, LPARAM /*lParam*/) {
    if (m_HintWorker.IsCurrent(wParam))
        TakeHintResult();
    return 0;
}

LRESULT CGameClientDlg::OnTypeResult(WPARAM wParam, LPARAM /*lParam*/) {
    if (!m_TypeWorker.IsCurrent(wParam))
        return 0;
    while (std::optional<SearchPart> part = m_TypeWorker.TakeNextPart()) {
        if (part->index >= kQuickTypes.size())
            break;
        const CardType type = kQuickTypes[part->index];
        const bool found = !part->plays.empty();
        m_TypeCandidates[type] = std::move(part->plays);
        m_TypeCycleIndex[type] = 0;
        if (CUIButton* button = TypeButton(m_GameClientView, type))
            button->Enable(found);
    }
    return 0;
}

// ---- The hint button and the quick-type buttons ------------------------------------------

LRESULT CGameClientDlg::OnAutoOut(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    CGameClientView& view = m_GameClientView;
    // A result published before its post was handled is taken now.
    if (m_HintCardList.empty())
        TakeHintResult();
    if (m_HintCardList.empty()) {
        if (m_HintWorker.IsPending())
            StartHintSearch();  // nothing found yet: the running search begins again
        else
            OnPassCard(0, 0);  // the search found nothing
        return 0;
    }
    if (m_nHintIndex < 0 || static_cast<std::size_t>(m_nHintIndex) >= m_HintCardList.size())
        m_nHintIndex = 0;
    view.m_HandCardControl.RaiseCards(m_HintCardList[static_cast<std::size_t>(m_nHintIndex)],
                                      false);
    OnSelectChange(1, 1);
    if (static_cast<std::size_t>(++m_nHintIndex) >= m_HintCardList.size())
        m_nHintIndex = 0;
    view.m_btOutCard.Enable(CanOutCard());
    return 0;
}

LRESULT CGameClientDlg::OnSelectType(WPARAM wParam, LPARAM lParam) {
    CGameClientView& view = m_GameClientView;
    if (view.GetTrusteeMode() != 0)
        return 0;
    const auto type = static_cast<CardType>(wParam | static_cast<WPARAM>(lParam));
    const auto found = m_TypeCandidates.find(type);
    CMorveltCardControl& hand = view.m_HandCardControl;
    if (found != m_TypeCandidates.end() && !found->second.empty()) {
        const CCardListArray& candidates = found->second;
        int& index = m_TypeCycleIndex[type];
        if (index < 0 || static_cast<std::size_t>(index) >= candidates.size())
            index = 0;
        const std::size_t shown = static_cast<std::size_t>(index++);
        hand.RaiseCards(candidates[shown], false);
    } else {
        // Lowers every card, in either layout.
        hand.RaiseCards(CCardList{}, false);
    }
    OnSelectChange(1, 1);
    view.m_btOutCard.Enable(CanOutCard());
    return 0;
}
