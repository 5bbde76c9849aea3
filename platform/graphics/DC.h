#pragma once
// CDC: the canvas every draw routine of the game receives.

#include <memory>
#include <string_view>

#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Surface.h"
#include "platform/system/Types.h"

// An abstract drawing target of a fixed size. Two implementations: platform::RasterDC draws
// into a Surface, platform::RecordingDC logs each operation for tests.
//
// Pixel rules of every operation: the destination is clipped to the target; blending is
// "over" on all four channels with premultiplied pixels, dst = src + dst * (255 - srcA) / 255
// rounded to the nearest (halves up), so a transparent surface accumulates alpha and can be
// blended later itself.
class CDC {
public:
    virtual ~CDC() = default;

    virtual CSize GetSize() const = 0;

    // Replaces the pixels of rc with the colour (no blending; alpha 0 clears).
    virtual void FillRect(const CRect& rc, platform::Color color) = 0;
    // Blends the colour over the pixels of rc.
    virtual void BlendRect(const CRect& rc, platform::Color color) = 0;
    // An opaque fill of rc.
    void FillSolidRect(const CRect& rc, COLORREF color) {
        FillRect(rc, platform::Color::FromColorRef(color));
    }

    // Opaque copy: the part (xSrc, ySrc, cx, cy) of src replaces the pixels at (x, y), all
    // four channels. The part is clipped to src and the destination to the target.
    virtual void
    BitBlt(int x, int y, int cx, int cy, const platform::Surface& src, int xSrc, int ySrc) = 0;

    // Blends the part srcRect of src, scaled to dst (nearest pixel), over the target. A
    // srcRect not wholly inside src draws nothing and returns false; so does an empty src.
    // Otherwise returns true, even when nothing of dst lies on the target. Scaling samples,
    // for destination column i of a w-wide dst from a sw-wide part, the source column
    // srcRect.left + (2i + 1) * sw / (2w) (integer division), rows likewise.
    virtual bool AlphaBlend(const CRect& dst,
                            const platform::Surface& src,
                            const CRect& srcRect) = 0;
    // The whole of src at (x, y), natural size.
    bool AlphaBlend(int x, int y, const platform::Surface& src) {
        return AlphaBlend(CRect(x, y, x + src.Width(), y + src.Height()), src, src.Bounds());
    }

    // Draws UTF-8 text anchored at (x, y) (see platform::TextStyle).
    virtual void DrawText(std::string_view text,
                          const platform::TextStyle& style,
                          int x,
                          int y) = 0;
    // The logical size of a line of text in pixels: the advance width and the line height.
    CSize MeasureText(std::string_view text, const platform::Font& font) const;

    // A canvas of the same kind drawing into target: a raster canvas for a raster canvas, a
    // canvas logging into the same log for a recording canvas (its records name the target).
    // The target must outlive the returned canvas.
    virtual std::unique_ptr<CDC> CreateCompatibleDC(platform::Surface& target) = 0;

    // The surface whose pixels this canvas changes, when it is a raster canvas; null for one
    // that changes no pixels (a recording canvas).
    virtual const platform::Surface* TargetSurface() const { return nullptr; }
};
