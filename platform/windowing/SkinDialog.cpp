/*
 * Runs a dialog from a template: the state of each control is kept here in m_controls, and the
 * host is told of changes so it can follow them. Creation builds that state, then the window, then
 * runs the derived dialog's setup. User input arrives through ClickControl, TypeText or key
 * messages, changes the state first and then goes out as WM_COMMAND, where OK and Cancel are
 * picked off. DoModal wraps creation, the host's modal loop and destruction, and EndDialog
 * supplies its result.
 */
#include "platform/windowing/SkinDialog.h"

#include <algorithm>

#include "platform/graphics/DC.h"
#include "platform/windowing/BoundControl.h"
#include "platform/windowing/Host.h"

using platform::DialogControlKind;

CSkinDialog::CSkinDialog(UINT idd, CWnd* parent) : m_idd(idd), m_parentWnd(parent) {}

CSkinDialog::~CSkinDialog() {
    // Bound members of a derived dialog are already gone here: do not touch m_bound.
    DestroyWindow();
}

// Sizes the window from the template, converting dialog units to pixels. Centring comes after the
// other overload has run OnInitDialog, so a position set there is replaced.
bool CSkinDialog::Create(CWnd* parent) {
    const CRect rect(0, 0, platform::DialogUnitsToPixelsX(m_template.cx),
                     platform::DialogUnitsToPixelsY(m_template.cy));
    if (!Create(parent, rect))
        return false;
    CenterWindow();
    return true;
}

bool CSkinDialog::Create(CWnd* parent, const CRect& rect) {
    if (IsWindow())
        return false;
    if (parent == nullptr)
        parent = m_parentWnd;
    m_parentWnd = parent;
    // The controls come before the window, so code that runs during window creation can already
    // look them up. The host hears of the dialog once both exist, and before OnInitDialog changes
    // any control.
    BuildControls();
    if (!CreateTopLevel(m_template.title, rect, parent))
        return false;
    GetHost()->OnDialogBuilt(*this);
    return Initialise();
}

bool CSkinDialog::Initialise() {
    DoDataExchange();
    OnInitDialog();
    // The return value of OnInitDialog is not used; creation fails here if the setup destroyed the
    // window.
    return IsWindow();
}

void CSkinDialog::BuildControls() {
    m_controls.clear();
    // The bound controls are not owned, so they must still be alive when a dialog is created
    // again. Each creation drops the old bindings and has to bind anew.
    for (platform::BoundControl* control : m_bound)
        control->Unbind();
    m_bound.clear();
    for (const platform::DialogControl& def : m_template.controls) {
        ControlState state;
        state.def = def;
        state.rect = platform::DialogUnitsToPixels(def.x, def.y, def.cx, def.cy);
        state.text = def.text;
        state.visible = !def.hidden;
        state.enabled = !def.disabled;
        m_controls.push_back(std::move(state));
    }
}

bool CSkinDialog::OnInitDialog() {
    return true;
}

int CSkinDialog::DoModal() {
    m_result = -1;
    // Set before Create, so that an EndDialog called from OnInitDialog is recorded: EndDialog(5)
    // there skips the loop and DoModal returns 5.
    m_modal = true;
    m_endRequested = false;
    if (!IsWindow() && !Create(m_parentWnd)) {
        m_modal = false;
        return -1;
    }
    // The window that had the keyboard before the run gets it back afterwards.
    CWnd* const previousFocus = GetFocus();
    // OnInitDialog may already have ended the dialog.
    if (!m_endRequested) {
        ShowWindow(SW_SHOW);
        SetFocus();
        GetHost()->RunModal(*this);
    }
    m_modal = false;
    // If the loop returned without an EndDialog, the result is -1. It is copied before
    // DestroyWindow because an EndDialog during destruction would still overwrite m_result.
    const int result = m_endRequested ? m_result : -1;
    DestroyWindow();
    // The focus is given back if no other window has taken it meanwhile. The old window may have
    // been destroyed during the run, hence the check.
    if (GetFocus() == nullptr && ::IsWindow(previousFocus))
        previousFocus->SetFocus();
    return result;
}

// Records the result and hides the window without destroying it. For a modal run DoModal destroys
// it once the loop has returned; a modeless dialog stays alive and can be shown again. With
// repeated calls the last result wins.
void CSkinDialog::EndDialog(int result) {
    m_result = result;
    if (m_modal) {
        m_endRequested = true;
        if (IsWindow())
            GetHost()->EndModal(*this);
    }
    ShowWindow(SW_HIDE);
}

