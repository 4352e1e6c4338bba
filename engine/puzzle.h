// A new puzzle from a seed: the words drawn for its rows and the slides
// that scramble it. The same seed and board give the same puzzle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/word_lists.h"

namespace tavolk {

// Each scramble round makes one slide along the empty cell's column and one
// along its row; a board of size N gets 12 * N rounds.
inline constexpr int kScrambleRoundsPerSize = 12;

struct Puzzle {
    // Row r's word: N letters for a full row, N - 1 for the last.
    std::u16string words[kTableSize];
    // The cells the scramble slides towards, two a round: first in the
    // empty cell's column, then in its row.
    std::vector<Cell> slides;
};

// The puzzle that `seed` gives on `greeting`, a board fresh from Reset.
// Words and slides come from two random sources seeded alike. A drawn cell
// that is the empty cell itself finds no tile, and the lookup's fallback
// aims that slide at wherever the tile of record [0][0] stands.
Puzzle MakePuzzle(std::uint32_t seed, const Board& greeting, const WordLists& lists);

}  // namespace tavolk
