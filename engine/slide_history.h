// The player's slides of one puzzle, to take back and to make again. Each
// is kept as the cell the gap stood at before it: sliding towards that cell
// puts every tile the slide moved back where it was, since a slide moves the
// tiles between the gap and the cell aimed at one cell each towards the gap.
#pragma once

#include <optional>
#include <vector>

#include "engine/board.h"

namespace tavolk {

class SlideHistory {
public:
    // A slide of the player's took the gap from `before` to `after`; one
    // that moved nothing is no step. Slides taken back cannot be made again
    // after a new one.
    void Played(Cell before, Cell after);
    // The cell to slide towards to take the last slide back, or to make the
    // last slide taken back again; `gap` is where the gap stands now. None
    // when there is nothing to take back, or to make again.
    std::optional<Cell> Undo(Cell gap);
    std::optional<Cell> Redo(Cell gap);
    // A puzzle ends, or begins: nothing to take back.
    void Clear();

private:
    std::vector<Cell> m_undo;
    std::vector<Cell> m_redo;
};

}  // namespace tavolk
