// The Help menu's two commands: the About box and the help file.
#include "platform/app.h"
#include "window/about_dlg.h"
#include "window/tavolk_dlg.h"

using namespace platform;

// The help file lies beside the executable and takes its name, with the
// extension "chm" in place of the executable's own, or added when it has
// none.
std::u16string HelpFileFor(const std::u16string& executable) {
    return executable.substr(0, ExtensionDot(executable)) + u".chm";
}

void CTavolkDlg::OnAboutBox() {
    CAboutDlg dlg;
    dlg.DoModal();
}

void CTavolkDlg::OnSysCommand(unsigned nID, std::intptr_t lParam) {
    if ((nID & SC_MASK) == IDM_ABOUTBOX)
        OnAboutBox();
    else
        Dialog::OnSysCommand(nID, lParam);
}

// The help window opens beside the board and leaves it usable; choosing
// Help again brings the same window forward with the same file.
void CTavolkDlg::OnShowHelp() {
    WinApp* app = AfxGetApp();
    if (!app)
        return;
    app->m_pszHelpFilePath = HelpFileFor(GetModuleFileName());
    app->HtmlHelp(0, HH_DISPLAY_TOPIC);
}
