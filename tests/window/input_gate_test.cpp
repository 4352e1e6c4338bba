// Input lands where the player aimed: whatever is given while the tiles
// shuffle, or while a box or dialog is open, is dropped, never replayed on a
// board the player was not looking at. A close request is the one exception:
// it is answered once the game can ask.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "tests/window/window_fixture.h"

namespace {

class InputGateTest : public WindowTest {
public:
    using WindowTest::window;
    void SetUp() override {
        StoreSize(4);
        Open();
        backend.board = dlg.get();
    }
    // The board as the tiles show it, row by row; the gap is '.'.
    std::string Board() const {
        std::string text;
        for (int r = 0; r < dlg->Size(); ++r) {
            for (int c = 0; c < dlg->Size(); ++c)
                text += r == dlg->Board().Empty().row && c == dlg->Board().Empty().col
                            ? '.'
                            : static_cast<char>(dlg->FindTile(r, c).chLetter);
            text += '/';
        }
        return text;
    }
    QMenuBar* Bar() const { return window->MenuBar(); }
    void ClickMenu(int position) {
        ClickAt(Bar(), Bar()->actionGeometry(Bar()->actions()[position]).center());
    }
    // The tile that stands beside the gap, in line with it.
    QWidget* TileBesideGap() const {
        const int r = dlg->Board().Empty().row, c = dlg->Board().Empty().col;
        return window->Control(
            CTavolkDlg::TileId(dlg->Board().FindRecord(r, c > 0 ? c - 1 : c + 1)));
    }
    void AccessiblePress(QWidget* tile) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(tile);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->actionInterface(), nullptr);
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    int Counter(const char* entry) const {
        return profile.Get("Quenmore", appName, "Tavolk", entry, 0);
    }
    // Starts a puzzle with a click on Start Puzzle; `during` runs once, from
    // the event loop, while the tiles shuffle, as input that arrives then.
    void StartWith(std::function<void()> during) {
        int waits = 0;
        backend.onWait = [&, during] {
            if (++waits == 10)
                QTimer::singleShot(0, during);
        };
        ClickMenu(0);
        backend.onWait = nullptr;
        scrambled = Board();
    }
    std::string scrambled;
};

struct Input {
    const char* name;
    std::function<void(InputGateTest&)> give;
};

void PrintTo(const Input& c, std::ostream* os) {
    *os << c.name;
}

class DuringTheScramble : public InputGateTest, public ::testing::WithParamInterface<Input> {};

