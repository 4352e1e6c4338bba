/*
 * Reads each board row and tests it against the word lists, but only with the gap in the
 * bottom-right corner.
 */
#include "engine/row_check.h"

namespace tavolk {

RowCheck CheckRows(const Board& board, const WordLists& lists) {
    RowCheck check;
    // Otherwise checked and solved both stay false.
    if (!board.GapHome())
        return check;
    const int n = board.Size();
    check.checked = true;
    check.solved = true;
    for (int i = 0; i < n; ++i) {
        check.rows[i] = board.RowText(i);
        check.words[i] = lists.IsWord(check.rows[i]);
        check.solved = check.solved && check.words[i];
    }
    return check;
}

}  // namespace tavolk
