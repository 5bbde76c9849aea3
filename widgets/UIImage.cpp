/*
 * Takes its rectangle from the loaded picture, then stretches the picture to whatever rectangle is
 * set later.
 */
#include "widgets/UIImage.h"

bool CUIImage::Create(CControlManager* pManager,
                      const char* /*text*/,
                      const CRect& rc,
                      int nState,
                      UINT nID) {
    m_nState = nState;
    return Register(pManager, nID, rc, false);
}

bool CUIImage::LoadImageFile(const std::string& path) {
    if (!m_Image.LoadFromFile(path))
        return false;
    // Overwrites the rectangle given to Create, so the owner must place the picture after loading
    // it.
    SetRect(0, 0, m_Image.GetWidth(), m_Image.GetHeight(), false);
    return true;
}

bool CUIImage::OnMouseMessage(UINT, WPARAM, LPARAM) {
    return true;
}

void CUIImage::Draw(CDC* pDC) {
    m_Image.Draw(pDC, m_rcControl);
}
