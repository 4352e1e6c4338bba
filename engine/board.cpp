/*
 * Keeps the board as a fixed 6 x 6 table of tile records and finds each tile by the position keys
 * stored in it, not by its table index. Reset puts every record home with the greeting's letters
 * and sends the gap's record off the board. Slide moves tiles by rewriting those keys, and
 * FindRecord, FindTile and RowText read positions back through the same linear search. LayOut
 * needs to run straight after Reset, while every record still stands at home.
 */
#include "engine/board.h"

namespace tavolk {

namespace {

// Rows for N = 4, 5 and 6 in that order; each row has at least N - 1 letters, enough for every
// cell Reset fills before the gap.
constexpr std::u16string_view kGreetings[3][kTableSize] = {
    {u"LETS", u"HAVE", u"SOME", u"FUN ", u" ", u" "},
    {u"THESE", u"WORDS", u"MAYBE", u"BEING", u"EASY ", u" "},
    {u"CRAFTY", u"PEOPLE", u"LIKING", u"TAVOLK", u"PUZZLE", u"WORDS "},
};

}  // namespace

std::u16string_view Greeting(int n, int row) {
    if (n < kMinSize || n > kMaxSize || row < 0 || row >= kTableSize)
        return {};
    return kGreetings[n - kMinSize][row];
}

void Board::Reset(int n) {
    m_size = n;
    m_empty = Cell{n - 1, n - 1};

    // Every record takes its home keys and loses its letter. [5][5] has no
    // tile on any board and is left alone.
    for (int i = 0; i < kTableSize; ++i) {
        for (int j = 0; j < kTableSize; ++j) {
            if (i == kTableSize - 1 && j == kTableSize - 1)
                continue;
            TileSlot& cell = m_cells[i][j];
            cell.bound = true;
            cell.nRow = cell.nHomeRow = i;
            cell.nCol = cell.nHomeCol = j;
            cell.chLetter = 0;
        }
    }

    // The greeting's letters on the board.
    const int t = kBoardPixels / n;
    for (int i = 0; i < n; ++i) {
        const std::u16string_view row = Greeting(n, i);
        for (int j = 0; j < n; ++j) {
            TileSlot& cell = m_cells[i][j];
            // At N = 4, t is 120, so record [3][3], set home just above, gets the keys (123, 123);
            // at N = 6, record [5][5] was skipped above and grows by 80 at every reset.
            if (i == n - 1 && j == n - 1) {
                // The empty cell's record: its keys move off the board.
                // Unsigned arithmetic keeps the ever-growing keys of [5][5]
                // well defined.
                cell.nRow = static_cast<std::int32_t>(static_cast<std::uint32_t>(cell.nRow) +
                                                      static_cast<std::uint32_t>(t));
                cell.nCol = static_cast<std::int32_t>(static_cast<std::uint32_t>(cell.nCol) +
                                                      static_cast<std::uint32_t>(t));
                cell.bound = false;
                // The gap is the last cell of the last row, so nothing is left to fill.
                break;
            }
            cell.chLetter = row.at(static_cast<std::size_t>(j));
        }
    }
}

Cell Board::FindRecord(int row, int col) const {
    Cell found{0, 0};
    for (int r = 0; r < m_size && r < kTableSize; ++r) {
        for (int c = 0; c < m_size && c < kTableSize; ++c) {
            if (m_cells[r][c].nRow == row && m_cells[r][c].nCol == col) {
                // This break leaves only the column scan, so a match in a later row still replaces
                // this one.
                found = Cell{r, c};
                break;
            }
        }
    }
    return found;
}

std::vector<Move> Board::Slide(int row, int col) {
    std::vector<Move> moved;
    const bool onBoard = row >= 0 && row < m_size && col >= 0 && col < m_size;
    // The tile at `from` jumps into the empty cell, which takes its place.
    auto jump = [&](int fromRow, int fromCol) {
        const Cell record = FindRecord(fromRow, fromCol);
        TileSlot& tile = m_cells[record.row][record.col];
        tile.nRow = m_empty.row;
        tile.nCol = m_empty.col;
        moved.push_back(Move{record, m_empty});
        m_empty = Cell{fromRow, fromCol};
    };
    // With the gap at (3, 3) and a tap on (3, 1), d is -1: the tiles at (3, 2) and then (3, 1)
    // jump, and the gap ends at (3, 1).
    if (onBoard && row == m_empty.row && col != m_empty.col) {
        const int d = col > m_empty.col ? 1 : -1;
        for (int f = m_empty.col + d;; f += d) {
            jump(m_empty.row, f);
            if (f == col)
                break;
        }
    } else if (onBoard && col == m_empty.col && row != m_empty.row) {
        const int d = row > m_empty.row ? 1 : -1;
        for (int f = m_empty.row + d;; f += d) {
            jump(f, m_empty.col);
            if (f == row)
                break;
        }
    }
    return moved;
}

// Every tile stands at home after the reset, so record [r][c] is cell (r, c).
void Board::LayOut(const std::u16string (&words)[kTableSize]) {
    for (int r = 0; r < m_size; ++r) {
        const std::u16string& word = words[r];
        for (int c = 0; c < m_size; ++c) {
            TileSlot& cell = m_cells[r][c];
            if (!cell.bound)
                continue;
            // A word shorter than the row, such as the last row's N - 1 letters, leaves the
            // remaining tiles without a letter.
            cell.chLetter = static_cast<std::size_t>(c) < word.size() ? word[c] : 0;
        }
    }
}

std::u16string Board::RowText(int row) const {
    std::u16string text;
    for (int c = 0; c < m_size; ++c) {
        // Skipped because FindTile at the gap would fall back to record [0][0] and its letter.
        if (row == m_empty.row && c == m_empty.col)
            continue;
        text += static_cast<char16_t>(FindTile(row, c).chLetter);
    }
    return text;
}

}  // namespace tavolk
