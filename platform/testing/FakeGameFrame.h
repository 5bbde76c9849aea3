#pragma once
// The frame for tests of the game dialog: no server, users and flags set by the test, and a
// recorder for everything the dialog sends, shows and starts. The test plays the frame: it
// delivers user events, scenes and game messages itself, one call at a time as the real frame
// does. Game timers count down on the host's clock (HeadlessHost::Advance) and call OnGameTimer
// down to 0; FireGameTimer ticks one at once.

#include <string>
#include <string_view>
#include <vector>

#include "platform/frame/ChatLine.h"
#include "platform/frame/FrameServices.h"

namespace platform {

// A user record with the texts cut to their fields.
tagUserData MakeUser(DWORD userId,
                     WORD chair,
                     std::string_view name,
                     std::string_view nickname = {},
                     BYTE gender = 0,
                     BYTE status = US_SIT);

class FakeGameFrame final : public FrameServices {
public:
    struct Sent {
        WORD sub;
        std::vector<BYTE> data;
        bool operator==(const Sent&) const = default;
    };
    struct TimerEvent {
        enum class Kind { Set, Kill };
        Kind kind;
        WORD chair;  // Set only
        UINT id;
        UINT seconds;  // Set only
        bool operator==(const TimerEvent&) const = default;
    };
    struct LookonCall {
        DWORD userId;
        bool allow;
        bool operator==(const LookonCall&) const = default;
    };

    FakeGameFrame() = default;

    // Opens the table as the program's frame does: binds the dialog, makes it the main window,
    // creates its window and the view, InitGameFrame, shows it at size. A dialog left without a
    // window works too, but then it cannot post to itself (WM_CLOSE included).
    bool Open(CGameFrameDlg& dialog, CSize size = {1024, 768});

    // Table set-up, without telling the dialog.
    // Seats a player (the record's chair is set to chair); chairs outside 0..3 are refused.
    const tagUserData* SeatUser(const tagUserData& user, WORD chair);
    const tagUserData* AddWatcher(const tagUserData& user, WORD watchedChair);
    void RemoveUserAt(WORD chair);
    // Who the local user is (a player or a watcher already added).
    void SetMe(DWORD userId) { SetMeUserId(userId); }
    // Seats a player named "player<chair>" at each chair and makes chair me the local user;
    // a watcher of chair me when watcher is set.
    void SeatFourPlayers(WORD me, bool watcher = false);
    void SetGenre(WORD genre) { SetGameGenre(genre); }
    void SetAllowLookonFlag(bool allow) { SetAllowLookon(allow); }
    void SetAllowUserLookon(bool allow) { SetAllowUserLookonFlag(allow); }

    // Driving the dialog, as the frame would.
    void EnterUser(const tagUserData& user, bool watcher = false) { UserEnter(user, watcher); }
    void LeaveUser(const tagUserData& user, bool watcher = false) { UserLeave(user, watcher); }
    // The user at chair gets a new status byte.
    void ChangeUserStatus(WORD chair, BYTE status);
    // The handler's result; false for one asked for inside a handler, which runs after it.
    bool DeliverScene(BYTE status, const std::vector<BYTE>& data, bool watcher = false);
    bool DeliverGameMessage(WORD sub, const std::vector<BYTE>& data);
    // The watched player changed the look-on permission.
    void ChangeLookonPermission(bool allow);
    // One tick of a running game timer now; false when it is not running.
    bool FireGameTimer(UINT id);

    // Records.
    const std::vector<Sent>& SentData() const { return m_sent; }
    // The sub-commands sent, in order.
    std::vector<WORD> SentSubs() const;
    const std::vector<std::vector<BYTE>>& ReadyRequests() const { return m_ready; }
    const std::vector<std::pair<WORD, WORD>>& ContinueRequests() const { return m_continue; }
    const std::vector<ChatLine>& Chat() const { return m_chat; }
    const std::vector<LookonCall>& LookonCalls() const { return m_lookon; }
    const std::vector<TimerEvent>& TimerEvents() const { return m_timerEvents; }
    const std::vector<bool>& ExpandCalls() const { return m_expand; }
    const std::vector<bool>& SoundCalls() const { return m_sound; }
    int ActivateCount() const { return m_activate; }
    int RepaintCount() const { return m_repaints; }
    int CloseRequests() const { return m_closes; }
    void ClearRecords();

    bool SendData(WORD sub, const void* data, WORD size) override;
    bool SendUserReady(const void* data, WORD size) override;
    bool SendContinueMatch(WORD mainCmd, WORD subCmd) override;
    void AllowUserLookon(DWORD userId, bool allow) override;
    void InsertSystemString(const std::string& text) override;
    void InsertGeneralString(const std::string& text, COLORREF color, bool newLine) override;
    void ActiveGameFrame() override { ++m_activate; }
    void ExpandFrameControl(bool expand) override { m_expand.push_back(expand); }
    void EnableSound(bool enable) override { m_sound.push_back(enable); }
    void OnRepaintRequested() override { ++m_repaints; }
    // Recorded, not acted on: the dialog stays.
    void OnCloseRequested() override { ++m_closes; }
    bool SetGameTimer(WORD chair, UINT id, UINT seconds) override;
    bool KillGameTimer(UINT id) override;

private:
    std::vector<Sent> m_sent;
    std::vector<std::vector<BYTE>> m_ready;
    std::vector<std::pair<WORD, WORD>> m_continue;
    std::vector<ChatLine> m_chat;
    std::vector<LookonCall> m_lookon;
    std::vector<TimerEvent> m_timerEvents;
    std::vector<bool> m_expand;
    std::vector<bool> m_sound;
    int m_activate = 0;
    int m_repaints = 0;
    int m_closes = 0;
};

}  // namespace platform
