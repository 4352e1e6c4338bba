// VIEWER [--reader PROGRAM] [--beside X,Y,WIDTH,HEIGHT] [--menu-bottom Y]
// [--icon PICTURE] [--desktop-file NAME] FILE: shows a compiled help file in
// a window of its own, beside the frame given (the program's window) and
// never over its menu bar, under the program's icon and desktop entry, so
// that desktops group the two. The program starts it and talks to it
// through its standard streams:
//   it writes "shown X Y WIDTH HEIGHT" (the window's frame) each time the
//   window has been shown, and exits with status 1 when the file cannot be
//   shown at all;
//   it reads "show" lines: back to the first page, brought forward.
// It ends when its window is closed, when its standard input closes, and
// when the program ends (the program asks the kernel for that).
#include "platform/qt/help_viewer.h"

#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <QRect>
#include <QSocketNotifier>
#include <QStringList>
#include <cstdio>

#include "platform/qt/catalogues.h"
#include "platform/qt/qt_help.h"
#include "platform/qt/qt_util.h"

namespace platform::qt {

namespace {

QRect ParseFrame(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return {};
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].toInt(&ok);
        if (!ok)
            return {};
    }
    return QRect(v[0], v[1], v[2], v[3]);
}

int Usage() {
    std::fprintf(stderr,
                 "usage: %s [--reader PROGRAM] [--beside X,Y,WIDTH,HEIGHT] [--menu-bottom Y]\n"
                 "       [--icon PICTURE] [--desktop-file NAME] FILE\n",
                 qPrintable(QCoreApplication::applicationName()));
    return 2;
}

std::u16string ViewerTranslate(const char* context, const char* text) {
    return FromQString(QCoreApplication::translate(context, text));
}

}  // namespace

int RunHelpViewer(int argc, char** argv, const HelpViewerStart& start) {
    QApplication application(argc, argv);
    LoadCatalogues(start.catalogue, start.catalogueFolders);
    const HelpViewerSetup setup = start.texts ? start.texts(ViewerTranslate) : HelpViewerSetup();
    QString reader = HelpReaderBeside(ToQString(start.reader));
    QRect beside;
    int menuBottom = 0;
    QString file;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--reader") && i + 1 < args.size())
            reader = args[++i];
        else if (args[i] == QLatin1String("--beside") && i + 1 < args.size())
            beside = ParseFrame(args[++i]);
        else if (args[i] == QLatin1String("--menu-bottom") && i + 1 < args.size())
            menuBottom = args[++i].toInt();
        else if (args[i] == QLatin1String("--icon") && i + 1 < args.size())
            QApplication::setWindowIcon(QIcon(args[++i]));
        else if (args[i] == QLatin1String("--desktop-file") && i + 1 < args.size())
            QGuiApplication::setDesktopFileName(args[++i]);
        else if (file.isEmpty() && !args[i].startsWith(QLatin1Char('-')))
            file = args[i];
        else
            return Usage();
    }
    if (file.isEmpty())
        return Usage();

    HelpViewer viewer(file, reader, beside, menuBottom, setup,
                      {[](const QRect& frame) {
                           std::printf("shown %d %d %d %d\n", frame.x(), frame.y(), frame.width(),
                                       frame.height());
                           std::fflush(stdout);
                       },
                       // Possibly before the loop runs, when the reader cannot start.
                       [] {
                           QMetaObject::invokeMethod(
                               qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
                       }});

    // Requests from the game, one a line; the end of them ends the viewer.
    QSocketNotifier requests(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&requests, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            requests.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, n);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            if (pending.left(end) == "show")
                viewer.ShowAgain();
            pending.remove(0, end + 1);
        }
        // A line longer than any request is nothing the game sent.
        if (pending.size() > 64)
            pending.clear();
    });
    return application.exec();
}

}  // namespace platform::qt
