/*
 * Wraps a CSkinImage and guards its loading: the loaders test IsNull before they touch m_Image, so
 * a refused load leaves the held picture as it was, and a new one needs Destroy first. Drawing
 * passes straight through.
 */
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

bool CPngImage::LoadFromResource(HINSTANCE hInst, const char* name) {
    if (!IsNull() || hInst == nullptr || name == nullptr)
        return false;
    // The lookup by name is done here, and a missing entry ends the load before its bytes are
    // used; the id overload hands the lookup to CSkinImage.
    const auto bytes = hInst->Find("PNG", name);
    return bytes && m_Image.LoadFromMemory(bytes->data(), bytes->size());
}

bool CPngImage::LoadFromResource(HINSTANCE hInst, UINT id) {
    if (!IsNull())
        return false;
    return m_Image.LoadFromResource(hInst, id, "PNG");
}

bool CPngImage::LoadFromHGlobal(HGLOBAL h, DWORD size) {
    if (!IsNull() || h == nullptr || size == 0)
        return false;
    // The handle itself is taken as the address of the bytes, so h must point to at least size
    // readable bytes.
    return m_Image.LoadFromMemory(static_cast<const unsigned char*>(h), size);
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
