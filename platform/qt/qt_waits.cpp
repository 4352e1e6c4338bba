// The waits of the program: while it waits inside one of its handlers, or
// is busy with a long piece of work, its windows still paint, but ticks and
// close requests are held back and input is dropped. Also the windows'
// timers and close requests, which meet those waits.
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QTimerEvent>
#include <utility>

#include "platform/qt/qt_window.h"

namespace platform::qt {

namespace {

int g_holdDepth = 0;
int g_busyDepth = 0;

// While the program is busy, input to its windows is dropped as it arrives. The
// menu bar still opens, so that Exit can be asked for; its commands meet the
// gate in SendCommand.
class InputGate : public QObject {
public:
    bool eventFilter(QObject* target, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::ContextMenu:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::InputMethod:
                break;
            default:
                return false;
        }
        auto* widget = qobject_cast<QWidget*>(target);
        if (!widget || qobject_cast<QMenuBar*>(widget) || qobject_cast<QMenu*>(widget))
            return false;
        return dynamic_cast<QtDialogWindow*>(widget->window()) != nullptr;
    }
};

InputGate& Gate() {
    static InputGate gate;
    return gate;
}

}  // namespace

std::set<QtDialogWindow*>& QtDialogWindow::OpenWindows() {
    static std::set<QtDialogWindow*> windows;
    return windows;
}

void QtDialogWindow::PostClose() {
    QTimer::singleShot(0, this, [this] { AskToClose(); });
}

void QtDialogWindow::BeginHold() {
    ++g_holdDepth;
}

void QtDialogWindow::BeginBusy() {
    if (g_busyDepth++ > 0)
        return;
    QCoreApplication::instance()->installEventFilter(&Gate());
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtDialogWindow::EndBusy() {
    if (--g_busyDepth > 0)
        return;
    QCoreApplication::instance()->removeEventFilter(&Gate());
    QGuiApplication::restoreOverrideCursor();
    DeliverHeldSoon();
}

bool QtDialogWindow::Busy() {
    return g_busyDepth > 0;
}

bool QtDialogWindow::Holding() {
    return g_holdDepth > 0;
}

bool QtDialogWindow::HoldingOrBusy() {
    return Holding() || Busy();
}

// The dialog decides: it ends itself, or stays open; asked only once the
// program can ask.
void QtDialogWindow::AskToClose() {
    if (HoldingOrBusy())
        m_heldClose = true;
    else if (!m_ending)
        m_dialog.OnClose();
}

void QtDialogWindow::EndHold() {
    if (--g_holdDepth == 0)
        DeliverHeldSoon();
}

// Held ticks and close requests come once nothing holds them any more.
void QtDialogWindow::DeliverHeldSoon() {
    for (QtDialogWindow* w : OpenWindows()) {
        if (!w->m_heldTicks.empty() || w->m_heldClose)
            QTimer::singleShot(0, w, [w] { w->DeliverHeld(); });
    }
}

void QtDialogWindow::DeliverHeld() {
    if (HoldingOrBusy())
        return;  // a new wait began; its end delivers them
    const std::set<std::uintptr_t> ticks = std::exchange(m_heldTicks, {});
    // Several held ticks of one timer come as one, and a timer killed in the
    // meantime ticks no more.
    for (const std::uintptr_t id : ticks) {
        if (m_timers.count(id) && !m_ending)
            m_dialog.OnTimer(id);
    }
    if (std::exchange(m_heldClose, false) && !m_ending)
        m_dialog.OnClose();
}

void QtDialogWindow::SetTimer(std::uintptr_t id, unsigned elapseMs) {
    KillTimer(id);
    const int qtId = startTimer(static_cast<int>(elapseMs));
    if (qtId)
        m_timers[id] = qtId;
}

void QtDialogWindow::KillTimer(std::uintptr_t id) {
    const auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    QObject::killTimer(it->second);
    m_timers.erase(it);
}

void QtDialogWindow::timerEvent(QTimerEvent* event) {
    for (const auto& [id, qtId] : m_timers) {
        if (qtId == event->timerId()) {
            if (Holding())
                m_heldTicks.insert(id);
            else
                m_dialog.OnTimer(id);
            return;
        }
    }
    QDialog::timerEvent(event);
}

void QtDialogWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    AskToClose();
}

}  // namespace platform::qt
