#include "platform/Blend.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {

void BlendRow(Pixel* dst, const Pixel* src, int n) {
    for (int i = 0; i < n; ++i) {
        const Pixel s = src[i];
        // Most picture pixels are opaque or empty: skip the arithmetic for both.
        if (s >= 0xFF000000u) {
            dst[i] = s;
        } else if (s != 0) {
            dst[i] = Over(s, dst[i]);
        }
    }
}

void FillPixels(Surface& dst, const CRect& rc, Pixel p) {
    CRect r;
    if (!r.IntersectRect(rc, dst.Bounds()))
        return;
    for (int y = r.top; y < r.bottom; ++y) {
        Pixel* row = dst.Row(y);
        std::fill(row + r.left, row + r.right, p);
    }
}

void BlendPixels(Surface& dst, const CRect& rc, Pixel p) {
    if (p >= 0xFF000000u)
        return FillPixels(dst, rc, p);
    if (p == 0)
        return;
    CRect r;
    if (!r.IntersectRect(rc, dst.Bounds()))
        return;
    for (int y = r.top; y < r.bottom; ++y) {
        Pixel* row = dst.Row(y);
        for (int x = r.left; x < r.right; ++x)
            row[x] = Over(p, row[x]);
    }
}

void CopyPixels(Surface& dst,
                int x0,
                int y0,
                int cx0,
                int cy0,
                const Surface& src,
                int xSrc0,
                int ySrc0) {
    if (src.IsNull() || dst.IsNull() || cx0 <= 0 || cy0 <= 0)
        return;
    // 64-bit while clipping: coordinates may come from untrusted layout files.
    long long x = x0, y = y0, cx = cx0, cy = cy0, xSrc = xSrc0, ySrc = ySrc0;
    // Clip the source part to the source, moving the destination along.
    if (xSrc < 0)
        cx += xSrc, x -= xSrc, xSrc = 0;
    if (ySrc < 0)
        cy += ySrc, y -= ySrc, ySrc = 0;
    cx = std::min<long long>(cx, src.Width() - xSrc);
    cy = std::min<long long>(cy, src.Height() - ySrc);
    // Then the destination to the target, moving the source along.
    if (x < 0)
        cx += x, xSrc -= x, x = 0;
    if (y < 0)
        cy += y, ySrc -= y, y = 0;
    cx = std::min<long long>(cx, dst.Width() - x);
    cy = std::min<long long>(cy, dst.Height() - y);
    if (cx <= 0 || cy <= 0)
        return;
    const std::size_t bytes = static_cast<std::size_t>(cx) * sizeof(Pixel);
    const auto dstRow = [&](long long r) { return dst.Row(static_cast<int>(y + r)) + x; };
    const auto srcRow = [&](long long r) { return src.Row(static_cast<int>(ySrc + r)) + xSrc; };
    // Within one surface a copy downwards runs from the bottom row so no row is read after
    // it was overwritten; memmove handles the overlap inside a row.
    if (&dst == &src && y > ySrc) {
        for (long long r = cy - 1; r >= 0; --r)
            std::memmove(dstRow(r), srcRow(r), bytes);
    } else {
        for (long long r = 0; r < cy; ++r)
            std::memmove(dstRow(r), srcRow(r), bytes);
    }
}

bool BlendPixels(Surface& dst, const CRect& dstRect, const Surface& src, const CRect& srcRect) {
    if (src.IsNull())
        return false;
    // 64-bit extents: a rectangle from an untrusted file may span more than an int.
    const long long sw = static_cast<long long>(srcRect.right) - srcRect.left;
    const long long sh = static_cast<long long>(srcRect.bottom) - srcRect.top;
    if (srcRect.left < 0 || srcRect.top < 0 || sw < 0 || sh < 0 || srcRect.right > src.Width() ||
        srcRect.bottom > src.Height())
        return false;
    const long long dw = static_cast<long long>(dstRect.right) - dstRect.left;
    const long long dh = static_cast<long long>(dstRect.bottom) - dstRect.top;
    if (dst.IsNull() || sw == 0 || sh == 0 || dw <= 0 || dh <= 0)
        return true;
    CRect clip;
    if (!clip.IntersectRect(dstRect, dst.Bounds()))
        return true;

    if (dw == sw && dh == sh) {
        const int sx = srcRect.left + (clip.left - dstRect.left);
        const int sy = srcRect.top + (clip.top - dstRect.top);
        for (int y = clip.top; y < clip.bottom; ++y)
            BlendRow(dst.Row(y) + clip.left, src.Row(sy + y - clip.top) + sx, clip.Width());
        return true;
    }

    // Nearest pixel: destination column i samples the source column under its centre.
    std::vector<int> columns(static_cast<std::size_t>(clip.Width()));
    for (int x = clip.left; x < clip.right; ++x) {
        const long long i = static_cast<long long>(x) - dstRect.left;
        columns[static_cast<std::size_t>(x - clip.left)] =
            srcRect.left + static_cast<int>((2 * i + 1) * sw / (2 * dw));
    }
    for (int y = clip.top; y < clip.bottom; ++y) {
        const long long j = static_cast<long long>(y) - dstRect.top;
        const Pixel* in = src.Row(srcRect.top + static_cast<int>((2 * j + 1) * sh / (2 * dh)));
        Pixel* out = dst.Row(y) + clip.left;
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const Pixel s = in[columns[k]];
            if (s >= 0xFF000000u) {
                out[k] = s;
            } else if (s != 0) {
                out[k] = Over(s, out[k]);
            }
        }
    }
    return true;
}

}  // namespace platform
