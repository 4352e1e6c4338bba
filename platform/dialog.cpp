/*
 * Gives a dialog its default handler behaviour and forwards its window operations to the native
 * window the backend attaches while the dialog runs. OK and Cancel commands end the dialog with
 * their own IDs, and other commands go to the derived class's OnCmdMsg table. A close system
 * command becomes OnClose, and painting fills the client area with the brush OnCtlColor returns.
 * With no window attached, the operations do nothing and the queries give an empty rect, false, 0
 * or -1.
 */
#include "platform/dialog.h"

namespace platform {

Dialog::Dialog(int templateId, Dialog* parent) : m_templateId(templateId), m_parent(parent) {}

Dialog::~Dialog() = default;

int Dialog::DoModal() {
    // The parent given at construction goes to the backend as the owner, and the result is
    // whatever the backend's modal loop returns.
    return Backend::Current().RunModal(*this, m_parent);
}

bool Dialog::OnCommand(std::uint32_t wParam, std::intptr_t /*lParam*/) {
    // Only the low word chooses the command; the notification code in the high word is not passed
    // on to OnCmdMsg.
    const int id = LoWord(wParam);
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return OnCmdMsg(id);
}

void Dialog::OnSysCommand(unsigned id, std::intptr_t /*lParam*/) {
    // The window system uses the low four bits of a system command, so the ID is masked before it
    // is compared with SC_CLOSE.
    if ((id & SC_MASK) == SC_CLOSE)
        OnClose();
}

void Dialog::OnPaint(Canvas& dc) {
    dc.FillRect(GetClientRect(), OnCtlColor(dc, 0, CtlColor::Dialog));
}

void Dialog::OnIconEraseBkgnd(Canvas& dc) {
    dc.FillRect(GetClientRect(), OnCtlColor(dc, 0, CtlColor::Dialog));
}

// Operations on a dialog that is not open do nothing, as on a window that
// no longer exists.
void Dialog::EndDialog(int result) {
    if (m_window)
        m_window->EndDialog(result);
}
void Dialog::SetWindowPos(int x, int y, int cx, int cy) {
    if (m_window)
        m_window->SetWindowPos(x, y, cx, cy);
}
void Dialog::SetIcon(const Icon& icon, bool big) {
    if (m_window)
        m_window->SetIcon(icon, big);
}
bool Dialog::IsIconic() const {
    return m_window && m_window->IsIconic();
}
Rect Dialog::GetClientRect() const {
    return m_window ? m_window->GetClientRect() : Rect{};
}
void Dialog::InvalidateRect() {
    if (m_window)
        m_window->InvalidateRect();
}
void Dialog::PostClose() {
    if (m_window)
        m_window->PostClose();
}
void Dialog::MoveWindow(int id, int x, int y, int cx, int cy, bool repaint) {
    if (m_window)
        m_window->MoveWindow(id, x, y, cx, cy, repaint);
}
void Dialog::ShowWindow(int id, int showCmd) {
    if (m_window)
        m_window->ShowWindow(id, showCmd);
}
void Dialog::UpdateWindow(int id) {
    if (m_window)
        m_window->UpdateWindow(id);
}
void Dialog::CheckRadioButton(int first, int last, int id) {
    if (m_window)
        m_window->CheckRadioButton(first, last, id);
}
int Dialog::GetCheckedRadioButton(int first, int last) const {
    return m_window ? m_window->GetCheckedRadioButton(first, last) : 0;
}
void Dialog::SetTimer(std::uintptr_t id, unsigned elapseMs) {
    if (m_window)
        m_window->SetTimer(id, elapseMs);
}
void Dialog::KillTimer(std::uintptr_t id) {
    if (m_window)
        m_window->KillTimer(id);
}
int Dialog::GetMenuItemID(int position) const {
    return m_window ? m_window->GetMenuItemID(position) : -1;
}
void Dialog::ModifyMenu(int commandId, const std::u16string& text) {
    if (m_window)
        m_window->ModifyMenu(commandId, text);
}
void Dialog::DrawMenuBar() {
    if (m_window)
        m_window->DrawMenuBar();
}

}  // namespace platform
