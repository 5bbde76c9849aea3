#include "platform/graphics/SkinImage.h"

#include <algorithm>

#include "platform/graphics/RasterDC.h"

bool CSkinImage::LoadFromFile(const char* path) {
    if (path == nullptr) {
        surface_.Destroy();
        return false;
    }
    std::string name(path);
    std::replace(name.begin(), name.end(), '\\', '/');
    if (!surface_.LoadPng(name))
        return false;
    surface_.SetName(path);
    return true;
}

bool CSkinImage::Create(int w, int h) {
    return surface_.Create(w, h);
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
    pDC->AlphaBlend(CRect(x, y, right, bottom), surface_, CRect(xSrc, ySrc, srcRight, srcBottom));
    return true;
}

bool CSkinImage::Draw(CDC* pDC, const CRect& rc) const {
    if (pDC == nullptr || IsNull())
        return false;
    pDC->AlphaBlend(rc, surface_, surface_.Bounds());
    return true;
}

bool CSkinImage::BitBlt(CDC* pDC, int x, int y) const {
    return BitBlt(pDC, x, y, GetWidth(), GetHeight(), 0, 0);
}

bool CSkinImage::BitBlt(CDC* pDC, int x, int y, int cx, int cy, int xSrc, int ySrc) const {
    if (pDC == nullptr || IsNull())
        return false;
    pDC->BitBlt(x, y, cx, cy, surface_, xSrc, ySrc);
    return true;
}

std::unique_ptr<CDC> CSkinImage::GetDC(CDC* compatible) {
    if (IsNull())
        return nullptr;
    if (compatible != nullptr)
        return compatible->CreateCompatibleDC(surface_);
    return std::make_unique<platform::RasterDC>(surface_);
}
