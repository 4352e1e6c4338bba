// compare_art GENERATED COMMITTED: compares every file make_art writes, as
// found in GENERATED, with the file of the same name in COMMITTED. PNG files
// are compared by their decoded pixels, the others byte for byte (see
// compare.h). A file in one of COMMITTED's generated folders (icons/) that the
// generator does not make is reported too: it would be stale artwork.
//
// Exit status: 0 when everything matches, 1 when something differs or is
// missing, 2 when the command cannot run (bad arguments, generated file
// missing).

#include "artwork.h"
#include "compare.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <QString>

#include <cstdio>
#include <string>

namespace {

bool readFile(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || argv[1][0] == '\0' || argv[2][0] == '\0') {
        std::fputs("usage: compare_art GENERATED COMMITTED\n", stderr);
        return 2;
    }
    // Decoding images needs no display, but the application object wants a
    // platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QString generatedDir = QString::fromLocal8Bit(argv[1]);
    const QString committedDir = QString::fromLocal8Bit(argv[2]);
    // Shown as given, so a relative COMMITTED gives short messages.
    auto shown = [&](const QString& name) { return QDir::cleanPath(committedDir + '/' + name); };

    int differences = 0;
    QSet<QString> expected;
    QSet<QString> folders;
    for (const std::string& n : art::outputNames()) {
        const QString name = QString::fromStdString(n);
        expected.insert(name);
        const QString folder = QFileInfo(name).path();
        if (folder != QStringLiteral(".")) {
            folders.insert(folder);
        }
        QByteArray generated;
        if (!readFile(QDir(generatedDir).filePath(name), generated)) {
            std::fprintf(stderr, "compare_art: cannot read the generated %s in %s\n",
                         qPrintable(name), argv[1]);
            return 2;
        }
        QByteArray committed;
        if (!readFile(QDir(committedDir).filePath(name), committed)) {
            std::printf("missing: %s\n", qPrintable(shown(name)));
            ++differences;
            continue;
        }
        QString why;
        if (art::sameContent(name, generated, committed, &why)) {
            std::printf("up to date: %s\n", qPrintable(shown(name)));
        } else {
            std::printf("differs: %s (%s)\n", qPrintable(shown(name)), qPrintable(why));
            ++differences;
        }
    }
    for (const QString& folder : folders) {
        const QDir dir(QDir(committedDir).filePath(folder));
        for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
            const QString name = folder + '/' + entry;
            if (!expected.contains(name)) {
                std::printf("unexpected: %s (the generator does not make it)\n",
                            qPrintable(shown(name)));
                ++differences;
            }
        }
    }
    return differences == 0 ? 0 : 1;
}
