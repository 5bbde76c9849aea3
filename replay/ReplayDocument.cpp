/*
 * Records the steps of one hand, rebuilds the dealt hands when it ends, saves the recording as XML
 * and plays it back. Init must run before AddAction, since it sets the tick from which step times
 * are counted. Finish adds the end step, closes the list and works backwards to the cards the
 * seats were dealt. Save and Load carry players and steps to and from a file. Playback moves a
 * cursor and a play time over the same list; the pointers it hands out belong to the document and
 * last until the steps are cleared.
 */
#include "replay/ReplayDocument.h"

#include <cstdio>

#include "platform/system/Files.h"
#include "platform/system/LocalTime.h"
#include "platform/system/Markup.h"
#include "platform/system/Paths.h"
#include "replay/ActionFactory.h"
#include "replay/ActionKinds.h"
#include "replay/ReplayClock.h"
#include "replay/ReplayNumbers.h"
#include "replay/ReplaySaveNames.h"

namespace {

// replay > actions > action: nothing in a replay file lies deeper.
constexpr int kReplayDepth = 3;

bool IsTableSeat(unsigned seat) {
    return seat < 4;
}

// Tribute entries in order, up to the first empty one (seat 5) or one naming no table seat.
void RebuildTribute(const replay::ActionTribute& tribute, CActionGameStart& start) {
    for (int i = 0; i < 2; ++i) {
        if (!IsTableSeat(tribute.m_cbGiver[i]) || !IsTableSeat(tribute.m_cbReceiver[i]))
            break;
        // Undoes the gift: the giver gets the card back and the receiver loses it. The full value
        // is used on both sides, because RemoveHandCards matches whole tagged values.
        CCardList card{static_cast<int>(tribute.m_dwCard[i])};
        start.AddHandCards(tribute.m_cbGiver[i], card);
        start.RemoveHandCards(tribute.m_cbReceiver[i], card);
    }
}

}  // namespace

std::unique_ptr<CReplayDocument> CReplayDocument::CreateInstance() {
    return std::make_unique<CReplayDocument>();
}

void CReplayDocument::Init(DWORD playerId,
                           const std::string& name,
                           const std::string& player,
                           const std::string& title) {
    m_tmStart = GetReplayClock().now();
    m_dwStartTick = GetReplayClock().tick();
    m_dwPlayerID = playerId;
    m_strName = name;
    m_strPlayer = player;
    m_strTitle = title;
    ClearPlayers();
    ClearActions();
    m_bFinished = false;
}

void CReplayDocument::AddPlayer(DWORD userId,
                                const std::string& name,
                                const std::string& nickName,
                                WORD seat) {
    auto p = std::make_unique<tagReplayPlayer>();
    p->m_dwUserID = userId;
    p->m_strName = name;
    p->m_strNickName = nickName;
    p->m_wSeat = seat;
    m_Players.push_back(std::move(p));
}

CAction* CReplayDocument::AddAction(std::unique_ptr<CAction> action) {
    if (!action || m_bFinished)
        return nullptr;
    // With a start tick of 0xFFFFFFF0 and a step tick of 0x10 the difference is 0x20, so a counter
    // that wrapped still gives 32 ms.
    action->SetTime(action->GetTime() - m_dwStartTick);  // unsigned: wraps modulo 2^32
    m_Actions.push_back(std::move(action));
    return m_Actions.back().get();
}

void CReplayDocument::ClearActions() {
    m_Actions.clear();
    m_nCursor = 0;
}

