// The floor for the game's start-up time and memory: the smallest honest Qt
// Widgets program with a main window of the game's shape. A window titled
// "Tavolk", a non-native menu bar with the game's seven top-level items, and
// a 480 x 480 black client area below it; no word lists, no letter strip, no
// tiles, no profile. Whatever the game needs beyond this is its own cost.
//
// build/benchmarks/startup_bench runs both under the same first-paint probe
// (tools/probe), which watches each from outside, and compares.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

namespace {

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
