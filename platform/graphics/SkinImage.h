#pragma once
// CSkinImage: a picture loaded from a PNG file, or an off-screen 32-bit image, drawn onto a CDC.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/graphics/DC.h"
#include "platform/graphics/PictureFile.h"
#include "platform/graphics/Surface.h"
#include "platform/system/ResourceModule.h"

// Empty after construction, after Destroy and after a failed load: size 0, draws nothing.
// Pixels are premultiplied; a picture without alpha gets alpha 255, so every draw form blends
// with per-pixel alpha. A picture loaded from a file shares the process's one copy of that file
// (platform::PictureCache) until it is written to: then it gets its own copy. Its size is read
// from the file at load; its pixels are decoded when first drawn or read, so a picture that is
// never shown is never decoded. A file whose pixels turn out damaged then (its header was
// sound) leaves the picture empty from that moment.
class CSkinImage {
public:
    CSkinImage() = default;

    // Opens a PNG (decoded once per file and process, when first drawn); the game's
    // backslash-separated names are accepted. Replaces a held picture; when the file is missing
    // or refused before its pixels, the picture is empty and false is returned.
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

    bool IsNull() const { return file_ ? file_->IsNull() : surface_.IsNull(); }
    int GetWidth() const { return file_ ? file_->Width() : surface_.Width(); }
    int GetHeight() const { return file_ ? file_->Height() : surface_.Height(); }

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
    // The pixels (a file's are decoded now, when they are not yet).
    const platform::Surface& GetSurface() const { return Pixels(); }

    // The file a loaded picture shows (null for none, or for pixels of its own): for decoding it
    // ahead of its first draw.
    const std::shared_ptr<platform::PictureFile>& File() const { return file_; }

private:
    const platform::Surface& Pixels() const { return file_ ? file_->Pixels() : surface_; }

    std::shared_ptr<platform::PictureFile> file_;  // a loaded picture, shared
    platform::Surface surface_;                    // pixels of this picture's own
};
