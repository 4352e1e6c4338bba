// The About box: the program's icon, name and version.
#pragma once

#include "platform/dialog.h"
#include "resources/resource_ids.h"

class CAboutDlg : public platform::Dialog {
public:
    // Owned by the main window, as every dialog without a parent is.
    CAboutDlg() : Dialog(IDD_ABOUTBOX) {}
};
