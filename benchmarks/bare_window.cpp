// The floor for the game's start-up time and memory: the smallest honest Qt
// Widgets program with a main window of the game's shape. A window titled
// "Tavolk", a non-native menu bar with the game's seven top-level items, and
// a 480 x 480 black client area below it; no word lists, no letter strip, no
// tiles, no profile. Whatever the game needs beyond this is its own cost.
//
// Like the game, with TAVOLK_EXIT_AFTER_FIRST_PAINT set (not empty) it prints
// "first paint; peak memory <VmHWM> kB" once its client area has first been
// painted, and ends. build/benchmarks/startup_bench runs both and compares.
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

// Reports as the game does: from a zero-timer, so the paint that triggered it
// has been flushed to the window before the program ends.
void ReportFirstPaint() {
    static const bool wanted = !qEnvironmentVariableIsEmpty("TAVOLK_EXIT_AFTER_FIRST_PAINT");
    static bool reported = false;
    if (!wanted || reported)
        return;
    reported = true;
    QTimer::singleShot(0, [] {
        QFile status(QStringLiteral("/proc/self/status"));
        QByteArray peak = "unknown";
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("VmHWM:"))
                    peak = line.mid(6).simplified();
        }
        std::printf("first paint; peak memory %s\n", peak.constData());
        std::fflush(stdout);
        std::_Exit(0);
    });
}

class BlackArea : public QWidget {
public:
    explicit BlackArea(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(480, 480);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        ReportFirstPaint();
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Tavolk"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* menuBar = new QMenuBar(&window);
    menuBar->setNativeMenuBar(false);
    menuBar->addAction(QStringLiteral("Start Puzzle"));
    menuBar->addAction(QStringLiteral("Settings"));
    menuBar->addAction(QStringLiteral("Check for word"));
    QMenu* help = menuBar->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About Tavolk"));
    help->addAction(QStringLiteral("Help"));
    menuBar->addAction(QStringLiteral("Exit"));
    menuBar->addAction(QStringLiteral("           "));
    menuBar->addAction(QStringLiteral(" "));
    layout->setMenuBar(menuBar);

    layout->addWidget(new BlackArea(&window));
    window.show();
    return QApplication::exec();
}
