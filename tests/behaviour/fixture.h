// A game on the headless backend: the application object, and a main window
// opened as the program opens it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tavolk_app.h"
#include "platform/headless/headless_backend.h"
#include "tests/probe.h"
#include "window/tavolk_dlg.h"

// The first broken rule of the board as the window shows it, or "" when all
// hold: every cell but the empty one holding exactly one tile, the empty
// cell's record never found, and each tile's button shown at its cell.
inline std::string BoardFault(const CTavolkDlg& d, const platform::headless::HeadlessWindow& w) {
    const int n = d.Size();
    const int t = d.TileSize();
    const tavolk::Board& b = d.Board();
    if (n < 4 || n > 6 || b.Size() != n || t != 480 / n)
        return "size out of step";
    const tavolk::Cell gap = b.Empty();
    if (gap.row < 0 || gap.row >= n || gap.col < 0 || gap.col >= n)
        return "empty cell off the board";
    const tavolk::TileSlot& empty = b.Record({n - 1, n - 1});
    if (empty.bound || (empty.nRow >= 0 && empty.nRow < n))
        return "the empty cell's record can be found";
    int seen[tavolk::kTableSize][tavolk::kTableSize] = {};
    for (int i = 0; i < tavolk::kTableSize; ++i) {
        for (int j = 0; j < tavolk::kTableSize; ++j) {
            if (i == 5 && j == 5)
                continue;
            const int id = CTavolkDlg::TileId({i, j});
            const platform::headless::ControlState* button = w.Control(id);
            const tavolk::TileSlot& cell = b.Record({i, j});
            if (i >= n || j >= n || !cell.bound) {
                if (button && button->visible)
                    return "button " + std::to_string(id) + " shown off the board";
                continue;
            }
            if (cell.nRow < 0 || cell.nRow >= n || cell.nCol < 0 || cell.nCol >= n)
                return "tile " + std::to_string(id) + " off the board";
            ++seen[cell.nRow][cell.nCol];
            const platform::Rect at{cell.nCol * t, cell.nRow * t, (cell.nCol + 1) * t,
                                    (cell.nRow + 1) * t};
            if (!button || !button->visible || !(button->rect == at))
                return "button " + std::to_string(id) + " not shown at its cell";
        }
    }
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (seen[r][c] != (tavolk::Cell{r, c} == gap ? 0 : 1))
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

    // Chooses board size `n` in the size dialog, as a player does.
    void ChooseSize(int n) {
        backend.QueueModalStep([n](platform::Dialog& d) {
            d.CheckRadioButton(IDC_SIZE4, IDC_SIZE6, IDC_SIZE4 + n - CTavolkDlg::kMinSize);
            d.OnCommand(platform::MakeWParam(platform::IDOK, 0), 0);
        });
        Command(ID_SETTINGS);
    }

    // The board as the tiles show it, row by row; the empty cell is '.'.
    std::string BoardText() const {
        std::string text;
        for (int r = 0; r < dlg->Size(); ++r) {
            for (int c = 0; c < dlg->Size(); ++c) {
                if (r == dlg->Board().Empty().row && c == dlg->Board().Empty().col) {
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
    int TileAt(int row, int col) { return CTavolkDlg::TileId(dlg->Board().FindRecord(row, col)); }

    // A puzzle in play whose tiles all stand at home and spell `rows` (the
    // last row one letter short), as if the scramble had undone itself; the
    // clock is running. `solution` is what the program chose.
    void Play(const std::vector<std::u16string>& rows, std::vector<std::u16string> solution = {}) {
        if (solution.empty())
            solution = rows;
        dlg->ResetBoard();
        std::u16string words[tavolk::kTableSize];
        for (int r = 0; r < dlg->Size(); ++r) {
            words[r] = rows[r];
            CTavolkDlgProbe::SetSolution(*dlg, r, solution[r]);
        }
        CTavolkDlgProbe::Board(*dlg).LayOut(words);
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
