#include "platform/graphics/RasterDC.h"

#include "platform/graphics/Blend.h"
#include "platform/graphics/TextEngine.h"

namespace platform {

void RasterDC::FillRect(const CRect& rc, Color color) {
    FillPixels(target_, rc, Premultiply(color));
}

void RasterDC::BlendRect(const CRect& rc, Color color) {
    BlendPixels(target_, rc, Premultiply(color));
}

void RasterDC::BitBlt(int x, int y, int cx, int cy, const Surface& src, int xSrc, int ySrc) {
    CopyPixels(target_, x, y, cx, cy, src, xSrc, ySrc);
}

bool RasterDC::AlphaBlend(const CRect& dst, const Surface& src, const CRect& srcRect) {
    return BlendPixels(target_, dst, src, srcRect);
}

void RasterDC::DrawText(std::string_view text, const TextStyle& style, int x, int y) {
    if (text.empty())
        return;
    const std::shared_ptr<const TextImage> image = TextEngine::Instance().Render(text, style);
    if (image->pixels.IsNull())
        return;
    BlendPixels(target_, TextRect(*image, style.align, x, y), image->pixels,
                image->pixels.Bounds());
}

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
