#pragma once
// view::UIPanel: what the end-of-hand panels share. A panel is a windowless control that takes no
// mouse input (a click on its background falls through to what lies below), draws a background
// picture and its content, and owns buttons registered in the same container right after it,
// so that they are hit first and drawn on top.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/SkinImage.h"
#include "platform/system/Types.h"
#include "widgets/ControlBase.h"
#include "widgets/UIButton.h"

class CControlManager;

namespace view {

class UIPanel : public CControlBase {
public:
    ~UIPanel() override = default;

    const std::string& GetName() const { return m_strName; }

    // Shows or hides the panel's buttons, in the order they were registered.
    void ShowButtons(bool show);
    // The buttons, then the panel.
    void Show(bool show);

protected:
    UIPanel();

    // Registers the panel, then each button (hidden, empty rectangle) in the order given.
    // The name is kept when given and keepName is set.
    bool CreatePanel(CControlManager* pManager,
                     const char* name,
                     const CRect& rc,
                     bool visible,
                     UINT id,
                     std::initializer_list<std::pair<CUIButton*, UINT>> buttons,
                     bool keepName = true);
    // folder + "\" + file into the picture; a failed load leaves it empty and is not reported.
    static void LoadPicture(CSkinImage& image, const std::string& folder, const char* file);
    static void LoadButton(CUIButton& button, const std::string& folder, const char* file);
    // The panel takes the background's size at (0, 0), with a repaint.
    void SizeTo(const CSkinImage& background);

    int Left() const { return GetRect().left; }
    int Top() const { return GetRect().top; }

    std::string m_strName;

private:
    std::vector<CUIButton*> m_buttons;  // members of the derived panel
};

// A panel that shows a count-down of seconds from its digit strip.
class CountdownPanel : public view::UIPanel {
public:
    // Stores the seconds to show (0 shows nothing) and repaints.
    void SetCountdown(int seconds);
    int GetCountdown() const { return m_nCountdown; }

protected:
    CountdownPanel() = default;

    int m_nCountdown = 0;
};

}  // namespace view
