/*
 * Holds one picture in a surface and puts it on a device context. The shorter Draw and BitBlt
 * overloads fill in the missing sizes and offsets and end in the longest overload of their name,
 * which makes the null and empty checks and calls the context. What the context's own call reports
 * is not passed on, so true means only that the drawing was requested.
 */
#include "platform/SkinImage.h"

#include <algorithm>

#include "platform/RasterDC.h"

// A null path also drops the picture held so far.
bool CSkinImage::LoadFromFile(const char* path) {
    if (path == nullptr) {
        surface_.Destroy();
        return false;
    }
    std::string name(path);
    // Backslashes become slashes for opening only; the surface is named with the path exactly as
    // the caller gave it.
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
    // Sizes become edges here: x 10 with cx 50 gives a right edge of 60.
    pDC->AlphaBlend(CRect(x, y, x + cx, y + cy), surface_,
                    CRect(xSrc, ySrc, xSrc + cxSrc, ySrc + cySrc));
    return true;
}

bool CSkinImage::Draw(CDC* pDC, const CRect& rc) const {
    return Draw(pDC, rc.left, rc.top, rc.Width(), rc.Height(), 0, 0, GetWidth(), GetHeight());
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

// The caller owns the returned context; an empty image gives null.
std::unique_ptr<CDC> CSkinImage::GetDC(CDC* compatible) {
    if (IsNull())
        return nullptr;
    if (compatible != nullptr)
        return compatible->CreateCompatibleDC(surface_);
    return std::make_unique<platform::RasterDC>(surface_);
}
