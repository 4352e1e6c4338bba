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
#include "viewer/texts.h"

namespace {

struct Language {
    QString start, settings, check, help, exit;
    QString sizeTitle, sizeGroup, cancel, aboutTitle, quitQuestion, no;
    // The report's first line and its counts after one and after two solved
    // puzzles (none given up), and the help window's buttons.
    QString congrats, oneSolved, twoSolved, noneAbandoned;
    QString back, forward, contents;
};

const Language* Expected() {
    static const Language de{
        "Rätsel starten",
        "Einstellungen",
        "Wörter prüfen",
        "Hilfe",
        "Beenden",
        "Tavolk – Rätselgröße",
        "Rätselgröße",
        "Abbrechen",
        "Über Tavolk",
        "Dieses Rätsel aufgeben?",
        "Nein",
        "Glückwunsch, Sie haben es gelöst!",
        "Gelöstes Rätsel: 1",
        "Gelöste Rätsel: 2",
        "Aufgegebene Rätsel: 0",
        "Zurück",
        "Vorwärts",
        "Inhalt",
    };
    static const Language fr{
        "Nouveau puzzle",
        "Paramètres",
        "Vérifier les mots",
        "Aide",
        "Quitter",
        "Tavolk – Taille du puzzle",
        "Taille du puzzle",
        "Annuler",
        "À propos de Tavolk",
        "Abandonner ce puzzle ?",
        "Non",
        "Bravo, vous l’avez résolu !",
        "Puzzle résolu : 1",
        "Puzzles résolus : 2",
        "Puzzle abandonné : 0",
        "Précédent",
        "Suivant",
        "Sommaire",
    };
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
    // Starts a puzzle and plays its scramble backwards, a click at a time,
    // until the report opens; its text.
    QString SolveOne() {
        backend.board = dlg.get();
        backend.trail.clear();
        BoxAnswerer boxes;
        ChooseMenuItem(0);
        const auto trail = backend.trail;
        boxes.Queue(QMessageBox::Ok);
        const int n = dlg->Size();
        const int t = dlg->TileSize();
        std::pair<int, int> gap = trail.back();
        for (int i = static_cast<int>(trail.size()) - 2; i >= -1 && boxes.seen.empty(); --i) {
            const std::pair<int, int> back = i >= 0 ? trail[i] : std::make_pair(n - 1, n - 1);
            if (back == gap)
                continue;
            ClickCentre(window->Client()->childAt(back.second * t + t / 2, back.first * t + t / 2));
            gap = back;
        }
        return boxes.seen.empty() ? QString() : boxes.seen[0].text;
    }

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

// The report, in the language, with its counts' plural forms.
TEST_F(TranslatedTest, TheReportCountsInThePlayersLanguage) {
    const Language& l = *m_language;
    const QString first = SolveOne();
    EXPECT_TRUE(first.startsWith(l.congrats)) << first.toStdString();
    EXPECT_TRUE(first.contains(l.oneSolved)) << first.toStdString();
    EXPECT_TRUE(first.contains(l.noneAbandoned)) << first.toStdString();
    const QString second = SolveOne();
    EXPECT_TRUE(second.contains(l.twoSolved)) << second.toStdString();
}

// The help window's buttons, as the viewer asks its catalogue for them.
TEST_F(TranslatedTest, TheHelpWindowsButtonsSpeakThePlayersLanguage) {
    const Language& l = *m_language;
    const viewer::Texts texts = viewer::ViewerTexts([](const char* context, const char* text) {
        return QCoreApplication::translate(context, text);
    });
    EXPECT_EQ(texts.back, l.back);
    EXPECT_EQ(texts.forward, l.forward);
    EXPECT_EQ(texts.contents, l.contents);
}

}  // namespace
