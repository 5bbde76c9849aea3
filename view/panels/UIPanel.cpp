/*
 * Holds the common base of the panels: registration with the control manager, joint showing and
 * hiding of panel and buttons, and picture loading. CreatePanel fills the button list that
 * ShowButtons and Show walk through, so before it those two don't reach any button.
 */
#include "view/panels/UIPanel.h"

#include "widgets/ControlManager.h"

view::UIPanel::UIPanel() : CControlBase(CK_CUSTOM) {}

bool view::UIPanel::CreatePanel(CControlManager* pManager,
                                const char* name,
                                const CRect& rc,
                                bool visible,
                                UINT id,
                                std::initializer_list<std::pair<CUIButton*, UINT>> buttons,
                                bool keepName) {
    if (name != nullptr && keepName)
        m_strName = name;
    // If the panel can't be registered, no button is created or listed.
    if (!Register(pManager, id, rc, visible))
        return false;
    // The list keeps plain pointers, so the buttons must live as long as the panel.
    for (const auto& [button, buttonId] : buttons) {
        button->Create(pManager, nullptr, CRect(), false, buttonId);
        m_buttons.push_back(button);
    }
    return true;
}

void view::UIPanel::ShowButtons(bool show) {
    for (CUIButton* button : m_buttons)
        button->SetVisible(show);
}

void view::UIPanel::Show(bool show) {
    ShowButtons(show);
    SetVisible(show);
}

void view::UIPanel::LoadPicture(CSkinImage& image, const std::string& folder, const char* file) {
    // Emptying the picture first means a failed load can't leave the old one behind; the panels'
    // Draw methods test the background with IsNull.
    image.Destroy();
    image.LoadFromFile(folder + "\\" + file);
}

void view::UIPanel::LoadButton(CUIButton& button, const std::string& folder, const char* file) {
    button.LoadImageFile((folder + "\\" + file).c_str());
}

// This also moves the panel to (0, 0), so positions worked out from Left() and Top() before it no
// longer hold.
void view::UIPanel::SizeTo(const CSkinImage& background) {
    SetRect(CRect(0, 0, background.GetWidth(), background.GetHeight()), true);
}

void view::CountdownPanel::SetCountdown(int seconds) {
    m_nCountdown = seconds;
    Invalidate();
}
