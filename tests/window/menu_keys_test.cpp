// The menu bar by the keyboard after every box: F10 then Enter gives the
// menu's first command whatever box or dialog was open before, and the
// desktop's own keys for quitting reach Exit's gate.
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <functional>
#include <utility>

#include "tests/window/window_fixture.h"

namespace {

class MenuKeysTest : public WindowTest {
protected:
    // A key where the keyboard is: the box or window that has it.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* top = QApplication::activeModalWidget();
        if (!top)
            top = QApplication::focusWidget() ? QApplication::focusWidget()->window() : window;
        QTest::keyClick(top->windowHandle(), key, modifiers);
    }
    // Keys that open a box or dialog; the box, once it shows, is noted and
    // closed with `close`.
    QString OpenAndClose(const std::function<void()>& keys, Qt::Key close) {
        QString seen;
        WhenModalShown([&](QWidget* modal) {
            const auto* box = qobject_cast<QMessageBox*>(modal);
            seen = box ? box->text() : modal->windowTitle();
            Press(close);
        });
        keys();
        return seen;
    }
};

struct BoxKind {
    const char* name;
    // The keys that open it, and the key that closes it.
    std::vector<Qt::Key> keys;
    Qt::Key close;
    const char* shown;  // part of its text, or its title
};

void PrintTo(const BoxKind& c, std::ostream* os) {
    *os << c.name;
}

class F10AfterABox : public MenuKeysTest, public ::testing::WithParamInterface<BoxKind> {};

TEST_P(F10AfterABox, EntersTheMenuBarAtItsFirstCommandEveryTime) {
    const BoxKind& c = GetParam();
    backend.SetHelpViewer(QStringLiteral("/nonexistent/viewer"));
    StoreSize(4);
    Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    PlayingUnsolvable();
    QMenuBar* bar = window->MenuBar();
    const auto tick = [&] {
        const QString now = bar->actions()[5]->text();
        return QTest::qWaitFor([&] { return bar->actions()[5]->text() != now; }, 3000);
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const QString seen = OpenAndClose(
            [&] {
                for (const Qt::Key key : c.keys)
                    Press(key);
            },
            c.close);
        ASSERT_TRUE(seen.contains(c.shown)) << seen.toStdString();
        ASSERT_FALSE(QApplication::activeModalWidget());
        Press(Qt::Key_F10);
        // The clock ticks meanwhile, as it does on a player's screen: the
        // keyboard stays on the item.
        ASSERT_TRUE(tick());
        ASSERT_NE(bar->activeAction(), nullptr);
        EXPECT_EQ(bar->activeAction(), bar->actions().value(0));
        const QString asked = OpenAndClose([&] { Press(Qt::Key_Return); }, Qt::Key_Escape);
        EXPECT_EQ(asked, "Quit this puzzle?");
        EXPECT_EQ(dlg->m_bRunning, 1);
    }
    // Escape in the menu bar gives the keyboard back to the board: the
    // arrows slide tiles again.
    Press(Qt::Key_F10);
    Press(Qt::Key_Escape);
    EXPECT_EQ(bar->activeAction(), nullptr);
    EXPECT_FALSE(bar->hasFocus());
    const int before = dlg->Board().Empty().col;
    Press(Qt::Key_Right);
    EXPECT_EQ(dlg->Board().Empty().col, before - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, F10AfterABox,
    ::testing::Values(BoxKind{"StopsQuestionAnsweredNo",
                              {Qt::Key_F10, Qt::Key_Return},
                              Qt::Key_Escape,
                              "Quit this puzzle?"},
                      BoxKind{"TheRowReport",
                              {Qt::Key_F10, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return},
                              Qt::Key_Return,
                              " - No"},
                      BoxKind{"TheSizeDialogCancelled",
                              {Qt::Key_F10, Qt::Key_Right, Qt::Key_Return},
                              Qt::Key_Escape,
                              "Size"},
                      BoxKind{"TheAboutBox",
                              {Qt::Key_F10, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                               Qt::Key_Return, Qt::Key_Return},
                              Qt::Key_Escape,
                              "About Tavolk"},
                      BoxKind{
                          "HelpFailed", {Qt::Key_F1}, Qt::Key_Return, "Failed to launch help."}),
    [](const auto& info) { return std::string(info.param.name); });

// The desktop's quit key (Ctrl+Q) in each state of play: it closes as Exit
// does, asking while a puzzle is in play; it does nothing while the tiles
// shuffle or under a box.
TEST_F(MenuKeysTest, QuitKeyClosesAsExitDoes) {
    StoreSize(4);
    Open();
    const auto quitKey = [this] { Press(Qt::Key_Q, Qt::ControlModifier); };

    // While the tiles shuffle: dropped, never asked about later.
    {
        BoxAnswerer boxes;
        bool pressed = false;
        backend.onWait = [&] {
            if (!std::exchange(pressed, true))
                quitKey();
        };
        ChooseMenuItem(0);
        backend.onWait = nullptr;
        ASSERT_TRUE(pressed);
        ASSERT_EQ(dlg->m_bRunning, 1);
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes.seen.empty());
        EXPECT_TRUE(window->isVisible());
    }

    // Under a box: the box has the keyboard, and the key does nothing there.
    bool underBox = false;
    WhenModalShown([&](QWidget*) {
        quitKey();
        underBox = true;
        Press(Qt::Key_Escape);  // No
    });
    ChooseMenuItem(0);  // "Quit this puzzle?"
    ASSERT_TRUE(underBox);
    EXPECT_EQ(dlg->m_bRunning, 1);
    EXPECT_TRUE(window->isVisible());

    // A puzzle in play: the question; No plays on, Yes closes and counts.
    BoxAnswerer boxes;
    boxes.Queue(QMessageBox::No);
    quitKey();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.seen.size() == 1; }, 3000));
    EXPECT_EQ(boxes.seen[0].text, "Quit this puzzle?");
    EXPECT_EQ(dlg->m_bRunning, 1);
    EXPECT_TRUE(window->isVisible());
    boxes.Queue(QMessageBox::Yes);
    quitKey();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 3000));
    EXPECT_EQ(boxes.seen.size(), 2u);
    EXPECT_EQ(profile.Get("Quenmore", appName, "Tavolk", "unsolved", 0), 1);
}

TEST_F(MenuKeysTest, QuitKeyAtTheGreetingClosesAtOnce) {
    StoreSize(4);
    Open();
    BoxAnswerer boxes;
    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 3000));
    EXPECT_TRUE(boxes.seen.empty());
}

}  // namespace
