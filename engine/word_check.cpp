// The word check: is every row of the board a word? A solved board ends the
// puzzle; a check the player asked for reports each row.
#include <string>

#include "platform/app.h"
#include "window/tavolk_dlg.h"

using namespace platform;

namespace {
constexpr char16_t kSolvedEntry[] = u"solved";
constexpr char16_t kUnsolvedEntry[] = u"unsolved";
}  // namespace

void CTavolkDlg::CheckRows(int bReport) {
    const int n = m_nSize;
    if (m_nEmptyRow != n - 1 || m_nEmptyCol != n - 1)
        return;

    // Rows as the tiles read them; the last row has no letter in the corner.
    std::u16string rows[kTableSize];
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (i == n - 1 && j == n - 1)
                continue;
            rows[i] += static_cast<char16_t>(FindTile(i, j).chLetter);
        }
    }

    // Every row is tested, also after one that fails, for the row report.
    int results[kTableSize] = {};
    bool solved = true;
    for (int i = 0; i < n; ++i) {
        results[i] = IsWord(rows[i]) ? 1 : 0;
        solved = solved && results[i] == 1;
    }

    if (solved)
        ShowCheckResult(rows, 0, results);
    else if (bReport == 1)
        ShowCheckResult(rows, 1, results);
}

void CTavolkDlg::ShowCheckResult(const std::u16string (&rows)[kTableSize], int bRowReport,
                                 const int (&results)[kTableSize]) {
    const int n = m_nSize;
    if (bRowReport != 0) {
        std::u16string text;
        for (int i = 0; i < n; ++i)
            text += rows[i] + (results[i] == 1 ? u" - Yes\n" : u" - No\n");
        AfxMessageBox(text, MB_OK);
        return;
    }

    // The puzzle ends before the report opens, so the clock is already still.
    m_bRunning = 0;
    KillTimer(kClockTimer);
    SetMenuText(kStartStopItem, kStartPuzzleText);
    DrawMenuBar();

    WinApp* app = AfxGetApp();
    const int solved = app ? app->IncrementProfileInt(kSection, kSolvedEntry) : 1;
    const int unsolved = app ? app->GetProfileInt(kSection, kUnsolvedEntry, 0) : 0;

    std::u16string text = u"Congrats, you solved it!\n\nThe original solution:\n";
    for (int i = 0; i < n; ++i)
        text += m_strSolution[i] + u"\n";
    text += u"Your solution:\n";
    for (int i = 0; i < n; ++i)
        text += rows[i] + u"\n";
    text += u"\nSolved in: " + m_strClock;
    text += u"\nPuzzles solved: " + Decimal(solved);
    text += u"\nPuzzles abandoned: " + Decimal(unsolved);
    AfxMessageBox(text, MB_OK);
}
