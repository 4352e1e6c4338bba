// The keyboard player sees where they are: Tab goes through the tiles in
// reading order wherever the scramble left them, and so do screen readers;
// the focused tile is marked once the keyboard is used, never in mouse-only
// play; F10 shows the active menu bar item and the arrows move along the bar,
// past the display-only clock; the clock reads as the elapsed time.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <utility>
#include <vector>

#include "tests/window/contrast.h"
#include "tests/window/window_fixture.h"

namespace {

class FocusTest : public WindowTest {
protected:
    void SetUp() override {
        StoreSize(4);
        Open();
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
    // A scrambled board in play, as Start Puzzle leaves it.
    void Scramble() {
        QMenuBar* bar = window->MenuBar();
        ClickAt(bar, bar->actionGeometry(bar->actions()[0]).center());
        ASSERT_EQ(dlg->m_bRunning, 1);
    }
    // Where a tile stands, as (row, column).
    static std::pair<int, int> Cell(const QWidget* tile) {
        return {tile->y() / tile->height(), tile->x() / tile->width()};
    }
    QImage Face(QWidget* tile) const { return tile->grab().toImage(); }
};

TEST_F(FocusTest, TabAndScreenReadersFollowReadingOrderAfterAScramble) {
    Scramble();
    std::vector<std::pair<int, int>> reading;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::pair(r, c) != std::pair(dlg->Board().Empty().row, dlg->Board().Empty().col))
                reading.emplace_back(r, c);
    for (const bool forward : {true, false}) {
        std::vector<std::pair<int, int>> visited;
        for (int i = 0; i < 15; ++i) {
            Press(Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            visited.push_back(Cell(QApplication::focusWidget()));
        }
        // Every tile once, each the next (or previous) in reading order,
        // round from the end to the start.
        std::vector<std::pair<int, int>> expected = reading;
        if (!forward)
            std::reverse(expected.begin(), expected.end());
        const auto start = std::find(expected.begin(), expected.end(), visited[0]);
        ASSERT_NE(start, expected.end());
        std::rotate(expected.begin(), start, expected.end());
        EXPECT_EQ(visited, expected) << (forward ? "Tab" : "Shift+Tab");
    }
    // Screen readers list the board's tiles in the same order.
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window->Client());
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->childCount(), 15);
    std::pair<int, int> last{-1, -1};
    for (int i = 0; i < board->childCount(); ++i) {
        const auto cell = Cell(qobject_cast<QWidget*>(board->child(i)->object()));
        EXPECT_LT(last, cell) << i;
        last = cell;
    }
}

TEST_F(FocusTest, ShiftTabFromTheFirstTileGoesToTheLast) {
    Scramble();
    QWidget* firstTile = window->OwnerDrawnInReadingOrder().front();
    for (int i = 0; i < 16 && QApplication::focusWidget() != firstTile; ++i)
        Press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), firstTile);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), window->OwnerDrawnInReadingOrder().back());
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), firstTile);
}

TEST_F(FocusTest, FocusedTileIsMarkedOnlyOnceTheKeyboardIsUsed) {
    std::vector<QImage> before;
    for (QWidget* tile : window->OwnerDrawnInReadingOrder())
        before.push_back(Face(tile));
    // The window handed the focus to a tile as it was activated (as a window
    // manager does it): no keyboard use, no mark.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(window);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Mouse-only play: clicks on tiles leave every face as it was.
    for (QWidget* tile : window->OwnerDrawnInReadingOrder())
        ClickCentre(tile);
    const QWidgetList tiles = window->OwnerDrawnInReadingOrder();
    for (int i = 0; i < tiles.size(); ++i)
        EXPECT_EQ(Face(tiles[i]), before[static_cast<std::size_t>(i)]) << i;

    // Tab: the focused tile is marked, and only it; the mark leaves with the
    // focus.
    Press(Qt::Key_Tab);
    const qsizetype at = tiles.indexOf(QApplication::focusWidget());
    ASSERT_GE(at, 0);
    const auto i = static_cast<std::size_t>(at);
    const QImage marked = Face(tiles[at]);
    const int mid = marked.height() / 2;
    EXPECT_EQ(marked.pixelColor(marked.width() / 2, mid),
              before[i].pixelColor(marked.width() / 2, mid));  // the face itself is unchanged
    const qsizetype other = (at + 5) % tiles.size();
    EXPECT_EQ(Face(tiles[other]), before[static_cast<std::size_t>(other)]);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Face(tiles[at]), before[i]);
    EXPECT_NE(Face(tiles[(at + 1) % tiles.size()]),
              before[static_cast<std::size_t>((at + 1) % tiles.size())]);
}

