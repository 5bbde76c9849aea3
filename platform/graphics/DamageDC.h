#pragma once
// A canvas that draws through another one and keeps where it drew: the rectangles of every
// operation, clipped to the canvas. A drawer that recomposes the same picture frame after frame
// restores and copies only those rectangles instead of the whole surface.

#include <vector>

#include "platform/graphics/DC.h"

namespace platform {

// Adds rc, clipped to a canvas of `size`, to a list of damaged rectangles: it joins a rectangle
// it mostly overlaps, else it is appended; above DamageDC::kMaxRects the list becomes its
// bounding rectangle.
void AddDamage(std::vector<CRect>& damage, const CRect& rc, CSize size);

class DamageDC : public CDC {
public:
    // Draws into target, which must outlive the canvas.
    explicit DamageDC(CDC& target) : target_(target) {}

    CSize GetSize() const override { return target_.GetSize(); }
    void FillRect(const CRect& rc, Color color) override;
    void BlendRect(const CRect& rc, Color color) override;
    void BitBlt(int x, int y, int cx, int cy, const Surface& src, int xSrc, int ySrc) override;
    bool AlphaBlend(const CRect& dst, const Surface& src, const CRect& srcRect) override;
    using CDC::AlphaBlend;
    void DrawText(std::string_view text, const TextStyle& style, int x, int y) override;
    // A canvas of the target's kind; what it draws is not kept here (it is another surface).
    std::unique_ptr<CDC> CreateCompatibleDC(Surface& target) override;
    const Surface* TargetSurface() const override { return target_.TargetSurface(); }

    // Every pixel drawn lies in one of these (they may overlap), each inside the canvas.
    const std::vector<CRect>& Damage() const { return damage_; }

    // Above this many rectangles, the damage is kept as their bounding rectangle.
    static constexpr std::size_t kMaxRects = 48;

private:
    void Add(const CRect& rc);

    CDC& target_;
    std::vector<CRect> damage_;
};

}  // namespace platform
