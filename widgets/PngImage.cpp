#include "widgets/PngImage.h"

bool CPngImage::Destroy() {
    m_Image.Destroy();
    return true;
}

bool CPngImage::LoadFromFile(const char* path) {
    if (!IsNull() || path == nullptr)
        return false;
    return m_Image.LoadFromFile(path);
}

bool CPngImage::Draw(CDC* pDC, int x, int y) const {
    return m_Image.Draw(pDC, x, y);
}

bool CPngImage::Draw(CDC* pDC, int x, int y, int cx, int cy, int xSrc, int ySrc) const {
    return m_Image.Draw(pDC, x, y, cx, cy, xSrc, ySrc);
}

bool CPngImage::Draw(CDC* pDC,
                     int x,
                     int y,
                     int cx,
                     int cy,
                     int xSrc,
                     int ySrc,
                     int cxSrc,
                     int cySrc) const {
    return m_Image.Draw(pDC, x, y, cx, cy, xSrc, ySrc, cxSrc, cySrc);
}
