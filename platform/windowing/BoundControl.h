#pragma once
// platform::BoundControl: a member of a dialog bound to one of its controls by id (DoDataExchange),
// with the window-like calls the dialogs make on their buttons and edit fields. Unbound, it does
// nothing and reads as empty.

#include <string>

class CSkinDialog;

namespace platform {

class BoundControl {
public:
    BoundControl() = default;
    virtual ~BoundControl() = default;
    BoundControl(const platform::BoundControl&) = delete;
    platform::BoundControl& operator=(const platform::BoundControl&) = delete;

    void Bind(CSkinDialog* dialog, int id);
    // Forgets the dialog (when it is destroyed).
    void Unbind() { m_dialog = nullptr; }
    bool IsBound() const { return m_dialog != nullptr; }
    int GetDlgCtrlID() const { return m_id; }

    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    bool ShowWindow(int cmdShow);
    bool IsWindowVisible() const;
    bool EnableWindow(bool enable = true);
    bool IsWindowEnabled() const;
    void SetCheck(int check);
    int GetCheck() const;

private:
    CSkinDialog* m_dialog = nullptr;
    int m_id = 0;
};

}  // namespace platform
