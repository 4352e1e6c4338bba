#include "common/catalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "common/qt_text.h"

namespace common {

namespace {

// The catalogues in use: the program's and the toolkit's.
struct InUse {
    QPointer<QTranslator> own, toolkit;
    QString language;
};

InUse& Current() {
    static InUse current;
    return current;
}

// Which way the language is written: each catalogue says "LTR" or "RTL"
// here, as the toolkit's own catalogues do.
//: Write RTL for a language written right to left, LTR for any other.
const char* const kDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// The toolkit's buttons in the boxes the program shows, in its own
// catalogue too: the toolkit's catalogue answers first where it has them,
// these where it has not (Slovak's lacks them; a system without the
// toolkit's catalogues has none).
[[maybe_unused]] const char* const kToolkitButtons[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
};

// Turns the application's windows the way the catalogues say, before any of
// them is made (the toolkit would do so only once its event loop runs).
void FollowTheLanguagesDirection() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QString direction = QCoreApplication::translate("QGuiApplication", kDirection);
    QGuiApplication::setLayoutDirection(direction == QLatin1String("RTL") ? Qt::RightToLeft
                                                                          : Qt::LeftToRight);
}

void Uninstall() {
    InUse& current = Current();
    for (QPointer<QTranslator>* t : {&current.own, &current.toolkit}) {
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete t->data();
        }
    }
    current.language.clear();
}

// The toolkit's catalogue for the language the program's one is of.
void InstallToolkit(const QString& language) {
    auto* toolkit = new QTranslator(QCoreApplication::instance());
    if (toolkit->load(QStringLiteral("qtbase_") + language,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(toolkit)) {
        Current().toolkit = toolkit;
        return;
    }
    delete toolkit;
}

// Puts `own`, loaded, in use with the toolkit's catalogue of its language.
void Use(QTranslator* own, const QString& name) {
    Uninstall();
    QCoreApplication::installTranslator(own);
    // "tavolk_pt_BR.qm": the language is what follows the name.
    const QString language = QFileInfo(own->filePath()).completeBaseName().mid(name.size() + 1);
    Current().own = own;
    Current().language = language;
    InstallToolkit(language);
    FollowTheLanguagesDirection();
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
        if (folder.empty())
            continue;
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QLocale(), catalogue, QStringLiteral("_"),
                             QDir::cleanPath(own.filePath(ToQString(folder))))) {
            Use(translator, catalogue);
            return;
        }
        delete translator;
    }
}

bool UseLanguage(const std::u16string& name, const QString& folder, const QString& language) {
    const QString catalogue = ToQString(name);
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(catalogue + QLatin1Char('_') + language, folder)) {
        delete translator;
        Uninstall();
        FollowTheLanguagesDirection();
        return false;
    }
    Use(translator, catalogue);
    return true;
}

QString CatalogueLanguage() {
    return Current().language;
}

}  // namespace common
