// Whole games on the real toolkit, played as a person plays them: clicks at
// the real positions of menu items, tiles and box buttons.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include "tests/window/window_fixture.h"

namespace {

class PlayerTest : public WindowTest, public ::testing::WithParamInterface<int> {
protected:
    // The menu bar's actions in their order on the bar: position 0 is the Start/Stop item and
    // position 5 shows the clock in these tests.
    QString MenuText(int position) const { return window->MenuBar()->actions()[position]->text(); }
    // The tile button standing at board position (row, col).
    QWidget* TileAt(int row, int col) const {
        // Takes the child at the centre of the cell, away from the edges between tiles; with a
        // tile size of 40, row 1 and column 2 give the point (100, 60). It returns null where no
        // child stands.
        const int t = dlg->TileSize();
        return window->Client()->childAt(col * t + t / 2, row * t + t / 2);
    }
    int Counter(const char* entry) const {
        // A default of -1 tells a counter that was never written apart from one stored as 0.
        return profile.Get("Quenmore", appName, "Tavolk", entry, -1);
    }
    // The rows as the screen's tiles read them.
    QString Rows() const {
        QString rows;
        const int n = dlg->Size();
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                // The bottom-right cell is left out, since that is where the gap stands once the
                // puzzle is solved.
                if (r == n - 1 && c == n - 1)
                    continue;
                QWidget* tile = TileAt(r, c);
                // Finds which tile id the widget belongs to and adds the first character of that
                // tile's accessible name as its letter; a cell with no matching tile adds nothing.
                for (int id = IDC_FIRST_TILE; id <= IDC_LAST_TILE; ++id)
                    if (tile && window->Control(id) == tile)
                        rows +=
                            QString::fromStdU16String(dlg->OnGetAccessibleName(id).substr(0, 1));
            }
            rows += '\n';
        }
        return rows;
    }
};

TEST_P(PlayerTest, SolvesAPuzzleThenGivesOneUp) {
    const int n = GetParam();
    StoreSize(n);
    Open();
    backend.board = dlg.get();
    BoxAnswerer boxes;

    // Start: the scramble runs, then the clock starts.
    ChooseMenuItem(0);
    const auto trail = backend.trail;
    // The scramble makes 24 moves for each unit of board size, so a size of 5 records 120 gap
    // positions.
    ASSERT_EQ(trail.size(), 24u * n);
    EXPECT_EQ(MenuText(0), "Stop Puzzle");
    EXPECT_EQ(MenuText(5), "00:00:00");
    QString chosen;
    for (int r = 0; r < n; ++r)
        chosen += QString::fromStdU16String(dlg->Solution(r)) + '\n';

    // Play the scramble backwards, a click at a time, until the report opens.
    boxes.Queue(QMessageBox::Ok);
    QString rowsAtSolve;
    boxes.whileOpen = [&](QMessageBox*) { rowsAtSolve = Rows(); };
    std::pair<int, int> gap = trail.back();
    // Walks the trail from its second-to-last entry back to i = -1, which stands for the gap's
    // starting corner. The walk stops as soon as a box has appeared.
    for (int i = static_cast<int>(trail.size()) - 2; i >= -1 && boxes.seen.empty(); --i) {
        const std::pair<int, int> back = i >= 0 ? trail[i] : std::make_pair(n - 1, n - 1);
        // When the same gap position is repeated, it is skipped, because that cell holds no tile
        // to click.
        if (back == gap)
            continue;
        ClickCentre(TileAt(back.first, back.second));
        // Each click must move the gap onto the cell that was clicked.
        ASSERT_EQ(std::make_pair(dlg->Board().Empty().row, dlg->Board().Empty().col), back);
        gap = back;
    }
    ASSERT_EQ(boxes.seen.size(), 1u);
    const QString clock = MenuText(5);
    EXPECT_EQ(boxes.seen[0].title, appName);
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes.seen[0].text,
              "Congrats, you solved it!\n\nThe original solution:\n" + chosen + "Your solution:\n" +
                  rowsAtSolve + "\nSolved in: " + QString::fromStdU16String(dlg->ClockText()) +
                  "\nPuzzles solved: 1\nPuzzles abandoned: 0");
    EXPECT_EQ(MenuText(0), "Start Puzzle");
    EXPECT_EQ(Counter("solved"), 1);
    EXPECT_EQ(Counter("unsolved"), -1);
    // The clock stopped: a tick's time later it still shows the same.
    const std::int64_t stoppedAt = platform::Time();
    // Waits until the time has moved more than one unit past the stop. The events are then
    // processed, so any tick still pending would already have changed the clock.
    ASSERT_TRUE(QTest::qWaitFor([&] { return platform::Time() > stoppedAt + 1; }, 5000));
    QApplication::processEvents();
    EXPECT_EQ(MenuText(5), clock);

    // A second puzzle: closing the window is refused, then it is stopped.
    ChooseMenuItem(0);
    EXPECT_EQ(MenuText(5), "00:00:00");
    const std::string board = [&] {
        std::string b;
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 6; ++j) {
                const tavolk::TileSlot& cell = dlg->Board().Record({i, j});
                b += std::to_string(cell.nRow) + "," + std::to_string(cell.nCol) + ";";
            }
        }
        return b;
    }();
    // A No to the quit question must leave the window open and the puzzle running, with no
    // abandoned count stored.
    boxes.Queue(QMessageBox::No);
    window->windowHandle()->close();
    ASSERT_EQ(boxes.seen.size(), 2u);
    EXPECT_EQ(boxes.seen[1].text, "Quit this puzzle?");
    EXPECT_EQ(boxes.seen[1].icon, QMessageBox::Critical);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(dlg->m_bRunning, 1);
    EXPECT_EQ(MenuText(0), "Stop Puzzle");
    EXPECT_EQ(Counter("unsolved"), -1);

    QString solution = "The original solution is:\n";
    for (int r = 0; r < n; ++r)
        solution += QString::fromStdU16String(dlg->Solution(r)) + '\n';
    // The Yes answers the quit question and the Ok closes the solution box that follows it, in
    // that order.
    boxes.Queue(QMessageBox::Yes);
    boxes.Queue(QMessageBox::Ok);
    ChooseMenuItem(0);
    ASSERT_EQ(boxes.seen.size(), 4u);
    EXPECT_EQ(boxes.seen[2].text, "Quit this puzzle?");
    EXPECT_EQ(boxes.seen[3].text, solution);
    EXPECT_EQ(Counter("unsolved"), 1);
    EXPECT_EQ(Counter("solved"), 1);
    EXPECT_EQ(MenuText(0), "Start Puzzle");
    // Once a puzzle is abandoned, the clock item shows six spaces and item 6 shows one.
    EXPECT_EQ(MenuText(5), QString(6, ' '));
    EXPECT_EQ(MenuText(6), " ");
    EXPECT_EQ(dlg->m_bRunning, 0);
    EXPECT_EQ(TileAt(0, 0), window->Control(CTavolkDlg::TileId({0, 0})));  // the greeting is back
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlayerTest, ::testing::Values(4, 5, 6),
                         [](const auto& info) { return "Size" + std::to_string(info.param); });