// The mark cannot be missed: a band at least 3 pixels wide around the whole
// tile, every pixel of it at 3 : 1 or more from the same pixel unfocused,
// on every letter's face and at every board size.
TEST_F(FocusTest, FocusBandStandsOutOnEveryFace) {
    constexpr int kBand = 3;
    for (const int n : {4, 5, 6}) {
        SCOPED_TRACE(n);
        backend.Close(*dlg);
        StoreSize(n);
        Open();
        Press(Qt::Key_Tab);  // the keyboard is in use
        // Every letter on a tile: the tile at (0, 0) shows each in turn.
        for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
            dlg->ResetBoard();
            CTavolkDlgProbe::LayOut(*dlg,
                                    std::vector<std::u16string>(n, std::u16string(n, letter)));
            QWidget* tile = window->Control(CTavolkDlg::TileId({0, 0}));
            tile->clearFocus();
            const QImage plain = Face(tile).convertToFormat(QImage::Format_RGB32);
            tile->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(tile->hasFocus());
            const QImage marked = Face(tile).convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(plain.size(), marked.size());
            double weakest = 100;
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x)
                    if (x < kBand || y < kBand || x >= plain.width() - kBand ||
                        y >= plain.height() - kBand)
                        weakest =
                            std::min(weakest, Contrast(plain.pixel(x, y), marked.pixel(x, y)));
            EXPECT_GE(weakest, 3.0) << char(letter);
        }
    }
}

TEST_F(FocusTest, MenuBarShowsItsActiveItemAndSkipsTheClock) {
    QMenuBar* bar = window->MenuBar();
    const QImage plain = bar->grab().toImage();
    Press(Qt::Key_F10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->activeAction() != nullptr; }, 1000));
    EXPECT_EQ(bar->activeAction(), bar->actions()[0]);
    EXPECT_NE(bar->grab().toImage(), plain) << "the active item is not shown";
    // Right along the bar: Settings, Check for word, Help, Exit, then round
    // to Start Puzzle again, never onto the clock.
    const std::vector<int> expected = {1, 2, 3, 4, 0};
    for (const int position : expected) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Right);
        // The Help pop-up may open as the highlight passes; close it again.
        if (QWidget* popup = QApplication::activePopupWidget(); popup && position != 3)
            popup->close();
        EXPECT_EQ(bar->actions().indexOf(bar->activeAction()), position);
        EXPECT_TRUE(bar->hasFocus());
        if (QWidget* popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key_Escape);
    }
    QTest::keyClick(bar, Qt::Key_Escape);
}

TEST_F(FocusTest, ScreenReadersReadTheClockAsTimeAndTheWindowAsTheMainWindow) {
    dlg->m_bRunning = 1;
    dlg->StartClock();
    QAccessibleInterface* main = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->role(), QAccessible::Window);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window->MenuBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->childCount(), 7);
    QAccessibleInterface* start = bar->child(0);
    EXPECT_EQ(start->text(QAccessible::Name), "Stop Puzzle");
    ASSERT_NE(start->actionInterface(), nullptr);
    EXPECT_TRUE(start->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(bar->child(3)->childCount(), 1);  // Help, with its pop-up
    QAccessibleInterface* clock = bar->child(5);
    EXPECT_EQ(clock->role(), QAccessible::StaticText);
    EXPECT_EQ(clock->text(QAccessible::Name), "Elapsed time 00:00:00");
    EXPECT_EQ(clock->actionInterface(), nullptr);
    EXPECT_EQ(bar->child(6)->actionInterface(), nullptr);
    EXPECT_EQ(bar->indexOfChild(clock), 5);
    // Only what shows something is announced: the clock with its time, not
    // the blank spacer beside it.
    EXPECT_FALSE(clock->state().invisible);
    EXPECT_TRUE(bar->child(6)->state().invisible);
    // The items keep their places and texts on the bar.
    EXPECT_EQ(window->MenuBar()->actions()[5]->text(), "00:00:00");
}

// Between puzzles the clock shows nothing, and a screen reader is not told
// of two unnamed labels; the Help pop-up shows the key that gives Help.
TEST_F(FocusTest, BlankItemsAreNotAnnouncedAndHelpShowsItsKey) {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window->MenuBar());
    ASSERT_NE(bar, nullptr);
    for (const int blank : {5, 6}) {
        EXPECT_TRUE(bar->child(blank)->state().invisible) << blank;
        EXPECT_TRUE(bar->child(blank)->text(QAccessible::Name).isEmpty()) << blank;
    }
    QMenu* popup = window->MenuBar()->actions()[3]->menu();
    ASSERT_NE(popup, nullptr);
    const QList<QAction*> items = popup->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[1]->text(), "Help");
    EXPECT_EQ(items[1]->shortcut().toString(QKeySequence::NativeText), "F1");
    EXPECT_TRUE(items[0]->shortcut().isEmpty());
    // What the pop-up shows: the item's row holds more drawn text than the
    // word "Help" alone (the key, right-aligned).
    ClickAt(window->MenuBar(),
            window->MenuBar()->actionGeometry(window->MenuBar()->actions()[3]).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 5000));
    const QRect row = popup->actionGeometry(items[1]);
    const QImage shown = popup->grab(row).toImage();
    int rightmostInk = -1;
    const QRgb paper = shown.pixel(1, 1);
    for (int x = 0; x < shown.width(); ++x)
        for (int y = 0; y < shown.height(); ++y)
            if (shown.pixel(x, y) != paper)
                rightmostInk = std::max(rightmostInk, x);
    EXPECT_GT(rightmostInk, shown.width() / 2) << "no key shown at the right of the item";
    popup->hide();
}

}  // namespace
