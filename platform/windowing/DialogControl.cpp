/*
 * Passes window-style calls on to a dialog, which finds the control by the id given to Bind; until
 * a dialog is bound, setters do nothing and getters give empty, false or 0.
 */
#include "platform/windowing/DialogControl.h"

#include "platform/windowing/SkinDialog.h"

void CDialogControl::Bind(CSkinDialog* dialog, int id) {
    m_dialog = dialog;
    m_id = id;
}

void CDialogControl::SetWindowText(const std::string& text) {
    if (m_dialog != nullptr)
        m_dialog->SetDlgItemText(m_id, text);
}

std::string CDialogControl::GetWindowText() const {
    return m_dialog != nullptr ? m_dialog->GetDlgItemText(m_id) : std::string();
}

bool CDialogControl::ShowWindow(int cmdShow) {
    const bool was = IsWindowVisible();
    // Any command other than SW_HIDE shows the control; the dialog gets only a yes or no.
    if (m_dialog != nullptr)
        m_dialog->ShowDlgItem(m_id, cmdShow != SW_HIDE);
    return was;
}

bool CDialogControl::IsWindowVisible() const {
    return m_dialog != nullptr && m_dialog->IsDlgItemVisible(m_id);
}

bool CDialogControl::EnableWindow(bool enable) {
    // The result tells whether the control was disabled before this call, so it has to be taken
    // first.
    const bool wasDisabled = !IsWindowEnabled();
    if (m_dialog != nullptr)
        m_dialog->EnableDlgItem(m_id, enable);
    return wasDisabled;
}

bool CDialogControl::IsWindowEnabled() const {
    return m_dialog != nullptr && m_dialog->IsDlgItemEnabled(m_id);
}

void CDialogControl::SetCheck(int check) {
    if (m_dialog != nullptr)
        m_dialog->CheckDlgButton(m_id, check);
}

int CDialogControl::GetCheck() const {
    return m_dialog != nullptr ? static_cast<int>(m_dialog->IsDlgButtonChecked(m_id)) : 0;
}
