// make_pictures: draws the pictures of the manual from the game itself. The
// greeting board of each size is grabbed from the real main window, opened on
// Qt's offscreen platform with a throw-away profile; the icon is the
// program's own 48 x 48 picture.
//
//   make_pictures OUTDIR       writes board4.png, board5.png, board6.png and
//                              icon.png into OUTDIR; a file that already holds
//                              the same pixels is left untouched
//   make_pictures --check DIR  renders them afresh and compares their pixels
//                              with the files in DIR: exit 0 when all match,
//                              1 when one differs or is missing, 2 when the
//                              pictures cannot be rendered

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPoint>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/tavolk_app.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_window.h"
#include "platform/resources.h"
#include "resources/resource_ids.h"
#include "resources/resources.h"
#include "window/tavolk_dlg.h"

namespace {

struct Picture {
    QString name;
    QImage image;
};

void usage(std::FILE* to) {
    std::fputs(
        "usage: make_pictures OUTDIR\n"
        "       make_pictures --check DIR\n"
        "Draws the manual's pictures (board4.png, board5.png, board6.png, icon.png) from the\n"
        "game. With --check, compares their pixels with the pictures in DIR instead.\n",
        to);
}

// The main window for as long as it is in scope.
class OpenWindow {
public:
    OpenWindow(platform::qt::QtBackend& backend, CTavolkApp& app) : m_backend(backend), m_app(app) {
        m_app.m_pMainWnd = &m_dlg;
        m_window = m_backend.Open(m_dlg);
        if (!m_window)
            throw std::runtime_error("the main window has no template");
    }
    ~OpenWindow() {
        m_backend.Close(m_dlg);
        m_app.m_pMainWnd = nullptr;
    }
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;

    const CTavolkDlg& Dlg() const { return m_dlg; }
    platform::qt::QtDialogWindow& Window() const { return *m_window; }

private:
    platform::qt::QtBackend& m_backend;
    CTavolkApp& m_app;
    CTavolkDlg m_dlg;
    platform::qt::QtDialogWindow* m_window = nullptr;
};

// Where the game keeps its board size: organisation, section and value. Should
// the game look elsewhere, RenderBoard notices the board of the wrong size.
constexpr char16_t kOrganisation[] = u"Quenmore";
constexpr char16_t kSection[] = u"Tavolk";
constexpr char16_t kSizeEntry[] = u"size";

// The greeting of an n x n board: the window's client area, which the board
// fills exactly.
QImage RenderBoard(platform::qt::QtBackend& backend, CTavolkApp& app, int n) {
    if (!app.WriteProfileInt(kSection, kSizeEntry, n))
        throw std::runtime_error("cannot store the board size in the temporary profile");
    OpenWindow open(backend, app);
    if (open.Dlg().Size() != n)
        throw std::runtime_error("the window opened with a board of " +
                                 std::to_string(open.Dlg().Size()) + " instead of " +
                                 std::to_string(n));
    QApplication::processEvents();
    const QImage image =
        open.Window().Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int side = CTavolkDlg::kBoardPixels;
    if (image.size() != QSize(side, side))
        throw std::runtime_error("the board came out " + std::to_string(image.width()) + " x " +
                                 std::to_string(image.height()) + " pixels instead of " +
                                 std::to_string(side) + " x " + std::to_string(side) +
                                 " (is a Qt scale factor set in the environment?)");
    return image;
}

// The 48 x 48 picture of the application icon, the deepest one there is.
QImage IconPicture() {
    const auto bytes = resources::FindEmbeddedResource("ICON", IDR_MAINFRAME);
    if (!bytes)
        throw std::runtime_error("the program has no icon");
    const platform::IconImage* best = nullptr;
    const std::vector<platform::IconImage> images = platform::DecodeIcon(*bytes);
    for (const platform::IconImage& p : images) {
        if (p.width == 48 && p.height == 48 && (!best || p.bitCount > best->bitCount))
            best = &p;
    }
    if (!best)
        throw std::runtime_error("the icon has no 48 x 48 picture");
    const QImage wrapped(best->rgba.data(), best->width, best->height, best->width * 4,
                         QImage::Format_RGBA8888);
    return wrapped.convertToFormat(QImage::Format_ARGB32);  // a deep copy
}

std::vector<Picture> RenderAll() {
    // Nothing may read or write the user's real profile: the window reads its
    // board size from a profile kept in a folder of our own.
    QTemporaryDir profileDir;
    if (!profileDir.isValid())
        throw std::runtime_error("cannot make a temporary folder for the profile: " +
                                 profileDir.errorString().toStdString());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(profileDir.path()));

