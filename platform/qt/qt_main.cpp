#include "platform/qt/qt_main.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>

#include "platform/app.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_util.h"

namespace platform::qt {

int RunApplication(int argc, char** argv) {
    QApplication application(argc, argv);
    // The toolkit took its own options out; anything left is a mistake.
    const QStringList rest = QCoreApplication::arguments().mid(1);
    if (!rest.isEmpty()) {
        std::fprintf(stderr, "%s: unknown option '%s' (see --help)\n",
                     qPrintable(QFileInfo(QCoreApplication::applicationFilePath()).fileName()),
                     qPrintable(rest.first()));
        return 2;
    }
    // Desktops match the window to its installed menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quenmore.Tavolk"));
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
