/*
 * Blends, fills and copies premultiplied pixels, clipping each surface operation to its target
 * before any row pointer is formed. Blends of a surface part go through BlendRow, which hands each
 * row to a vector kernel picked once for the processor; the kernels finish short tails with the
 * scalar Over. Their arithmetic matches Over bit for bit, so neither the processor nor a pixel's
 * place in a row changes the result. The row kernels do no clipping themselves: their callers must
 * pass runs that lie inside both buffers.
 */
#include "platform/graphics/Blend.h"

#include <immintrin.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// Four pixels at a time: the same arithmetic as Over, in 16-bit lanes.
inline __m128i Over4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    // 255 minus alpha, copied into both 16-bit halves of each pixel; the unpacks below then give
    // all four channels of a pixel the same factor.
    __m128i ia = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(s, 24));
    ia = _mm_or_si128(ia, _mm_slli_epi32(ia, 16));
    const __m128i iaLo = _mm_unpacklo_epi32(ia, ia);
    const __m128i iaHi = _mm_unpackhi_epi32(ia, ia);
    // The largest value, 255 * 255 + 128 = 65153, still fits an unsigned 16-bit lane, as it does
    // after its own high byte is added below. With d = 200 and ia = 127: 25528, plus 99, shifted
    // by 8, gives 100.
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), iaLo), half);
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), iaHi), half);
    lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
    // The byte sum cannot wrap while no channel of s exceeds its alpha: the scaled d is at most
    // 255 - alpha.
    return _mm_add_epi8(_mm_packus_epi16(lo, hi), s);
}

// Eight pixels at a time, for processors with AVX2.
__attribute__((target("avx2"))) inline __m256i Over8(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i half = _mm256_set1_epi16(128);
    __m256i ia = _mm256_sub_epi32(_mm256_set1_epi32(255), _mm256_srli_epi32(s, 24));
    ia = _mm256_or_si256(ia, _mm256_slli_epi32(ia, 16));
    const __m256i iaLo = _mm256_unpacklo_epi32(ia, ia);
    const __m256i iaHi = _mm256_unpackhi_epi32(ia, ia);
    // The 256-bit unpacks work within each 128-bit half, so lo holds pixels 0, 1, 4, 5 and hi
    // holds 2, 3, 6, 7. The pack below works by halves too and restores the order, so no permute
    // is needed.
    __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), iaLo), half);
    __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), iaHi), half);
    lo = _mm256_srli_epi16(_mm256_add_epi16(lo, _mm256_srli_epi16(lo, 8)), 8);
    hi = _mm256_srli_epi16(_mm256_add_epi16(hi, _mm256_srli_epi16(hi, 8)), 8);
    return _mm256_add_epi8(_mm256_packus_epi16(lo, hi), s);
}

// One chunk of eight: stored as is when opaque, left alone when empty, else blended.
__attribute__((target("avx2"))) inline void Blend8(Pixel* dst, __m256i s) {
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    auto* out = reinterpret_cast<__m256i*>(dst);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, alpha), alpha)) == -1) {
        _mm256_storeu_si256(out, s);
    } else if (!_mm256_testz_si256(s, s)) {
        _mm256_storeu_si256(out, Over8(s, _mm256_loadu_si256(out)));
    }
}

}  // namespace

bool CpuHasAvx2() {
    // Needed when the check runs before static constructors have; harmless otherwise.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

__attribute__((target("avx2"))) void BlendRowAvx2(Pixel* dst, const Pixel* src, int n) {
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    // Sixteen at a time with one test for the common case inside a picture: all opaque.
    for (; i + 16 <= n; i += 16) {
        const __m256i s0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i s1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + 8));
        // Both chunks are ANDed together, so an alpha byte stays 0xFF only if it is 0xFF in both;
        // one compare then covers sixteen pixels.
        const __m256i both = _mm256_and_si256(_mm256_and_si256(s0, s1), alpha);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(both, alpha)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s0);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i + 8), s1);
        } else {
            Blend8(dst + i, s0);
            Blend8(dst + i + 8, s1);
        }
    }
    // At most one chunk of eight remains here. A row of 29 goes as 16, then 8, then 5 single
    // pixels.
    if (i + 8 <= n) {
        Blend8(dst + i, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)));
        i += 8;
    }
    for (; i < n; ++i)
        dst[i] = Over(src[i], dst[i]);
}

void BlendRowSse2(Pixel* dst, const Pixel* src, int n) {
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    // Loads and stores are the unaligned kind, since a clipped row may start at any pixel.
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        auto* out = reinterpret_cast<__m128i*>(dst + i);
        // Most picture pixels are opaque or empty: skip the arithmetic for runs of either.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alpha), alpha)) == 0xFFFF) {
            _mm_storeu_si128(out, s);
        } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) != 0xFFFF) {
            _mm_storeu_si128(out, Over4(s, _mm_loadu_si128(out)));
        }
    }
    for (; i < n; ++i)
        dst[i] = Over(src[i], dst[i]);
}

namespace {

using BlendRowFn = void (*)(Pixel*, const Pixel*, int);

BlendRowFn PickBlendRow() {
    return CpuHasAvx2() ? BlendRowAvx2 : BlendRowSse2;
}

}  // namespace

