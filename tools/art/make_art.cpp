// make_art OUTDIR: renders the letter tile strip at two resolutions
// (letters.bmp, letters-2x.png), the window icon (tavolk.ico) and the icon for
// the desktop's icon theme (icons/tavolk-N.png) from the DejaVu Serif Bold
// outlines. The same font file and libraries always give the same bytes; the
// PNG files give the same pixels with any zlib.

#include "artwork.h"
#include "compare.h"
#include "encode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";

void usage(std::FILE* to) {
    std::fputs(
        "usage: make_art OUTDIR\n"
        "Writes OUTDIR/letters.bmp, OUTDIR/letters-2x.png, OUTDIR/tavolk.ico and\n"
        "OUTDIR/icons/tavolk-N.png for N = 16, 24, 32, 48, 64, 128 and 256\n"
        "(OUTDIR is created if needed).\n",
        to);
}

// True when `path` already holds what `bytes` would write. A PNG counts as
// unchanged when its pixels are: another zlib version compresses differently,
// and rewriting the file for that would only show up as a change in git.
bool alreadyThere(const QString& path, const art::Bytes& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray existing = file.readAll();
    const QByteArray fresh(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    return art::sameContent(path, fresh, existing);
}

// Writes through a temporary file so that a failed run never leaves a
// truncated image in place of a good one.
void writeFile(const QString& path, const art::Bytes& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    }
    const auto size = qint64(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !file.commit()) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help")) {
        usage(stdout);
        return 0;
    }
    if (argc != 2 || argv[1][0] == '\0') {
        usage(stderr);
        return 2;
    }
    // Fonts need a GUI application object, but this tool never shows a window
    // and must run on build machines without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);

    try {
        const QString outDir = QString::fromLocal8Bit(argv[1]);
        if (!QDir().mkpath(outDir)) {
            throw std::runtime_error("cannot create directory " + outDir.toStdString());
        }
        const QRawFont font = art::loadFont(QString::fromLatin1(kFontPath));

        // Render everything before writing anything, so a rendering error
        // leaves the output directory as it was.
        const std::vector<art::OutputFile> files = art::renderAll(font);

        const QDir dir(outDir);
        for (const art::OutputFile& file : files) {
            const QString path = dir.filePath(QString::fromStdString(file.name));
            const QString folder = QFileInfo(path).absolutePath();
            if (!QDir().mkpath(folder)) {
                throw std::runtime_error("cannot create directory " + folder.toStdString());
            }
            if (!alreadyThere(path, file.bytes)) {
                writeFile(path, file.bytes);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_art: %s\n", e.what());
        return 1;
    }
    return 0;
}
