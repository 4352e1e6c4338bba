// A game on the headless backend: the application object, and a main window
// opened as the program opens it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tavolk_app.h"
#include "platform/headless/headless_backend.h"
#include "window/tavolk_dlg.h"

// The first broken rule of the board model, or "" when all hold: the size
// members in step, every cell but the empty one holding exactly one tile,
// the empty cell's record never found, and each tile's button shown at its
// cell.
inline std::string BoardFault(const CTavolkDlg& d, const platform::headless::HeadlessWindow& w) {
    const int n = d.m_nSize;
    const int t = d.m_nTileSize;
    if (n < 4 || n > 6 || d.m_nSizeIndex != n - 4 || t != 480 / n)
        return "size members out of step";
    if (d.m_nEmptyRow < 0 || d.m_nEmptyRow >= n || d.m_nEmptyCol < 0 || d.m_nEmptyCol >= n)
        return "empty cell off the board";
    const TileSlot& empty = d.m_cells[n - 1][n - 1];
    if (empty.nCtrlId != 0 || (empty.nRow >= 0 && empty.nRow < n))
        return "the empty cell's record can be found";
    int seen[6][6] = {};
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const TileSlot& cell = d.m_cells[i][j];
            if (cell.nCtrlId == 0)
                continue;
            if (cell.nRow < 0 || cell.nRow >= n || cell.nCol < 0 || cell.nCol >= n)
                return "tile " + std::to_string(cell.nCtrlId) + " off the board";
            ++seen[cell.nRow][cell.nCol];
            const platform::headless::ControlState* button = w.Control(cell.nCtrlId);
            const platform::Rect at{cell.nCol * t, cell.nRow * t, (cell.nCol + 1) * t,
                                    (cell.nRow + 1) * t};
            if (!button || !button->visible || !(button->rect == at))
                return "button " + std::to_string(cell.nCtrlId) + " not shown at its cell";
        }
    }
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (seen[r][c] != (r == d.m_nEmptyRow && c == d.m_nEmptyCol ? 0 : 1))
                return "cell " + std::to_string(r) + "," + std::to_string(c) + " holds " +
                       std::to_string(seen[r][c]) + " tiles";
    return "";
}

class GameTest : public ::testing::Test {
protected:
    GameTest() {
        platform::Backend::SetCurrent(&backend);
        app.SetAppName(u"Tavolk");
        app.SetRegistryKey(u"Quenmore");
    }
    ~GameTest() override {
        if (dlg)
            backend.Close(*dlg);
        platform::Backend::SetCurrent(nullptr);
    }

    static constexpr char16_t kSizeKey[] = u"Quenmore/Tavolk/Tavolk/size";

    // Opens the main window with `size` stored in the profile (none: absent).
    CTavolkDlg& Open(std::optional<int> size = std::nullopt) {
        if (dlg)
            backend.Close(*dlg);
        if (size)
            backend.SetProfileValue(kSizeKey, *size);
        dlg = std::make_unique<CTavolkDlg>();
        app.m_pMainWnd = dlg.get();
        window = backend.Open(*dlg);
        return *dlg;
    }

    // The board as the tiles show it, row by row; the empty cell is '.'.
    std::string BoardText() const {
        std::string text;
        for (int r = 0; r < dlg->m_nSize; ++r) {
            for (int c = 0; c < dlg->m_nSize; ++c) {
                if (r == dlg->m_nEmptyRow && c == dlg->m_nEmptyCol) {
                    text += '.';
                    continue;
                }
                text += static_cast<char>(dlg->FindTile(r, c).chLetter);
            }
            text += '/';
        }
        return text;
    }

    // --- Playing ---
    void Command(int id, int code = platform::BN_CLICKED) {
        dlg->OnCommand(platform::MakeWParam(id, code), 0);
    }
    void StartPuzzle() { Command(ID_START_PUZZLE); }
    // A tile button's notifications: a click, or a double-click as the
    // button reports it (a click at the first release, then the double-click).
    void Click(int id) { Command(id); }
    void DoubleClick(int id) {
        Command(id);
        Command(id, platform::BN_DOUBLECLICKED);
    }
    // The control ID of the tile standing at (row, col).
    int TileAt(int row, int col) { return dlg->FindTile(row, col).nCtrlId; }

    // A puzzle in play whose tiles all stand at home and spell `rows` (the
    // last row one letter short), as if the scramble had undone itself; the
    // clock is running. `solution` is what the program chose.
    void Play(const std::vector<std::u16string>& rows, std::vector<std::u16string> solution = {}) {
        if (solution.empty())
            solution = rows;
        dlg->ResetBoard();
        for (int r = 0; r < dlg->m_nSize; ++r) {
            dlg->m_strSolution[r] = solution[r];
            for (int c = 0; c < dlg->m_nSize; ++c) {
                TileSlot& cell = dlg->m_cells[r][c];
                if (cell.nCtrlId != 0)
                    cell.chLetter = rows[r][c];
            }
        }
        dlg->m_bRunning = 1;
        dlg->StartClock();
    }

    std::optional<int> Counter(const std::u16string& entry) const {
        return backend.ProfileValue(u"Quenmore/Tavolk/Tavolk/" + entry);
    }
    void SetCounter(const std::u16string& entry, int value) {
        backend.SetProfileValue(u"Quenmore/Tavolk/Tavolk/" + entry, value);
    }
    // The message boxes shown so far: style, caption and text as logged.
    std::vector<std::string> Boxes() const { return backend.LogLines("MessageBox "); }

    // The first broken rule of the board model, or "" when all hold.
    std::string BoardFault() const { return ::BoardFault(*dlg, *window); }

    platform::headless::HeadlessBackend backend;
    CTavolkApp app;
    std::unique_ptr<CTavolkDlg> dlg;
    platform::headless::HeadlessWindow* window = nullptr;
};
