#pragma once
// CSkinDialog: a top-level window built from a DialogTemplate, run modally (DoModal) or modeless
// (Create, then ShowWindow). The dialog keeps the state of its controls by id (checks, texts,
// visibility, enabled state); the desktop host mirrors them in real widgets, the headless host
// lets tests set and read them and press buttons.

#include <string>
#include <vector>

#include "platform/windowing/DialogTemplate.h"
#include "platform/windowing/Wnd.h"

class CDC;
namespace platform {
class BoundControl;
}  // namespace platform

class CSkinDialog : public CWnd {
public:
    struct ControlState {
        platform::DialogControl def;
        CRect rect;  // pixels, in the dialog's client coordinates
        std::string text;
        bool checked = false;
        bool visible = true;
        bool enabled = true;
    };

    explicit CSkinDialog(UINT idd = 0, CWnd* parent = nullptr);
    ~CSkinDialog() override;

    UINT GetDialogId() const { return m_idd; }
    // The layout used when the window is created; a dialog without one is an empty window of
    // the size given to Create (the game frame's dialog).
    void SetTemplate(platform::DialogTemplate tpl) { m_template = std::move(tpl); }
    const platform::DialogTemplate& GetTemplate() const { return m_template; }

    // Modeless: creates the window hidden, binds the controls (DoDataExchange) and runs
    // OnInitDialog once. False when the window exists already or creation failed.
    bool Create(CWnd* parent = nullptr);
    // Creates a dialog without template at rect (screen coordinates), hidden.
    bool Create(CWnd* parent, const CRect& rect);
    // Modal: creates and shows the dialog, runs the host's modal loop until EndDialog, destroys
    // the window and returns the result given to EndDialog (-1 when the loop ended otherwise).
    int DoModal();
    // Ends a modal run with result (a modeless dialog is hidden).
    void EndDialog(int result);
    bool IsModal() const { return m_modal; }

    virtual bool OnInitDialog();
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    // Binds member controls to their ids with BindControl; runs before OnInitDialog.
    virtual void DoDataExchange() {}
    // Paints the frame and background of the dialog's skin over a width x height client area:
    // background, border and a title band kTitleBandHeight pixels high showing the title.
    void DrawFrame(CDC* dc, int width, int height);
    static constexpr int kTitleBandHeight = 22;

    // Control state by id. Unknown ids read as unchecked, empty, hidden and disabled.
    bool HasControl(int id) const { return Find(id) != nullptr; }
    void CheckDlgButton(int id, int check);
    UINT IsDlgButtonChecked(int id) const;
    // Checks `id` and clears every other radio button with an id in [first, last].
    void CheckRadioButton(int first, int last, int id);
    // The checked radio button with an id in [first, last], 0 when none.
    int GetCheckedRadioButton(int first, int last) const;
    void SetDlgItemText(int id, const std::string& text);
    std::string GetDlgItemText(int id) const;
    void ShowDlgItem(int id, bool show);
    bool IsDlgItemVisible(int id) const;
    void EnableDlgItem(int id, bool enable);
    bool IsDlgItemEnabled(int id) const;
    const std::vector<ControlState>& Controls() const { return m_controls; }
    void BindControl(int id, platform::BoundControl& control);

    // What the user does (the desktop host's widgets, or a test): a click on a visible, enabled
    // button, check box or radio button updates its state as an automatic control does and sends
    // WM_COMMAND (id, BN_CLICKED). False when the control cannot be clicked.
    bool ClickControl(int id);
    // Typing into an edit field replaces its text and sends WM_COMMAND (id, EN_CHANGE).
    bool TypeText(int id, const std::string& text);
    // The default push button's id (0 when none).
    int GetDefaultButton() const;

    // WM_COMMAND goes to OnOK / OnCancel for ids 1 and 2; Enter presses the default button,
    // Escape cancels; WM_CLOSE cancels; WM_PAINT draws the frame.
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    ControlState* Find(int id);
    const ControlState* Find(int id) const;
    void BuildControls();
    void NotifyChanged(int id);
    bool Initialise();

    UINT m_idd;
    CWnd* m_parentWnd;
    platform::DialogTemplate m_template;
    std::vector<ControlState> m_controls;
    std::vector<platform::BoundControl*> m_bound;
    bool m_modal = false;
    bool m_endRequested = false;
    int m_result = -1;
};
