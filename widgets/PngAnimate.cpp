/*
 * Plays a picture strip along a path of key points and collects the area to repaint. The create
 * methods load the strip and hand the result to Take, which resets playback to stopped. Play shows
 * frame 0, Tick counts time and changes the frame, and Draw copies that frame to its place from
 * FrameRect. Frame changes go through NoteFrame, whose area grows until TakeDirtyRegion empties
 * it.
 */
#include "widgets/PngAnimate.h"

#include <algorithm>

#include "platform/graphics/DC.h"
#include "platform/system/Paths.h"

bool CPngAnimate::Take(bool loaded, int frames, int intervalMs, EndMode end) {
    if (!loaded || frames < 1) {
        m_Image.Destroy();
        m_nFrames = 0;
        return false;
    }
    m_nFrames = frames;
    // A negative interval becomes 0, which changes the frame on every tick.
    m_nInterval = std::max(0, intervalMs);
    m_nEnd = end;
    m_nFrame = -1;
    m_nCounter = 0;
    return true;
}

bool CPngAnimate::CreateFromResource(HINSTANCE hInst,
                                     UINT id,
                                     int frames,
                                     int intervalMs,
                                     EndMode end) {
    m_Image.Destroy();
    return Take(m_Image.LoadFromResource(hInst, id), frames, intervalMs, end);
}

bool CPngAnimate::CreateFromArchive(const std::string& folder,
                                    const std::string& name,
                                    int frames,
                                    int intervalMs,
                                    EndMode end) {
    return CreateFromFile(platform::JoinPath(folder, name), frames, intervalMs, end);
}

bool CPngAnimate::CreateFromFile(const std::string& path, int frames, int intervalMs, EndMode end) {
    m_Image.Destroy();
    return Take(m_Image.LoadFromFile(path), frames, intervalMs, end);
}

void CPngAnimate::SetPath(std::vector<std::pair<int, CPoint>> keys) {
    // PathPoint searches by frame and needs this order; the stable sort keeps keys of equal frame
    // as given.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    m_Path = std::move(keys);
}

CSize CPngAnimate::GetFrameSize() const {
    if (m_nFrames < 1)
        return {0, 0};
    return {m_Image.GetWidth() / m_nFrames, m_Image.GetHeight()};
}

CPoint CPngAnimate::PathPoint(int frame) const {
    if (m_Path.empty())
        return {0, 0};
    if (frame <= m_Path.front().first)
        return m_Path.front().second;
    if (frame >= m_Path.back().first)
        return m_Path.back().second;
    // Finds the first key after the frame. The checks above ensure that one exists with another
    // before it, and since f1 <= frame < f2 the span is never 0.
    const auto next = std::upper_bound(m_Path.begin(), m_Path.end(), frame,
                                       [](int f, const auto& key) { return f < key.first; });
    const auto& [f1, p1] = *(next - 1);
    const auto& [f2, p2] = *next;
    const int span = f2 - f1;
    // Keys 0 at (0, 0) and 10 at (100, 50) put frame 3 at (30, 15); integer division drops
    // fractions.
    return {p1.x + (p2.x - p1.x) * (frame - f1) / span, p1.y + (p2.y - p1.y) * (frame - f1) / span};
}

CRect CPngAnimate::FrameRect(int frame) const {
    if (frame < 0 || frame >= m_nFrames)
        return {};
    const CSize size = GetFrameSize();
    const CPoint at = PathPoint(frame);
    // A frame 51 wide on path x 100 runs from 75 to 126; the right edge is left plus width, so odd
    // sizes lose no pixel.
    const int left = at.x - static_cast<int>(size.cx) / 2;
    const int top = at.y - static_cast<int>(size.cy) / 2;
    return {left, top, left + static_cast<int>(size.cx), top + static_cast<int>(size.cy)};
}

void CPngAnimate::NoteFrame(int frame) {
    m_rcDirty.UnionRect(m_rcDirty, FrameRect(frame));
}

CRect CPngAnimate::TakeDirtyRegion() {
    const CRect dirty = m_rcDirty;
    m_rcDirty.SetRectEmpty();
    return dirty;
}

bool CPngAnimate::Play() {
    if (m_Image.IsNull() || m_nFrames < 1)
        return false;
    // Notes the old place first, so a restart in mid-play also repaints where the animation stood.
    // When stopped, frame -1 has an empty rectangle and adds nothing.
    NoteFrame(m_nFrame);
    m_nFrame = 0;
    m_nCounter = 0;
    NoteFrame(m_nFrame);
    return true;
}

void CPngAnimate::Stop() {
    NoteFrame(m_nFrame);
    m_nFrame = -1;
    m_nCounter = 0;
}

bool CPngAnimate::Tick() {
    if (m_nFrame < 0)
        return false;
    ++m_nCounter;
    // With an interval of 100, ticks reach 40, 80 and 120, so the frame changes on the third. The
    // counter restarts at 0 and the extra 20 is not carried over.
    if (m_nCounter * kTickMs < m_nInterval)
        return false;
    m_nCounter = 0;
    const int old = m_nFrame;
    if (m_nFrame + 1 < m_nFrames) {
        ++m_nFrame;
    } else if (m_nEnd == kRepeat) {
        m_nFrame = 0;
    } else if (m_nEnd == kStop) {
        // Stop must come before Destroy, because the noted rectangle is computed from the
        // picture's size. Afterwards Play returns false until a new strip is created.
        Stop();
        m_Image.Destroy();
        return true;
    } else {
        return false;  // stays on its last frame
    }
    // A repeating strip of one frame comes back to frame 0, which is no change.
    if (m_nFrame == old)
        return false;
    NoteFrame(old);
    NoteFrame(m_nFrame);
    return true;
}

void CPngAnimate::Draw(CDC* pDC, CPoint origin) const {
    if (m_nFrame < 0 || m_Image.IsNull() || pDC == nullptr)
        return;
    const CRect rc = FrameRect(m_nFrame);
    m_Image.Draw(pDC, origin.x + rc.left, origin.y + rc.top, rc.Width(), rc.Height(),
                 m_nFrame * rc.Width(), 0);
}
