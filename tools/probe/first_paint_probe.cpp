// A probe loaded into the game from outside (LD_PRELOAD) for measuring
// start-up and checking an installation; the game itself knows nothing of
// it. With TAVOLK_EXIT_AFTER_FIRST_PAINT set, the program ends once its main
// window (the one with a menu bar) has first been painted, saying so and how
// much memory it used at most. Set to "help", it first presses F1 there and
// says whether the help window opened.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

void PrintAndExit(const char* what) {
    QFile status(QStringLiteral("/proc/self/status"));
    QByteArray peak = "unknown";
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                peak = line.mid(6).simplified();
    }
    std::printf("%s; peak memory %s\n", what, peak.constData());
    std::fflush(stdout);
    std::_Exit(0);
}

// Help is shown by a viewer program beside the game: watch for the game's
// word that it has shown the manual, or for the failure's message box, whose
// loop runs this timer too.
void AskForHelp(QWidget* main) {
    auto* watch = new QTimer(main);
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(watch, &QTimer::timeout, [waited] {
        const QObject* viewer =
            qApp->findChild<QObject*>(QStringLiteral("help-viewer"), Qt::FindDirectChildrenOnly);
        if (viewer && viewer->property("shown").toBool())
            PrintAndExit("help shown");
        if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) ||
            waited->elapsed() > 20000)
            PrintAndExit("help failed");
    });
    watch->start(10);
    QCoreApplication::postEvent(main, new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
    QCoreApplication::postEvent(main,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier));
}

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(bool help, QObject* parent) : QObject(parent), m_help(help) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (m_seen || event->type() != QEvent::Paint || !object->isWidgetType())
            return false;
        QWidget* main = static_cast<QWidget*>(object)->window();
        if (!main->findChild<QMenuBar*>())
            return false;
        m_seen = true;
        // Once this paint is over.
        QPointer<QWidget> window(main);
        const bool help = m_help;
        QTimer::singleShot(0, [window, help] {
            if (!help)
                PrintAndExit("first paint");
            else if (window)
                AskForHelp(window);
        });
        return false;
    }

private:
    bool m_help;
    bool m_seen = false;
};

void Install() {
    const QByteArray wanted = qgetenv("TAVOLK_EXIT_AFTER_FIRST_PAINT");
    if (wanted.isEmpty() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    qApp->installEventFilter(new FirstPaintWatch(wanted == "help", qApp));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
