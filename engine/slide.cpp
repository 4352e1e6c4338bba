// The one move of the puzzle: tiles between the empty cell and a cell in its
// row or column slide one cell towards the empty cell.
#include "platform/app.h"
#include "window/tavolk_dlg.h"

using namespace platform;

namespace {
// Every slide lasts at least this long, which paces the scramble into an
// animation the player can follow.
constexpr std::uint64_t kSlideMs = 30;
}  // namespace

void CTavolkDlg::SlideTiles(int row, int col) {
    const std::uint64_t start = GetTickCount64();
    const bool onBoard = row >= 0 && row < m_nSize && col >= 0 && col < m_nSize;

    if (onBoard && row == m_nEmptyRow && col != m_nEmptyCol) {
        const int d = col > m_nEmptyCol ? 1 : -1;
        for (int f = m_nEmptyCol + d;; f += d) {
            MoveIntoEmptyCell(FindTile(m_nEmptyRow, f));
            m_nEmptyCol = f;
            if (f == col)
                break;
        }
    } else if (onBoard && col == m_nEmptyCol && row != m_nEmptyRow) {
        const int d = row > m_nEmptyRow ? 1 : -1;
        for (int f = m_nEmptyRow + d;; f += d) {
            MoveIntoEmptyCell(FindTile(f, m_nEmptyCol));
            m_nEmptyRow = f;
            if (f == row)
                break;
        }
    }

    WaitUntilTick(start + kSlideMs);
}

// The tile jumps a whole cell and shows there before anything else moves.
void CTavolkDlg::MoveIntoEmptyCell(TileSlot& tile) {
    const int t = m_nTileSize;
    MoveWindow(tile.nCtrlId, t * m_nEmptyCol, t * m_nEmptyRow, t, t, true);
    UpdateWindow(tile.nCtrlId);
    tile.nRow = m_nEmptyRow;
    tile.nCol = m_nEmptyCol;
}
