// Play from the keyboard: an arrow key slides the tile beside the gap into
// it, in the arrow's direction, exactly as a click on that tile does.
#include "window/tavolk_dlg.h"

using namespace platform;

bool CTavolkDlg::OnKeyDown(unsigned vk) {
    if (m_bRunning != 1)
        return false;
    // The tile on the far side of the gap from the arrow's direction: Left
    // moves the tile right of the gap to the left.
    int row = m_board.Empty().row;
    int col = m_board.Empty().col;
    switch (vk) {
        case VK_LEFT:
            ++col;
            break;
        case VK_RIGHT:
            --col;
            break;
        case VK_UP:
            ++row;
            break;
        case VK_DOWN:
            --row;
            break;
        default:
            return false;
    }
    // At the board's edge there is no tile on that side, and nothing moves.
    if (row >= 0 && row < m_nSize && col >= 0 && col < m_nSize) {
        const tavolk::Cell record = m_board.FindRecord(row, col);
        if (m_board.Record(record).bound)
            OnCommand(MakeWParam(TileId(record), BN_CLICKED), 0);
    }
    return true;
}
