// What a screen reader says of the board: each tile's letter and place, and
// the rows as they read now, the empty cell among them.
#include "platform/translate.h"
#include "window/tavolk_dlg.h"

using namespace platform;

namespace {
std::u16string EmptyCell() {
    return translate("Tavolk", "empty cell");
}

std::u16string Place(int row, int col) {
    return Fill(translate("Tavolk", "row %1, column %2"), {Decimal(row + 1), Decimal(col + 1)});
}
}  // namespace

std::u16string CTavolkDlg::OnGetAccessibleName(int ctlId) {
    const int n = m_nSize;
    if (ctlId == 0) {
        return Fill(translate("Tavolk", "Board, %1 by %1, %2 at %3"),
                    {Decimal(n), EmptyCell(), Place(m_board.Empty().row, m_board.Empty().col)});
    }
    const auto record = TileRecord(ctlId);
    if (!record || record->row >= n || record->col >= n)
        return {};
    const tavolk::TileSlot& cell = m_board.Record(*record);
    if (!cell.bound || cell.chLetter < u'A' || cell.chLetter > u'Z')
        return {};
    return std::u16string(1, static_cast<char16_t>(cell.chLetter)) + u", " +
           Place(cell.nRow, cell.nCol);
}

// "Row 1: LETS", one line a row; the gap splits its row: "Row 4: FUN, empty cell".
std::u16string CTavolkDlg::OnGetAccessibleDescription(int ctlId) {
    if (ctlId != 0)
        return {};
    std::u16string rows;
    for (int r = 0; r < m_nSize; ++r) {
        std::u16string row;
        std::u16string letters;
        for (int c = 0; c < m_nSize; ++c) {
            if (tavolk::Cell{r, c} == m_board.Empty()) {
                if (!letters.empty())
                    row += letters + u", ";
                row += EmptyCell();
                letters.clear();
                if (c + 1 < m_nSize)
                    row += u", ";
                continue;
            }
            letters += static_cast<char16_t>(FindTile(r, c).chLetter);
        }
        row += letters;
        if (r > 0)
            rows += u'\n';
        rows += Fill(translate("Tavolk", "Row %1: %2"), {Decimal(r + 1), row});
    }
    return rows;
}
