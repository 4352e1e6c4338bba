#include "window/tavolk_dlg.h"

#include <algorithm>

#include "platform/app.h"
#include "resources/clock_blanks.h"

using namespace platform;

CTavolkDlg::CTavolkDlg(Dialog* parent)
    : Dialog(IDD_TAVOLK_DIALOG, parent), m_hIcon(LoadIcon(IDR_MAINFRAME)) {}

CTavolkDlg::~CTavolkDlg() = default;

bool CTavolkDlg::OnInitDialog() {
    m_bmpLetters = LoadBitmap(IDB_LETTERS);

    Dialog::OnInitDialog();

    SetIcon(m_hIcon, true);
    SetIcon(m_hIcon, false);

    m_bRunning = 0;

    // The stored size is only read here; a value out of range is used clamped
    // and left as it is in the profile.
    WinApp* app = AfxGetApp();
    const int stored = app ? app->GetProfileInt(kSection, kSizeEntry, kMinSize) : kMinSize;
    UseSize(std::clamp(stored, kMinSize, kMaxSize));

    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);

    m_strClock = kClockNeverTicked;

    // The window's centre sits a little right of the screen's centre.
    SetWindowPos(screenWidth / 2 - kWindowLeftOffset, screenHeight / 2 - kWindowTopOffset,
                 kWindowWidth, kWindowHeight);

    ResetBoard();
    return true;
}

// The board size, and with it the tile's edge; the board follows at the
// next ResetBoard.
void CTavolkDlg::UseSize(int n) {
    m_nSize = n;
    m_nTileSize = kBoardPixels / n;
}

const tavolk::TileSlot& CTavolkDlg::FindTile(int row, int col) const {
    return m_board.FindTile(row, col);
}

// The model lays out the greeting; every tile button is parked out of sight,
// then each one on the board is shown in its cell.
void CTavolkDlg::ResetBoard() {
    const int n = m_nSize;
    const int t = m_nTileSize;
    m_board.Reset(n);
    m_history.Clear();

    for (int i = 0; i < kTableSize; ++i) {
        for (int j = 0; j < kTableSize; ++j) {
            if (i == kTableSize - 1 && j == kTableSize - 1)
                continue;
            const int id = TileId({i, j});
            const Rect& r = m_rcParked;
            MoveWindow(id, r.left, r.top, r.Width(), r.Height(), false);
            ShowWindow(id, SW_HIDE);
            UpdateWindow(id);
        }
    }

    for (int i = 0; i < n; ++i) {
        m_strSolution[i] = tavolk::Greeting(n, i);
        for (int j = 0; j < n; ++j) {
            if (!m_board.Record({i, j}).bound)
                break;
            const int id = TileId({i, j});
            MoveWindow(id, j * t, i * t, t, t, true);
            ShowWindow(id, SW_SHOWNORMAL);
            UpdateWindow(id);
        }
    }

    InvalidateRect();
}

void CTavolkDlg::OnPaint(Canvas& dc) {
    if (!IsIconic()) {
        Dialog::OnPaint(dc);
        return;
    }
    OnIconEraseBkgnd(dc);
    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    const Rect rect = GetClientRect();
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

Icon CTavolkDlg::OnQueryDragIcon() {
    return m_hIcon;
}

void CTavolkDlg::OnDestroy() {
    Dialog::OnDestroy();
    m_bmpLetters.DeleteObject();
}
