// The keyboard and screen readers on the real toolkit: arrow keys and Tab
// and Space on the board, and the names assistive technology reads.
#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include "tests/window/window_fixture.h"

namespace {

class KeyboardTest : public WindowTest {
protected:
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
    QPoint Gap() const { return {dlg->Board().Empty().col, dlg->Board().Empty().row}; }
    // The tile button the person sees at board position (row, col).
    QWidget* Seen(int row, int col) const {
        return window->Client()->childAt(col * 120 + 60, row * 120 + 60);
    }
};

TEST_F(KeyboardTest, ArrowsSlideTilesIntoTheGapWhileAPuzzleIsInPlay) {
    StoreSize(4);
    Open();
    // In the greeting the arrows move nothing.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
        Press(key);
    EXPECT_EQ(Gap(), QPoint(3, 3));

    PlayingUnsolvable();
    QWidget* n = window->Control(CTavolkDlg::TileId({3, 2}));  // N, left of the gap
    Press(Qt::Key_Right);
    EXPECT_EQ(Gap(), QPoint(2, 3));
    EXPECT_EQ(Seen(3, 3), n);
    Press(Qt::Key_Down);  // the tile above the gap comes down
    EXPECT_EQ(Gap(), QPoint(2, 2));
    Press(Qt::Key_Up);
    Press(Qt::Key_Left);
    EXPECT_EQ(Gap(), QPoint(3, 3));
    EXPECT_EQ(Seen(3, 2), n);
    Press(Qt::Key_Left);  // nothing right of the gap
    Press(Qt::Key_Up);    // nothing below it
    EXPECT_EQ(Gap(), QPoint(3, 3));

    // With a tile focused, the arrows still slide; Tab and Space work as before.
    Press(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    Press(Qt::Key_Right);
    EXPECT_EQ(Gap(), QPoint(2, 3));
    for (int i = 0; i < 40 && QApplication::focusWidget() != Seen(3, 3); ++i)
        Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Seen(3, 3));
    Press(Qt::Key_Space);  // clicks the focused tile, beside the gap
    EXPECT_EQ(Gap(), QPoint(3, 3));
}

// Ctrl+Z takes the last slide back; Ctrl+Shift+Z and Ctrl+Y make it again,
// with the tiles where a person sees them, focused tile or not.
TEST_F(KeyboardTest, UndoAndRedoKeysTakeSlidesBackAndMakeThemAgain) {
    StoreSize(4);
    Open();
    PlayingUnsolvable();
    QWidget* n = window->Control(CTavolkDlg::TileId({3, 2}));
    QWidget* u = window->Control(CTavolkDlg::TileId({3, 1}));
    ClickCentre(window->Control(CTavolkDlg::TileId({3, 0})));  // F, U and N move right
    EXPECT_EQ(Gap(), QPoint(0, 3));
    EXPECT_EQ(Seen(3, 3), n);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Gap(), QPoint(3, 3));
    EXPECT_EQ(Seen(3, 2), n);
    EXPECT_EQ(Seen(3, 1), u);
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Gap(), QPoint(0, 3));
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Tab);  // a tile has the keyboard
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Gap(), QPoint(0, 3));
    EXPECT_EQ(Seen(3, 3), n);
    // Z alone is no command.
    Press(Qt::Key_Z);
    EXPECT_EQ(Gap(), QPoint(0, 3));
}

// Under a box the keys reach the box, not the board.
TEST_F(KeyboardTest, UndoUnderABoxDoesNothing) {
    StoreSize(4);
    Open();
    PlayingUnsolvable();
    ClickCentre(window->Control(CTavolkDlg::TileId({3, 0})));
    bool pressed = false;
    WhenModalShown([&](QWidget* box) {
        QTest::keyClick(box->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        pressed = true;
        QTest::keyClick(box->windowHandle(), Qt::Key_N);  // No
    });
    dlg->OnClose();  // "Quit this puzzle?"
    ASSERT_TRUE(pressed);
    EXPECT_EQ(Gap(), QPoint(0, 3));
    EXPECT_EQ(dlg->m_bRunning, 1);
}

TEST_F(KeyboardTest, F10TakesTheKeyboardToTheMenuBar) {
    StoreSize(4);
    Open();
    Press(Qt::Key_F10);
    QMenuBar* bar = window->MenuBar();
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->text(), "Start Puzzle");
    QTest::keyClick(QApplication::focusWidget()->windowHandle(), Qt::Key_Right);
    EXPECT_EQ(bar->activeAction()->text(), "Settings");
    QTest::keyClick(QApplication::focusWidget()->windowHandle(), Qt::Key_Escape);
}

TEST_F(KeyboardTest, ScreenReadersReadTheTilesAndTheBoard) {
    StoreSize(4);
    Open();
    QAccessibleInterface* tile =
        QAccessible::queryAccessibleInterface(window->Control(CTavolkDlg::TileId({0, 0})));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->role(), QAccessible::Button);
    EXPECT_EQ(tile->text(QAccessible::Name), "L, row 1, column 1");
    EXPECT_FALSE(tile->state().invisible);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(window->Control(CTavolkDlg::TileId({3, 3})))
                    ->state()
                    .invisible);

    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window->Client());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->text(QAccessible::Name), "Board, 4 by 4, empty cell at row 4, column 4");
    EXPECT_EQ(board->text(QAccessible::Description),
              "Row 1: LETS\nRow 2: HAVE\nRow 3: SOME\nRow 4: FUN, empty cell");
    // The board holds the shown tiles, each reachable through it.
    int shown = 0;
    for (int i = 0; i < board->childCount(); ++i)
        shown +=
            board->child(i)->role() == QAccessible::Button && !board->child(i)->state().invisible;
    EXPECT_EQ(shown, 15);

    // After a slide the names follow the tiles; pressing a tile slides it.
    PlayingUnsolvable();
    QAccessibleInterface* n =
        QAccessible::queryAccessibleInterface(window->Control(CTavolkDlg::TileId({3, 2})));
    n->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(n->text(QAccessible::Name), "N, row 4, column 4");
    EXPECT_EQ(board->text(QAccessible::Name), "Board, 4 by 4, empty cell at row 4, column 3");
    EXPECT_EQ(board->text(QAccessible::Description).split('\n').last(), "Row 4: FU, empty cell, N");

    // The menu bar is the toolkit's own and reads its items.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window->MenuBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->child(0)->text(QAccessible::Name), "Stop Puzzle");
}

}  // namespace