// Alt activates the bar on its first item, and four presses of Right reach Exit, the fifth item.
// The keys go to the window that holds focus at that moment.
TEST_F(WindowTest, MenuBarWorksFromTheKeyboard) {
    StoreSize(4);
    Open();
    QWindow* win = window->windowHandle();
    QTest::keyClick(win, Qt::Key_Alt);
    QMenuBar* bar = window->MenuBar();
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->text(), "Start Puzzle");
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget()->windowHandle(), Qt::Key_Right);
    EXPECT_EQ(bar->activeAction()->text(), "Exit");
    QTest::keyClick(QApplication::focusWidget()->windowHandle(), Qt::Key_Return);
    // Exit posts a close request; with no puzzle in play the window ends.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 5000));
}

TEST_F(WindowTest, ReportTextCanBeSelectedAndCopied) {
    StoreSize(4);
    Open();
    // The greeting as a puzzle in play, its gap in the corner, a row no word.
    dlg->m_bRunning = 1;
    CTavolkDlgProbe::SpoilGreeting(*dlg);
    QString copied;
    WhenModalShown([&](QWidget* box) {
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        // Select the text from its first to its last character, then copy it.
        const QPoint from = label->rect().topLeft() + QPoint(1, 3);
        QTest::mousePress(label->window()->windowHandle(), Qt::LeftButton, {},
                          label->mapTo(label->window(), from));
        QTest::mouseMove(label->window()->windowHandle(),
                         label->mapTo(label->window(), label->rect().bottomRight()));
        QTest::mouseRelease(label->window()->windowHandle(), Qt::LeftButton, {},
                            label->mapTo(label->window(), label->rect().bottomRight()));
        QTest::keyClick(label->window()->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        copied = QApplication::clipboard()->text();
        // Pressing Ok closes the box, so the command below can return.
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    // The word-check command opens the report. Its text has one line for each row, giving the row
    // and then whether it is a word.
    dlg->OnCommand(platform::MakeWParam(ID_CHECK_FOR_WORD, 0), 0);
    EXPECT_EQ(copied.toStdString(), "XETS - No\nHAVE - Yes\nSOME - Yes\nFUN - Yes\n");
}

}  // namespace
