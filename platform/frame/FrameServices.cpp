/*
 * Keeps the users and game timers of a table and reports their changes to the dialog. User events,
 * resets and timer ticks are wrapped as functions for Deliver, and they change the state inside
 * that function, so the tables and the dialog's calls advance in the same order. A game timer
 * lives in two places, its count in m_timers and its ticking in m_timerWindow, so starting or
 * stopping one touches both.
 */
#include "platform/frame/FrameServices.h"

#include "platform/frame/GameFrameDlg.h"
#include "platform/frame/GameFrameView.h"
#include "platform/frame/SeatNumbering.h"
#include "platform/system/Log.h"

namespace platform {

namespace {
constexpr UINT kGameTimerTickMs = 1000;
}

FrameServices::FrameServices() : m_timerWindow([this](UINT id) { OnTimerTick(id); }) {}

FrameServices::~FrameServices() {
    // The dialog is detached only while it still points here; it may have been attached to another
    // frame since.
    if (m_dialog != nullptr && m_dialog->GetFrame() == this) {
        m_dialog->AttachFrame(nullptr);
    }
}

void FrameServices::Bind(CGameFrameDlg* dialog) {
    if (m_dialog != nullptr && m_dialog != dialog && m_dialog->GetFrame() == this) {
        m_dialog->AttachFrame(nullptr);
    }
    m_dialog = dialog;
    if (dialog != nullptr) {
        dialog->AttachFrame(this);
    }
}

CGameFrameView* FrameServices::View() const {
    return m_dialog != nullptr ? m_dialog->GetGameFrameView() : nullptr;
}

void FrameServices::Log(const std::string& line) {
    platform::Log("frame: " + line);
}

const FrameServices::StoredUser* FrameServices::FindUser(DWORD userId) const {
    auto it = m_users.find(userId);
    return it == m_users.end() ? nullptr : &it->second;
}

WORD FrameServices::GetMeChairID() const {
    const tagUserData* me = GetMeUserData();
    return me != nullptr ? me->wChairID : INVALID_CHAIR;
}

const tagUserData* FrameServices::GetMeUserData() const {
    if (!m_meUserId) {
        return nullptr;
    }
    const StoredUser* me = FindUser(*m_meUserId);
    return me != nullptr ? &me->data : nullptr;
}

const tagUserData* FrameServices::GetUserData(WORD chair) const {
    if (chair >= GAME_PLAYER) {
        return nullptr;
    }
    // The map is keyed by user id, so a chair is found by scanning. Watchers are skipped because
    // their records carry a chair number too.
    for (const auto& [id, u] : m_users) {
        if (!u.watcher && u.data.wChairID == chair) {
            return &u.data;
        }
    }
    return nullptr;
}

const tagUserData* FrameServices::GetUserInfo(WORD viewChair) const {
    return GetUserData(ViewChairToChair(viewChair, GetMeChairID()));
}

WORD FrameServices::SwitchViewChairID(WORD chair) const {
    return platform::SwitchViewChairID(chair, GetMeChairID());
}

bool FrameServices::IsLookonMode() const {
    if (!m_meUserId) {
        return false;
    }
    const StoredUser* me = FindUser(*m_meUserId);
    return me != nullptr && me->watcher;
}

bool FrameServices::SetGameTimer(WORD chair, UINT id, UINT seconds) {
    // The count is set before ticking starts, so that a tick finds its entry. If the window timer
    // fails, the entry is removed again, and an earlier timer with this id is gone as well.
    m_timers.Set(chair, id, seconds);
    if (!m_timerWindow.Start(id, kGameTimerTickMs)) {
        Log("game timer " + std::to_string(id) + ": no timer window");
        m_timers.Kill(id);
        return false;
    }
    return true;
}

bool FrameServices::KillGameTimer(UINT id) {
    m_timerWindow.Stop(id);
    return m_timers.Kill(id);
}

void FrameServices::ClearGameTimers() {
    // The ids are needed to stop the window timers, so the table is cleared last.
    for (const auto& [id, t] : m_timers.Timers()) {
        m_timerWindow.Stop(id);
    }
    m_timers.Clear();
}

WORD FrameServices::GetUserTimer(WORD viewChair) const {
    const WORD chair = ViewChairToChair(viewChair, GetMeChairID());
    if (chair == INVALID_CHAIR) {
        return 0;
    }
    const UINT left = m_timers.SecondsLeftAt(chair);
    return static_cast<WORD>(left > 0xFFFF ? 0xFFFF : left);
}

void FrameServices::OnTimerTick(UINT id) {
    Deliver([this, id] {
        const auto tick = m_timers.Advance(id);
        if (!tick || tick->finished) {
            // Stopping comes before OnGameTimer so that the handler can start the same id again;
            // stopping afterwards would end the new clock.
            m_timerWindow.Stop(id);
        }
        if (!tick || m_dialog == nullptr) {
            return;
        }
        if (CGameFrameView* view = View()) {
            view->UpdateGameView(nullptr);
        }
        if (!m_dialog->OnGameTimer(tick->chair, tick->secondsLeft, id)) {
            Log("OnGameTimer(" + std::to_string(tick->chair) + ", " +
                std::to_string(tick->secondsLeft) + ", " + std::to_string(id) + ") returned false");
        }
    });
}

void FrameServices::AllowUserLookon(DWORD userId, bool allow) {
    // A call for a single user changes nothing here.
    if (userId == 0) {
        m_allowUserLookon = allow;
    }
}

void FrameServices::ResetTable() {
    Deliver([this] {
        // Clearing first lets ResetGameFrame start new timers that survive the reset.
        ClearGameTimers();
        if (m_dialog != nullptr) {
            m_dialog->ResetGameFrame();
        }
    });
}

// If A is running and asks for B and C, they run after A in that order, and whatever B asks for
// goes behind C. A caller inside a delivery therefore returns before its function has run, so
// functions must capture what they need by value.
void FrameServices::Deliver(std::function<void()> fn) {
    if (m_delivering) {
        m_pending.push_back(std::move(fn));
        return;
    }
    m_delivering = true;
    fn();
    while (!m_pending.empty()) {
        auto next = std::move(m_pending.front());
        m_pending.pop_front();
        next();
    }
    m_delivering = false;
}

// Adds the user or overwrites the whole record. The pointer stays valid while other users come and
// go, until this user is erased.
tagUserData* FrameServices::StoreUser(const tagUserData& user, bool watcher) {
    StoredUser& stored = m_users[user.dwUserID];
    stored.data = user;
    stored.watcher = watcher;
    return &stored.data;
}

void FrameServices::RemoveUser(DWORD userId) {
    m_users.erase(userId);
}

void FrameServices::UserEnter(const tagUserData& user, bool watcher) {
    Deliver([this, user, watcher] {
        if (!watcher) {
            // A chair holds one player: whoever sat there before has gone.
            for (auto it = m_users.begin(); it != m_users.end();) {
                // If user 7 sits at chair 2 and user 9 enters there, 7 is erased without an
                // OnEventUserLeave. The entering user's own entry is kept for StoreUser to
                // overwrite.
                const bool same = !it->second.watcher &&
                                  it->second.data.wChairID == user.wChairID &&
                                  it->first != user.dwUserID;
                it = same ? m_users.erase(it) : std::next(it);
            }
        }
        tagUserData* stored = StoreUser(user, watcher);
        if (m_dialog != nullptr) {
            m_dialog->OnEventUserEnter(stored, stored->wChairID, watcher);
        }
    });
}

void FrameServices::UserLeave(const tagUserData& user, bool watcher) {
    Deliver([this, user, watcher] {
        // The dialog sees the record while the user is still at the table, then it goes.
        tagUserData copy = user;
        // The stored record wins over the one passed in, so the dialog gets the chair known here.
        // A user who was not stored is still reported, with the passed record.
        if (const StoredUser* known = FindUser(user.dwUserID)) {
            copy = known->data;
        }
        if (m_dialog != nullptr) {
            m_dialog->OnEventUserLeave(&copy, copy.wChairID, watcher);
        }
        RemoveUser(user.dwUserID);
    });
}

void FrameServices::UserStatus(const tagUserData& user, bool watcher) {
    Deliver([this, user, watcher] {
        // An unknown user is added here, but unlike UserEnter this does not remove another player
        // from the chair.
        tagUserData* stored = StoreUser(user, watcher);
        if (m_dialog != nullptr) {
            m_dialog->OnEventUserStatus(stored, stored->wChairID, watcher);
        }
    });
}

void FrameServices::UserScore(const tagUserData& user, bool watcher) {
    Deliver([this, user, watcher] {
        // Replaces the whole record, not just the score, so the caller must pass a complete one.
        tagUserData* stored = StoreUser(user, watcher);
        if (m_dialog != nullptr) {
            m_dialog->OnEventUserScore(stored, stored->wChairID, watcher);
        }
    });
}

}  // namespace platform
