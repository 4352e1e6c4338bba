#include "platform/qt/qt_backend.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include "common/catalogues.h"
#include "common/help_layout.h"
#include "platform/app.h"
#include "platform/dialog.h"
#include "platform/program.h"
#include "platform/qt/control_style.h"
#include "platform/qt/help_launcher.h"
#include "platform/qt/qt_util.h"
#include "platform/qt/qt_window.h"

namespace platform::qt {

namespace {

QtDialogWindow* WidgetOf(Dialog* dialog) {
    return dialog ? dynamic_cast<QtDialogWindow*>(dialog->Window()) : nullptr;
}

// A message-box icon drawn from shapes at `size` logical pixels for a
// screen of `ratio` device pixels each: an amber triangle with "!" for a
// warning, a red circle with a cross for a stop.
QPixmap DrawBoxIcon(QMessageBox::Icon icon, int size, qreal ratio) {
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(1, 1, size - 2, size - 2);
    const qreal pen = size / 10.0;
    if (icon == QMessageBox::Warning) {
        QPolygonF triangle;
        triangle << QPointF(size / 2.0, 1.5) << QPointF(size - 1.5, size - 2.5)
                 << QPointF(1.5, size - 2.5);
        p.setPen(QPen(QColor(0x8a, 0x5a, 0x00), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xf5, 0xc2, 0x11));
        p.drawPolygon(triangle);
        p.setPen(QPen(Qt::black, pen, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(size / 2.0, size * 0.35), QPointF(size / 2.0, size * 0.62));
        p.drawPoint(QPointF(size / 2.0, size * 0.76));
        return pixmap;
    }
    p.setPen(QPen(QColor(0x8b, 0x10, 0x10), 1.5));
    p.setBrush(QColor(0xd9, 0x22, 0x22));
    p.drawEllipse(area);
    p.setPen(QPen(Qt::white, pen * 1.2, Qt::SolidLine, Qt::RoundCap));
    const qreal a = size * 0.32, b = size * 0.68;
    p.drawLine(QPointF(a, a), QPointF(b, b));
    p.drawLine(QPointF(a, b), QPointF(b, a));
    return pixmap;
}

// A message box whose icon suits the density of the screen it shows on: the
// style's own where it has one large enough, else one drawn from shapes,
// never a small one enlarged. The toolkit sets its own icon when shown.
class ProgramMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        for (QAbstractButton* button : buttons())
            button->setStyle(SharedControlStyle());
        if (isRightToLeft()) {
            if (auto* text = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                StartLinesAtTheRight(*text);
        }
        QMessageBox::showEvent(event);
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        if (!label || icon() == NoIcon)
            return;
        const QStyle::StandardPixmap kind =
            icon() == Critical ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning;
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        const qreal ratio = devicePixelRatioF();
        const QPixmap own =
            style()->standardIcon(kind, nullptr, this).pixmap(QSize(size, size), ratio);
        label->setPixmap(
            own.size() == QSize(size, size) * ratio ? own : DrawBoxIcon(icon(), size, ratio));
    }
};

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
    if ((style & MB_ICONMASK) == MB_ICONHAND)
        icon = QMessageBox::Critical;
    else if ((style & MB_ICONMASK) == MB_ICONEXCLAMATION)
        icon = QMessageBox::Warning;
    const bool yesNo = (style & MB_TYPEMASK) == MB_YESNO;
    ProgramMessageBox box(icon, ToQString(caption), ToQString(text),
                          yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                          WidgetOf(owner));
    box.setTextFormat(Qt::PlainText);
    // The first button is the default, whatever order the desktop's theme
    // lays the buttons out in and whichever it would pick itself.
    box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    // Wide enough for the window manager to show the whole caption.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(CaptionWidth(box.windowTitle()), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    // Reports can be selected and copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The box's own loop keeps serving the owner's timers.
    const int answer = box.exec();
    if (yesNo)
        return answer == QMessageBox::Yes ? IDYES : IDNO;
    return IDOK;
}

QtBackend::~QtBackend() {
    delete m_help;
}

// The viewer runs beside the game: the board keeps taking clicks and the
// clock keeps ticking while it reads and lays out, whatever the file holds.
bool QtBackend::ShowHelp(Dialog* owner, const std::u16string& path,
                         std::function<void()> failedLater) {
    if (m_helpViewer.isNull())
        m_helpViewer = HelperProgram(Program().helpViewer);
    // The manual in the language the game speaks, where there is one.
    const QString file = HelpFileInLanguage(ToQString(path), common::CatalogueLanguage());
    if (m_helpViewer.isEmpty() || !LooksLikeHelp(file))
        return false;
    if (!m_help)
        m_help = new HelpLauncher(QCoreApplication::instance());
    HelpLauncher::Request request;
    request.viewer = m_helpViewer;
    request.reader = m_helpReader;
    request.file = file;
    if (auto* ownerWidget = WidgetOf(owner)) {
        QRect frame = ownerWidget->frameGeometry();
        const QMenuBar* bar = ownerWidget->MenuBar();
        int menuBottom = bar ? bar->mapToGlobal(QPoint(0, bar->height() - 1)).y()
                             : ownerWidget->mapToGlobal(QPoint(0, 0)).y();
        // Moved aside where that lets the manual stand beside it whole.
        const QScreen* screen = ownerWidget->screen();
        if (screen && !m_help->Showing() && !m_help->Starting()) {
            const common::HelpLayout layout =
                common::PlaceHelp(screen->availableGeometry(), frame, menuBottom);
            if (layout.main != frame) {
                ownerWidget->move(layout.main.topLeft());
                menuBottom += layout.main.top() - frame.top();
                m_movedAside = {ownerWidget, frame.topLeft(), layout.main.topLeft()};
                frame = layout.main;
            }
        }
        request.beside = frame;
        request.menuBottom = menuBottom;
        request.icon = ownerWidget->windowIcon();
    }
    request.failed = [this, failedLater] { WhenProgramTakesInput(failedLater); };
    // Once the manual has gone, the game's window goes back to where it stood,
    // unless its player has moved it since.
    request.gone = [this] {
        const MovedAside moved = std::exchange(m_movedAside, {});
        if (moved.window && moved.window->pos() == moved.to)
            moved.window->move(moved.from);
    };
    m_help->Show(std::move(request));
    return true;
}

// Not inside one of the game's handlers, nor under a box of its own: the
// same moments a click reaches the game.
void QtBackend::WhenProgramTakesInput(std::function<void()> action) {
    if (!QtDialogWindow::Holding() && !QApplication::activeModalWidget()) {
        action();
        return;
    }
    // Asked of the launcher, so that it dies with the backend.
    QTimer::singleShot(kRetryMs, m_help.data(),
                       [this, action = std::move(action)] { WhenProgramTakesInput(action); });
}

std::u16string QtBackend::Translate(const char* context, const char* text,
                                    const char* disambiguation, int n) {
    return FromQString(QCoreApplication::translate(context, text, disambiguation, n));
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

// Dialogs take their face from the palette their labels' texts follow, so
// a dark desktop theme gives light text on a dark face.
Color QtBackend::GetSysColor(int /*index*/) const {
    const QColor c = QApplication::palette().color(QPalette::Active, QPalette::Window);
    return Color{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                 static_cast<std::uint8_t>(c.blue())};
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
