#include "platform/qt/qt_backend.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "platform/app.h"
#include "platform/dialog.h"
#include "platform/qt/qt_help.h"
#include "platform/qt/qt_util.h"
#include "platform/qt/qt_window.h"

namespace platform::qt {

namespace {

QWidget* WidgetOf(Dialog* dialog) {
    return dialog ? dynamic_cast<QtDialogWindow*>(dialog->Window()) : nullptr;
}

}  // namespace

QtDialogWindow* QtBackend::Open(Dialog& dialog, Dialog* owner) {
    const DialogTemplate* tmpl = FindDialogTemplate(dialog.TemplateId());
    if (!tmpl)
        return nullptr;
    auto* window = new QtDialogWindow(dialog, *tmpl, WidgetOf(owner));
    dialog.OnInitDialog();
    window->FocusFirstTabStop();
    return window;
}

void QtBackend::Close(Dialog& dialog) {
    auto* window = dynamic_cast<QtDialogWindow*>(dialog.Window());
    if (!window)
        return;
    dialog.OnDestroy();
    delete window;
}

// A dialog without a parent of its own is owned by the main window: modal to
// it, centred on it, and without a taskbar entry of its own.
int QtBackend::RunModal(Dialog& dialog, Dialog* owner) {
    if (!owner) {
        WinApp* app = AfxGetApp();
        if (app && app->m_pMainWnd != &dialog)
            owner = app->m_pMainWnd;
    }
    QtDialogWindow* window = Open(dialog, owner);
    if (!window)
        return -1;
    // The dialog may have ended itself while it initialised.
    const int result = window->result() ? window->result() : window->exec();
    Close(dialog);
    return result;
}

int QtBackend::MessageBox(Dialog* owner, const std::u16string& text, const std::u16string& caption,
                          unsigned style) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (style & MB_ICONMASK) {
        case MB_ICONHAND:
            icon = QMessageBox::Critical;
            break;
        case MB_ICONQUESTION:
            icon = QMessageBox::Question;
            break;
        case MB_ICONEXCLAMATION:
            icon = QMessageBox::Warning;
            break;
        case MB_ICONASTERISK:
            icon = QMessageBox::Information;
            break;
        default:
            break;
    }
    const bool yesNo = (style & MB_TYPEMASK) == MB_YESNO;
    QMessageBox box(icon, ToQString(caption), ToQString(text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, WidgetOf(owner));
    box.setTextFormat(Qt::PlainText);
    // Reports can be selected and copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The box's own loop keeps serving the owner's timers.
    const int answer = box.exec();
    if (yesNo)
        return answer == QMessageBox::Yes ? IDYES : IDNO;
    return IDOK;
}

// The reader runs beside the game: the board keeps taking clicks and the
// clock keeps ticking while it reads, whatever the file holds.
bool QtBackend::ShowHelp(Dialog* owner, const std::u16string& path,
                         std::function<void()> failedLater) {
    if (m_helpReader.isNull())
        m_helpReader = DefaultHelpReader();
    const QString file = InstalledHelpFile(ToQString(path));
    if (m_helpReader.isEmpty() || !ChmFile::LooksLikeHelp(file))
        return false;
    QPointer<QWidget> ownerWidget = WidgetOf(owner);
    // A newer request replaces one still being read.
    delete m_helpReading;
    m_helpReading = new HelpReading(
        file, m_helpReader,
        [this, ownerWidget, failedLater](std::unique_ptr<ChmFile> chm) {
            if (!chm) {
                WhenGameTakesInput(failedLater);
                return;
            }
            if (!m_help || m_help->parentWidget() != ownerWidget)
                m_help = new HelpWindow(ownerWidget);
            m_help->Show(std::move(chm));
        },
        QCoreApplication::instance());
    return true;
}

// Not inside one of the game's handlers, nor under a box of its own: the
// same moments a click reaches the game.
void QtBackend::WhenGameTakesInput(std::function<void()> action) {
    if (!QtDialogWindow::Holding() && !QApplication::activeModalWidget()) {
        action();
        return;
    }
    QTimer::singleShot(kRetryMs, QCoreApplication::instance(),
                       [this, action = std::move(action)] { WhenGameTakesInput(action); });
}

std::u16string QtBackend::ModuleFileName() const {
    return FromQString(QCoreApplication::applicationFilePath());
}

int QtBackend::GetSystemMetrics(int index) const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize();
    switch (index) {
        case SM_CXSCREEN:
            return size.width();
        case SM_CYSCREEN:
            return size.height();
        case SM_CXICON:
        case SM_CYICON:
            return 32;
        default:
            return 0;
    }
}

std::uint64_t QtBackend::GetTickCount64() const {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::int64_t QtBackend::Time() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Sleeps in the event loop rather than spinning, so no core is burnt. The
// window keeps painting and answering the desktop (a window manager asks
// whether a silent window still lives), but takes no input meanwhile: clicks,
// keys and close requests wait until the game's handler has returned, and the
// game's own ticks and posted closes are held back until then too.
void QtBackend::WaitUntilTick(std::uint64_t tick) {
    std::uint64_t now = GetTickCount64();
    if (tick <= now)
        return;
    QtDialogWindow::BeginHold();
    // While busy, input is taken off the queue and dropped at the gate; in
    // the short wait of a player's own slide it waits to be handled after.
    const bool busy = QtDialogWindow::Busy();
    const QEventLoop::ProcessEventsFlags flags =
        busy ? QEventLoop::WaitForMoreEvents
             : QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (now < tick) {
        wake.start(static_cast<int>(tick - now));
        QCoreApplication::processEvents(flags);
        now = GetTickCount64();
    }
    QtDialogWindow::EndHold();
    // Input put aside is handled now, not at the next event that happens along.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        dispatcher && !busy)
        dispatcher->wakeUp();
}

void QtBackend::BeginWaitCursor() {
    QtDialogWindow::BeginBusy();
}

void QtBackend::EndWaitCursor() {
    QtDialogWindow::EndBusy();
}

int QtBackend::GetProfileInt(const std::u16string& org, const std::u16string& app,
                             const std::u16string& section, const std::u16string& entry,
                             int defaultValue) {
    return m_profile.Get(ToQString(org), ToQString(app), ToQString(section), ToQString(entry),
                         defaultValue);
}

bool QtBackend::WriteProfileInt(const std::u16string& org, const std::u16string& app,
                                const std::u16string& section, const std::u16string& entry,
                                int value) {
    return m_profile.Write(ToQString(org), ToQString(app), ToQString(section), ToQString(entry),
                           value);
}

ProfileUpdate QtBackend::IncrementProfileInt(const std::u16string& org, const std::u16string& app,
                                             const std::u16string& section,
                                             const std::u16string& entry) {
    return m_profile.Increment(ToQString(org), ToQString(app), ToQString(section),
                               ToQString(entry));
}

std::u16string QtBackend::ProfileLocation(const std::u16string& org,
                                          const std::u16string& app) const {
    return QtProfile::Location(ToQString(org), ToQString(app)).toStdU16String();
}

}  // namespace platform::qt
