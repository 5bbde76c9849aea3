/*
 * Stands in for the game frame in tests by keeping a table of users, driving the bound dialog and
 * recording what the dialog asks for. The seating methods change the stored users without calling
 * the dialog, while scenes and messages reach its handlers through Deliver. Calls coming back from
 * the dialog are appended to the record lists, and those for timers and look-on permission are
 * also passed to FrameServices so that they take effect. A dialog must be bound, normally by Open,
 * before a delivery can reach it.
 */
#include "platform/testing/FakeGameFrame.h"

#include <memory>

#include "platform/frame/GameFrameDlg.h"
#include "platform/windowing/Wnd.h"

namespace platform {

tagUserData MakeUser(DWORD userId,
                     WORD chair,
                     std::string_view name,
                     std::string_view nickname,
                     BYTE gender,
                     BYTE status) {
    tagUserData user;
    user.dwUserID = userId;
    user.wChairID = chair;
    user.cbGender = gender;
    user.cbUserStatus = status;
    SetUserText(user.szName, name);
    // An empty nickname falls back to the name, so MakeUser(1, 0, "ann") gives "ann" in both
    // fields.
    SetUserText(user.szNickName, nickname.empty() ? name : nickname);
    return user;
}

bool FakeGameFrame::Open(CGameFrameDlg& dialog, CSize size) {
    // Binding comes first, so the frame already knows the dialog when window creation and
    // InitGameFrame run.
    Bind(&dialog);
    platform::SetMainWindow(&dialog);
    if (!dialog.CreateFrameWindow("Morvelt", CRect(0, 0, size.cx, size.cy))) {
        return false;
    }
    // A false result is only logged: the dialog is still shown and Open still returns true. Open
    // fails only when the window cannot be created.
    if (!dialog.InitGameFrame()) {
        Log("InitGameFrame returned false");
    }
    dialog.ShowWindow(SW_SHOWNORMAL);
    return true;
}

const tagUserData* FakeGameFrame::SeatUser(const tagUserData& user, WORD chair) {
    if (chair >= GAME_PLAYER) {
        return nullptr;
    }
    // Clears the chair first, so a new player replaces the one seated there. The chair is then
    // written into a copy, leaving the caller's record as it was.
    RemoveUserAt(chair);
    tagUserData seated = user;
    seated.wChairID = chair;
    return StoreUser(seated, false);
}

const tagUserData* FakeGameFrame::AddWatcher(const tagUserData& user, WORD watchedChair) {
    if (watchedChair >= GAME_PLAYER) {
        return nullptr;
    }
    tagUserData watcher = user;
    watcher.wChairID = watchedChair;
    watcher.cbUserStatus = US_LOOKON;
    return StoreUser(watcher, true);
}

void FakeGameFrame::RemoveUserAt(WORD chair) {
    if (const tagUserData* user = GetUserData(chair)) {
        RemoveUser(user->dwUserID);
    }
}

// Player ids are 1000 plus the chair, and the watcher's id is 2000. SeatFourPlayers(2) makes user
// 1002 the local one; with watcher set it is user 2000, looking on at chair 2. Without a watcher,
// a me outside the chairs leaves the local user unchanged.
void FakeGameFrame::SeatFourPlayers(WORD me, bool watcher) {
    for (WORD c = 0; c < GAME_PLAYER; ++c) {
        SeatUser(MakeUser(1000 + c, c, "player" + std::to_string(c)), c);
    }
    if (watcher) {
        AddWatcher(MakeUser(2000, me, "watcher"), me);
        SetMe(2000);
    } else if (me < GAME_PLAYER) {
        SetMe(1000 + me);
    }
}

void FakeGameFrame::ChangeUserStatus(WORD chair, BYTE status) {
    const tagUserData* user = GetUserData(chair);
    if (user == nullptr) {
        return;
    }
    // Works on a copy, so the stored record is not altered here; UserStatus receives the new
    // status as a complete record.
    tagUserData changed = *user;
    changed.cbUserStatus = status;
    UserStatus(changed, false);
}

// A delivery asked for inside a handler runs after it, when this call has returned: it keeps
// its own copy of the record, and the handler's result is reported only for one that ran now.
bool FakeGameFrame::DeliverScene(BYTE status, const std::vector<BYTE>& data, bool watcher) {
    // Shared with the delivery, which may run after this call has returned; a reference to a local
    // would then dangle. It stays false until the handler has run.
    auto result = std::make_shared<bool>(false);
    Deliver([this, status, data, watcher, result] {
        *result =
            Dialog() != nullptr && Dialog()->OnGameSceneMessage(status, watcher, data.data(),
                                                                static_cast<WORD>(data.size()));
    });
    return *result;
}

bool FakeGameFrame::DeliverGameMessage(WORD sub, const std::vector<BYTE>& data) {
    auto result = std::make_shared<bool>(false);
    Deliver([this, sub, data, result] {
        *result = Dialog() != nullptr &&
                  Dialog()->OnGameMessage(sub, data.data(), static_cast<WORD>(data.size()));
    });
    return *result;
}

void FakeGameFrame::ChangeLookonPermission(bool allow) {
    // The flag changes at once, even when the notice to the dialog has to wait for a running
    // handler.
    SetAllowLookon(allow);
    Deliver([this] {
        if (Dialog() != nullptr) {
            Dialog()->OnLookonChanged(IsLookonMode(), nullptr, 0);
        }
    });
}

bool FakeGameFrame::FireGameTimer(UINT id) {
    if (!GameTimers().IsRunning(id)) {
        return false;
    }
    TickGameTimer(id);
    return true;
}

std::vector<WORD> FakeGameFrame::SentSubs() const {
    std::vector<WORD> subs;
    for (const Sent& s : m_sent) {
        subs.push_back(s.sub);
    }
    return subs;
}

// Empties the records only. Users, flags and running timers stay, so a test can set up the table,
// clear, and then check just what follows.
void FakeGameFrame::ClearRecords() {
    m_sent.clear();
    m_ready.clear();
    m_continue.clear();
    m_chat.clear();
    m_lookon.clear();
    m_timerEvents.clear();
    m_expand.clear();
    m_sound.clear();
    m_activate = 0;
    m_repaints = 0;
    m_closes = 0;
}

bool FakeGameFrame::SendData(WORD sub, const void* data, WORD size) {
    const BYTE* bytes = static_cast<const BYTE*>(data);
    // The bytes are copied, since the caller's buffer need not last beyond the call. A null
    // pointer is recorded as an empty payload, whatever the size.
    m_sent.push_back(
        {sub, bytes != nullptr ? std::vector<BYTE>(bytes, bytes + size) : std::vector<BYTE>()});
    return true;
}

bool FakeGameFrame::SendUserReady(const void* data, WORD size) {
    const BYTE* bytes = static_cast<const BYTE*>(data);
    m_ready.push_back(bytes != nullptr ? std::vector<BYTE>(bytes, bytes + size)
                                       : std::vector<BYTE>());
    return true;
}

bool FakeGameFrame::SendContinueMatch(WORD mainCmd, WORD subCmd) {
    m_continue.emplace_back(mainCmd, subCmd);
    return true;
}

void FakeGameFrame::AllowUserLookon(DWORD userId, bool allow) {
    FrameServices::AllowUserLookon(userId, allow);
    m_lookon.push_back({userId, allow});
}

void FakeGameFrame::InsertSystemString(const std::string& text) {
    m_chat.push_back({ChatLine::Kind::System, text, 0, true});
}

void FakeGameFrame::InsertGeneralString(const std::string& text, COLORREF color, bool newLine) {
    m_chat.push_back({ChatLine::Kind::General, text, color, newLine});
}

bool FakeGameFrame::SetGameTimer(WORD chair, UINT id, UINT seconds) {
    // Recorded before FrameServices is asked, so the request shows up in the records even if it is
    // turned down.
    m_timerEvents.push_back({TimerEvent::Kind::Set, chair, id, seconds});
    return FrameServices::SetGameTimer(chair, id, seconds);
}

bool FakeGameFrame::KillGameTimer(UINT id) {
    // Chair and seconds have no meaning for a kill and are fixed at 0, so records compare equal by
    // id.
    m_timerEvents.push_back({TimerEvent::Kind::Kill, 0, id, 0});
    return FrameServices::KillGameTimer(id);
}

}  // namespace platform
