#include "platform/graphics/DrawListDC.h"

#include <cairo.h>

#include <algorithm>
#include <climits>

#include "platform/graphics/Blend.h"
#include "platform/graphics/RasterDC.h"

namespace platform {

namespace {

// Above this many pairs of operations to match, the differing middles of two lists count as
// changed whole (a frame has a few hundred operations; a middle that long means most changed).
constexpr std::size_t kMaxMatchedPairs = 1 << 16;
// Above this many rectangles the changed area is kept as its bounding rectangle.
constexpr int kMaxRects = 64;

// Marks, in before[b0, b1) and after[a0, a1), the operations of a longest common subsequence.
void MatchMiddle(const std::vector<FrameOp>& before,
                 std::size_t b0,
                 std::size_t b1,
                 const std::vector<FrameOp>& after,
                 std::size_t a0,
                 std::size_t a1,
                 std::vector<bool>& keptBefore,
                 std::vector<bool>& keptAfter) {
    const std::size_t n = b1 - b0;
    const std::size_t m = a1 - a0;
    if (n == 0 || m == 0 || n * m > kMaxMatchedPairs)
        return;
    // len[i][j]: the longest common subsequence of before[b0 + i..] and after[a0 + j..].
    std::vector<std::uint16_t> len((n + 1) * (m + 1), 0);
    const auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& {
        return len[i * (m + 1) + j];
    };
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            at(i, j) = before[b0 + i] == after[a0 + j]
                           ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                           : std::max(at(i + 1, j), at(i, j + 1));
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (before[b0 + i] == after[a0 + j]) {
            keptBefore[b0 + i] = keptAfter[a0 + j] = true;
            ++i, ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
}

}  // namespace

void DrawListDC::Add(FrameOp op) {
    const CSize size = GetSize();
    if (op.area.IntersectRect(op.area, CRect(0, 0, size.cx, size.cy)))
        ops_.push_back(std::move(op));
}

void DrawListDC::FillRect(const CRect& rc, Color color) {
    Add({FrameOp::Kind::Fill, rc, {}, 0, color, nullptr, rc});
    if (draw_)
        target_.FillRect(rc, color);
}

void DrawListDC::BlendRect(const CRect& rc, Color color) {
    if (color.a != 0)
        Add({FrameOp::Kind::Blend, rc, {}, 0, color, nullptr, rc});
    if (draw_)
        target_.BlendRect(rc, color);
}

void DrawListDC::BitBlt(int x, int y, int cx, int cy, const Surface& src, int xSrc, int ySrc) {
    if (cx > 0 && cy > 0) {
        // 64-bit: coordinates may come from untrusted layout files; the canvas clips them.
        const int right =
            static_cast<int>(std::min<long long>(static_cast<long long>(x) + cx, INT_MAX));
        const int bottom =
            static_cast<int>(std::min<long long>(static_cast<long long>(y) + cy, INT_MAX));
        const CRect dst(x, y, right, bottom);
        Add({FrameOp::Kind::Copy,
             dst,
             CRect(xSrc, ySrc, xSrc, ySrc),
             src.Stamp(),
             {},
             nullptr,
             dst});
    }
    if (draw_)
        target_.BitBlt(x, y, cx, cy, src, xSrc, ySrc);
}

bool DrawListDC::AlphaBlend(const CRect& dst, const Surface& src, const CRect& srcRect) {
    const bool drawn =
        draw_ ? target_.AlphaBlend(dst, src, srcRect) : IsBlendablePart(src, srcRect);
    if (drawn)
        Add({FrameOp::Kind::Picture, dst, srcRect, src.Stamp(), {}, nullptr, dst});
    return drawn;
}

void DrawListDC::DrawText(std::string_view text, const TextStyle& style, int x, int y) {
    if (!text.empty()) {
        // The line is rasterised once: the target draws the same cached picture.
        std::shared_ptr<const TextImage> image = TextEngine::Instance().Render(text, style);
        if (!image->pixels.IsNull()) {
            const CRect at = RasterDC::TextRect(*image, style.align, x, y);
            Add({FrameOp::Kind::Text, at, {}, 0, {}, std::move(image), at});
        }
    }
    if (draw_)
        target_.DrawText(text, style, x, y);
}

std::unique_ptr<CDC> DrawListDC::CreateCompatibleDC(Surface& target) {
    return target_.CreateCompatibleDC(target);
}

std::vector<CRect> ChangedArea(const std::vector<FrameOp>& before,
                               const std::vector<FrameOp>& after) {
    // Equal heads and tails are common at once; the middles are matched in order.
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    if (head == before.size() && head == after.size())
        return {};
    std::vector<bool> keptBefore(before.size(), false), keptAfter(after.size(), false);
    MatchMiddle(before, head, before.size() - tail, after, head, after.size() - tail, keptBefore,
                keptAfter);

    cairo_region_t* region = cairo_region_create();
    const auto add = [&](const std::vector<FrameOp>& ops, const std::vector<bool>& kept) {
        for (std::size_t i = head; i < ops.size() - tail; ++i) {
            if (kept[i])
                continue;
            const CRect& r = ops[i].area;
            const cairo_rectangle_int_t rect{r.left, r.top, r.Width(), r.Height()};
            cairo_region_union_rectangle(region, &rect);
        }
    };
    add(before, keptBefore);
    add(after, keptAfter);
    std::vector<CRect> changed;
    const int count = cairo_region_num_rectangles(region);
    if (count > kMaxRects) {
        cairo_rectangle_int_t all;
        cairo_region_get_extents(region, &all);
        changed.emplace_back(all.x, all.y, all.x + all.width, all.y + all.height);
    } else {
        for (int i = 0; i < count; ++i) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(region, i, &r);
            changed.emplace_back(r.x, r.y, r.x + r.width, r.y + r.height);
        }
    }
    cairo_region_destroy(region);
    return changed;
}

}  // namespace platform
