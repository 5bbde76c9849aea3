#pragma once
// The base of the table view: a child window of the game dialog. It calls LayoutTableView on
// every resize and DrawTableView on every paint, and asks for repaints with UpdateGameView, which
// any thread may call: from another thread the request is posted to the UI thread. After its
// first paint it posts WM_FRAME_FIRST_FRAME to its parent.

#include <atomic>
#include <string>
#include <thread>

#include "platform/frame/UserData.h"
#include "platform/graphics/DC.h"
#include "platform/system/Types.h"
#include "platform/windowing/Wnd.h"

namespace platform {
class FrameServices;
}

// Posted to the view by UpdateGameView from a thread other than the UI thread.
constexpr UINT WM_FRAME_UPDATE_VIEW = 0x8001;
// Posted by the view to its parent once its first paint is done: it runs once that frame is on
// the screen (CGameFrameDlg::OnFirstFrameShown).
constexpr UINT WM_FRAME_FIRST_FRAME = 0x8002;

class CGameFrameView : public CWnd {
public:
    // The arguments are kept only for the game's sake: whether the view double-buffers, its
    // colour depth and a drawing-thread object the frame does not have.
    CGameFrameView(bool doubleBuffer = true, int colorBits = 24, void* drawThread = nullptr);
    ~CGameFrameView() override;

    // Set by the frame when it binds the dialog.
    void AttachFrame(platform::FrameServices* frame) { m_pFrame = frame; }
    platform::FrameServices* GetFrame() const { return m_pFrame; }

    // Asks for a repaint of the whole view (the rectangle is not used: the table recomposes
    // everything). Requests coalesce into one paint that runs later, never inside the call.
    void UpdateGameView(const CRect* rect = nullptr);
    // Repaint requests that reached the UI thread (posted ones counted when they arrive).
    std::size_t RepaintRequests() const { return m_repaints; }

    // The user at a view chair, null for an empty chair or one outside 0..3.
    const tagUserData* GetUserInfo(WORD viewChair) const;
    // Seconds left of the clock at a view chair, 0 when none runs there.
    WORD GetUserTimer(WORD viewChair) const;
    // The decimal number after key in a command line (0 when absent).
    static WORD GetGameAttribute(const char* commandLine, const char* key);

    // The game's table operations.
    virtual void ResetTableView() {}
    virtual void LayoutTableView(int /*width*/, int /*height*/) {}
    virtual void DrawTableView(CDC* /*dc*/, int /*width*/, int /*height*/) {}
    virtual int ApplyCommandLine(const char* /*commandLine*/) { return 0; }
    virtual int OnEventSetCursor(UINT /*controlId*/) { return 0; }
    virtual int OnEventOutCard() { return 0; }

    // Base handlers: OnCreate returns 0 (or -1 to fail the creation); OnLButtonDown does
    // nothing of its own.
    virtual int OnCreate() { return 0; }
    virtual void OnLButtonDown(UINT /*flags*/, CPoint /*point*/) {}

    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void RepaintOnUiThread();

    platform::FrameServices* m_pFrame = nullptr;
    std::thread::id m_uiThread;
    std::atomic<bool> m_postedRepaint{false};
    std::size_t m_repaints = 0;
    bool m_firstFramePosted = false;
};