    platform::qt::QtBackend backend;
    platform::Backend::SetCurrent(&backend);
    struct Uninstall {
        ~Uninstall() { platform::Backend::SetCurrent(nullptr); }
    } uninstall;

    CTavolkApp app;
    app.SetAppName(u"Tavolk");
    app.SetRegistryKey(kOrganisation);

    std::vector<Picture> pictures;
    for (int n = CTavolkDlg::kMinSize; n <= CTavolkDlg::kMaxSize; ++n)
        pictures.push_back({QStringLiteral("board%1.png").arg(n), RenderBoard(backend, app, n)});
    pictures.push_back({QStringLiteral("icon.png"), IconPicture()});
    return pictures;
}

// Both pictures as 32-bit ARGB, so that the same pixels compare equal
// whatever form the file decodes to.
QImage Comparable(const QImage& image) {
    return image
        .convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32)
        .convertToFormat(QImage::Format_ARGB32);
}

// Empty when the file holds exactly these pixels, otherwise what differs.
QString Difference(const QString& path, const QImage& wanted) {
    QImageReader reader(path);
    const QImage stored = reader.read();
    if (stored.isNull())
        return QStringLiteral("cannot be read (%1)").arg(reader.errorString());
    if (stored.size() != wanted.size())
        return QStringLiteral("is %1 x %2 pixels, should be %3 x %4")
            .arg(stored.width())
            .arg(stored.height())
            .arg(wanted.width())
            .arg(wanted.height());
    const QImage a = Comparable(stored);
    const QImage b = Comparable(wanted);
    long differing = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
        }
    }
    if (differing == 0)
        return {};
    return QStringLiteral("has %1 pixel(s) that differ, the first at (%2, %3): #%4, should be #%5")
        .arg(differing)
        .arg(first.x())
        .arg(first.y())
        .arg(a.pixel(first), 8, 16, QLatin1Char('0'))
        .arg(b.pixel(first), 8, 16, QLatin1Char('0'));
}

// Writes through a temporary file, so that a failed run never leaves a
// truncated picture behind.
void WritePng(const QString& path, const QImage& image) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
}

int Write(const QDir& dir, const std::vector<Picture>& pictures) {
    if (!QDir().mkpath(dir.path()))
        throw std::runtime_error("cannot create the folder " + dir.path().toStdString());
    for (const Picture& p : pictures) {
        const QString path = dir.filePath(p.name);
        // Rewriting the same pixels could still change the file's bytes (a
        // newer image library), and with them the compiled manual.
        if (QFileInfo::exists(path) && Difference(path, p.image).isEmpty()) {
            std::printf("unchanged: %s\n", qPrintable(path));
            continue;
        }
        WritePng(path, p.image);
        std::printf("wrote: %s\n", qPrintable(path));
    }
    return 0;
}

int Check(const QDir& dir, const std::vector<Picture>& pictures) {
    int failures = 0;
    for (const Picture& p : pictures) {
        const QString path = dir.filePath(p.name);
        QString problem =
            QFileInfo::exists(path) ? Difference(path, p.image) : QStringLiteral("is missing");
        if (problem.isEmpty()) {
            std::printf("up to date: %s\n", qPrintable(path));
        } else {
            std::printf("%s %s\n", qPrintable(path), qPrintable(problem));
            ++failures;
        }
    }
    if (failures > 0)
        std::printf(
            "the pictures are out of date: draw them again with %s %s, then compile the manual "
            "with sh tools/help/build-chm.sh\n",
            qPrintable(QCoreApplication::applicationFilePath()), qPrintable(dir.path()));
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
        usage(stdout);
        return 0;
    }
    const bool check = !args.empty() && args[0] == "--check";
    if (args.size() != (check ? 2u : 1u) || args.back().empty() ||
        (!check && args[0].starts_with("-"))) {
        usage(stderr);
        return 2;
    }
    // The window must never appear on a screen, and must look the same on
    // every machine: always the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    const QDir dir(QString::fromLocal8Bit(args.back().c_str()));
    try {
        const std::vector<Picture> pictures = RenderAll();
        return check ? Check(dir, pictures) : Write(dir, pictures);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_pictures: %s\n", e.what());
        return 2;
    }
}
