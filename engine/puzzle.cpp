// A new puzzle: random words laid out as a solved board, then scrambled by
// random slides that the player watches.
#include "engine/random_source.h"
#include "platform/app.h"
#include "window/tavolk_dlg.h"

using namespace platform;

namespace {
constexpr char16_t kNoWordLists[] = u"The word lists could not be loaded.";
// Each scramble round makes one slide along the empty cell's column and one
// along its row; a board of size N gets 12 * N rounds.
constexpr int kScrambleRoundsPerSize = 12;
}  // namespace

// The two lists a board of the current size draws from must hold every word
// they claim to, or a drawn word could come out short.
bool CTavolkDlg::HasWordsForSize() const {
    for (const int k : {m_nSizeIndex, m_nSizeIndex + 1}) {
        const std::size_t needed =
            static_cast<std::size_t>(m_nWordCount[k]) * static_cast<std::size_t>(k + kShortestWord);
        if (m_nWordCount[k] <= 0 || m_strWords[k].size() < needed)
            return false;
    }
    return true;
}

void CTavolkDlg::StartNewPuzzle() {
    ResetBoard();
    if (!HasWordsForSize()) {
        AfxMessageBox(kNoWordLists, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_bRunning = 1;
    // The player watches the shuffle; what they click meanwhile is dropped.
    CWaitCursor wait;

    RandomSource random;
    random.SeedFromClock();
    GeneratePuzzle();

    const int n = m_nSize;
    for (int round = 0; round < kScrambleRoundsPerSize * n; ++round) {
        // A drawn cell that is the empty cell itself finds no tile, and the
        // lookup's fallback aims the slide at the tile whose home is (0, 0).
        const int r = random.RandomInt(n - 1);
        const TileSlot& inColumn = FindTile(r, m_nEmptyCol);
        SlideTiles(inColumn.nRow, inColumn.nCol);

        const int c = random.RandomInt(n - 1);
        const TileSlot& inRow = FindTile(m_nEmptyRow, c);
        SlideTiles(inRow.nRow, inRow.nCol);

        InvalidateRect(true);
    }
}

void CTavolkDlg::GeneratePuzzle() {
    RandomSource random;
    random.SeedFromClock();

    // Full rows take words of N letters, the last row one of N - 1.
    const int n = m_nSize;
    for (int r = 0; r < n; ++r) {
        const int k = r < n - 1 ? m_nSizeIndex + 1 : m_nSizeIndex;
        const int i = random.RandomInt(m_nWordCount[k] - 1);
        m_strSolution[r] = WordAt(k, i);
    }

    // Every tile stands at home after the reset, so record [r][c] is cell (r, c).
    for (int r = 0; r < n; ++r) {
        const std::u16string& word = m_strSolution[r];
        for (int c = 0; c < n; ++c) {
            TileSlot& cell = m_cells[r][c];
            if (cell.nCtrlId == 0)
                continue;
            cell.chLetter = static_cast<std::size_t>(c) < word.size() ? word[c] : 0;
        }
    }
}