// Returns a pointer into m_controls, which is valid until BuildControls fills the list again. With
// duplicate ids the first control wins, and kNoControlId finds nothing even if controls carry it.
CSkinDialog::ControlState* CSkinDialog::Find(int id) {
    if (id == platform::kNoControlId)
        return nullptr;
    for (ControlState& c : m_controls) {
        if (c.def.id == id)
            return &c;
    }
    return nullptr;
}

const CSkinDialog::ControlState* CSkinDialog::Find(int id) const {
    return const_cast<CSkinDialog*>(this)->Find(id);
}

// Changes made before the window exists are stored without telling the host.
void CSkinDialog::NotifyChanged(int id) {
    if (IsWindow())
        GetHost()->OnDialogControlChanged(*this, id);
}

void CSkinDialog::CheckDlgButton(int id, int check) {
    ControlState* c = Find(id);
    // Any check value other than BST_UNCHECKED counts as checked. An unchanged state returns
    // early, as in the other setters, so the host gets no needless notification.
    if (c == nullptr || c->checked == (check != BST_UNCHECKED))
        return;
    c->checked = check != BST_UNCHECKED;
    NotifyChanged(id);
}

UINT CSkinDialog::IsDlgButtonChecked(int id) const {
    const ControlState* c = Find(id);
    return c != nullptr && c->checked ? BST_CHECKED : BST_UNCHECKED;
}

// Works on the id range and ignores the template's groups. With first 10, last 12 and id 11,
// button 11 is set and 10 and 12 are cleared; an id that matches none of them clears the whole
// range.
void CSkinDialog::CheckRadioButton(int first, int last, int id) {
    for (ControlState& c : m_controls) {
        if (c.def.kind != DialogControlKind::RadioButton || c.def.id < first || c.def.id > last)
            continue;
        const bool checked = c.def.id == id;
        if (c.checked != checked) {
            c.checked = checked;
            NotifyChanged(c.def.id);
        }
    }
}

int CSkinDialog::GetCheckedRadioButton(int first, int last) const {
    for (const ControlState& c : m_controls) {
        if (c.def.kind == DialogControlKind::RadioButton && c.checked && c.def.id >= first &&
            c.def.id <= last) {
            return c.def.id;
        }
    }
    return 0;
}

void CSkinDialog::SetDlgItemText(int id, const std::string& text) {
    ControlState* c = Find(id);
    if (c == nullptr || c->text == text)
        return;
    c->text = text;
    NotifyChanged(id);
}

std::string CSkinDialog::GetDlgItemText(int id) const {
    const ControlState* c = Find(id);
    return c != nullptr ? c->text : std::string();
}

void CSkinDialog::ShowDlgItem(int id, bool show) {
    ControlState* c = Find(id);
    if (c == nullptr || c->visible == show)
        return;
    c->visible = show;
    NotifyChanged(id);
}

bool CSkinDialog::IsDlgItemVisible(int id) const {
    const ControlState* c = Find(id);
    return c != nullptr && c->visible;
}

void CSkinDialog::EnableDlgItem(int id, bool enable) {
    ControlState* c = Find(id);
    if (c == nullptr || c->enabled == enable)
        return;
    c->enabled = enable;
    NotifyChanged(id);
}

bool CSkinDialog::IsDlgItemEnabled(int id) const {
    const ControlState* c = Find(id);
    return c != nullptr && c->enabled;
}

void CSkinDialog::BindControl(int id, platform::BoundControl& control) {
    control.Bind(this, id);
    // Remembered so that the next BuildControls can unbind it.
    m_bound.push_back(&control);
}

