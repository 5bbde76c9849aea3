#pragma once
// CSkinImage: a picture loaded from a PNG file, or an off-screen 32-bit image, drawn onto a CDC.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/graphics/DC.h"
#include "platform/graphics/Surface.h"
#include "platform/system/ResourceModule.h"

// Empty after construction, after Destroy and after a failed load: size 0, draws nothing.
// Pixels are premultiplied at load; a picture without alpha gets alpha 255, so every draw
// form blends with per-pixel alpha. A loaded picture shares the process's decoded pixels of
// its file (platform::PictureCache) until it is written to: then it gets its own copy.
class CSkinImage {
public:
    CSkinImage() = default;

    // Reads a PNG (decoded once per file and process); the game's backslash-separated names are
    // accepted. Replaces a held picture; on failure the picture is empty and false is returned.
    bool LoadFromFile(const char* path);
    bool LoadFromFile(const std::string& path) { return LoadFromFile(path.c_str()); }
    // The same from the module's resource of that id and type (the callers pass "PNG"); false,
    // with the picture empty, for a null module or a missing entry.
    bool LoadFromResource(HINSTANCE hInst, UINT id, const char* type);
    // The same from PNG bytes in memory, which the caller keeps.
    bool LoadFromMemory(const unsigned char* data, std::size_t size);
    // A w x h picture, fully transparent: an off-screen surface to draw into (GetDC).
    bool Create(int w, int h);
    void Destroy();

    bool IsNull() const { return Pixels().IsNull(); }
    int GetWidth() const { return Pixels().Width(); }
    int GetHeight() const { return Pixels().Height(); }

    // Alpha blends: false for an empty picture, else true, also when the part lies outside
    // the picture and nothing is drawn.
    // The whole picture at (x, y).
    bool Draw(CDC* pDC, int x, int y) const;
    // The part (xSrc, ySrc, cx, cy) at (x, y), natural size.
    bool Draw(CDC* pDC, int x, int y, int cx, int cy, int xSrc, int ySrc) const;
    // The part (xSrc, ySrc, cxSrc, cySrc) stretched to (x, y, cx, cy).
    bool Draw(CDC* pDC, int x, int y, int cx, int cy, int xSrc, int ySrc, int cxSrc, int cySrc)
        const;
    // The whole picture stretched to rc.
    bool Draw(CDC* pDC, const CRect& rc) const;

    // Opaque copy of the whole picture, or of the part (xSrc, ySrc, cx, cy), to (x, y).
    bool BitBlt(CDC* pDC, int x, int y) const;
    bool BitBlt(CDC* pDC, int x, int y, int cx, int cy, int xSrc, int ySrc) const;

    // A canvas drawing into this picture, of the same kind as compatible (raster when null).
    // Null for an empty picture. The picture must outlive the canvas.
    std::unique_ptr<CDC> GetDC(CDC* compatible = nullptr);

    // The pixels to write to: a shared picture is copied first.
    platform::Surface& GetSurface();
    const platform::Surface& GetSurface() const { return Pixels(); }

private:
    const platform::Surface& Pixels() const { return shared_ ? *shared_ : surface_; }

    std::shared_ptr<const platform::Surface> shared_;  // a loaded picture, as decoded
    platform::Surface surface_;                        // pixels of this picture's own
};
