/*
 * Builds a puzzle from one seed: a word for each row, and a list of tapped positions that scramble
 * a copy of the greeting board by alternating a slide along the gap's column with one along its
 * row. Separate generators give each part its own repeatable sequence.
 */
#include "engine/puzzle.h"

#include "engine/random_source.h"

namespace tavolk {

Puzzle MakePuzzle(std::uint32_t seed, const Board& greeting, const WordLists& lists) {
    Puzzle puzzle;
    const int n = greeting.Size();
    const int sizeIndex = n - kMinSize;

    // Full rows take words of N letters, the last row one of N - 1.
    RandomSource words;
    words.Seed(seed);
    for (int r = 0; r < n; ++r) {
        // At N = 5, sizeIndex is 1, so rows 0 to 3 draw from list 2 and row 4 from list 1.
        const int k = r < n - 1 ? sizeIndex + 1 : sizeIndex;
        puzzle.words[r] = lists.WordAt(k, words.RandomInt(lists.Count(k) - 1));
    }

    RandomSource scramble;
    scramble.Seed(seed);
    Board board = greeting;
    for (int round = 0; round < kScrambleRoundsPerSize * n; ++round) {
        const int r = scramble.RandomInt(n - 1);
        const TileSlot& inColumn = board.FindTile(r, board.Empty().col);
        puzzle.slides.push_back(Cell{inColumn.nRow, inColumn.nCol});
        board.Slide(puzzle.slides.back().row, puzzle.slides.back().col);

        const int c = scramble.RandomInt(n - 1);
        const TileSlot& inRow = board.FindTile(board.Empty().row, c);
        puzzle.slides.push_back(Cell{inRow.nRow, inRow.nCol});
        board.Slide(puzzle.slides.back().row, puzzle.slides.back().col);
    }
    return puzzle;
}

}  // namespace tavolk
