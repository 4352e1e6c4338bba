// The main window on the real toolkit (offscreen unless QT_QPA_PLATFORM
// says otherwise): painting one tile, against a plain widget of the same
// size, and laying out the greeting board (ResetBoard), for each board size. Each figure is the
// median of 5 repetitions. The profile lives in a temporary folder. Run:
// build/benchmarks/window_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>
#include <memory>
#include <string>

#include "app/tavolk_app.h"
#include "benchmarks/board_sizes.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_window.h"
#include "window/tavolk_dlg.h"

namespace {

// The main window opened as the program opens it, on a board of `size`, and
// shown.
class Game {
public:
    explicit Game(int size) {
        platform::Backend::SetCurrent(&m_backend);
        m_app.SetAppName(u"TavolkWindowBench");
        m_app.SetRegistryKey(u"Quenmore");
        m_app.WriteProfileInt(CTavolkDlg::kSection, u"size", size);
        dlg = std::make_unique<CTavolkDlg>();
        m_app.m_pMainWnd = dlg.get();
        window = m_backend.Open(*dlg);
        QElapsedTimer waited;
        waited.start();
        while (window && !(window->windowHandle() && window->windowHandle()->isExposed()) &&
               waited.elapsed() < 10'000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        QApplication::processEvents();
    }
    ~Game() {
        if (window)
            m_backend.Close(*dlg);
        m_app.m_pMainWnd = nullptr;
        platform::Backend::SetCurrent(nullptr);
    }
    // Why the window cannot be measured, or "" when it can.
    std::string Fault() const {
        if (!window)
            return "the main window did not open";
        if (!window->windowHandle() || !window->windowHandle()->isExposed())
            return "the main window was not shown within 10 s";
        return "";
    }

    std::unique_ptr<CTavolkDlg> dlg;
    platform::qt::QtDialogWindow* window = nullptr;

private:
    platform::qt::QtBackend m_backend;
    CTavolkApp m_app;
};

// One tile painted at once and put on the screen: the letter drawn from the
// strip, and the tile's part of the window flushed. The first tile, top left,
// of the greeting board.
void BM_TilePaint(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    if (const std::string fault = game.Fault(); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    QWidget* tile = game.window->Control(IDC_FIRST_TILE);
    if (!tile || !tile->isVisible()) {
        state.SkipWithError("the first tile is not shown");
        return;
    }
    for (auto _ : state)
        tile->repaint();
    state.SetLabel(std::to_string(tile->width()) + " px tile");
}

// The floor for a tile's paint: a plain widget of the tile's size in a shown
// window of the board's size, filling itself with one colour. What is left
// above this is the tile's own drawing.
class PlainTile : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::darkGreen);
    }
};

void BM_PlainWidgetPaint(benchmark::State& state) {
    const int size = CTavolkDlg::kBoardPixels / static_cast<int>(state.range(0));
    QWidget window;
    window.resize(CTavolkDlg::kBoardPixels, CTavolkDlg::kBoardPixels);
    auto* tile = new PlainTile(&window);
    tile->setAttribute(Qt::WA_OpaquePaintEvent);
    tile->setGeometry(0, 0, size, size);
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) &&
           waited.elapsed() < 10'000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!window.windowHandle() || !window.windowHandle()->isExposed()) {
        state.SkipWithError("the window was not shown within 10 s");
        return;
    }
    QApplication::processEvents();
    for (auto _ : state)
        tile->repaint();
    state.SetLabel(std::to_string(size) + " px, floor of the tile paint");
}

// Every tile parked and hidden, then the greeting's tiles shown and painted
// in their cells, and then what the event loop does before the next input
// (the client area's uncovered part repainted): the work of a new game
// before the scramble, as the player sees it.
void BM_ResetBoard_Qt(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    if (const std::string fault = game.Fault(); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    for (auto _ : state) {
        game.dlg->ResetBoard();
        QApplication::processEvents();
    }
    state.SetLabel(std::to_string(game.dlg->Size()) + "x" + std::to_string(game.dlg->Size()));
}

// The offscreen platform remarks on every window that it cannot pass size
// hints or raise it; those lines would bury the figures. Other messages pass.
QtMessageHandler g_defaultHandler = nullptr;
void QuietOffscreenRemarks(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_defaultHandler(type, context, message);
}

BENCHMARK(BM_TilePaint)->Apply(EveryBoardSize);
BENCHMARK(BM_PlainWidgetPaint)->Apply(EveryBoardSize);
BENCHMARK(BM_ResetBoard_Qt)->Apply(EveryBoardSize);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_defaultHandler = qInstallMessageHandler(QuietOffscreenRemarks);
    QApplication application(argc, argv);
    QTemporaryDir config;  // never the player's own profile
    if (!config.isValid()) {
        std::fprintf(stderr, "window_bench: cannot make a temporary folder: %s\n",
                     qPrintable(config.errorString()));
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
