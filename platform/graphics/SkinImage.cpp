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
    std::shared_ptr<const platform::Surface> picture = platform::PictureCache::Process().Load(path);
    Destroy();
    shared_ = std::move(picture);
    return shared_ != nullptr;
}

bool CSkinImage::LoadFromResource(HINSTANCE hInst, UINT id, const char* type) {
    Destroy();
    if (hInst == nullptr || type == nullptr)
        return false;
    const auto bytes = hInst->Find(type, id);
    return bytes && LoadFromMemory(bytes->data(), bytes->size());
}

bool CSkinImage::LoadFromMemory(const unsigned char* data, std::size_t size) {
    Destroy();
    return platform::DecodePngMemory(data, size, surface_);
}

bool CSkinImage::Create(int w, int h) {
    shared_.reset();
    return surface_.Create(w, h);
}

void CSkinImage::Destroy() {
    shared_.reset();
    surface_.Destroy();
}

platform::Surface& CSkinImage::GetSurface() {
    if (shared_) {
        surface_ = shared_->Clone();
        shared_.reset();
    }
    return surface_;
}

bool CSkinImage::Draw(CDC* pDC, int x, int y) const {
    return Draw(pDC, x, y, GetWidth(), GetHeight(), 0, 0, GetWidth(), GetHeight());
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
    if (pDC == nullptr || IsNull())
        return false;
    // Positions may come from files: a rectangle whose far edge does not fit in an int is not
    // drawn (and not computed, which would overflow).
    int right = 0, bottom = 0, srcRight = 0, srcBottom = 0;
    if (__builtin_add_overflow(x, cx, &right) || __builtin_add_overflow(y, cy, &bottom) ||
        __builtin_add_overflow(xSrc, cxSrc, &srcRight) ||
        __builtin_add_overflow(ySrc, cySrc, &srcBottom)) {
        return true;
    }
    pDC->AlphaBlend(CRect(x, y, right, bottom), Pixels(), CRect(xSrc, ySrc, srcRight, srcBottom));
    return true;
}

bool CSkinImage::Draw(CDC* pDC, const CRect& rc) const {
    if (pDC == nullptr || IsNull())
        return false;
    pDC->AlphaBlend(rc, Pixels(), Pixels().Bounds());
    return true;
}

bool CSkinImage::BitBlt(CDC* pDC, int x, int y) const {
    return BitBlt(pDC, x, y, GetWidth(), GetHeight(), 0, 0);
}

bool CSkinImage::BitBlt(CDC* pDC, int x, int y, int cx, int cy, int xSrc, int ySrc) const {
    if (pDC == nullptr || IsNull())
        return false;
    pDC->BitBlt(x, y, cx, cy, Pixels(), xSrc, ySrc);
    return true;
}

std::unique_ptr<CDC> CSkinImage::GetDC(CDC* compatible) {
    if (IsNull())
        return nullptr;
    platform::Surface& target = GetSurface();
    if (compatible != nullptr)
        return compatible->CreateCompatibleDC(target);
    return std::make_unique<platform::RasterDC>(target);
}
