// The word check: is every row of the board a word of the lists?
#pragma once

#include <string>

#include "engine/board.h"
#include "engine/word_lists.h"

namespace tavolk {

struct RowCheck {
    // Rows are checked only with the empty cell in the bottom-right corner.
    bool checked = false;
    // Each row as its tiles read it (the last without the corner), and
    // whether it is a word; every row is tested, also after one that fails.
    std::u16string rows[kTableSize];
    bool words[kTableSize] = {};
    bool solved = false;
};

RowCheck CheckRows(const Board& board, const WordLists& lists);

}  // namespace tavolk
