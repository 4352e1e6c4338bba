// Runs the window tests on the offscreen platform, with a private profile folder.
#include <execinfo.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <cstdlib>
#include <cstring>

#include "common/catalogues.h"
#include "tests/window/window_fixture.h"

namespace {
// Points at the temporary folder that main creates; it is null until then, so TestConfigFolder
// works only once main has run.
QTemporaryDir* g_config = nullptr;
// Incremented before use, so the first name is TavolkTest1, the second TavolkTest2, and so on for
// the whole run.
int g_nextApp = 0;
}  // namespace

QString TestConfigFolder() {
    return g_config->path();
}

QString UniqueAppName() {
    return QStringLiteral("TavolkTest%1").arg(++g_nextApp);
}

// Each call replaces the dialog and makes it the application's main window before the backend
// opens it; a null window or one never exposed throws instead of letting the test run on.
platform::qt::QtDialogWindow& WindowTest::Open() {
    dlg = std::make_unique<CTavolkDlg>();
    app.m_pMainWnd = dlg.get();
    window = backend.Open(*dlg);
    if (!window)
        throw std::runtime_error("main window template missing");
    if (!QTest::qWaitForWindowExposed(window))
        throw std::runtime_error("window never shown");
    return *window;
}

// True once no help viewer exists or it has stopped starting; false if it is still starting after
// 15 seconds.
bool WindowTest::HelpSettled() {
    return QTest::qWaitFor([&] { return !backend.Help() || !backend.Help()->Starting(); }, 15000);
}

void WindowTest::ChooseMenuItem(int position) {
    QMenuBar* bar = window->MenuBar();
    ClickAt(bar, bar->actionGeometry(bar->actions()[position]).center());
}

void WindowTest::ChooseHelpItem(const QString& text) {
    QMenuBar* bar = window->MenuBar();
    // The Help pop-up is taken as the fourth item of the menu bar.
    QAction* help = bar->actions()[3];
    ClickAt(bar, bar->actionGeometry(help).center());
    QMenu* popup = help->menu();
    // On a timeout the assertion ends this function, so no item is clicked; otherwise each item
    // whose text matches exactly is clicked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 5000));
    for (QAction* item : popup->actions())
        if (item->text() == text)
            ClickAt(popup, popup->actionGeometry(item).center());
}

// Prefers Qt's active modal widget, then falls back to the first visible top-level widget marked
// modal.
QWidget* ActiveModal() {
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal())
            return w;
    return nullptr;
}

// Polls every millisecond while the event loop runs; the timer stops and deletes itself before the
// action, so the action runs once, and only after the modal's window is exposed and can take
// clicks.
void WhenModalShown(std::function<void(QWidget*)> action) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        QWidget* modal = ActiveModal();
        if (modal && modal->windowHandle() && modal->windowHandle()->isExposed()) {
            poll->stop();
            poll->deleteLater();
            action(modal);
        }
    });
    poll->start(1);
}

void ClickAt(QWidget* widget, QPoint pos) {
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, pos));
}

// Matches the length-prefixed mangled class names in the symbol text; a failed symbol lookup
// leaves the answer false, and the one block holding all the names is freed with a single call.
bool InsideAChildProcessCall() {
    void* frames[1024];
    const int n = ::backtrace(frames, 1024);
    char** names = ::backtrace_symbols(frames, n);
    bool inside = false;
    for (int i = 0; names && i < n && !inside; ++i)
        inside = std::strstr(names[i], "8QProcess") || std::strstr(names[i], "15QProcessPrivate");
    std::free(names);
    return inside;
}

// Polls every 2 ms until destruction deletes the timer.
BoxAnswerer::BoxAnswerer() : m_timer(new QTimer) {
    auto* timer = static_cast<QTimer*>(m_timer);
    QObject::connect(timer, &QTimer::timeout, [this] { Poll(); });
    timer->start(2);
}

BoxAnswerer::~BoxAnswerer() {
    delete m_timer;
}

void BoxAnswerer::Poll() {
    auto* box = qobject_cast<QMessageBox*>(ActiveModal());
    if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
        return;
    // A box nobody expected is noted and closed, so the test fails rather
    // than waits.
    QAbstractButton* button =
        m_answers.empty() ? box->buttons().value(0) : box->button(m_answers.front());
    // A queued answer the box lacks leaves the queue as it is, so the next poll tries this box
    // again.
    if (!button)
        return;
    if (!m_answers.empty())
        m_answers.pop_front();
    seen.push_back({box->windowTitle(), box->text(), box->icon()});
    if (whileOpen)
        whileOpen(box);
    ClickCentre(button);
}

namespace {

// A catalogue of a language of its own: every text it is asked for comes
// back in brackets, so that a text on screen without them was never asked
// for.
class BracketCatalogue : public QTranslator {
public:
    // Never empty, so Qt consults it: "Start" comes back as "[Start]".
    bool isEmpty() const override { return false; }
    QString translate(const char* /*context*/, const char* text, const char* /*disambiguation*/,
                      int /*n*/) const override {
        return QLatin1Char('[') + QString::fromUtf8(text) + QLatin1Char(']');
    }
};

}  // namespace

bool PseudoLanguage() {
    return qEnvironmentVariableIsSet("TAVOLK_PSEUDO_LANGUAGE");
}

int main(int argc, char** argv) {
    // Set before the application object exists, since the platform is chosen when it is built; a
    // platform given by the caller is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    // The game's catalogues, as the game loads them: a test run under
    // LANGUAGE=de or fr reads German or French, any other English.
    common::LoadCatalogues(u"tavolk", {QStringLiteral(TAVOLK_CATALOGUES).toStdU16String()});
    BracketCatalogue brackets;
    // Installed after the game's catalogues, so Qt asks it first.
    if (PseudoLanguage())
        QCoreApplication::installTranslator(&brackets);
    QTemporaryDir config;
    g_config = &config;
    // Profiles land in the temporary folder, which is removed when main returns.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
