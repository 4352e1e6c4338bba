// Nothing left out of translation: under a language that puts every
// translated text in brackets, every text a player reads or hears is in
// brackets, but the game's own words (the board's letters and words, the
// clock's digits, the program's name).
#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

#include "tests/window/window_fixture.h"

namespace {

// A text is translated when each of its pieces is in brackets; what is
// left outside them is the game's own: words and letters in capitals,
// digits, punctuation and spaces.
bool Translated(QString text) {
    text.remove(QLatin1Char('&'));
    if (!text.contains(QLatin1Char('[')))
        return text.trimmed().isEmpty();
    static const QRegularExpression bracketed(QStringLiteral("\\[[^\\[\\]]*\\]"));
    QString outside = text;
    while (outside.contains(bracketed))
        outside.replace(bracketed, QString());
    static const QRegularExpression own(QStringLiteral("^[A-Z0-9 ,.:\\-\\n]*$"));
    return own.match(outside).hasMatch();
}

// The texts a player sees in `window`: its title, and those of its labels,
// buttons and group boxes.
QStringList TextsOf(QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            texts << label->text();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible())
            texts << button->text();
    for (QGroupBox* box : window->findChildren<QGroupBox*>())
        texts << box->title();
    return texts;
}

class PseudoLanguageTest : public WindowTest {
protected:
    void SetUp() override {
        if (!PseudoLanguage())
            GTEST_SKIP() << "runs in the bracket language only (pseudo_language)";
        StoreSize(4);
        Open();
    }
    // The texts of the modal window that `open` brings up, which is then closed.
    QStringList ModalTexts(const std::function<void()>& open) {
        QStringList texts;
        WhenModalShown([&](QWidget* modal) {
            texts = TextsOf(modal);
            // A question is answered No, so that nothing else follows.
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                (box->button(QMessageBox::No) ? box->button(QMessageBox::No)
                                              : box->buttons().first())
                    ->click();
            else
                static_cast<QDialog*>(modal)->reject();
        });
        open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !texts.isEmpty(); }, 5000));
        return texts;
    }
};

TEST_F(PseudoLanguageTest, EveryTextOfTheMenusDialogsAndBoxesIsTranslated) {
    QStringList texts;
    // The menu bar and the Help pop-up.
    for (QAction* item : window->MenuBar()->actions()) {
        texts << item->text();
        if (item->menu())
            for (QAction* sub : item->menu()->actions())
                texts << sub->text();
    }
    // The size dialog and the About box.
    texts << ModalTexts([&] { ChooseMenuItem(1); });
    ASSERT_FALSE(texts.isEmpty()) << "size dialog";
    const qsizetype afterSize = texts.size();
    texts << ModalTexts([&] { dlg->OnAboutBox(); });
    ASSERT_GT(texts.size(), afterSize) << "About box";
    // With a puzzle in play: Stop Puzzle and the clock, and Stop's question.
    ChooseMenuItem(0);
    ASSERT_EQ(dlg->m_bRunning, 1);
    texts << window->MenuBar()->actions()[0]->text();
    const qsizetype beforeQuestion = texts.size();
    texts << ModalTexts([&] { ChooseMenuItem(0); });
    ASSERT_GT(texts.size(), beforeQuestion) << "Stop Puzzle's question";
    for (const QString& text : texts) {
        // The main window's title is the program's name, the same in every
        // language.
        if (text == QLatin1String("Tavolk") || text == appName || text.trimmed().isEmpty())
            continue;
        EXPECT_TRUE(Translated(text)) << text.toStdString();
    }
}

TEST_F(PseudoLanguageTest, EveryNameAScreenReaderSaysIsTranslated) {
    QAccessible::setActive(true);
    ChooseMenuItem(0);
    ASSERT_EQ(dlg->m_bRunning, 1);
    QStringList names;
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(window->Client());
    ASSERT_NE(client, nullptr);
    names << client->text(QAccessible::Name) << client->text(QAccessible::Description);
    for (int i = 0; i < client->childCount(); ++i)
        names << client->child(i)->text(QAccessible::Name);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window->MenuBar());
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < bar->childCount(); ++i)
        names << bar->child(i)->text(QAccessible::Name);
    for (const QString& name : names) {
        if (name.trimmed().isEmpty())
            continue;
        EXPECT_TRUE(Translated(name)) << name.toStdString();
    }
}

}  // namespace
