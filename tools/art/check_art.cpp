// check_art DIR [PNGDIR]: loads DIR/letters.bmp, DIR/letters-2x.png,
// DIR/tavolk.ico and DIR/icons/tavolk-N.png through Qt's own image readers,
// the way the game and the desktop will, and checks that every image has the
// expected size and depth. With PNGDIR, also writes each image as a PNG there
// for viewing.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstddef>
#include <cstdio>
#include <vector>

namespace {

// One entry per image of the ICO file, in file order. `size` is both the width and the height the
// entry must have.
struct Expected {
    int size;
    QImage::Format format;  // as announced by the reader before decoding
};

// Gives the depth label printed for each ICO entry. Only the three formats the checks tell apart
// get their own label.
const char* formatName(QImage::Format f) {
    switch (f) {
        case QImage::Format_RGB32:
            return "24-bit";
        case QImage::Format_ARGB32:
            return "32-bit";
        case QImage::Format_Indexed8:
            return "8-bit";
        default:
            return "other";
    }
}

// Checks one letter strip at `scale`. The expected size is 26 cells of 68 * scale pixels, so scale
// 2 expects 3536 x 136.
int checkLetters(const QDir& dir, const QString& pngDir, int scale) {
    const QString name =
        scale == 1 ? QStringLiteral("letters.bmp") : QStringLiteral("letters-%1x.bmp").arg(scale);
    QImageReader reader(dir.filePath(name));
    // The format is taken before read(), from the file's content rather than its name. So a file
    // in another format fails the "bmp" test below.
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    // A strip that does not decode counts as one failure and returns at once, so no PNG is written
    // for it.
    if (image.isNull()) {
        std::printf("%s: FAILED to load: %s\n", qPrintable(name), qPrintable(reader.errorString()));
        return 1;
    }
    std::printf("%s: %s %dx%d\n", qPrintable(name), format.constData(), image.width(),
                image.height());
    int failures = 0;
    const int width = 26 * 68 * scale;
    const int height = 68 * scale;
    if (format != "bmp" || image.width() != width || image.height() != height) {
        std::printf("  FAILED: expected a %dx%d BMP\n", width, height);
        ++failures;
    }
    // The top and bottom rows of every tile are plain ground.
    const QRgb ground = qRgb(255, 255, 205);
    // The edge scan runs only while nothing has failed yet. A wrong size therefore skips it, and
    // at most one edge failure is counted, at the first column with ink.
    for (int x = 0; x < image.width() && failures == 0; ++x) {
        if (image.pixel(x, 0) != ground || image.pixel(x, image.height() - 1) != ground) {
            std::printf("  FAILED: ink on the tile edge at column %d\n", x);
            ++failures;
        }
    }
    // The copy is named after the base name, so letters.bmp becomes letters.png.
    if (!pngDir.isEmpty()) {
        image.save(QDir(pngDir).filePath(QFileInfo(name).completeBaseName() + ".png"));
    }
    return failures;
}

// Each theme size adds at most one failure, whatever went wrong with it.
int checkThemeIcons(const QDir& dir, const QString& pngDir) {
    int failures = 0;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString name = QStringLiteral("icons/tavolk-%1.png").arg(size);
        QImageReader reader(dir.filePath(name));
        const QByteArray format = reader.format();
        const QImage image = reader.read();
        // The top-left corner lies outside the rounded tile and must be fully transparent. The
        // middle, for example (8, 8) at size 16, must be fully opaque.
        const bool ok = !image.isNull() && format == "png" && image.width() == size &&
                        image.height() == size && image.hasAlphaChannel() &&
                        qAlpha(image.pixel(0, 0)) == 0 &&
                        qAlpha(image.pixel(size / 2, size / 2)) == 255;
        std::printf("%s: %s %dx%d, alpha %s  %s\n", qPrintable(name), format.constData(),
                    image.width(), image.height(), image.hasAlphaChannel() ? "yes" : "no",
                    ok ? "ok" : "FAILED (expected a transparent corner and an opaque middle)");
        if (!ok) {
            ++failures;
        }
        // The copy is written even when the checks fail, as long as the image decoded.
        if (!pngDir.isEmpty() && !image.isNull()) {
            image.save(QDir(pngDir).filePath(QStringLiteral("theme-%1.png").arg(size)));
        }
    }
    return failures;
}

