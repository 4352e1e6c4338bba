#include "platform/qt/qt_main.h"

#include <QApplication>
#include <QFileInfo>
#include <QList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "common/catalogues.h"
#include "common/standard_streams.h"
#include "platform/app.h"
#include "platform/program.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_util.h"

namespace platform::qt {

namespace {

const char* g_program = "";
QtMessageHandler g_toolkitHandler = nullptr;
// What the toolkit says while it starts, held back: when no display can be
// opened, one line of ours says so instead of its many.
QList<std::pair<QtMsgType, QString>>* g_heldBack = nullptr;

void WhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        // The toolkit would abort with a core dump: no display is no crash.
        const auto shown = [](const char* name) {
            const char* value = std::getenv(name);
            return value && *value ? value : "unset";
        };
        std::fprintf(stderr,
                     "%s: no display could be opened (DISPLAY %s, WAYLAND_DISPLAY %s, "
                     "QT_QPA_PLATFORM %s)\n",
                     g_program, shown("DISPLAY"), shown("WAYLAND_DISPLAY"),
                     shown("QT_QPA_PLATFORM"));
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (g_heldBack)
        g_heldBack->append({type, message});
    else if (g_toolkitHandler)
        g_toolkitHandler(type, context, message);
}

// The toolkit's own options (those of every platform, and X11's), and which
// take a value: anything else is a mistake, said before the toolkit starts,
// since without a display it would not get as far as the check after it.
bool IsToolkitOption(const QByteArray& arg, bool* takesValue) {
    static const char* const kWithValue[] = {"platform",
                                             "platformpluginpath",
                                             "platformtheme",
                                             "plugin",
                                             "qwindowgeometry",
                                             "qwindowicon",
                                             "qwindowtitle",
                                             "session",
                                             "display",
                                             "geometry",
                                             "style",
                                             "stylesheet",
                                             "name",
                                             "title",
                                             "visual",
                                             "ncols",
                                             "cmap",
                                             "fn",
                                             "font",
                                             "bg",
                                             "background",
                                             "fg",
                                             "foreground",
                                             "btn",
                                             "button",
                                             "im",
                                             "inputstyle",
                                             "qmljsdebugger"};
    static const char* const kAlone[] = {"reverse", "widgetcount", "nograb",
                                         "dograb",  "sync",        "testability"};
    if (!arg.startsWith('-'))
        return false;
    QByteArray name = arg.mid(arg.startsWith("--") ? 2 : 1);
    const qsizetype eq = name.indexOf('=');
    const bool inline_ = eq >= 0;
    if (inline_)
        name.truncate(eq);
    for (const char* option : kWithValue)
        if (name == option) {
            *takesValue = !inline_;
            return true;
        }
    for (const char* option : kAlone)
        if (name == option && !inline_) {
            *takesValue = false;
            return true;
        }
    return false;
}

// Says, in the user's language, that `option` is none of ours nor the
// toolkit's. Before the application starts there is no catalogue yet: one
// is loaded for the message alone.
int UnknownOption(int argc, char** argv, const QString& option) {
    static const char* const kText =
        QT_TRANSLATE_NOOP("CommandLine", "%1: unknown option '%2' (see --help)");
    const QString text =
        QCoreApplication::instance()
            ? QCoreApplication::translate("CommandLine", kText)
            : QString::fromLocal8Bit(TranslateBeforeStart(argc, argv, "CommandLine", kText));
    const QString message = text.arg(QString::fromLocal8Bit(g_program), option) + QLatin1Char('\n');
    std::fputs(message.toLocal8Bit().constData(), stderr);
    return 2;
}

}  // namespace

void OpenClosedStandardStreams() {
    common::OpenClosedStandardStreams();
}

std::string TranslateBeforeStart(int argc, char** argv, const char* context, const char* text) {
    // The toolkit's core alone: it reads no display, and ends with this call.
    QCoreApplication core(argc, argv);
    common::LoadCatalogues(Program().catalogue, Program().catalogueFolders);
    return QCoreApplication::translate(context, text).toLocal8Bit().toStdString();
}

int RunApplication(int argc, char** argv) {
    const QByteArray program =
        QFileInfo(QString::fromLocal8Bit(argc > 0 ? argv[0] : "")).fileName().toLocal8Bit();
    g_program = program.constData();
    for (int i = 1; i < argc; ++i) {
        bool takesValue = false;
        if (!IsToolkitOption(argv[i], &takesValue))
            return UnknownOption(argc, argv, QString::fromLocal8Bit(argv[i]));
        if (takesValue)
            ++i;
    }
    QList<std::pair<QtMsgType, QString>> heldBack;
    g_heldBack = &heldBack;
    g_toolkitHandler = qInstallMessageHandler(WhileStarting);
    QApplication application(argc, argv);
    // Started: what it said goes out as it would have, and from now on it
    // speaks for itself.
    g_heldBack = nullptr;
    qInstallMessageHandler(g_toolkitHandler);
    for (const auto& [type, message] : heldBack)
        qt_message_output(type, QMessageLogContext(), message);
    common::LoadCatalogues(Program().catalogue, Program().catalogueFolders);
    // The toolkit took its own options out; anything left is a mistake.
    const QStringList rest = QCoreApplication::arguments().mid(1);
    if (!rest.isEmpty())
        return UnknownOption(argc, argv, rest.first());
    // Desktops match the window to its installed menu entry by this name.
    QGuiApplication::setDesktopFileName(ToQString(Program().desktopFileName));
    QtBackend backend;
    Backend::SetCurrent(&backend);

    int exitCode = 0;
    if (WinApp* app = AfxGetApp()) {
        app->SetAppName(AppNameFromPath(FromQString(QCoreApplication::applicationFilePath())));
        // An application that returns true wants a message loop of its own.
        if (app->InitInstance())
            exitCode = QApplication::exec();
    }
    Backend::SetCurrent(nullptr);
    return exitCode;
}

}  // namespace platform::qt
