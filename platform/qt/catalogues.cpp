#include "platform/qt/catalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/qt/qt_util.h"

namespace platform::qt {

namespace {

// A translator installed for the rest of the run, when it loaded.
void Install(const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

void LoadCatalogues(const std::u16string& name, const std::vector<std::u16string>& folders) {
    static bool loaded = false;
    if (loaded || !QCoreApplication::instance())
        return;
    loaded = true;
    // The program's own first: a language it has no catalogue for keeps the
    // toolkit's buttons in English too, as the rest of it.
    const QString catalogue = ToQString(name);
    for (const std::u16string& f : folders) {
        if (f.empty())
            continue;
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(ToQString(f));
        QTranslator probe;
        if (!catalogue.isEmpty() &&
            probe.load(QLocale(), catalogue, QStringLiteral("_"), QDir::cleanPath(folder))) {
            Install(catalogue, QDir::cleanPath(folder));
            Install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return;
        }
    }
}

}  // namespace platform::qt
