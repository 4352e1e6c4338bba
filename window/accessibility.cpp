// What a screen reader says of the board: each tile's letter and place, and
// the rows as they read now, the empty cell among them.
#include "window/tavolk_dlg.h"

using namespace platform;

namespace {
constexpr char16_t kEmptyCell[] = u"empty cell";

std::u16string Place(int row, int col) {
    return u"row " + Decimal(row + 1) + u", column " + Decimal(col + 1);
}
}  // namespace

std::u16string CTavolkDlg::OnGetAccessibleName(int ctlId) {
    const int n = m_nSize;
    if (ctlId == 0) {
        return u"Board, " + Decimal(n) + u" by " + Decimal(n) + u", " + kEmptyCell + u" at " +
               Place(m_nEmptyRow, m_nEmptyCol);
    }
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const TileSlot& cell = m_cells[r][c];
            if (cell.nCtrlId != ctlId || cell.chLetter < u'A' || cell.chLetter > u'Z')
                continue;
            return std::u16string(1, static_cast<char16_t>(cell.chLetter)) + u", " +
                   Place(cell.nRow, cell.nCol);
        }
    }
    return {};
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
            if (r == m_nEmptyRow && c == m_nEmptyCol) {
                if (!letters.empty())
                    row += letters + u", ";
                row += kEmptyCell;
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
        rows += u"Row " + Decimal(r + 1) + u": " + row;
    }
    return rows;
}
