/*
 * Drives the event loop from a test instead of a display: Advance moves the manual clock from one
 * timer tick to the next and drains posts in between, while paints run only through PaintNow.
 * Mouse input goes through the base Host, and modal runs and host dialogs are answered by a
 * handler or by queued replies.
 */
#include "platform/windowing/HeadlessHost.h"

#include "platform/system/Log.h"
#include "platform/windowing/Wnd.h"

namespace platform {

namespace {
// A handler that keeps posting to itself would otherwise never let DrainPosted return.
constexpr std::size_t kMaxDrain = 1'000'000;

// The first queued answer, taken off the queue; nothing (a cancelled dialog) when none is left.
std::optional<std::string> TakeAnswer(std::deque<std::optional<std::string>>& answers) {
    // A queued empty optional and an exhausted queue look the same to the caller: both cancel.
    if (answers.empty())
        return std::nullopt;
    std::optional<std::string> answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

// The base is constructed before m_clock, so Host's constructor may only keep the reference, not
// read the time.
HeadlessHost::HeadlessHost(CSize screen, std::uint64_t startMs)
    : Host(m_clock), m_clock(startMs), m_screen(screen) {}

HeadlessHost::~HeadlessHost() {
    // Done here, while this class's members and overrides still exist; the base destructor repeats
    // the call for whatever is left.
    DestroyRemainingWindows();
}

void HeadlessHost::Advance(std::uint64_t ms) {
    const std::uint64_t target = m_clock.NowMs() + ms;
    DrainPosted();
    // From time 0, Advance(100) with a 40 ms timer ticks at 40 and 80; the next tick, 120, lies
    // past the target, so the clock then goes to 100.
    while (true) {
        const auto due = Loop().NextTimerDue();
        if (!due || *due > target)
            break;
        m_clock.Set(*due);
        Loop().FireNextDueTimer(*due);
        DrainPosted();
    }
    m_clock.Set(target);
    DrainPosted();
}

std::size_t HeadlessHost::DrainPosted() {
    // At the limit the remaining messages stay queued for a later drain.
    const std::size_t count = Loop().DispatchPosted(kMaxDrain);
    if (count == kMaxDrain)
        Log("headless host: posted queue never drained");
    return count;
}

std::size_t HeadlessHost::PaintNow() {
    return Loop().RunPaints();
}

void HeadlessHost::PaintNow(CWnd& wnd) {
    // RunPaint also clears the pending mark, so the window is not painted again by the next full
    // run; it returns false when nothing was pending.
    if (!Loop().RunPaint(wnd.GetSerial()))
        wnd.PaintNow();
}

bool HeadlessHost::SaveSurfacePng(const CWnd& wnd, const std::string& path) const {
    const platform::Surface& surface = wnd.GetSurface();
    return !surface.IsNull() && surface.SavePng(path);
}

void HeadlessHost::Click(CWnd& wnd, CPoint pt, MouseButton button) {
    MousePress(wnd, button, pt);
    MouseRelease(wnd, button, pt);
}

void HeadlessHost::DoubleClick(CWnd& wnd, CPoint pt) {
    Click(wnd, pt);
    // With the clock unmoved between the clicks, Host turns this second press into the
    // double-click message.
    Click(wnd, pt);
}

void HeadlessHost::RunModal(CWnd& wnd) {
    // Marked before the handler runs, so IsModal is true inside it until EndModal.
    m_modal.insert(&wnd);
    if (m_modalHandler)
        m_modalHandler(wnd);
    m_modal.erase(&wnd);
}

}  // namespace platform

namespace platform {

int HeadlessHost::ShowMessageBox(const MessageBoxRequest& request) {
    m_messageBoxes.push_back(request);
    // A box without a cancel choice leaves the queued answers for later boxes.
    if ((request.style & MB_OKCANCEL) == 0 || m_boxAnswers.empty())
        return IDOK;
    const int answer = m_boxAnswers.front();
    m_boxAnswers.pop_front();
    return answer;
}

std::optional<std::string> HeadlessHost::ChooseOpenFile(const OpenFileRequest& request) {
    m_fileRequests.push_back(request);
    return TakeAnswer(m_fileAnswers);
}

std::optional<std::string> HeadlessHost::ChooseFolder(const FolderRequest& request) {
    m_folderRequests.push_back(request);
    return TakeAnswer(m_folderAnswers);
}

}  // namespace platform
