#pragma once
// CPngAnimate: a strip of equal frames that plays along a path. Key points are given for some
// frames and the frames between them stand on the straight line joining them. The animation
// moves on by ticks of 40 ms: a frame lasts its interval; after the last frame it stays there
// (continue), starts over (repeat) or stops and lets its picture go (stop). Each change notes the
// area of the old and the new frame, so the owner repaints only that.

#include <string>
#include <utility>
#include <vector>

#include "platform/system/ResourceModule.h"
#include "widgets/PngImage.h"

class CDC;

class CPngAnimate {
public:
    enum EndMode { kContinue = 0, kRepeat = 1, kStop = 2 };
    static constexpr int kTickMs = 40;

    CPngAnimate() = default;
    virtual ~CPngAnimate() = default;
    CPngAnimate(const CPngAnimate&) = delete;
    CPngAnimate& operator=(const CPngAnimate&) = delete;

    // The strip (from the module's "PNG" resource, a resource archive's file in the resource
    // folder, or a file), its frame count (at least 1), the interval of a frame and the end
    // mode. False, with nothing held, when the picture does not load or the count is below 1.
    virtual bool CreateFromResource(HINSTANCE hInst,
                                    UINT id,
                                    int frames,
                                    int intervalMs,
                                    EndMode end);
    virtual bool CreateFromArchive(const std::string& folder,
                                   const std::string& name,
                                   int frames,
                                   int intervalMs,
                                   EndMode end);
    virtual bool CreateFromFile(const std::string& path, int frames, int intervalMs, EndMode end);

    // Key points by frame index; the frames before the first and after the last stand at them.
    void SetPath(std::vector<std::pair<int, CPoint>> keys);
    // From the first frame; false without a picture.
    bool Play();
    // No frame shown (the current frame is -1).
    void Stop();
    bool IsPlaying() const { return m_nFrame >= 0; }
    // One tick; true when the frame changed (or the animation ended).
    bool Tick();

    // The current frame centred on its path point, the path's origin at origin of the canvas;
    // nothing while stopped.
    void Draw(CDC* pDC, CPoint origin = {0, 0}) const;
    // Where a frame stands; empty for a frame outside the strip.
    CRect FrameRect(int frame) const;
    CPoint PathPoint(int frame) const;
    // The area changed since the last call, then forgotten.
    CRect TakeDirtyRegion();
    const CRect& GetDirtyRegion() const { return m_rcDirty; }

    int GetFrame() const { return m_nFrame; }
    int GetFrameCount() const { return m_nFrames; }
    CSize GetFrameSize() const;
    bool HasPicture() const { return !m_Image.IsNull(); }

private:
    bool Take(bool loaded, int frames, int intervalMs, EndMode end);
    void NoteFrame(int frame);

    CPngImage m_Image;
    int m_nFrames = 0;
    int m_nInterval = 0;
    EndMode m_nEnd = kContinue;
    std::vector<std::pair<int, CPoint>> m_Path;  // sorted by frame
    int m_nFrame = -1;
    int m_nCounter = 0;
    CRect m_rcDirty;
};
