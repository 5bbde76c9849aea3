#pragma once
// The host for tests: no display, a virtual clock that moves only in Advance(), input made up by
// the test, and paints run when the test asks for them.

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/system/Clock.h"
#include "platform/windowing/Host.h"
#include "platform/windowing/HostDialogs.h"

namespace platform {

class HeadlessHost : public Host {
public:
    explicit HeadlessHost(CSize screen = {1920, 1080}, std::uint64_t startMs = 0);
    ~HeadlessHost() override;

    ManualClock& VirtualClock() { return m_clock; }
    std::uint64_t NowMs() const { return m_clock.NowMs(); }

    // Moves virtual time forward by ms, doing what a running loop would meanwhile: posted
    // messages first, then every timer tick due in that span in time order (each with the clock
    // set to its due time), with the posts they make dispatched after each tick.
    void Advance(std::uint64_t ms);
    // Dispatches every posted message, including those posted while dispatching.
    std::size_t DrainPosted();
    // Runs the pending paints (one WM_PAINT per dirty window). Returns how many windows painted.
    std::size_t PaintNow();
    // Paints wnd now, pending or not.
    void PaintNow(CWnd& wnd);

    // Writes what wnd last painted as a PNG file. False when it never painted or the file
    // cannot be written.
    [[nodiscard]] bool SaveSurfacePng(const CWnd& wnd, const std::string& path) const;

    // Press and release at the same point.
    void Click(CWnd& wnd, CPoint pt, MouseButton button = MouseButton::Left);
    // Two clicks at the same point, close enough in time to make a double-click.
    void DoubleClick(CWnd& wnd, CPoint pt);

    void SetScreenSize(CSize size) { m_screen = size; }
    CSize ScreenSize() const override { return m_screen; }

    // While a dialog runs modally the handler is called with it; it plays the user (sets
    // controls, presses buttons and keys, advances time). A modal run that the handler does not
    // end returns at once, unended.
    void SetModalHandler(std::function<void(CWnd&)> handler) {
        m_modalHandler = std::move(handler);
    }
    void RunModal(CWnd& wnd) override;
    void EndModal(CWnd& wnd) override { m_modal.erase(&wnd); }
    bool IsModal(const CWnd& wnd) const { return m_modal.count(&wnd) != 0; }

    // Test doubles of the host's dialogs: every request is kept; the file and folder choices
    // answer from the queues (cancel when empty).
    int ShowMessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> ChooseOpenFile(const OpenFileRequest& request) override;
    std::optional<std::string> ChooseFolder(const FolderRequest& request) override;
    void QueueOpenFileAnswer(std::optional<std::string> path) { m_fileAnswers.push_back(path); }
    // The answer to the next message box that asks (MB_OKCANCEL); IDOK when none is queued.
    void QueueMessageBoxAnswer(int answer) { m_boxAnswers.push_back(answer); }
    void QueueFolderAnswer(std::optional<std::string> path) { m_folderAnswers.push_back(path); }
    const std::vector<MessageBoxRequest>& MessageBoxes() const { return m_messageBoxes; }
    const std::vector<OpenFileRequest>& OpenFileRequests() const { return m_fileRequests; }
    const std::vector<FolderRequest>& FolderRequests() const { return m_folderRequests; }

private:
    ManualClock m_clock;
    std::vector<MessageBoxRequest> m_messageBoxes;
    std::vector<OpenFileRequest> m_fileRequests;
    std::vector<FolderRequest> m_folderRequests;
    std::deque<std::optional<std::string>> m_fileAnswers;
    std::deque<int> m_boxAnswers;
    std::deque<std::optional<std::string>> m_folderAnswers;
    CSize m_screen;
    std::function<void(CWnd&)> m_modalHandler;
    std::set<const CWnd*> m_modal;
};

}  // namespace platform
