/*
 * Keeps animations in a map for lookup by id, with a separate list of ids for the order of adding.
 * Both must hold the same ids, since the loops walk the list and use the map entry unchecked. In
 * use, Tick moves the animations on, TakeDirtyRegion gathers what to repaint, and Draw paints
 * them, later ones on top.
 */
#include "widgets/PngAnimateManager.h"

#include <algorithm>

CPngAnimate* CPngAnimateManager::Add(int id, std::unique_ptr<CPngAnimate> animate) {
    if (!animate)
        return nullptr;
    CPngAnimate* added = animate.get();
    // A replaced id keeps its old place in the drawing order and is not listed twice.
    if (m_Animates.count(id) == 0)
        m_Ids.push_back(id);
    // This destroys an animation held under the id, so pointers to it from Find or Add end here.
    m_Animates[id] = std::move(animate);
    return added;
}

CPngAnimate* CPngAnimateManager::Create(int id,
                                        const std::string& path,
                                        int frames,
                                        int intervalMs,
                                        CPngAnimate::EndMode end) {
    auto animate = std::make_unique<CPngAnimate>();
    // Loaded before Add is called, so a failure leaves the animation already under this id in
    // place.
    if (!animate->CreateFromFile(path, frames, intervalMs, end))
        return nullptr;
    return Add(id, std::move(animate));
}

CPngAnimate* CPngAnimateManager::Find(int id) const {
    const auto it = m_Animates.find(id);
    return it == m_Animates.end() ? nullptr : it->second.get();
}

void CPngAnimateManager::Remove(int id) {
    m_Animates.erase(id);
    m_Ids.erase(std::remove(m_Ids.begin(), m_Ids.end(), id), m_Ids.end());
}

bool CPngAnimateManager::Play(int id) {
    CPngAnimate* animate = Find(id);
    return animate != nullptr && animate->Play();
}

bool CPngAnimateManager::Stop(int id) {
    CPngAnimate* animate = Find(id);
    if (animate == nullptr)
        return false;
    animate->Stop();
    return true;
}

bool CPngAnimateManager::Tick() {
    bool changed = false;
    for (int id : m_Ids)
        changed = m_Animates[id]->Tick() || changed;
    return changed;
}

void CPngAnimateManager::Draw(CDC* pDC) const {
    for (int id : m_Ids)
        m_Animates.at(id)->Draw(pDC);
}

CRect CPngAnimateManager::TakeDirtyRegion() {
    CRect dirty;
    for (int id : m_Ids)
        dirty.UnionRect(dirty, m_Animates[id]->TakeDirtyRegion());
    return dirty;
}

CRect CPngAnimateManager::GetBoundingRect() const {
    CRect bounds;
    for (int id : m_Ids) {
        const CPngAnimate& animate = *m_Animates.at(id);
        // A stopped animation has frame -1 and an empty rectangle, so it does not widen the
        // bounds.
        bounds.UnionRect(bounds, animate.FrameRect(animate.GetFrame()));
    }
    return bounds;
}