bool CReplayDocument::Finish(const std::string& result,
                             std::map<BYTE, CCardList> handsLeft,
                             const std::function<void(CCardList&)>& sortHand) {
    if (m_bFinished)
        return false;
    auto end = std::make_unique<CActionGameEnd>();
    end->Init(result, std::move(handsLeft));
    // The end step has to go in before m_bFinished is set, because AddAction refuses steps after
    // that.
    AddAction(std::move(end));
    m_bFinished = true;

    CActionGameStart* start = nullptr;
    for (const auto& action : m_Actions) {
        if ((start = dynamic_cast<CActionGameStart*>(action.get())))
            break;
    }
    if (!start)
        return true;  // a hand cut short before its start action: nothing to rebuild

    // Runs from the last step to the first: hands left, plus discards, then tribute undone. A
    // receiver may have played the card it was given, so that discard must be back in its hand
    // before RebuildTribute takes the card out; in forward order the removal would find nothing
    // and the card would end up with both seats.
    for (auto it = m_Actions.rbegin(); it != m_Actions.rend(); ++it) {
        CAction* action = it->get();
        if (auto* gameEnd = dynamic_cast<CActionGameEnd*>(action)) {
            for (const auto& [seat, cards] : gameEnd->GetHands()) {
                if (IsTableSeat(seat))
                    start->AddHandCards(seat, cards);
            }
        } else if (auto* discard = dynamic_cast<CActionDiscard*>(action)) {
            if (IsTableSeat(discard->GetSeat())) {
                start->AddHandCards(static_cast<BYTE>(discard->GetSeat()), discard->GetCards());
            }
        } else if (auto* tribute = dynamic_cast<replay::ActionTribute*>(action)) {
            RebuildTribute(*tribute, *start);
        }
    }
    // Sorting comes before the copy below, so the dispatch steps get the sorted order too.
    if (sortHand) {
        for (auto& [seat, hand] : start->GetHands())
            sortHand(hand);
    }
    for (const auto& action : m_Actions) {
        auto* dispatch = dynamic_cast<CActionDispatch*>(action.get());
        if (!dispatch || !IsTableSeat(dispatch->GetSeat()))
            continue;
        // Looks up with find instead of [] so that a seat without cards gets no new empty hand.
        auto hand = start->GetHands().find(static_cast<BYTE>(dispatch->GetSeat()));
        if (hand != start->GetHands().end())
            dispatch->AddCards(hand->second);
    }
    return true;
}

std::string CReplayDocument::FormatTime(std::uint32_t time) {
    return platform::FormatLocalTime(static_cast<std::time_t>(time), "%Y-%m-%d %H:%M:%S");
}

bool CReplayDocument::Save(const std::string& path) const {
    CMarkup xml;
    xml.AddElem("replay");
    xml.SetAttrib("name", m_strName);
    xml.SetAttrib("version", kVersion);
    xml.SetAttrib("time", FormatTime(m_tmStart));
    xml.SetAttrib("playerid", static_cast<std::int64_t>(m_dwPlayerID));
    xml.SetAttrib("player", m_strPlayer);
    xml.SetAttrib("title", m_strTitle);

    xml.AddChildElem("players");
    xml.IntoElem();
    for (const auto& p : m_Players) {
        xml.AddChildElem("player");
        xml.SetChildAttrib("id", static_cast<std::int64_t>(p->m_dwUserID));
        xml.SetChildAttrib("name", p->m_strName);
        xml.SetChildAttrib("nickname", p->m_strNickName);
        xml.SetChildAttrib("seat", static_cast<std::int64_t>(p->m_wSeat));
    }
    xml.OutOfElem();

    xml.AddChildElem("actions");
    xml.IntoElem();
    for (const auto& action : m_Actions) {
        // Write sets attributes on the main element, so the cursor steps into each new action; the
        // players above are set as children instead.
        xml.AddChildElem("action");
        xml.IntoElem();
        action->Write(xml);
        xml.OutOfElem();
    }
    xml.OutOfElem();

    xml.AddChildElem("description");
    return xml.Save(platform::NormalizePath(path));
}

std::string CReplayDocument::SaveAsPath(const std::string& folder,
                                        const std::string& prefix,
                                        unsigned copy) const {
    // The time comes from the start of the recording, so repeated saves share it and copy has to
    // tell them apart.
    return replay::CopyPath(
        platform::JoinPath(folder, prefix + "_" + replay::SaveTimeText(m_tmStart) + ".rep"), copy);
}

bool CReplayDocument::SaveAs(const std::string& folder,
                             const std::string& prefix,
                             unsigned copy) const {
    platform::CreateFolder(platform::NormalizePath(folder));
    std::string path = SaveAsPath(folder, prefix, copy);
    if (path.size() > kMaxPathLength)
        return false;
    return Save(path);
}

