#pragma once
// What the frame does for the game dialog: the users at the table, the status byte, look-on
// rights, the per-seat game timers and the outbound calls (server commands, chat, window). The
// dialog base delegates every frame operation here. Two implementations: GameFrame, the
// program's, over a server link; FakeGameFrame (platform/testing), which records.
//
// Every call reaching the dialog (user events, game-timer ticks, messages, resets) goes through
// Deliver(), one at a time: a delivery asked for while another runs (from a handler, or from a
// modal loop the handler runs) waits until that one has returned.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/frame/FrameTimerWindow.h"
#include "platform/frame/GameTimerTable.h"
#include "platform/frame/UserData.h"
#include "platform/system/Types.h"

class CGameFrameDlg;
class CGameFrameView;

namespace platform {

class FrameServices {
public:
    FrameServices();
    virtual ~FrameServices();
    FrameServices(const FrameServices&) = delete;
    FrameServices& operator=(const FrameServices&) = delete;

    // Binds the dialog (and through it its view); the frame does not own it.
    void Bind(CGameFrameDlg* dialog);
    // The dialog is being destroyed: forget it without calling back into it.
    void ForgetDialog() { m_dialog = nullptr; }
    CGameFrameDlg* Dialog() const { return m_dialog; }
    CGameFrameView* View() const;

    // A frame log line, "frame: " and line, to the program's log (platform/system/Log.h).
    static void Log(const std::string& line);

    // Table.
    BYTE GetGameStatus() const { return m_status; }
    void SetGameStatus(BYTE status) { m_status = status; }
    WORD GetGameGenre() const { return m_genre; }

    // Users. Chairs outside 0..3 and empty chairs give null.
    WORD GetMeChairID() const;
    const tagUserData* GetMeUserData() const;
    const tagUserData* GetUserData(WORD chair) const;
    // By view chair (SwitchViewChairID); null outside 0..3.
    const tagUserData* GetUserInfo(WORD viewChair) const;
    WORD SwitchViewChairID(WORD chair) const;
    bool IsLookonMode() const;
    // A watcher: the watched player lets him see the cards.
    bool IsAllowLookon() const { return m_allowLookon; }
    // A player: he lets watchers see his cards.
    bool IsAllowUserLookon() const { return m_allowUserLookon; }

    // Game timers: a count-down of `seconds` at a platform chair, ticking OnGameTimer once a
    // second with the seconds left, down to and including 0, then stopping. Setting a running
    // id replaces it; 0 is an ordinary id.
    virtual bool SetGameTimer(WORD chair, UINT id, UINT seconds);
    virtual bool KillGameTimer(UINT id);
    // The seconds left of the clock at a view chair, 0 when none runs there.
    WORD GetUserTimer(WORD viewChair) const;
    const GameTimerTable& GameTimers() const { return m_timers; }

    // Outbound.
    virtual bool SendData(WORD sub, const void* data, WORD size) = 0;
    virtual bool SendUserReady(const void* data, WORD size) = 0;
    virtual bool SendContinueMatch(WORD mainCmd, WORD subCmd) = 0;
    // userId 0: every watcher. The frame keeps the "all" setting for IsAllowUserLookon.
    virtual void AllowUserLookon(DWORD userId, bool allow);
    virtual void InsertSystemString(const std::string& text) = 0;
    virtual void InsertGeneralString(const std::string& text, COLORREF color, bool newLine) = 0;
    virtual void ActiveGameFrame() {}
    virtual void ExpandFrameControl(bool /*expand*/) {}
    virtual void EnableSound(bool /*enable*/) {}
    // The view asked for a repaint (on the UI thread).
    virtual void OnRepaintRequested() {}
    // WM_CLOSE reached the dialog.
    virtual void OnCloseRequested() = 0;

    // Resets the table: the frame's game timers stop, then the dialog's ResetGameFrame.
    void ResetTable();

protected:
    // Runs fn now, or after the delivery that is running has returned.
    void Deliver(std::function<void()> fn);
    bool Delivering() const { return m_delivering; }

    // User table. The record handed to the dialog lives in the frame.
    void SetMeUserId(std::optional<DWORD> userId) { m_meUserId = userId; }
    // Stores the record (replacing the user's earlier one) and tells the dialog.
    void UserEnter(const tagUserData& user, bool watcher);
    void UserLeave(const tagUserData& user, bool watcher);
    void UserStatus(const tagUserData& user, bool watcher);
    void UserScore(const tagUserData& user, bool watcher);
    // Stores without telling the dialog.
    tagUserData* StoreUser(const tagUserData& user, bool watcher);
    void RemoveUser(DWORD userId);
    void SetGameGenre(WORD genre) { m_genre = genre; }
    void SetAllowLookon(bool allow) { m_allowLookon = allow; }
    void SetAllowUserLookonFlag(bool allow) { m_allowUserLookon = allow; }
    // Drops every timer without telling anyone.
    void ClearGameTimers();
    // One tick of game timer id now, as its timer window would give it.
    void TickGameTimer(UINT id) { OnTimerTick(id); }

private:
    struct StoredUser {
        tagUserData data;
        bool watcher = false;
    };
    const StoredUser* FindUser(DWORD userId) const;
    void OnTimerTick(UINT id);

    CGameFrameDlg* m_dialog = nullptr;
    BYTE m_status = 0;
    WORD m_genre = 0;
    bool m_allowLookon = false;
    bool m_allowUserLookon = false;
    std::optional<DWORD> m_meUserId;
    std::map<DWORD, StoredUser> m_users;  // players and watchers, by user id
    GameTimerTable m_timers;
    FrameTimerWindow m_timerWindow;
    bool m_delivering = false;
    std::deque<std::function<void()>> m_pending;
};

}  // namespace platform
