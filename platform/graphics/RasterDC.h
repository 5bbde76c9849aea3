#pragma once
// The raster canvas: draws into a Surface with the pixel rules of CDC.

#include <vector>

#include "platform/graphics/DC.h"
#include "platform/graphics/TextEngine.h"

namespace platform {

class RasterDC : public CDC {
public:
    // Draws into target, which must outlive the canvas.
    explicit RasterDC(Surface& target) : target_(target) {}

    CSize GetSize() const override { return target_.Size(); }
    void FillRect(const CRect& rc, Color color) override;
    void BlendRect(const CRect& rc, Color color) override;
    void BitBlt(int x, int y, int cx, int cy, const Surface& src, int xSrc, int ySrc) override;
    bool AlphaBlend(const CRect& dst, const Surface& src, const CRect& srcRect) override;
    using CDC::AlphaBlend;
    void DrawText(std::string_view text, const TextStyle& style, int x, int y) override;
    std::unique_ptr<CDC> CreateCompatibleDC(Surface& target) override;
    const Surface* TargetSurface() const override { return &target_; }

    // From now on every operation changes only the pixels inside these rectangles, which must
    // not overlap (a pixel in two would be blended twice); inside them each pixel gets what
    // the operation gives it unclipped. Canvases it creates are not clipped.
    void SetClip(std::vector<CRect> rects);

    // Where DrawText puts the rasterised line of text drawn at (x, y).
    static CRect TextRect(const TextImage& image, TextAlign align, int x, int y);

    Surface& Target() { return target_; }

private:
    // Calls draw(part) for each part to draw in: the clip rectangles, or the whole target.
    template <typename Draw>
    void ForEachPart(Draw&& draw) const {
        if (!clipped_) {
            draw(target_.Bounds());
            return;
        }
        for (const CRect& part : clip_)
            draw(part);
    }

    Surface& target_;
    bool clipped_ = false;
    std::vector<CRect> clip_;
};

}  // namespace platform