void BlendRow(Pixel* dst, const Pixel* src, int n) {
    // Chosen on the first call and kept; initialisation of a local static is thread-safe.
    static const BlendRowFn blend = PickBlendRow();
    blend(dst, src, n);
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
    // At or above this value alpha is 255, so blending equals replacing and the faster fill
    // serves.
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
    // A source start of -3 with extent 10 and destination 5 becomes start 0, extent 7, destination
    // 8, so the remaining pixels land where they would have unclipped.
    if (ySrc < 0)
        cy += ySrc, y -= ySrc, ySrc = 0;
    // A start beyond the source makes the extent negative; it is carried along until the single
    // emptiness test below.
    cx = std::min<long long>(cx, src.Width() - xSrc);
    cy = std::min<long long>(cy, src.Height() - ySrc);
    // Then the destination to the target, moving the source along.
    if (x < 0)
        cx += x, xSrc -= x, x = 0;
    if (y < 0)
        cy += y, ySrc -= y, y = 0;
    // Moving the source start forward above shrank the extent equally, so the part still ends
    // inside the source.
    cx = std::min<long long>(cx, dst.Width() - x);
    cy = std::min<long long>(cy, dst.Height() - y);
    if (cx <= 0 || cy <= 0)
        return;
    const std::size_t bytes = static_cast<std::size_t>(cx) * sizeof(Pixel);
    // memcpy allows no overlap, hence the test for distinct surfaces; equal strides and widths
    // mean no padding is copied.
    if (&dst != &src && x == 0 && xSrc == 0 && cx == dst.Width() && cx == src.Width() &&
        dst.Stride() == cx && src.Stride() == cx) {
        // Whole rows of two unpadded surfaces: one block.
        std::memcpy(dst.Row(static_cast<int>(y)), src.Row(static_cast<int>(ySrc)), bytes * cy);
        return;
    }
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

bool IsBlendablePart(const Surface& src, const CRect& srcRect) {
    if (src.IsNull())
        return false;
    // 64-bit extents: a rectangle from an untrusted file may span more than an int.
    const long long sw = static_cast<long long>(srcRect.right) - srcRect.left;
    const long long sh = static_cast<long long>(srcRect.bottom) - srcRect.top;
    // An empty rectangle inside the source passes; the blend then draws nothing but still reports
    // true.
    return srcRect.left >= 0 && srcRect.top >= 0 && sw >= 0 && sh >= 0 &&
           srcRect.right <= src.Width() && srcRect.bottom <= src.Height();
}

bool BlendPixels(Surface& dst, const CRect& dstRect, const Surface& src, const CRect& srcRect) {
    return BlendPixels(dst, dstRect, src, srcRect, dst.Bounds());
}

bool BlendPixels(Surface& dst,
                 const CRect& dstRect,
                 const Surface& src,
                 const CRect& srcRect,
                 const CRect& clipTo) {
    // Tested before anything else, so a bad source part gives false even if the target is null or
    // wholly clipped.
    if (!IsBlendablePart(src, srcRect))
        return false;
    const long long sw = static_cast<long long>(srcRect.right) - srcRect.left;
    const long long sh = static_cast<long long>(srcRect.bottom) - srcRect.top;
    const long long dw = static_cast<long long>(dstRect.right) - dstRect.left;
    const long long dh = static_cast<long long>(dstRect.bottom) - dstRect.top;
    if (dst.IsNull() || sw == 0 || sh == 0 || dw <= 0 || dh <= 0)
        return true;
    CRect clip;
    if (!clip.IntersectRect(dstRect, dst.Bounds()) || !clip.IntersectRect(clip, clipTo))
        return true;

    if (dw == sw && dh == sh) {
        // Skips the source columns clipped away: with dstRect.left = -5 and clip.left = 0, reading
        // starts 5 columns into the part.
        const int sx = srcRect.left + (clip.left - dstRect.left);
        const int sy = srcRect.top + (clip.top - dstRect.top);
        for (int y = clip.top; y < clip.bottom; ++y)
            BlendRow(dst.Row(y) + clip.left, src.Row(sy + y - clip.top) + sx, clip.Width());
        return true;
    }

    // Nearest pixel: destination column i samples the source column under its centre.
    std::vector<int> columns(static_cast<std::size_t>(clip.Width()));
    for (int x = clip.left; x < clip.right; ++x) {
        // Counted from dstRect, not from the clip, so a partial redraw picks the same samples as a
        // full one. Shrinking 100 columns to 50 maps 0 to 1 and 1 to 3. The last column, dw - 1,
        // yields less than sw, so no read leaves the part.
        const long long i = static_cast<long long>(x) - dstRect.left;
        columns[static_cast<std::size_t>(x - clip.left)] =
            srcRect.left + static_cast<int>((2 * i + 1) * sw / (2 * dw));
    }
    // Each row's samples are gathered first, then blended as a run.
    std::vector<Pixel> samples(columns.size());
    for (int y = clip.top; y < clip.bottom; ++y) {
        const long long j = static_cast<long long>(y) - dstRect.top;
        // The source row is fixed for the whole destination row, so the column table built once
        // above serves every row.
        const Pixel* in = src.Row(srcRect.top + static_cast<int>((2 * j + 1) * sh / (2 * dh)));
        for (std::size_t k = 0; k < columns.size(); ++k)
            samples[k] = in[columns[k]];
        // Gathering makes the samples contiguous, which lets scaled blends use the same vector
        // kernels.
        BlendRow(dst.Row(y) + clip.left, samples.data(), clip.Width());
    }
    return true;
}

}  // namespace platform