bool CReplayDocument::Load(const std::string& path) {
    m_nCursor = 0;
    m_dwPlayTime = 0;
    ClearPlayers();
    ClearActions();
    m_strLoadError.clear();
    if (!ReadFile(path)) {
        // Drops what was read before the failure, so the caller finds no half-loaded replay;
        // m_strLoadError stays.
        ClearPlayers();
        ClearActions();
        return false;
    }
    return true;
}

bool CReplayDocument::ReadFile(const std::string& path) {
    CMarkup xml;
    xml.SetMaxDepth(kReplayDepth);
    if (!xml.Load(platform::NormalizePath(path))) {
        m_strLoadError = xml.GetError();
        return false;
    }
    if (xml.FindElem("replay")) {
        if (xml.GetAttrib("name") != kReplayName) {
            m_strLoadError = "not a replay of this game: " + path;
            return false;
        }
        xml.IntoElem();
    }
    if (xml.FindElem("players")) {
        xml.IntoElem();
        while (xml.FindElem("player")) {
            auto id = ParseReplayUnsigned(xml.GetAttrib("id"), 0xFFFFFFFFu);
            auto seat = ParseReplayUnsigned(xml.GetAttrib("seat"), 0xFFFF);
            if (!id || !seat) {
                // Counted from 1: after two good players the next is reported as player 3.
                m_strLoadError = "player " + std::to_string(m_Players.size() + 1) +
                                 " has no valid id or seat in " + path;
                return false;
            }
            AddPlayer(*id, xml.GetAttrib("name"), xml.GetAttrib("nickname"),
                      static_cast<WORD>(*seat));
        }
        xml.OutOfElem();
    }
    if (xml.FindElem("actions")) {
        xml.IntoElem();
        while (xml.FindElem("action")) {
            std::unique_ptr<CAction> action = CActionFactory::CreateAction(xml);
            if (!action) {
                m_strLoadError = "action " + std::to_string(m_Actions.size() + 1) + " (\"" +
                                 xml.GetAttrib("name") + "\") does not read in " + path;
                return false;
            }
            // AddAction is bypassed: it would subtract m_dwStartTick and refuse steps once the
            // document is finished.
            m_Actions.push_back(std::move(action));  // times as in the file, not rebased
        }
        xml.OutOfElem();
    }
    return true;
}

// Appends the steps due by the new play time and returns true when none is left. With times 0, 120
// and 300, the cursor at 1 and play time 100, 50 ms more gives only the step at 120. Steps keep
// list order, so a late one holds back those behind it.
bool CReplayDocument::Advance(DWORD ms, ActionRefs& out) {
    m_dwPlayTime += ms;
    while (m_nCursor < m_Actions.size() && m_Actions[m_nCursor]->GetTime() <= m_dwPlayTime) {
        out.push_back(m_Actions[m_nCursor++].get());
    }
    return m_nCursor >= m_Actions.size();
}

void CReplayDocument::Seek(std::size_t pos, ActionRefs& out) {
    if (pos >= m_Actions.size())
        return;
    m_nCursor = pos;
    // Takes over the time of the step at pos, so that step is the next one due, even for
    // Advance(0). The steps before it are appended from the very beginning, letting a caller
    // rebuild the state from nothing.
    m_dwPlayTime = m_Actions[pos]->GetTime();
    for (std::size_t i = 0; i < pos; ++i)
        out.push_back(m_Actions[i].get());
}

void CReplayDocument::StepBack(ActionRefs& out) {
    if (m_Actions.empty())
        return;
    // Seek(0) would hand out no steps, so Advance is used to hand out those due from the first
    // one.
    if (m_nCursor <= 1) {
        m_nCursor = 0;
        Advance(1, out);
        return;
    }
    Seek(m_nCursor - 1, out);
}

void CReplayDocument::StepForward(ActionRefs& out) {
    if (m_Actions.empty())
        return;
    // The empty list has returned by now, so this cannot wrap. With three steps the position stops
    // at 2: two steps are handed out and the last is left for Advance.
    const std::size_t last = m_Actions.size() - 1;
    Seek(m_nCursor >= last ? last : m_nCursor + 1, out);
}
