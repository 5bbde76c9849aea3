/*
 * Keeps a picture in one of two places: file_, shared with others, or surface_, its own pixels.
 * While file_ is set, surface_ is not looked at, so code that fills surface_ has to reset file_ as
 * well. Drawing reads through Pixels(), which may decode a file at that moment; writing goes
 * through GetSurface or GetDC, which first turn a shared picture into a private one.
 */
#include "platform/graphics/SkinImage.h"

#include <algorithm>

#include "platform/graphics/PictureCache.h"
#include "platform/graphics/PngFile.h"
#include "platform/graphics/RasterDC.h"

bool CSkinImage::LoadFromFile(const char* path) {
    if (path == nullptr) {
        Destroy();
        return false;
    }
    // The new file is opened before the old one is let go, so a held reference lasts until Open
    // has returned.
    std::shared_ptr<platform::PictureFile> file = platform::PictureCache::Process().Open(path);
    Destroy();
    file_ = std::move(file);
    return file_ != nullptr;
}

bool CSkinImage::LoadFromResource(HINSTANCE hInst, UINT id, const char* type) {
    Destroy();
    if (hInst == nullptr || type == nullptr)
        return false;
    const auto bytes = hInst->Find(type, id);
    return bytes && LoadFromMemory(bytes->data(), bytes->size());
}

bool CSkinImage::LoadFromMemory(const unsigned char* data, std::size_t size) {
    // The bytes must not lie in this picture's own pixels, which may be released here before the
    // decode reads them.
    Destroy();
    return platform::DecodePngMemory(data, size, surface_);
}

bool CSkinImage::Create(int w, int h) {
    // surface_ is not destroyed first, so that its Create can clear pixels of the same size in
    // place.
    file_.reset();
    return surface_.Create(w, h);
}

void CSkinImage::Destroy() {
    file_.reset();
    surface_.Destroy();
}

platform::Surface& CSkinImage::GetSurface() {
    if (file_) {
        // Cloned before the reset, since the pixels belong to the file.
        surface_ = file_->Pixels().Clone();
        file_.reset();
    }
    return surface_;
}

bool CSkinImage::Draw(CDC* pDC, int x, int y) const {
    if (pDC == nullptr)
        return false;
    const CSize size = Pixels().Size();  // decoded first: the size the pixels have
    return Draw(pDC, x, y, size.cx, size.cy, 0, 0, size.cx, size.cy);
}

bool CSkinImage::Draw(CDC* pDC, int x, int y, int cx, int cy, int xSrc, int ySrc) const {
    return Draw(pDC, x, y, cx, cy, xSrc, ySrc, cx, cy);
}

bool CSkinImage::Draw(CDC* pDC,
                      int x,
                      int y,
                      int cx,
                      int cy,
                      int xSrc,
                      int ySrc,
                      int cxSrc,
                      int cySrc) const {
    if (pDC == nullptr)
        return false;
    const platform::Surface& pixels = Pixels();
    if (pixels.IsNull())
        return false;
    // Positions may come from files: a rectangle whose far edge does not fit in an int is not
    // drawn (and not computed, which would overflow).
    int right = 0, bottom = 0, srcRight = 0, srcBottom = 0;
    // With x at INT_MAX - 5 and cx 10 the sum overflows: nothing is drawn, yet the result is true.
    if (__builtin_add_overflow(x, cx, &right) || __builtin_add_overflow(y, cy, &bottom) ||
        __builtin_add_overflow(xSrc, cxSrc, &srcRight) ||
        __builtin_add_overflow(ySrc, cySrc, &srcBottom)) {
        return true;
    }
    // The canvas's own result is dropped: false is kept for a null canvas or an empty picture.
    pDC->AlphaBlend(CRect(x, y, right, bottom), pixels, CRect(xSrc, ySrc, srcRight, srcBottom));
    return true;
}

bool CSkinImage::Draw(CDC* pDC, const CRect& rc) const {
    if (pDC == nullptr)
        return false;
    const platform::Surface& pixels = Pixels();
    if (pixels.IsNull())
        return false;
    pDC->AlphaBlend(rc, pixels, pixels.Bounds());
    return true;
}

bool CSkinImage::BitBlt(CDC* pDC, int x, int y) const {
    return BitBlt(pDC, x, y, GetWidth(), GetHeight(), 0, 0);
}

bool CSkinImage::BitBlt(CDC* pDC, int x, int y, int cx, int cy, int xSrc, int ySrc) const {
    if (pDC == nullptr)
        return false;
    const platform::Surface& pixels = Pixels();
    if (pixels.IsNull())
        return false;
    pDC->BitBlt(x, y, cx, cy, pixels, xSrc, ySrc);
    return true;
}

std::unique_ptr<CDC> CSkinImage::GetDC(CDC* compatible) {
    // Taken through GetSurface so that drawing lands in a private copy and not in pixels others
    // share.
    platform::Surface& target = GetSurface();
    if (target.IsNull())
        return nullptr;
    if (compatible != nullptr)
        return compatible->CreateCompatibleDC(target);
    return std::make_unique<platform::RasterDC>(target);
}
