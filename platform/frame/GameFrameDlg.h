#pragma once
// The base of the game dialog: the table's main window. The frame drives the dialog through the
// virtual operations below; the dialog reaches the frame through the operations, which a bound
// FrameServices carries out (unbound they do nothing and return null, 0 or false).
//
// Calling order the frame keeps: the dialog is constructed (it must not touch its view there),
// bound to the frame, made the application's main window, its window created with the view as a
// child, InitGameFrame, shown; then the users arrive before the first scene, then scenes and game
// messages. Everything reaches the dialog on the UI thread, one call at a time, never
// re-entrantly; SendData never delivers a reply inside the call.

#include <string>

#include "platform/frame/UserData.h"
#include "platform/system/Types.h"
#include "platform/windowing/Wnd.h"

class CGameFrameView;

// An icon resource of the application, by its number (0: none).
using HICON = UINT;

namespace platform {
class FrameServices;
}

// The frame's own command (WM_COMMAND) for the game's options dialog: the desktop host sends it
// from its menu key; the dialog's OnGameOption answers.
constexpr UINT IDM_GAME_OPTION = 0xE140;

class CGameFrameDlg : public CWnd {
public:
    explicit CGameFrameDlg(CGameFrameView* view) : m_pGameFrameView(view) {}
    ~CGameFrameDlg() override;

    // Frame binding (FrameServices::Bind calls this).
    void AttachFrame(platform::FrameServices* frame);
    platform::FrameServices* GetFrame() const { return m_pFrame; }
    CGameFrameView* GetGameFrameView() const { return m_pGameFrameView; }

    // Creates the top-level window at rect (screen coordinates) and the view as its child. The
    // window stays hidden; the view gets its size, and with it the first LayoutTableView, when
    // the window is first shown.
    bool CreateFrameWindow(const std::string& title, const CRect& rect);
    bool ShowWindow(int cmdShow) override;
    // The window's big and small icons; returns the icon set before.
    HICON SetIcon(HICON icon, bool big);
    HICON GetIcon(bool big) const { return big ? m_bigIcon : m_smallIcon; }

    // Keeps a strip of this width at the right of the client area free of the view, for the
    // desktop host's chat pane. 0 (the default) lets the view fill the client area.
    void SetSidePaneWidth(int width);
    int GetSidePaneWidth() const { return m_sidePaneWidth; }
    // The strip in client coordinates (empty when there is none).
    CRect GetSidePaneRect() const;

    // Server.
    bool SendData(WORD sub, const void* data, WORD size);
    bool SendData(WORD sub);
    // A frame-level request of two values (the continue-match request is 1, 3).
    bool SendData(WORD mainCmd, WORD subCmd);
    bool SendUserReady(const void* data, WORD size);

    // Table.
    BYTE GetGameStatus() const;
    void SetGameStatus(BYTE status);
    WORD GetGameGenre() const;

    // Users.
    WORD GetMeChairID() const;
    const tagUserData* GetMeUserData() const;
    const tagUserData* GetUserData(WORD chair) const;
    bool IsLookonMode() const;
    bool IsAllowLookon() const;
    bool IsAllowUserLookon() const;
    void AllowUserLookon(DWORD userId, bool allow);
    WORD SwitchViewChairID(WORD chair) const;

    // Game timers (a name space of their own, apart from the window timers).
    bool SetGameTimer(WORD chair, UINT id, UINT seconds);
    bool KillGameTimer(UINT id);

    // Chat.
    void InsertSystemString(const std::string& text);
    void InsertGeneralString(const std::string& text, COLORREF color, bool newLine);

    // Window.
    void ActiveGameFrame();
    void ExpandFrameControl(bool expand);
    void EnableSound(bool enable);

    // Overrides the frame calls.
    virtual bool InitGameFrame() { return true; }
    // Once, when the view's first frame is on the screen: start-up work that frame does not
    // need.
    virtual void OnFirstFrameShown() {}
    virtual void ResetGameFrame() {}
    virtual bool CanLeaveWithoutFlee() { return true; }
    virtual void OnGameOption() {}
    virtual void OnGameHelp() {}
    virtual void OnGameShots() {}
    virtual bool OnGameTimer(WORD /*chair*/, UINT /*secondsLeft*/, UINT /*id*/) { return true; }
    virtual void OnLookonChanged(bool /*lookon*/, const void* /*data*/, WORD /*size*/) {}
    virtual bool OnGameMessage(WORD /*sub*/, const void* /*data*/, WORD /*size*/) { return true; }
    virtual bool OnGameSceneMessage(BYTE /*status*/,
                                    bool /*watcher*/,
                                    const void* /*data*/,
                                    WORD /*size*/) {
        return true;
    }
    virtual bool OnFrameMessage(WORD /*sub*/, const void* /*data*/, WORD /*size*/) { return false; }
    virtual void OnEventUserEnter(tagUserData* /*user*/, WORD /*chair*/, bool /*watcher*/) {}
    virtual void OnEventUserLeave(tagUserData* /*user*/, WORD /*chair*/, bool /*watcher*/) {}
    virtual void OnEventUserScore(tagUserData* /*user*/, WORD /*chair*/, bool /*watcher*/) {}
    virtual void OnEventUserStatus(tagUserData* /*user*/, WORD /*chair*/, bool /*watcher*/) {}
    virtual void OnEventProperty() {}
    virtual void OnEventInitProp() {}
    virtual void OnEventInitSign() {}

    // WM_SIZE keeps the view filling the client area; WM_COMMAND IDM_GAME_OPTION calls
    // OnGameOption; WM_FRAME_FIRST_FRAME from the view calls OnFirstFrameShown; WM_CLOSE goes to
    // the frame, which decides (with CanLeaveWithoutFlee, asking the player to confirm a close that
    // counts as fleeing) and closes the table. A dialog overriding WindowProc passes what it does
    // not handle here.
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

protected:
    CGameFrameView* m_pGameFrameView;

private:
    // Keeps the view filling the client area while the window is shown.
    void FitView();

    platform::FrameServices* m_pFrame = nullptr;
    int m_sidePaneWidth = 0;
    HICON m_bigIcon = 0;
    HICON m_smallIcon = 0;
};
