#include "window/settings_dlg.h"

namespace {

struct SizeButton {
    int id;
    std::int32_t size;
};
constexpr SizeButton kSizeButtons[] = {{IDC_SIZE4, 4}, {IDC_SIZE5, 5}, {IDC_SIZE6, 6}};

}  // namespace

bool CSettingsDlg::OnInitDialog() {
    // Any size the dialog does not offer shows as the smallest.
    int id = IDC_SIZE4;
    for (const SizeButton& b : kSizeButtons)
        if (b.size == m_nSize)
            id = b.id;
    CheckRadioButton(IDC_SIZE4, IDC_SIZE6, id);
    Dialog::OnInitDialog();
    return true;  // the focus goes to the first control with a tab stop, OK
}

void CSettingsDlg::OnOK() {
    const int id = GetCheckedRadioButton(IDC_SIZE4, IDC_SIZE6);
    for (const SizeButton& b : kSizeButtons)
        if (b.id == id)
            m_nSize = b.size;
    Dialog::OnOK();
}
