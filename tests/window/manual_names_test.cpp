// The manual of each language names every command, button and box as the
// game shows them in that language: wherever an English page names one
// (in bold, or quoted), the page of the language names it as the
// language's catalogue translates it, and nowhere by its English name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>
#include <map>

namespace {

// A name as the manual writes it: no keyboard mnemonic ("&Yes", "否(&N)"),
// no placeholder for the row of letters ("%1 - Yes").
QString AsWritten(QString name) {
    name.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    name.remove(QLatin1Char('&'));
    name.remove(QStringLiteral("%1"));
    return name.trimmed();
}

// The catalogue's short texts, English name to the language's; texts with
// other placeholders, plural forms or line breaks are no names.
std::map<QString, QString> Names(const QString& catalogue) {
    std::map<QString, QString> names;
    QFile file(catalogue);
    if (!file.open(QIODevice::ReadOnly))
        return names;
    QXmlStreamReader xml(&file);
    QString source;
    bool plural = false;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            plural = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !plural) {
            const QString translation = xml.readElementText();
            if (!source.contains('\n') && !source.contains("%2") && !source.contains("%n") &&
                source != QLatin1String("QT_LAYOUT_DIRECTION"))
                names.emplace(AsWritten(source), AsWritten(translation));
        }
    }
    return names;
}

// A page as text: entities read, runs of white space one space, but the
// no-break spaces kept as the page has them.
QString Text(const QString& html) {
    static const QRegularExpression space(QStringLiteral("[ \\t\\r\\n\\x{2029}\\x{2028}]+"));
    return QTextDocumentFragment::fromHtml(html).toRawText().replace(space, " ").trimmed();
}

// What the English page names: the bold texts and the quoted ones.
QSet<QString> NamedIn(const QString& html) {
    QSet<QString> named;
    static const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression quoted(QStringLiteral("&quot;(.*?)&quot;"),
                                           QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpression* re : {&bold, &quoted}) {
        for (auto it = re->globalMatch(html); it.hasNext();)
            named.insert(Text(it.next().captured(1)));
    }
    return named;
}

QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class ManualNamesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ManualNamesTest, PagesNameWhatTheGameShows) {
    const QString lang = QString::fromLatin1(GetParam());
    const QString root = QStringLiteral(TAVOLK_SOURCE_DIR);
    const std::map<QString, QString> names = Names(root + "/translations/tavolk_" + lang + ".ts");
    ASSERT_FALSE(names.empty());
    const QStringList pages =
        QDir(root + "/help/src").entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_FALSE(pages.isEmpty());
    int compared = 0;
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QString english = Read(root + "/help/src/" + page);
        const QString translated = Read(root + "/help/" + lang + "/" + page);
        ASSERT_FALSE(translated.isEmpty()) << "no such page in the " << GetParam() << " manual";
        // The viewer reads a narrow no-break space as an ordinary one, where
        // a line may break: the pages write a no-break space instead.
        EXPECT_FALSE(translated.contains(QChar(0x202f)));
        const QString text = Text(translated);
        const QSet<QString> named = NamedIn(english);
        for (const auto& [name, written] : names) {
            if (!named.contains(name))
                continue;
            ++compared;
            const QString translation = QString(written).replace(QChar(0x202f), QChar::Nbsp);
            EXPECT_TRUE(text.contains(translation))
                << "names \"" << name.toStdString() << "\" otherwise than \""
                << translation.toStdString() << "\"";
            // The English name left in: a name the language writes otherwise
            // may not stand in the page, bold or quoted.
            if (name != translation && !translation.contains(name)) {
                EXPECT_FALSE(NamedIn(translated).contains(name) ||
                             translated.contains("<b>" + name + "</b>"))
                    << "names \"" << name.toStdString() << "\" in English";
            }
        }
    }
    // The pages name the commands: a comparison that found none would prove
    // nothing.
    EXPECT_GT(compared, 20);
}

INSTANTIATE_TEST_SUITE_P(Manual, ManualNamesTest, ::testing::Values("de", "fr"));

}  // namespace
