// The board as plain values: a 6 x 6 table of tile records, each keyed by
// where its tile stands now, and the empty cell. It knows nothing of
// windows; the main window shows what it says.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavolk {

inline constexpr int kMinSize = 4;
inline constexpr int kMaxSize = 6;
inline constexpr int kTableSize = 6;
// The board is this many pixels wide in the reference layout, a tile
// kBoardPixels / N. The empty cell's record steps off the board by one
// such tile width at every reset.
inline constexpr int kBoardPixels = 480;

// One record of the table. Record [i][j] belongs for life to the tile whose
// home is (i, j); the record of a board's bottom-right cell has no tile.
struct TileSlot {
    bool bound = false;          // a tile is bound to this record
    std::uint32_t chLetter = 0;  // one UTF-16 code unit, "A" to "Z"; 0 for none
    std::int32_t nRow = 0;       // where the tile stands now
    std::int32_t nCol = 0;
    std::int32_t nHomeRow = 0;  // where it stands on a solved board
    std::int32_t nHomeCol = 0;
};

// A position on the board, or a record's place in the table.
struct Cell {
    int row = 0;
    int col = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// A tile that moved in a slide: its record, and the cell it moved into.
struct Move {
    Cell record;
    Cell to;
    friend bool operator==(const Move&, const Move&) = default;
};

// Row `row` of the greeting of an N x N board: "LETS", "HAVE", "SOME",
// "FUN " for N = 4. Empty for a size or row outside the greetings.
std::u16string_view Greeting(int n, int row);

class Board {
public:
    // The greeting of size `n` (4 to 6): every record back home with its
    // greeting letter and the gap bottom right. The records a smaller board
    // leaves out keep their home keys and no letter; the empty cell's
    // record moves its keys a tile width further off the board each time,
    // so that no lookup by position ever finds it.
    void Reset(int n);

    int Size() const { return m_size; }
    Cell Empty() const { return m_empty; }
    // Whether the gap is home, in the bottom-right corner: the one place it
    // has on a solved board.
    bool GapHome() const { return m_empty == Cell{m_size - 1, m_size - 1}; }
    const TileSlot& Record(Cell record) const { return m_cells[record.row][record.col]; }

    // The record whose tile stands at (row, col): of several, the last in
    // table order; the record [0][0] when none does (the empty cell, or a
    // position off the board).
    const TileSlot& FindTile(int row, int col) const { return Record(FindRecord(row, col)); }
    Cell FindRecord(int row, int col) const;

    // The one move: when (row, col) is on the board, in the gap's row or
    // column and not the gap, every tile from the gap's neighbour to it
    // slides one cell towards the gap. The tiles that moved, nearest to
    // the gap first; none otherwise.
    std::vector<Move> Slide(int row, int col);

    // The words of a new puzzle laid out on a board fresh from Reset: row r
    // of the tiles bound there takes the letters of words[r].
    void LayOut(const std::u16string (&words)[kTableSize]);

    // Row `row` as the tiles read it, the empty cell left out.
    std::u16string RowText(int row) const;

private:
    TileSlot m_cells[kTableSize][kTableSize]{};
    int m_size = kMinSize;
    Cell m_empty{kMinSize - 1, kMinSize - 1};
};

}  // namespace tavolk
