#pragma once
// CPngImage: one PNG picture held as premultiplied 32-bit pixels, drawn whole or in part,
// natural size or stretched, with per-pixel alpha. Unlike CSkinImage a loaded picture is never
// replaced: the owner destroys it first. Frees itself when destroyed; movable, not copyable.

#include <string>

#include "platform/graphics/DC.h"
#include "platform/graphics/SkinImage.h"

class CPngImage {
public:
    CPngImage() = default;
    virtual ~CPngImage() = default;
    CPngImage(CPngImage&&) noexcept = default;
    CPngImage& operator=(CPngImage&&) noexcept = default;
    CPngImage(const CPngImage&) = delete;
    CPngImage& operator=(const CPngImage&) = delete;

    bool IsNull() const { return m_Image.IsNull(); }
    int GetWidth() const { return m_Image.GetWidth(); }
    int GetHeight() const { return m_Image.GetHeight(); }
    // Releases the picture; harmless when empty. Returns true.
    bool Destroy();

    // False when a picture is already held or the file is missing or no PNG (the picture is
    // then empty); its pixels are decoded when first drawn (CSkinImage). The game's
    // backslash-separated names are accepted.
    bool LoadFromFile(const char* path);
    bool LoadFromFile(const std::string& path) { return LoadFromFile(path.c_str()); }
    // The module's resource of type "PNG" with that name or id; false when a picture is
    // already held, the module is null or the entry is missing or does not decode.
    bool LoadFromResource(HINSTANCE hInst, const char* name);
    bool LoadFromResource(HINSTANCE hInst, UINT id);
    // PNG bytes in memory the caller keeps; false for a null handle or a size of 0.
    bool LoadFromHGlobal(HGLOBAL h, DWORD size);

    // False for an empty picture, else true, also when the source part is not wholly inside
    // the picture and nothing is drawn.
    // The whole picture at (x, y).
    bool Draw(CDC* pDC, int x, int y) const;
    // The part (xSrc, ySrc, cx, cy) at (x, y), natural size.
    bool Draw(CDC* pDC, int x, int y, int cx, int cy, int xSrc, int ySrc) const;
    // The part (xSrc, ySrc, cxSrc, cySrc) stretched to (x, y, cx, cy).
    bool Draw(CDC* pDC, int x, int y, int cx, int cy, int xSrc, int ySrc, int cxSrc, int cySrc)
        const;

    const CSkinImage& GetImage() const { return m_Image; }

private:
    CSkinImage m_Image;
};
