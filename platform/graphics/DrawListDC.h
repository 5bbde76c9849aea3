#pragma once
// A canvas that keeps the list of what a frame draws: each operation with everything that
// decides its pixels, and where it draws. A drawer that recomposes the same picture frame after
// frame compares this frame's list with the last one and redraws only where they differ.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics/DC.h"
#include "platform/graphics/TextEngine.h"

namespace platform {

// One drawing operation as the list keeps it. Two equal operations drawn over equal pixels
// give equal pixels: pictures are told apart by their stamp, texts by their rasterised line.
struct FrameOp {
    enum class Kind : std::uint8_t { Fill, Blend, Copy, Picture, Text };
    Kind kind = Kind::Fill;
    CRect dst;                 // the destination as asked for
    CRect src;                 // the source part (copies, pictures)
    std::uint64_t source = 0;  // the source picture's stamp
    Color color;               // fills and colour blends
    std::shared_ptr<const TextImage> text;
    CRect area;  // the pixels it may change: dst clipped to the canvas

    bool operator==(const FrameOp& o) const {
        return kind == o.kind && dst == o.dst && src == o.src && source == o.source &&
               color == o.color && text == o.text;
    }
};

class DrawListDC : public CDC {
public:
    // Keeps the list of what is drawn on target, which must outlive the canvas. With draw the
    // operations are drawn on target too; without it target is not touched (the list is made
    // first, to learn what to redraw), but canvases created for other surfaces (caches) still
    // draw there.
    DrawListDC(CDC& target, bool draw) : target_(target), draw_(draw) {}

    CSize GetSize() const override { return target_.GetSize(); }
    void FillRect(const CRect& rc, Color color) override;
    void BlendRect(const CRect& rc, Color color) override;
    void BitBlt(int x, int y, int cx, int cy, const Surface& src, int xSrc, int ySrc) override;
    bool AlphaBlend(const CRect& dst, const Surface& src, const CRect& srcRect) override;
    using CDC::AlphaBlend;
    void DrawText(std::string_view text, const TextStyle& style, int x, int y) override;
    std::unique_ptr<CDC> CreateCompatibleDC(Surface& target) override;
    const Surface* TargetSurface() const override { return target_.TargetSurface(); }

    const std::vector<FrameOp>& Ops() const { return ops_; }
    std::vector<FrameOp> TakeOps() { return std::move(ops_); }

private:
    void Add(FrameOp op);

    CDC& target_;
    bool draw_;
    std::vector<FrameOp> ops_;
};

// Where two frames' lists, drawn in order over the same background, may give different pixels:
// non-overlapping rectangles covering every operation that is not in both lists in the same
// order. Empty when the lists are equal.
std::vector<CRect> ChangedArea(const std::vector<FrameOp>& before,
                               const std::vector<FrameOp>& after);

}  // namespace platform
