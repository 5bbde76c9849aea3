#pragma once
// CPngAnimateManager: path animations by id. It owns them, plays and stops them, moves them all
// on by one tick, draws them in the order they were added, and tells the owner what to repaint.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "widgets/PngAnimate.h"

class CPngAnimateManager {
public:
    // Takes the animation under id, replacing one held there; returns it (null for null).
    CPngAnimate* Add(int id, std::unique_ptr<CPngAnimate> animate);
    // A new animation from a strip file under id; null (nothing added) when it does not load.
    CPngAnimate* Create(int id,
                        const std::string& path,
                        int frames,
                        int intervalMs,
                        CPngAnimate::EndMode end);
    CPngAnimate* Find(int id) const;
    void Remove(int id);
    bool Play(int id);
    bool Stop(int id);
    // One tick for every animation; true when any changed.
    bool Tick();
    void Draw(CDC* pDC) const;
    // What changed since the last call, all animations together.
    CRect TakeDirtyRegion();
    // Where the playing animations stand now.
    CRect GetBoundingRect() const;
    const std::vector<int>& GetIds() const { return m_Ids; }

private:
    std::map<int, std::unique_ptr<CPngAnimate>> m_Animates;
    std::vector<int> m_Ids;  // in the order added
};
