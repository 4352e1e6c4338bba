#include "common/catalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "common/qt_text.h"

namespace common {

namespace {

// A translator installed for the rest of the run, when it loads.
bool Install(const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder))
        return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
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
    if (catalogue.isEmpty())
        return;
    const QDir own(QCoreApplication::applicationDirPath());
    for (const std::u16string& folder : folders) {
        if (!folder.empty() &&
            Install(catalogue, QDir::cleanPath(own.filePath(ToQString(folder))))) {
            Install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return;
        }
    }
}

}  // namespace common
