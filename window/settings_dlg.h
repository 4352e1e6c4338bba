// The board size dialog: three sizes to choose from.
#pragma once

#include <cstdint>

#include "platform/dialog.h"
#include "resources/resource_ids.h"

class CSettingsDlg : public platform::Dialog {
public:
    // Owned by the main window, as every dialog without a parent is.
    CSettingsDlg() : Dialog(IDD_SIZE_DIALOG) {}

    bool OnInitDialog() override;
    void OnOK() override;

    // In: the size shown when the dialog opens. Out: the size chosen.
    std::int32_t m_nSize = 0;
};