// Acts as a user's click: hidden or disabled controls refuse it, and so do kinds that cannot be
// clicked. The new check state is in place before WM_COMMAND goes out, so a handler reads the
// value after the click.
bool CSkinDialog::ClickControl(int id) {
    ControlState* c = Find(id);
    if (c == nullptr || !c->visible || !c->enabled)
        return false;
    switch (c->def.kind) {
        case DialogControlKind::CheckBox:
            c->checked = !c->checked;
            NotifyChanged(id);
            break;
        case DialogControlKind::RadioButton:
            // The rest of the group is cleared first, so the host is never told of a new choice
            // while an old one is still set. Clicking a button already checked changes nothing but
            // still sends the command.
            for (ControlState& other : m_controls) {
                if (&other != c && other.def.kind == DialogControlKind::RadioButton &&
                    other.def.group == c->def.group && other.checked) {
                    other.checked = false;
                    NotifyChanged(other.def.id);
                }
            }
            if (!c->checked) {
                c->checked = true;
                NotifyChanged(id);
            }
            break;
        case DialogControlKind::PushButton:
        case DialogControlKind::DefaultPushButton:
            break;
        default:
            return false;
    }
    SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    return true;
}

bool CSkinDialog::TypeText(int id, const std::string& text) {
    ControlState* c = Find(id);
    if (c == nullptr || c->def.kind != DialogControlKind::Edit || c->def.readOnly || !c->enabled ||
        !c->visible) {
        return false;
    }
    if (c->text != text) {
        c->text = text;
        NotifyChanged(id);
    }
    // Sent even when the text is the same. SetDlgItemText sends no EN_CHANGE, so a handler can
    // correct the text without triggering itself.
    SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), 0);
    return true;
}

int CSkinDialog::GetDefaultButton() const {
    for (const ControlState& c : m_controls) {
        if (c.def.kind == DialogControlKind::DefaultPushButton)
            return c.def.id;
    }
    return 0;
}

LRESULT CSkinDialog::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_COMMAND:
            // The code is tested along with the id, so EN_CHANGE from a control whose id equals
            // IDOK does not confirm the dialog.
            if (HIWORD(wParam) == BN_CLICKED) {
                if (LOWORD(wParam) == IDOK) {
                    OnOK();
                    return 0;
                }
                if (LOWORD(wParam) == IDCANCEL) {
                    OnCancel();
                    return 0;
                }
            }
            break;
        case WM_KEYDOWN:
            if (wParam == VK_RETURN) {
                // Return presses the default button, or acts as OK when the template has none. A
                // disabled or hidden default button refuses the click, and the key is still used
                // up.
                const int def = GetDefaultButton();
                if (def == 0) {
                    SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                } else {
                    ClickControl(def);
                }
                return 0;
            }
            if (wParam == VK_ESCAPE) {
                SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                return 0;
            }
            break;
        case WM_CLOSE:
            // Closing and Escape take the same path as a Cancel click, so OnCancel decides what
            // happens and the window is not destroyed here.
            SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return 0;
        case WM_PAINT:
            if (CDC* dc = platform::PaintDC(wParam)) {
                const CRect rc = GetClientRect();
                DrawFrame(dc, rc.Width(), rc.Height());
            }
            return 0;
        default:
            break;
    }
    return CWnd::WindowProc(msg, wParam, lParam);
}

void CSkinDialog::DrawFrame(CDC* dc, int width, int height) {
    if (dc == nullptr || width <= 0 || height <= 0)
        return;
    using platform::Color;
    // Our skin: a warm paper background, a dark green title band carrying the title, and a
    // two-tone border.
    const Color border(255, 0x2E, 0x4A, 0x33);
    const Color light(255, 0x8F, 0xB8, 0x96);
    // Later fills cover earlier ones: background, title band, outer border, then a light line just
    // inside the top and left edges. Right and bottom are exclusive, so at width 100 the right
    // border is x 99.
    dc->FillRect({0, 0, width, height}, Color(255, 0xF4, 0xEE, 0xDC));
    dc->FillRect({0, 0, width, std::min(height, kTitleBandHeight)}, Color(255, 0x3C, 0x6E, 0x47));
    dc->FillRect({0, 0, width, 1}, border);
    dc->FillRect({0, height - 1, width, height}, border);
    dc->FillRect({0, 0, 1, height}, border);
    dc->FillRect({width - 1, 0, width, height}, border);
    dc->FillRect({1, 1, width - 1, 2}, light);
    dc->FillRect({1, 1, 2, height - 1}, light);
    // Read from the window, not the template, so a title changed after creation is the one drawn.
    const std::string title = GetWindowText();
    if (!title.empty()) {
        platform::TextStyle style;
        style.font = {"宋体", 12, true};
        style.color = Color(255, 0xFF, 0xFF, 0xFF);
        dc->DrawText(title, style, 8, (kTitleBandHeight - 14) / 2);
    }
}
