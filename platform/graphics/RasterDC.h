#pragma once
// The raster canvas: draws into a Surface with the pixel rules of CDC.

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

    // Where DrawText puts the rasterised line of text drawn at (x, y).
    static CRect TextRect(const TextImage& image, TextAlign align, int x, int y);

    Surface& Target() { return target_; }

private:
    Surface& target_;
};

}  // namespace platform
