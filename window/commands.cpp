// The commands of play: start and stop, tile clicks, the word check on
// request, a new board size, and closing the window.
#include "platform/app.h"
#include "platform/translate.h"
#include "resources/clock_blanks.h"
#include "window/settings_dlg.h"
#include "window/tavolk_dlg.h"

using namespace platform;

namespace {}  // namespace

bool CTavolkDlg::OnCommand(std::uint32_t wParam, std::intptr_t lParam) {
    const int id = LoWord(wParam);
    const int code = HiWord(wParam);
    const int n = m_nSize;

    if (id == ID_START_PUZZLE) {
        if (m_bRunning != 1) {
            StartNewPuzzle();
            // No puzzle could be made when the word lists are missing.
            if (m_bRunning == 1)
                StartClock();
        } else if (AskToQuit()) {
            StopPuzzle();
        }
    } else if (const auto record = TileRecord(id)) {
        // A double-click asks for the report first; a solved board then
        // leaves nothing to move.
        if (code == BN_DOUBLECLICKED && m_bRunning == 1)
            CheckRows(1);
        if (m_bRunning == 1) {
            // The tile's button is bound to its record; only tiles on the
            // board move.
            if (record->row < n && record->col < n && m_board.Record(*record).bound) {
                const tavolk::TileSlot& tile = m_board.Record(*record);
                const tavolk::Cell before = m_board.Empty();
                SlideTiles(tile.nRow, tile.nCol);
                m_history.Played(before, m_board.Empty());
            }
            // The rules look only once the gap is home.
            CheckRows(0);
        }
    } else if (id == ID_EXIT) {
        // Handled by OnClose once this command has returned, as the close box is.
        PostClose();
    }
    return Dialog::OnCommand(wParam, lParam);
}

bool CTavolkDlg::OnCmdMsg(int id) {
    switch (id) {
        case ID_CHECK_FOR_WORD:
            OnCheckForWord();
            return true;
        case ID_SETTINGS:
            OnSettings();
            return true;
        case IDM_ABOUTBOX:
            OnAboutBox();
            return true;
        case ID_SHOW_HELP:
        case ID_HELP:  // F1
            OnShowHelp();
            return true;
        case ID_CLOCK:
            return true;  // the clock shows the time; choosing it does nothing
        case ID_EDIT_UNDO:
            OnUndo();
            return true;
        case ID_EDIT_REDO:
            OnRedo();
            return true;
        default:
            return false;
    }
}

void CTavolkDlg::OnUndo() {
    if (m_bRunning == 1)
        SlideFromHistory(m_history.Undo(m_board.Empty()));
}

void CTavolkDlg::OnRedo() {
    if (m_bRunning == 1)
        SlideFromHistory(m_history.Redo(m_board.Empty()));
}

void CTavolkDlg::SlideFromHistory(std::optional<tavolk::Cell> target) {
    if (!target)
        return;
    SlideTiles(target->row, target->col);
    CheckRows(0);
}

bool CTavolkDlg::AskToQuit() {
    return AfxMessageBox(translate("Tavolk", "Quit this puzzle?"), MB_YESNO | MB_ICONHAND) == IDYES;
}

// The puzzle is given up: the clock stops, the player sees what the words
// were, the abandoned puzzle is counted and the greeting comes back.
void CTavolkDlg::StopPuzzle() {
    EndPuzzle(true);
    AfxMessageBox(translate("Tavolk", "The original solution is:") + u"\n" + SolutionLines(),
                  MB_OK);
    CountPuzzle(kUnsolvedEntry);
    ResetBoard();
}

void CTavolkDlg::EndPuzzle(bool clearClock) {
    m_bRunning = 0;
    KillTimer(kClockTimer);
    SetMenuText(kStartStopItem, translate("Tavolk", "Start Puzzle"));
    if (clearClock)
        SetMenuText(kClockItem, kClockBlankAfterStop);
    DrawMenuBar();
}

int CTavolkDlg::CountPuzzle(const char16_t* entry) {
    WinApp* app = AfxGetApp();
    return app ? app->IncrementProfileInt(kSection, entry) : 1;
}

std::u16string CTavolkDlg::SolutionLines() const {
    std::u16string lines;
    for (int i = 0; i < m_nSize; ++i)
        lines += m_strSolution[i] + u"\n";
    return lines;
}

void CTavolkDlg::OnClose() {
    if (m_bRunning == 1) {
        if (!AskToQuit())
            return;
        CountPuzzle(kUnsolvedEntry);
    }
    EndDialog(IDCANCEL);
}

void CTavolkDlg::OnCheckForWord() {
    if (m_bRunning != 0)
        CheckRows(1);
}

// A new board size is stored and its greeting laid out.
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

    UseSize(dlg.m_nSize);
    if (WinApp* app = AfxGetApp())
        app->WriteProfileInt(kSection, kSizeEntry, m_nSize);
    ResetBoard();
}
