#pragma once
// The pixel kernels behind the raster canvas: clipped copy, fill and "over" blends.

#include "platform/graphics/Color.h"
#include "platform/graphics/Surface.h"
#include "platform/system/Types.h"

namespace platform {

// s over d, premultiplied, all four channels: d * (255 - sA) / 255 rounded to the nearest,
// plus s. s is assumed well formed (no channel above its alpha).
inline Pixel Over(Pixel s, Pixel d) {
    const std::uint32_t a = s >> 24;
    if (a == 255)
        return s;
    if (s == 0)
        return d;
    const std::uint32_t ia = 255 - a;
    std::uint32_t rb = (d & 0x00FF00FFu) * ia + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t ag = ((d >> 8) & 0x00FF00FFu) * ia + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return s + (rb | ag);
}

// n pixels of src over dst, with the widest vector kernel the processor has.
void BlendRow(Pixel* dst, const Pixel* src, int n);
// The kernels BlendRow chooses from; BlendRowAvx2 only where CpuHasAvx2().
void BlendRowSse2(Pixel* dst, const Pixel* src, int n);
void BlendRowAvx2(Pixel* dst, const Pixel* src, int n);
bool CpuHasAvx2();

// Replaces the part of rc inside dst with p.
void FillPixels(Surface& dst, const CRect& rc, Pixel p);
// Blends p over the part of rc inside dst.
void BlendPixels(Surface& dst, const CRect& rc, Pixel p);
// Copies the part (xSrc, ySrc, cx, cy) of src to (x, y) of dst, clipped to both.
void CopyPixels(Surface& dst, int x, int y, int cx, int cy, const Surface& src, int xSrc, int ySrc);
// Blends the part srcRect of src, scaled to dstRect by nearest pixel, over dst (clipped to
// dst). False, drawing nothing, when srcRect is not wholly inside src or src is empty.
bool BlendPixels(Surface& dst, const CRect& dstRect, const Surface& src, const CRect& srcRect);
// The same, drawing only the pixels inside clip: those get exactly what the whole blend gives.
bool BlendPixels(Surface& dst,
                 const CRect& dstRect,
                 const Surface& src,
                 const CRect& srcRect,
                 const CRect& clip);
// Whether a blend of the part srcRect of src draws (the rule of BlendPixels' result).
bool IsBlendablePart(const Surface& src, const CRect& srcRect);

}  // namespace platform
