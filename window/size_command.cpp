// The Settings command: a new board size is stored and its greeting laid out.
#include "platform/app.h"
#include "window/settings_dlg.h"
#include "window/tavolk_dlg.h"

using namespace platform;

namespace {
constexpr char16_t kSizeEntry[] = u"size";
}  // namespace

void CTavolkDlg::OnSettings() {
    CSettingsDlg dlg;
    dlg.m_nSize = m_nSize;
    if (dlg.DoModal() != IDOK || dlg.m_nSize == m_nSize)
        return;
    if (dlg.m_nSize < kMinSize || dlg.m_nSize > kMaxSize)
        return;

    // A puzzle in play is given up first, or the size stays as it is.
    if (m_bRunning == 1) {
        if (!AskToQuit())
            return;
        StopPuzzle();
    }

    m_nSize = dlg.m_nSize;
    m_nSizeIndex = m_nSize - kMinSize;
    m_nTileSize = kBoardPixels / m_nSize;
    if (WinApp* app = AfxGetApp())
        app->WriteProfileInt(kSection, kSizeEntry, m_nSize);
    ResetBoard();
}
