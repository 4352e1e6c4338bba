// A new puzzle shown as the player watches it made, and the one move of
// play: the model says which tiles move, the window moves their buttons.
#include "platform/app.h"
#include "platform/translate.h"
#include "window/tavolk_dlg.h"

using namespace platform;

namespace {
// Every slide lasts at least this long, which paces the scramble into an
// animation the player can follow.
constexpr std::uint64_t kSlideMs = 30;
}  // namespace

void CTavolkDlg::StartNewPuzzle() {
    ResetBoard();
    if (!Words().HasWordsFor(m_nSize)) {
        AfxMessageBox(translate("Tavolk", "The word lists could not be loaded."),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_bRunning = 1;
    // The player watches the shuffle; what they click meanwhile is dropped.
    CWaitCursor wait;

    GeneratePuzzle();
    const std::vector<tavolk::Cell>& slides = m_puzzle.slides;
    for (std::size_t i = 0; i + 1 < slides.size(); i += 2) {
        SlideTiles(slides[i].row, slides[i].col);
        SlideTiles(slides[i + 1].row, slides[i + 1].col);
        InvalidateRect();
    }
}

// The puzzle the calendar clock's second gives: its words go onto the
// tiles, and its scramble is kept for StartNewPuzzle to play.
void CTavolkDlg::GeneratePuzzle() {
    m_puzzle = tavolk::MakePuzzle(static_cast<std::uint32_t>(Time()), m_board, Words());
    for (int r = 0; r < m_nSize; ++r)
        m_strSolution[r] = m_puzzle.words[r];
    m_board.LayOut(m_puzzle.words);
}

void CTavolkDlg::SlideTiles(int row, int col) {
    const std::uint64_t start = GetTickCount64();
    ShowMoves(m_board.Slide(row, col));
    WaitUntilTick(start + kSlideMs);
}

// Each tile jumps a whole cell and shows there before the next one moves.
void CTavolkDlg::ShowMoves(const std::vector<tavolk::Move>& moves) {
    const int t = m_nTileSize;
    for (const tavolk::Move& move : moves) {
        const int id = TileId(move.record);
        MoveWindow(id, t * move.to.col, t * move.to.row, t, t, true);
        UpdateWindow(id);
    }
}
