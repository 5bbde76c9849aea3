#include "platform/graphics/DamageDC.h"

#include <algorithm>
#include <climits>

#include "platform/graphics/RasterDC.h"
#include "platform/graphics/TextEngine.h"

namespace platform {

namespace {

long long Area(const CRect& rc) {
    return static_cast<long long>(rc.Width()) * rc.Height();
}

CRect Union(const CRect& a, const CRect& b) {
    return CRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                 std::max(a.bottom, b.bottom));
}

}  // namespace

void DamageDC::Add(const CRect& rc) {
    AddDamage(damage_, rc, GetSize());
}

void AddDamage(std::vector<CRect>& damage, const CRect& rc, CSize size) {
    CRect clipped(std::max(rc.left, 0), std::max(rc.top, 0), std::min(rc.right, size.cx),
                  std::min(rc.bottom, size.cy));
    if (clipped.right <= clipped.left || clipped.bottom <= clipped.top)
        return;
    // A rectangle joins one it mostly overlaps (the cards of a fan, a button on its strip), so
    // the list stays short without covering much that was not drawn.
    for (CRect& kept : damage) {
        const CRect both = Union(kept, clipped);
        if (Area(both) * 3 <= (Area(kept) + Area(clipped)) * 4) {
            kept = both;
            return;
        }
    }
    if (damage.size() < DamageDC::kMaxRects) {
        damage.push_back(clipped);
        return;
    }
    CRect all = clipped;
    for (const CRect& kept : damage)
        all = Union(all, kept);
    damage.assign(1, all);
}

void DamageDC::FillRect(const CRect& rc, Color color) {
    Add(rc);
    target_.FillRect(rc, color);
}

void DamageDC::BlendRect(const CRect& rc, Color color) {
    Add(rc);
    target_.BlendRect(rc, color);
}

void DamageDC::BitBlt(int x, int y, int cx, int cy, const Surface& src, int xSrc, int ySrc) {
    // 64-bit: coordinates may come from untrusted layout files; the canvas clips them anyway.
    const long long right = std::min<long long>(static_cast<long long>(x) + cx, INT_MAX);
    const long long bottom = std::min<long long>(static_cast<long long>(y) + cy, INT_MAX);
    if (cx > 0 && cy > 0)
        Add(CRect(x, y, static_cast<int>(right), static_cast<int>(bottom)));
    target_.BitBlt(x, y, cx, cy, src, xSrc, ySrc);
}

bool DamageDC::AlphaBlend(const CRect& dst, const Surface& src, const CRect& srcRect) {
    const bool drawn = target_.AlphaBlend(dst, src, srcRect);
    if (drawn)
        Add(dst);
    return drawn;
}

void DamageDC::DrawText(std::string_view text, const TextStyle& style, int x, int y) {
    if (!text.empty()) {
        // The line is rasterised once: the target draws the same cached picture.
        const std::shared_ptr<const TextImage> image = TextEngine::Instance().Render(text, style);
        if (!image->pixels.IsNull())
            Add(RasterDC::TextRect(*image, style.align, x, y));
    }
    target_.DrawText(text, style, x, y);
}

std::unique_ptr<CDC> DamageDC::CreateCompatibleDC(Surface& target) {
    return target_.CreateCompatibleDC(target);
}

}  // namespace platform
