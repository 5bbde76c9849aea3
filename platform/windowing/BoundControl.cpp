/*
 * Forwards each call to the bound dialog under the stored id and keeps no copy of the control's
 * text, check or visibility, so results reflect the dialog's state at the time of the call.
 */
#include "platform/windowing/BoundControl.h"

#include "platform/windowing/SkinDialog.h"

void platform::BoundControl::Bind(CSkinDialog* dialog, int id) {
    m_dialog = dialog;
    m_id = id;
}

void platform::BoundControl::SetWindowText(const std::string& text) {
    if (m_dialog != nullptr)
        m_dialog->SetDlgItemText(m_id, text);
}

std::string platform::BoundControl::GetWindowText() const {
    return m_dialog != nullptr ? m_dialog->GetDlgItemText(m_id) : std::string();
}

bool platform::BoundControl::ShowWindow(int cmdShow) {
    // Read before the change, because the result is the previous visibility; an unbound control
    // gives false.
    const bool was = IsWindowVisible();
    if (m_dialog != nullptr)
        m_dialog->ShowDlgItem(m_id, cmdShow != SW_HIDE);
    return was;
}

bool platform::BoundControl::IsWindowVisible() const {
    return m_dialog != nullptr && m_dialog->IsDlgItemVisible(m_id);
}

bool platform::BoundControl::EnableWindow(bool enable) {
    // Unbound counts as not enabled, so EnableWindow then returns true although nothing was
    // changed.
    const bool wasDisabled = !IsWindowEnabled();
    if (m_dialog != nullptr)
        m_dialog->EnableDlgItem(m_id, enable);
    return wasDisabled;
}

bool platform::BoundControl::IsWindowEnabled() const {
    return m_dialog != nullptr && m_dialog->IsDlgItemEnabled(m_id);
}

void platform::BoundControl::SetCheck(int check) {
    if (m_dialog != nullptr)
        m_dialog->CheckDlgButton(m_id, check);
}

// Zero, the unchecked value, also stands for an unbound control.
int platform::BoundControl::GetCheck() const {
    return m_dialog != nullptr ? static_cast<int>(m_dialog->IsDlgButtonChecked(m_id)) : 0;
}
