// The word check shown: a solved board ends the puzzle and reports it; a
// check the player asked for reports each row.
#include <string>

#include "engine/row_check.h"
#include "platform/app.h"
#include "platform/translate.h"
#include "window/tavolk_dlg.h"

using namespace platform;

void CTavolkDlg::CheckRows(int bReport) {
    const tavolk::RowCheck check = tavolk::CheckRows(m_board, Words());
    if (!check.checked)
        return;
    int results[kTableSize] = {};
    for (int i = 0; i < kTableSize; ++i)
        results[i] = check.words[i] ? 1 : 0;
    if (check.solved)
        ShowCheckResult(check.rows, 0, results);
    else if (bReport == 1)
        ShowCheckResult(check.rows, 1, results);
}

void CTavolkDlg::ShowCheckResult(const std::u16string (&rows)[kTableSize], int bRowReport,
                                 const int (&results)[kTableSize]) {
    const int n = m_nSize;
    if (bRowReport != 0) {
        std::u16string text;
        // A row and whether it reads a word, each line whole in the catalogue
        // so that a language can word it and order it its own way.
        for (int i = 0; i < n; ++i)
            text += Fill(results[i] == 1 ? translate("Tavolk", "%1 - Yes")
                                         : translate("Tavolk", "%1 - No"),
                         {rows[i]}) +
                    u"\n";
        AfxMessageBox(text, MB_OK);
        return;
    }

    // The puzzle ends before the report opens, so the clock is already still.
    EndPuzzle(false);
    const int solved = CountPuzzle(kSolvedEntry);
    WinApp* app = AfxGetApp();
    const int unsolved = app ? app->GetProfileInt(kSection, kUnsolvedEntry, 0) : 0;

    std::u16string text = translate("Tavolk", "Congrats, you solved it!") + u"\n\n" +
                          translate("Tavolk", "The original solution:") + u"\n" + SolutionLines();
    text += translate("Tavolk", "Your solution:") + u"\n";
    for (int i = 0; i < n; ++i)
        text += rows[i] + u"\n";
    text += u"\n";
    text += Fill(translate("Tavolk", "Solved in: %1"), {m_strClock});
    text += u"\n";
    text += translate("Tavolk", "Puzzles solved: %n", nullptr, solved);
    text += u"\n";
    text += translate("Tavolk", "Puzzles abandoned: %n", nullptr, unsolved);
    AfxMessageBox(text, MB_OK);
}