// After the scramble the board is the one the scramble left, no box opens
// and no counter moves, whatever was given during it.
TEST_P(DuringTheScramble, InputIsDropped) {
    BoxAnswerer boxes;
    StartWith([this] { GetParam().give(*this); });
    ASSERT_EQ(Bar()->actions()[0]->text(), "Stop Puzzle");
    // Give anything held back the time to show itself.
    QCoreApplication::processEvents();
    static_cast<void>(QTest::qWaitFor([&] { return !boxes.seen.empty(); }, 300));
    EXPECT_EQ(Board(), scrambled);
    EXPECT_TRUE(boxes.seen.empty()) << boxes.seen[0].text.toStdString();
    EXPECT_EQ(ActiveModal(), nullptr);
    EXPECT_FALSE(HelpOpen());
    EXPECT_EQ(dlg->m_bRunning, 1);
    EXPECT_EQ(Counter("solved"), 0);
    EXPECT_EQ(Counter("unsolved"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuringTheScramble,
    ::testing::Values(
        Input{"TileClick", [](auto& t) { ClickCentre(t.TileBesideGap()); }},
        Input{"TileDoubleClick",
              [](auto& t) {
                  QWidget* tile = t.TileBesideGap();
                  QTest::mouseDClick(tile->window()->windowHandle(), Qt::LeftButton, {},
                                     tile->mapTo(tile->window(), tile->rect().center()));
              }},
        Input{"ArrowKeys",
              [](auto& t) {
                  for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
                      QTest::keyClick(t.window->windowHandle(), k);
              }},
        Input{"UndoAndRedoKeys",
              [](auto& t) {
                  QWindow* w = t.window->windowHandle();
                  QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
                  QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier);
                  QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
              }},
        Input{"Space",
              [](auto& t) {
                  t.TileBesideGap()->setFocus();
                  QTest::keyClick(t.window->windowHandle(), Qt::Key_Space);
              }},
        Input{"StartPuzzleAgain", [](auto& t) { t.ClickMenu(0); }},
        Input{"Settings", [](auto& t) { t.ClickMenu(1); }},
        Input{"CheckForWord", [](auto& t) { t.ClickMenu(2); }},
        Input{"HelpMenuItems",
              [](auto& t) {
                  QMenu* popup = t.window->MenuBar()->actions()[3]->menu();
                  for (QAction* item : popup->actions())
                      item->trigger();
              }},
        Input{"F1", [](auto& t) { QTest::keyClick(t.window->windowHandle(), Qt::Key_F1); }},
        Input{"AccessiblePress", [](auto& t) { t.AccessiblePress(t.TileBesideGap()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A close request is kept: once the scramble is over the question comes.
TEST_F(InputGateTest, CloseRequestDuringTheScrambleIsAnsweredAfterIt) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "Yes" : "No");
        BoxAnswerer boxes;
        boxes.Queue(quit ? QMessageBox::Yes : QMessageBox::No);
        bool askedDuring = false;
        if (quit)
            StartWith([this, &boxes, &askedDuring] {
                ClickMenu(4);  // Exit
                askedDuring = !boxes.seen.empty();
            });
        else
            StartWith([this, &boxes, &askedDuring] {
                window->close();  // the frame's close box
                askedDuring = !boxes.seen.empty();
            });
        EXPECT_FALSE(askedDuring);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.seen.empty(); }, 3000));
        EXPECT_EQ(boxes.seen[0].text, "Quit this puzzle?");
        EXPECT_EQ(Board(), scrambled);
        if (!quit) {
            EXPECT_EQ(dlg->m_bRunning, 1);
            EXPECT_EQ(Counter("unsolved"), 0);
            // Back to the greeting for the next round.
            BoxAnswerer stop;
            stop.Queue(QMessageBox::Yes);
            stop.Queue(QMessageBox::Ok);
            ClickMenu(0);
            ASSERT_EQ(dlg->m_bRunning, 0);
        } else {
            EXPECT_EQ(Counter("unsolved"), 2);  // the stop above, then this close
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 3000));
        }
    }
}

// With a box or dialog open, a screen reader's press on a tile moves nothing.
TEST_F(InputGateTest, AccessiblePressUnderABoxMovesNothing) {
    StartWith([] {});
    std::string during;
    auto press = [&] {
        const std::string before = Board();
        AccessiblePress(TileBesideGap());
        during += Board() == before ? "" : "moved ";
    };
    {
        // "Quit this puzzle?", answered No.
        BoxAnswerer boxes;
        boxes.Queue(QMessageBox::No);
        boxes.whileOpen = [&](QMessageBox*) { press(); };
        ClickMenu(0);
        ASSERT_EQ(boxes.seen.size(), 1u);
    }
    {
        // The row report of Check for word, with the gap put in the corner
        // (should that solve the board, its report is the box instead).
        BoxAnswerer boxes;
        boxes.whileOpen = [&](QMessageBox*) { press(); };
        if (dlg->Board().Empty().col < 3)
            ClickCentre(window->Control(
                CTavolkDlg::TileId(dlg->Board().FindRecord(dlg->Board().Empty().row, 3))));
        if (dlg->Board().Empty().row < 3 && dlg->m_bRunning == 1)
            ClickCentre(window->Control(CTavolkDlg::TileId(dlg->Board().FindRecord(3, 3))));
        if (dlg->m_bRunning == 1)
            ClickMenu(2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.seen.empty(); }, 2000));
    }
    if (dlg->m_bRunning == 1) {
        // The size dialog, closed with Cancel.
        bool seen = false;
        WhenModalShown([&](QWidget* dialog) {
            seen = true;
            press();
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        });
        ClickMenu(1);
        EXPECT_TRUE(seen);
    }
    EXPECT_EQ(during, "");
}

}  // namespace
