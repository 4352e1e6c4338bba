// Tests reach into the main window through this, to set up boards the
// game would take long to reach: chosen words, a size without the dialog.
#pragma once

#include <string>
#include <vector>

#include "window/tavolk_dlg.h"

struct CTavolkDlgProbe {
    static tavolk::Board& Board(CTavolkDlg& d) { return d.m_board; }
    static void SetSolution(CTavolkDlg& d, int row, std::u16string word) {
        d.m_strSolution[row] = std::move(word);
    }
    // Row r of the tiles at home takes the letters of rows[r].
    static void LayOut(CTavolkDlg& d, const std::vector<std::u16string>& rows) {
        std::u16string words[tavolk::kTableSize];
        for (std::size_t r = 0; r < rows.size() && r < std::size(words); ++r)
            words[r] = rows[r];
        d.m_board.LayOut(words);
    }
    // The greeting of the board's size with its first letter made an X, so
    // that it is never a word.
    static void SpoilGreeting(CTavolkDlg& d) {
        std::vector<std::u16string> rows;
        for (int r = 0; r < d.Size(); ++r)
            rows.emplace_back(tavolk::Greeting(d.Size(), r));
        rows[0][0] = u'X';
        LayOut(d, rows);
    }
};
