/*
 * Loads one picture and divides its width by the frame count: 300 pixels in 4 frames give 75 each.
 */
#include "widgets/CartSprite.h"

void CCartSprite::Load(const std::string& path, int frames) {
    if (path.empty() || frames < 1)
        return;
    m_Image.Destroy();
    m_Image.LoadFromFile(path);
    m_nFrameWidth = m_Image.GetWidth() / frames;
    m_nFrameHeight = m_Image.GetHeight();
}

bool CCartSprite::Unload() {
    m_Image.Destroy();
    return true;
}
