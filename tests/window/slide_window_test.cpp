// Slides on the real toolkit: every moved tile is on screen in its new cell
// before the next one moves, and the wait that paces a slide holds back the
// game's own ticks and close requests until the handler has returned.
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "platform/app.h"
#include "tests/window/window_fixture.h"

namespace {

// Follows the tiles' moves and paints; at each move it looks at the screen to
// see whether the tile moved before already shows in its new cell.
class MoveWatcher : public QObject {
public:
    explicit MoveWatcher(platform::qt::QtDialogWindow& window) : m_window(window) {
        for (int id = IDC_FIRST_TILE; id <= IDC_LAST_TILE; ++id)
            window.Control(id)->installEventFilter(this);
    }

    struct Step {
        int id;
        QRect to;
        bool paintedThere = false;      // painted at its new place before the next move
        bool previousOnScreen = false;  // the tile moved before this one shows on screen
    };
    std::vector<Step> steps;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* tile = static_cast<QWidget*>(object);
        // The watcher's own grabs paint too; only the window's paints count.
        if (event->type() == QEvent::Paint && !m_grabbing && !steps.empty() &&
            IdOf(tile) == steps.back().id && tile->geometry() == steps.back().to)
            steps.back().paintedThere = true;
        if (event->type() != QEvent::Move)
            return false;
        m_grabbing = true;
        const bool shown = steps.empty() || OnScreen(steps.back().id, steps.back().to);
        m_grabbing = false;
        steps.push_back({IdOf(tile), tile->geometry(), false, shown});
        return false;
    }

private:
    int IdOf(QWidget* tile) const {
        for (int id = IDC_FIRST_TILE; id <= IDC_LAST_TILE; ++id)
            if (m_window.Control(id) == tile)
                return id;
        return 0;
    }
    // The screen's pixels of the cell are the tile's face.
    bool OnScreen(int id, const QRect& cell) const {
        const QPoint origin = m_window.Client()->mapTo(&m_window, cell.topLeft());
        const QImage screen =
            QGuiApplication::primaryScreen()
                ->grabWindow(m_window.winId(), origin.x(), origin.y(), cell.width(), cell.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage face =
            m_window.Control(id)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return !screen.isNull() && screen == face;
    }

    platform::qt::QtDialogWindow& m_window;
    bool m_grabbing = false;
};

TEST_F(WindowTest, EachMovedTileShowsInItsCellBeforeTheNextMoves) {
    StoreSize(4);
    platform::qt::QtDialogWindow& w = Open();
    MoveWatcher watcher(w);
    dlg->SlideTiles(3, 0);  // three tiles move right, nearest to the gap first
    dlg->SlideTiles(0, 0);  // then three up
    QApplication::processEvents();

    const std::vector<std::pair<int, QRect>> expected = {
        {CTavolkDlg::TileId({3, 2}), QRect(360, 360, 120, 120)},
        {CTavolkDlg::TileId({3, 1}), QRect(240, 360, 120, 120)},
        {CTavolkDlg::TileId({3, 0}), QRect(120, 360, 120, 120)},
        {CTavolkDlg::TileId({2, 0}), QRect(0, 360, 120, 120)},
        {CTavolkDlg::TileId({1, 0}), QRect(0, 240, 120, 120)},
        {CTavolkDlg::TileId({0, 0}), QRect(0, 120, 120, 120)}};
    ASSERT_EQ(watcher.steps.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(watcher.steps[i].id, expected[i].first) << i;
        EXPECT_EQ(watcher.steps[i].to, expected[i].second) << i;
        EXPECT_TRUE(watcher.steps[i].paintedThere) << i;
        EXPECT_TRUE(watcher.steps[i].previousOnScreen) << "before move " << i;
    }
    // The last one too, and the vacated corner is black.
    const QImage screen = w.Client()->grab().toImage();
    EXPECT_EQ(screen.pixelColor(60, 60), QColor(Qt::black));
}

// A dialog whose handler waits, as a slide does, while its timer is due and
// a close request is posted.
class Waiting : public platform::Dialog {
public:
    Waiting() : Dialog(IDD_TAVOLK_DIALOG) {}
    void OnTimer(std::uintptr_t) override { events.push_back(waiting ? "tick in wait" : "tick"); }
    void OnClose() override { events.push_back(waiting ? "close in wait" : "close"); }
    void Wait(std::uint64_t ms) {
        waiting = true;
        platform::WaitUntilTick(platform::GetTickCount64() + ms);
        waiting = false;
        events.push_back("wait over");
    }
    bool waiting = false;
    std::vector<std::string> events;
};

TEST_F(WindowTest, WaitHoldsBackTicksAndClosesUntilItIsOver) {
    Waiting dialog;
    backend.Open(dialog);
    dialog.SetTimer(1, 1);
    dialog.PostClose();
    const std::uint64_t before = platform::GetTickCount64();
    dialog.Wait(40);
    EXPECT_GE(platform::GetTickCount64() - before, 40u);
    EXPECT_EQ(dialog.events, std::vector<std::string>{"wait over"});
    // Held ticks come as one, then the close, once control is back in the loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.events.size() >= 3; }, 5000));
    EXPECT_EQ(dialog.events[1], "tick");
    EXPECT_EQ(dialog.events[2], "close");
    dialog.KillTimer(1);

    // A timer killed before the held tick arrives ticks no more.
    dialog.events.clear();
    dialog.SetTimer(2, 1);
    dialog.Wait(20);
    dialog.KillTimer(2);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(dialog.events, std::vector<std::string>{"wait over"});
    backend.Close(dialog);
}

}  // namespace
