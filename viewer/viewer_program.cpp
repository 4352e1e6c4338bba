// The viewer ends when its window is closed, when its standard input
// closes, and when the game ends (the game asks the kernel for that).
#include "viewer/viewer_program.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QSocketNotifier>
#include <QStringList>
#include <cstdio>

#include "common/catalogues.h"
#include "common/qt_text.h"
#include "common/viewer_protocol.h"
#include "viewer/help_reading.h"
#include "viewer/help_viewer.h"

namespace viewer {

namespace protocol = common::viewer_protocol;

namespace {

// A window icon is a few kilobytes; anything far larger is not one.
constexpr qint64 kLargestIcon = 1024 * 1024;

// Any count of parts other than four, or any part that is not an integer, gives an empty QRect:
// "10,20,300,400" is a 300 by 400 frame at (10,20), while "10,20,300" is empty.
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

// Prints the accepted options to standard error, under the application's name, and returns 2,
// which RunViewer passes on as its exit status.
int Usage() {
    std::fprintf(
        stderr,
        "usage: %s [%s PROGRAM] [%s X,Y,WIDTH,HEIGHT] [%s Y]\n       [%s N] [%s NAME] FILE\n",
        qPrintable(QCoreApplication::applicationName()), protocol::kReaderOption,
        protocol::kBesideOption, protocol::kMenuBottomOption, protocol::kIconOption,
        protocol::kDesktopFileOption);
    return 2;
}

// The picture that descriptor `text` holds, read from its start whatever
// its offset. The descriptor is closed then, so that the reader started
// next does not inherit it.
QIcon IconFrom(const QString& text) {
    bool ok = false;
    const int fd = text.toInt(&ok);
    // A text that is no number yields no icon and closes nothing, and descriptors 0 to 2 are
    // refused, so the standard streams to the game are never closed here.
    if (!ok || fd <= STDERR_FILENO)
        return {};
    QByteArray bytes;
    struct stat info;
    // Only a regular file no larger than kLargestIcon is read. pread reads at offset `got`, so the
    // descriptor's own offset neither matters nor moves, and a read of zero ends the loop with
    // whatever arrived kept.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kLargestIcon) {
        bytes.resize(static_cast<qsizetype>(info.st_size));
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::pread(fd, bytes.data() + got, bytes.size() - got, got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        bytes.truncate(got);
    }
    ::close(fd);
    QPixmap picture;
    // Bytes that are empty or not a PNG give an empty icon.
    return picture.loadFromData(bytes, "PNG") ? QIcon(picture) : QIcon();
}

// Fits the Translator pointer type, so ViewerTexts looks each text up in the catalogues RunViewer
// loads first.
QString Translate(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

}  // namespace

// A line to the game.
void Say(const QByteArray& line) {
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
    // Flushing after each line lets the game see it at once rather than when the buffer fills.
    std::fflush(stdout);
}

void SayShown(const QRect& frame) {
    // The line is kShown and four space-separated integers, x, y, width and height, e.g. a frame
    // at (10,20) of 300 by 400 ends in " 10 20 300 400".
    Say(QByteArray(protocol::kShown) + ' ' + QByteArray::number(frame.x()) + ' ' +
        QByteArray::number(frame.y()) + ' ' + QByteArray::number(frame.width()) + ' ' +
        QByteArray::number(frame.height()));
}

Requests::Requests(HelpViewer& viewer)
    : m_viewer(viewer), m_input(STDIN_FILENO, QSocketNotifier::Read) {
    // Requests arrive only once the event loop runs, because the notifier fires only from the
    // loop.
    connect(&m_input, &QSocketNotifier::activated, this, &Requests::Read);
}

// One request a line.
void Requests::Read() {
    char buffer[256];
    ssize_t n;
    do {
        n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    } while (n < 0 && errno == EINTR);
    // EAGAIN means input is not ready yet, so it waits for the next notification.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return;
    if (n <= 0) {
        // On end of input or an error, the notifier is disabled so it stops firing on the dead
        // descriptor, and quitting the loop is what makes closed input end the viewer.
        m_input.setEnabled(false);
        QCoreApplication::quit();
        return;
    }
    // One read may hold part of a line or several lines, so bytes gather here and each complete
    // line is cut off with its newline; lines that match no request are ignored.
    m_pending.append(buffer, n);
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(end);
        m_pending.remove(0, end + 1);
        if (line == protocol::kShow)
            m_viewer.ShowAgain();
        else if (line == protocol::kAsk)
            Say(protocol::kAnswer);
    }
    // A line longer than any request is nothing the game sent.
    if (m_pending.size() > protocol::kLongestLine)
        m_pending.clear();
}

int RunViewer(int argc, char** argv, const ViewerStart& start) {
    QApplication application(argc, argv);
    common::LoadCatalogues(start.catalogue, start.catalogueFolders);
    QString reader = HelpReaderBeside(common::ToQString(start.reader));
    QRect beside;
    int menuBottom = 0;
    QString file;
    const QStringList args = QCoreApplication::arguments().mid(1);
    // Each option takes the next argument. An option given last, a second file name, or any other
    // argument starting with '-' falls to Usage: "a b" sets the file to "a", then "b" fails.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const bool valued = i + 1 < args.size();
        if (args[i] == QLatin1String(protocol::kReaderOption) && valued)
            reader = args[++i];
        else if (args[i] == QLatin1String(protocol::kBesideOption) && valued)
            beside = ParseFrame(args[++i]);
        else if (args[i] == QLatin1String(protocol::kMenuBottomOption) && valued)
            menuBottom = args[++i].toInt();
        else if (args[i] == QLatin1String(protocol::kIconOption) && valued)
            QApplication::setWindowIcon(IconFrom(args[++i]));
        else if (args[i] == QLatin1String(protocol::kDesktopFileOption) && valued)
            QGuiApplication::setDesktopFileName(args[++i]);
        else if (file.isEmpty() && !args[i].startsWith(QLatin1Char('-')))
            file = args[i];
        else
            return Usage();
    }
    if (file.isEmpty())
        return Usage();

    // When the file cannot be shown, the second callback reports it and makes exec return 1.
    HelpViewer viewer(file, reader, beside, menuBottom, ViewerTexts(Translate),
                      {SayShown, [&file] {
                           std::fprintf(stderr, "%s: %s cannot be shown\n",
                                        qPrintable(QCoreApplication::applicationName()),
                                        qPrintable(file));
                           QCoreApplication::exit(1);
                       }});
    // Requests holds the viewer by reference and owns the notifier, so it must outlive exec.
    const Requests requests(viewer);
    return application.exec();
}

}  // namespace viewer
