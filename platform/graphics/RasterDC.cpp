/*
 * Turns canvas calls into pixel work on one target surface through the pixel helpers. Without a
 * clip a call may reach the whole target; once SetClip has run, it is repeated for each clip
 * rectangle. Fills and copies are cut down to the rectangle first, while scaled blends and text
 * pass the full destination along with the rectangle, so that clipping does not alter the scaling.
 */
#include "platform/graphics/RasterDC.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "platform/graphics/Blend.h"
#include "platform/graphics/TextEngine.h"

namespace platform {

// An empty list still sets clipped_, so nothing is drawn after it, whereas a canvas that was never
// given a clip draws everywhere.
void RasterDC::SetClip(std::vector<CRect> rects) {
    clipped_ = true;
    clip_ = std::move(rects);
}

void RasterDC::FillRect(const CRect& rc, Color color) {
    ForEachPart([&](const CRect& part) {
        CRect r;
        if (r.IntersectRect(rc, part))
            FillPixels(target_, r, Premultiply(color));
    });
}

void RasterDC::BlendRect(const CRect& rc, Color color) {
    ForEachPart([&](const CRect& part) {
        CRect r;
        if (r.IntersectRect(rc, part))
            BlendPixels(target_, r, Premultiply(color));
    });
}

void RasterDC::BitBlt(int x, int y, int cx, int cy, const Surface& src, int xSrc, int ySrc) {
    if (!clipped_) {
        CopyPixels(target_, x, y, cx, cy, src, xSrc, ySrc);
        return;
    }
    if (cx <= 0 || cy <= 0)
        return;
    // 64-bit: coordinates may come from untrusted layout files.
    const long long right = static_cast<long long>(x) + cx;
    const long long bottom = static_cast<long long>(y) + cy;
    for (const CRect& part : clip_) {
        const long long l = std::max<long long>(x, part.left);
        const long long t = std::max<long long>(y, part.top);
        const long long r = std::min<long long>(right, part.right);
        const long long b = std::min<long long>(bottom, part.bottom);
        if (r <= l || b <= t)
            continue;
        // The source point moves by as much as the clip cut off at the left and top. With x 10, cx
        // 20, xSrc 3 and a part from 15 to 25, ten columns are copied, starting at source column
        // 8.
        const long long sx = static_cast<long long>(xSrc) + (l - x);
        const long long sy = static_cast<long long>(ySrc) + (t - y);
        if (sx < INT_MIN || sx > INT_MAX || sy < INT_MIN || sy > INT_MAX)
            continue;  // a source point no int holds lies outside every picture
        CopyPixels(target_, static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l),
                   static_cast<int>(b - t), src, static_cast<int>(sx), static_cast<int>(sy));
    }
}

bool RasterDC::AlphaBlend(const CRect& dst, const Surface& src, const CRect& srcRect) {
    if (!clipped_)
        return BlendPixels(target_, dst, src, srcRect);
    // Checked once here because the results per part are dropped; the answer is then right even
    // for an empty clip list.
    if (!IsBlendablePart(src, srcRect))
        return false;
    for (const CRect& part : clip_)
        BlendPixels(target_, dst, src, srcRect, part);
    return true;
}

void RasterDC::DrawText(std::string_view text, const TextStyle& style, int x, int y) {
    if (text.empty())
        return;
    const std::shared_ptr<const TextImage> image = TextEngine::Instance().Render(text, style);
    if (image->pixels.IsNull())
        return;
    const CRect at = TextRect(*image, style.align, x, y);
    ForEachPart([&](const CRect& part) {
        BlendPixels(target_, at, image->pixels, image->pixels.Bounds(), part);
    });
}

// Alignment uses the logical width, but the rectangle has the size of the pixels. A logical width
// of 41 centred on x 100 gives left 80 before dx is added.
CRect RasterDC::TextRect(const TextImage& image, TextAlign align, int x, int y) {
    int left = x;
    if (align == TextAlign::Center)
        left -= image.logical.cx / 2;
    if (align == TextAlign::Right)
        left -= image.logical.cx;
    return CRect(CPoint(left + image.dx, y + image.dy), image.pixels.Size());
}

std::unique_ptr<CDC> RasterDC::CreateCompatibleDC(Surface& target) {
    return std::make_unique<RasterDC>(target);
}

}  // namespace platform