int checkIcon(const QDir& dir, const QString& pngDir) {
    const std::vector<Expected> expected = {
        {48, QImage::Format_RGB32},    {48, QImage::Format_RGB32},    {48, QImage::Format_RGB32},
        {32, QImage::Format_RGB32},    {32, QImage::Format_RGB32},    {32, QImage::Format_RGB32},
        {24, QImage::Format_Indexed8}, {24, QImage::Format_Indexed8}, {24, QImage::Format_Indexed8},
        {16, QImage::Format_Indexed8}, {16, QImage::Format_Indexed8}, {16, QImage::Format_Indexed8},
        {256, QImage::Format_RGB32},
    };
    // canRead() opens and recognises the file before any entry is examined. An unreadable file is
    // a single failure.
    QImageReader reader(dir.filePath(QStringLiteral("tavolk.ico")));
    if (!reader.canRead()) {
        std::printf("tavolk.ico: FAILED to open: %s\n", qPrintable(reader.errorString()));
        return 1;
    }
    int failures = 0;
    const QByteArray format = reader.format();
    std::printf("tavolk.ico: %s, %d images\n", format.constData(), reader.imageCount());
    // A wrong entry count is one failure, but the entries both lists share are still checked.
    if (format != "ico" || reader.imageCount() != int(expected.size())) {
        std::printf("  FAILED: expected an ICO with %zu images\n", expected.size());
        ++failures;
    }
    // Bounded by both counts, so `expected` is never indexed past its 13 entries.
    for (int i = 0; i < reader.imageCount() && i < int(expected.size()); ++i) {
        if (!reader.jumpToImage(i)) {
            std::printf("  #%d FAILED: cannot seek\n", i);
            ++failures;
            continue;
        }
        // Size and format are asked before read(), so they describe what the file announces for
        // entry i. The check then requires the announced size to equal the decoded one.
        const QSize announced = reader.size();
        const QImage::Format format = reader.imageFormat();
        const QImage image = reader.read();
        const bool ok = !image.isNull() && image.width() == expected[std::size_t(i)].size &&
                        image.height() == expected[std::size_t(i)].size &&
                        announced == image.size() && format == expected[std::size_t(i)].format;
        std::printf("  #%-2d %3dx%-3d %-6s -> decoded %dx%d, alpha %s  %s\n", i, announced.width(),
                    announced.height(), formatName(format), image.width(), image.height(),
                    image.hasAlphaChannel() ? "yes" : "no", ok ? "ok" : "FAILED");
        if (!ok) {
            ++failures;
        }
        if (!pngDir.isEmpty() && !image.isNull()) {
            // The name carries both index and width, for example icon-12-256.png for the last
            // entry.
            image.save(
                QDir(pngDir).filePath(QStringLiteral("icon-%1-%2.png").arg(i).arg(image.width())));
        }
    }
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("usage: check_art DIR [PNGDIR]\n", stderr);
        return 2;
    }
    // Must happen before QGuiApplication is built, because the platform plugin is chosen then. A
    // value the user already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QString pngDir = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    // mkpath also creates missing parent folders and succeeds if the folder already exists.
    if (!pngDir.isEmpty() && !QDir().mkpath(pngDir)) {
        std::fprintf(stderr, "check_art: cannot create %s\n", argv[2]);
        return 1;
    }
    // All four checks always run, so one report lists every problem. Their failure counts add up.
    const int failures = checkLetters(dir, pngDir, 1) + checkLetters(dir, pngDir, 2) +
                         checkIcon(dir, pngDir) + checkThemeIcons(dir, pngDir);
    // The format string is chosen at run time. The success text has no conversion, so `failures`
    // is simply unused there.
    std::printf(failures == 0 ? "all images load as expected\n" : "%d problem(s) found\n",
                failures);
    return failures == 0 ? 0 : 1;
}
