// The game in the player's language: under LANGUAGE=de or fr (the ctest
// runs translated_de and translated_fr), the menus, the size dialog, the
// About box and the boxes read German or French, the toolkit's buttons
// too, and every text shows whole.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include "tests/window/window_fixture.h"

namespace {

struct Language {
    QString start, settings, check, help, exit;
    QString sizeTitle, sizeGroup, cancel, aboutTitle, quitQuestion, no;
};

const Language* Expected() {
    static const Language de{
        "Rätsel starten", "Einstellungen",           "Wörter prüfen", "Hilfe",
        "Beenden",        "Tavolk – Rätselgröße",    "Rätselgröße",   "Abbrechen",
        "Über Tavolk",    "Dieses Rätsel aufgeben?", "Nein"};
    static const Language fr{"Nouveau puzzle",
                             "Paramètres",
                             "Vérifier les mots",
                             "Aide",
                             "Quitter",
                             "Tavolk – Taille du puzzle",
                             "Taille du puzzle",
                             "Annuler",
                             "À propos de Tavolk",
                             "Abandonner ce puzzle ?",
                             "Non"};
    const QByteArray language = qgetenv("LANGUAGE");
    return language == "de" ? &de : language == "fr" ? &fr : nullptr;
}

// Every label, button and group box of `window` shows its whole text.
void ExpectWhole(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                                 qobject_cast<QGroupBox*>(w)))
            continue;
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->metaObject()->className();
        EXPECT_GE(w->width(), std::min(w->sizeHint().width(), window->width()))
            << w->metaObject()->className();
    }
}

QString Plain(QString text) {
    return text.remove(QLatin1Char('&'));
}

class TranslatedTest : public WindowTest {
protected:
    void SetUp() override {
        m_language = Expected();
        if (!m_language)
            GTEST_SKIP() << "runs under LANGUAGE=de or fr only (translated_de, translated_fr)";
        StoreSize(4);
        Open();
    }
    const Language* m_language = nullptr;
};

TEST_F(TranslatedTest, MenusDialogsAndBoxesSpeakThePlayersLanguage) {
    const Language& l = *m_language;
    const QList<QAction*> items = window->MenuBar()->actions();
    EXPECT_EQ(Plain(items[0]->text()), l.start);
    EXPECT_EQ(Plain(items[1]->text()), l.settings);
    EXPECT_EQ(Plain(items[2]->text()), l.check);
    EXPECT_EQ(Plain(items[3]->text()), l.help);
    EXPECT_EQ(Plain(items[4]->text()), l.exit);
    // Every item whole on the bar.
    for (QAction* item : items) {
        if (!item->text().trimmed().isEmpty()) {
            EXPECT_FALSE(window->MenuBar()->actionGeometry(item).isEmpty())
                << item->text().toStdString();
        }
    }

    bool seen = false;
    WhenModalShown([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), l.sizeTitle);
        const QList<QGroupBox*> groups = dialog->findChildren<QGroupBox*>();
        ASSERT_EQ(groups.size(), 1);
        EXPECT_EQ(groups[0]->title(), l.sizeGroup);
        QStringList buttons;
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            buttons << b->text();
        EXPECT_TRUE(buttons.contains(l.cancel)) << buttons.join(',').toStdString();
        ExpectWhole(dialog);
        seen = true;
        static_cast<QDialog*>(dialog)->reject();
    });
    ChooseMenuItem(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen; }, 5000));

    seen = false;
    WhenModalShown([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), l.aboutTitle);
        ExpectWhole(dialog);
        seen = true;
        static_cast<QDialog*>(dialog)->reject();
    });
    dlg->OnAboutBox();
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen; }, 5000));

    // Stop Puzzle's question, with the toolkit's own buttons in the language.
    ChooseMenuItem(0);
    ASSERT_EQ(dlg->m_bRunning, 1);
    seen = false;
    WhenModalShown([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), l.quitQuestion);
        ASSERT_NE(box->button(QMessageBox::No), nullptr);
        EXPECT_EQ(Plain(box->button(QMessageBox::No)->text()), l.no);
        ExpectWhole(box);
        seen = true;
        box->button(QMessageBox::No)->click();
    });
    ChooseMenuItem(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen; }, 5000));
    EXPECT_EQ(dlg->m_bRunning, 1);
}

}  // namespace
