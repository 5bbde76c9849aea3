/*
 * Paints a list header in two stages: WM_PAINT leads to Paint, which draws background, titles and
 * dividers into m_Memory and then copies the finished result to the window, so no half-drawn
 * header shows. LoadImages supplies the pictures beforehand, but painting also works without them,
 * because a null background or divider is skipped.
 */
#include "widgets/PngHeaderCtrl.h"

#include <memory>

bool CPngHeaderCtrl::LoadImages(HINSTANCE hInst, UINT background, UINT divider, UINT pressed) {
    // The chain stops at the first failure, and pictures loaded before it stay held.
    return m_Background.LoadFromResource(hInst, background, "PNG") &&
           m_Divider.LoadFromResource(hInst, divider, "PNG") &&
           m_Pressed.LoadFromResource(hInst, pressed, "PNG");
}

const platform::Font& CPngHeaderCtrl::TitleFont() {
    // Height 12, normal weight; the GB2312 character set of the original face is UTF-8 here.
    static const platform::Font font{"宋体", 12, false};
    return font;
}

void CPngHeaderCtrl::Paint(CDC* pDC) {
    const CRect client = GetClientRect();
    if (pDC == nullptr || client.IsRectEmpty())
        return;
    // The buffer is created again only when the client size differs, so repaints at one size reuse
    // it.
    if (m_Memory.GetWidth() != client.Width() || m_Memory.GetHeight() != client.Height())
        m_Memory.Create(client.Width(), client.Height());
    std::unique_ptr<CDC> memory = m_Memory.GetDC(pDC);
    if (!memory)
        return;
    if (!m_Background.IsNull())
        m_Background.Draw(memory.get(), client);
    platform::TextStyle style;
    style.font = TitleFont();
    style.color = platform::Color::FromColorRef(m_crText);
    const int lineHeight = static_cast<int>(memory->MeasureText("国", TitleFont()).cy);
    for (int i = 0; i < GetItemCount(); ++i) {
        const CRect item = GetItemRect(i);
        memory->DrawText(GetItem(i).text, style, item.left + 4,
                         item.top + (item.Height() - lineHeight) / 2);
        if (!m_Divider.IsNull())
            m_Divider.Draw(memory.get(), item.right - m_Divider.GetWidth(), 0, m_Divider.GetWidth(),
                           item.Height(), 0, 0, m_Divider.GetWidth(), m_Divider.GetHeight());
    }
    // The context on m_Memory is given up before m_Memory becomes the source of the copy.
    memory.reset();
    m_Memory.BitBlt(pDC, 0, 0);
}

LRESULT CPngHeaderCtrl::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_PAINT) {
        Paint(platform::PaintDC(wParam));
        return 0;
    }
    return CHeaderCtrl::WindowProc(msg, wParam, lParam);
}
