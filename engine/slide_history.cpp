#include "engine/slide_history.h"

namespace tavolk {

namespace {

// The last step of `from`, the gap now kept on `to` for the way back.
std::optional<Cell> TakeLast(std::vector<Cell>& from, std::vector<Cell>& to, Cell gap) {
    if (from.empty())
        return std::nullopt;
    const Cell target = from.back();
    from.pop_back();
    to.push_back(gap);
    return target;
}

}  // namespace

void SlideHistory::Played(Cell before, Cell after) {
    if (before == after)
        return;
    m_undo.push_back(before);
    m_redo.clear();
}

std::optional<Cell> SlideHistory::Undo(Cell gap) {
    return TakeLast(m_undo, m_redo, gap);
}

std::optional<Cell> SlideHistory::Redo(Cell gap) {
    return TakeLast(m_redo, m_undo, gap);
}

void SlideHistory::Clear() {
    m_undo.clear();
    m_redo.clear();
}

}  // namespace tavolk
