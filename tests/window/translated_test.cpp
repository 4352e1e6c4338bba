// The game in every language it has a catalogue for, each installed in turn
// in this one process: the menus, the size dialog, the About box, Stop's
// question and the report read the language, the toolkit's buttons too,
// every text shows whole and with every glyph, the counts take the
// language's plural forms, and right-to-left languages mirror the dialogs
// and the menu bar while the board stays as it is everywhere.
#include <QAbstractButton>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTextLayout>

#include "common/catalogues.h"
#include "platform/translate.h"
#include "tests/window/window_fixture.h"
#include "viewer/texts.h"

namespace {

// The plural categories the counts fall in, by the language's rules: the
// same category must read the same but for the number.
using Category = const char* (*)(int n);
const char* OneOther(int n) {
    return n == 1 ? "one" : "other";
}
const char* ZeroOneOther(int n) {
    return n <= 1 ? "one" : "other";
}
const char* Only(int /*n*/) {
    return "other";
}
const char* EastSlavic(int n) {  // ru, uk, hr
    return n % 10 == 1 && n % 100 != 11                                   ? "one"
           : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14) ? "few"
                                                                          : "many";
}
const char* Polish(int n) {
    return n == 1                                                         ? "one"
           : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14) ? "few"
                                                                          : "many";
}
const char* CzechSlovak(int n) {
    return n == 1 ? "one" : n >= 2 && n <= 4 ? "few" : "other";
}
const char* Latvian(int n) {
    return n % 10 == 0 || (n % 100 >= 11 && n % 100 <= 19) ? "zero" : n % 10 == 1 ? "one" : "other";
}
const char* Arabic(int n) {
    return n == 0                           ? "zero"
           : n == 1                         ? "one"
           : n == 2                         ? "two"
           : n % 100 >= 3 && n % 100 <= 10  ? "few"
           : n % 100 >= 11 && n % 100 <= 99 ? "many"
                                            : "other";
}
const char* Gaelic(int n) {
    return n == 1 || n == 11                             ? "one"
           : n == 2 || n == 12                           ? "two"
           : (n >= 3 && n <= 10) || (n >= 13 && n <= 19) ? "few"
                                                         : "other";
}
const char* Hebrew(int n) {
    return n == 1 ? "one" : n == 2 ? "two" : "other";
}

struct Language {
    const char* code;
    bool rightToLeft;
    Category plural;
    // Texts of the language that are the English word too.
    QStringList sameAsEnglish = {};
};

void PrintTo(const Language& l, std::ostream* os) {
    *os << l.code;
}

const Language kLanguages[] = {
    {"ar", true, Arabic},
    {"bg", false, OneOther},
    {"ca", false, OneOther, {"No"}},
    {"cs", false, CzechSlovak},
    {"da", false, OneOther},
    {"de", false, OneOther},
    {"es", false, OneOther, {"No"}},
    {"fa", true, ZeroOneOther},
    {"fi", false, OneOther},
    {"fr", false, ZeroOneOther},
    {"gd", false, Gaelic},
    {"he", true, Hebrew},
    {"hr", false, EastSlavic},
    {"hu", false, OneOther},
    {"it", false, OneOther, {"No"}},
    {"ja", false, Only},
    {"ko", false, Only},
    {"lv", false, Latvian},
    {"nl", false, OneOther, {"Help"}},
    {"nn", false, OneOther},
    {"pl", false, Polish},
    {"pt_BR", false, ZeroOneOther},
    {"ru", false, EastSlavic},
    {"sk", false, CzechSlovak},
    {"tr", false, OneOther},
    {"uk", false, EastSlavic},
    {"zh_CN", false, Only},
    {"zh_TW", false, Only},
};

// What the German and French readers asked for, word for word.
struct Wording {
    const char* code;
    QString start, stop, sizeTitle, sizeGroup, no, oneSolved, noneAbandoned, notAWord;
};
const Wording kWordings[] = {
    {"de", "Rätsel starten", "Rätsel aufgeben", "Tavolk – Spielfeldgröße", "Spielfeldgröße", "Nein",
     "Gelöste Rätsel: 1", "Aufgegebene Rätsel: 0", "%1 – kein Wort"},
    {"fr", "Nouveau puzzle", "Abandonner", "Tavolk – Taille du plateau", "Taille du plateau", "Non",
     "Puzzles résolus\u00a0: 1", "Puzzles abandonnés\u00a0: 0", "%1 – pas un mot"},
};

const Wording* WordingOf(const QString& code) {
    for (const Wording& w : kWordings)
        if (code == QLatin1String(w.code))
            return &w;
    return nullptr;
}

QString Plain(QString text) {
    return text.remove(QLatin1Char('&'));
}

// Every character of `text` has a glyph in `font` or in a font the toolkit
// falls back on: nothing shows as an empty box.
bool EveryGlyphShows(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                return false;
    return true;
}

// Every label, button and group box of `window` shows its whole text, with
// every glyph.
void ExpectWhole(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            text = group->title();
        if (text.isEmpty())
            continue;
        SCOPED_TRACE((window->windowTitle() + ": " + w->objectName() + ": " + text).toStdString());
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->metaObject()->className();
        EXPECT_GE(w->width(), std::min(w->sizeHint().width(), window->width()))
            << w->metaObject()->className();
        EXPECT_TRUE(EveryGlyphShows(text, w->font()));
    }
}

// The text of `button` stands whole inside it, clear of its edges: its
// darkest pixels (the letters) keep off the frame on both sides.
void ExpectLettersInside(QAbstractButton* button) {
    const QImage image = button->grab().toImage();
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 80) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    SCOPED_TRACE(button->text().toStdString());
    ASSERT_GE(right, 0) << "no letters";
    const int margin = 4 * static_cast<int>(image.devicePixelRatio());
    EXPECT_GE(left, margin);
    EXPECT_LE(right, image.width() - 1 - margin);
}

// The lines of `label` start at the same side, the right one for a
// language read from the right: the edge of each line's letters nearest
// that side lies within a few pixels of the others'. A band of dark rows
// less than half as tall as a line is an accent or a dot standing apart
// from its letter (å, č, ї), not a line.
void ExpectLinesStartAtOneSide(QLabel* label, bool fromTheRight) {
    const QImage image = label->grab().toImage();
    struct Band {
        int start = -1, height = 0;
    };
    QList<Band> bands;
    Band band;
    for (int y = 0; y <= image.height(); ++y) {
        int start = -1;
        for (int x = 0; y < image.height() && x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 80)
                start = std::max(start, fromTheRight ? x : image.width() - 1 - x);
        }
        if (start >= 0) {
            band.start = std::max(band.start, start);
            ++band.height;
        } else if (band.height > 0) {
            bands.append(std::exchange(band, Band{}));
        }
    }
    const int tallest = std::max_element(bands.begin(), bands.end(), [](Band a, Band b) {
                            return a.height < b.height;
                        })->height;
    QList<int> starts;
    for (const Band& b : bands)
        if (2 * b.height >= tallest)
            starts.append(b.start);
    ASSERT_GE(starts.size(), 3) << label->text().toStdString();
    const auto [low, high] = std::minmax_element(starts.begin(), starts.end());
    EXPECT_LE(*high - *low, 4 * static_cast<int>(image.devicePixelRatio()))
        << label->text().toStdString();
}

class TranslatedTest : public WindowTest, public ::testing::WithParamInterface<Language> {
protected:
    // Starts a puzzle and plays its scramble backwards, a click at a time,
    // until the report opens; its text.
    QString SolveOne(std::function<void(QMessageBox*)> whileOpen = {}) {
        backend.board = dlg.get();
        backend.trail.clear();
        BoxAnswerer boxes;
        boxes.whileOpen = std::move(whileOpen);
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

    // `text` in the language: not the English, unless the language writes
    // it so.
    void ExpectTranslated(const QString& text, const QString& english) {
        if (!GetParam().sameAsEnglish.contains(english)) {
            EXPECT_NE(Plain(text), english) << "left in English";
        }
        EXPECT_FALSE(text.trimmed().isEmpty()) << english.toStdString();
    }

    void SetUp() override {
        if (PseudoLanguage())
            GTEST_SKIP() << "the bracket language stands in for every other";
        m_code = QString::fromLatin1(GetParam().code);
        ASSERT_TRUE(common::UseLanguage(u"tavolk", TAVOLK_CATALOGUES, m_code));
        ASSERT_EQ(common::CatalogueLanguage(), m_code);
        backend.instantSlides = true;
        StoreSize(4);
        Open();
    }
    void TearDown() override { common::UseLanguage(u"tavolk", TAVOLK_CATALOGUES, "en"); }

    QString m_code;
};

TEST_P(TranslatedTest, MenusDialogsAndBoxesSpeakThePlayersLanguage) {
    const Wording* wording = WordingOf(m_code);
    QMenuBar* bar = window->MenuBar();
    const QList<QAction*> items = bar->actions();
    const char* const english[] = {"Start Puzzle", "Settings", "Check for word", "Help", "Exit"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(english[i]);
        ExpectTranslated(items[i]->text(), english[i]);
        EXPECT_TRUE(EveryGlyphShows(items[i]->text(), bar->font()));
    }
    if (wording) {
        EXPECT_EQ(Plain(items[0]->text()), wording->start);
    }
    // Every item whole on the bar, none pushed into its overflow.
    for (QAction* item : items) {
        if (!item->text().trimmed().isEmpty()) {
            EXPECT_FALSE(bar->actionGeometry(item).isEmpty()) << item->text().toStdString();
            EXPECT_GE(bar->actionGeometry(item).width(),
                      bar->fontMetrics().horizontalAdvance(Plain(item->text())))
                << item->text().toStdString();
        }
    }
    // None pushed into the bar's overflow, in the greeting nor with the
    // clock running.
    const auto* overflow = bar->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(overflow, nullptr);
    EXPECT_FALSE(overflow->isVisible()) << "the menu bar overflows";
    const QList<QAction*> helpItems = items[3]->menu()->actions();
    ASSERT_EQ(helpItems.size(), 2);
    ExpectTranslated(helpItems[0]->text(), "About Tavolk");
    ExpectTranslated(helpItems[1]->text(), "Help");

    bool seen = false;
    WhenModalShown([&](QWidget* dialog) {
        ExpectTranslated(dialog->windowTitle(), "Tavolk Puzzle Size");
        const QList<QGroupBox*> groups = dialog->findChildren<QGroupBox*>();
        ASSERT_EQ(groups.size(), 1);
        ExpectTranslated(groups[0]->title(), "Puzzle Size");
        const auto* ok =
            static_cast<platform::qt::QtDialogWindow*>(dialog)->Control(platform::IDOK);
        const auto* cancel = qobject_cast<QAbstractButton*>(
            static_cast<platform::qt::QtDialogWindow*>(dialog)->Control(platform::IDCANCEL));
        ASSERT_TRUE(ok && cancel);
        ExpectTranslated(cancel->text(), "Cancel");
        if (wording) {
            EXPECT_EQ(dialog->windowTitle(), wording->sizeTitle);
            EXPECT_EQ(groups[0]->title(), wording->sizeGroup);
        }
        // The template puts OK left of Cancel; read from the right, it is
        // the first from the right.
        if (GetParam().rightToLeft) {
            EXPECT_GT(ok->x(), cancel->x());
            EXPECT_GT(groups[0]->geometry().right(), ok->x());
        } else {
            EXPECT_LT(ok->x(), cancel->x());
        }
        for (const QWidget* w :
             {static_cast<const QWidget*>(ok), static_cast<const QWidget*>(cancel),
              static_cast<const QWidget*>(groups[0])}) {
            EXPECT_TRUE(dialog->rect().contains(
                w->geometry().translated(w->parentWidget()->mapTo(dialog, QPoint(0, 0)))));
        }
        ExpectWhole(dialog);
        seen = true;
        static_cast<QDialog*>(dialog)->reject();
    });
    ChooseMenuItem(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen; }, 5000));

    seen = false;
    WhenModalShown([&](QWidget* dialog) {
        ExpectTranslated(dialog->windowTitle(), "About Tavolk");
        // The icon stands before the name: at the left, or at the right in
        // a language read from the right.
        const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
        const auto icon = std::find_if(labels.begin(), labels.end(),
                                       [](const QLabel* l) { return !l->pixmap().isNull(); });
        ASSERT_NE(icon, labels.end());
        for (const QLabel* l : labels) {
            if (l != *icon && l->y() < (*icon)->geometry().bottom()) {
                if (GetParam().rightToLeft)
                    EXPECT_LT(l->geometry().right(), (*icon)->x());
                else
                    EXPECT_GT(l->x(), (*icon)->geometry().right());
            }
        }
        ExpectWhole(dialog);
        seen = true;
        static_cast<QDialog*>(dialog)->reject();
    });
    dlg->OnAboutBox();
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen; }, 5000));

    // Stop Puzzle's question, with the toolkit's own buttons in the language.
    ChooseMenuItem(0);
    ASSERT_EQ(dlg->m_bRunning, 1);
    ExpectTranslated(items[0]->text(), "Stop Puzzle");
    QApplication::processEvents();
    EXPECT_FALSE(overflow->isVisible()) << "the menu bar overflows with the clock running";
    if (wording) {
        EXPECT_EQ(Plain(items[0]->text()), wording->stop);
    }
    seen = false;
    WhenModalShown([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        ExpectTranslated(box->text(), "Quit this puzzle?");
        ASSERT_NE(box->button(QMessageBox::No), nullptr);
        ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
        ExpectTranslated(box->button(QMessageBox::No)->text(), "No");
        if (wording) {
            EXPECT_EQ(Plain(box->button(QMessageBox::No)->text()), wording->no);
        }
        EXPECT_EQ(box->isRightToLeft(), GetParam().rightToLeft);
        ExpectWhole(box);
        // With the icons most desktops give a box's buttons.
        for (QAbstractButton* button : box->buttons()) {
            button->setIcon(button->style()->standardIcon(QStyle::SP_DialogYesButton));
            ExpectLettersInside(button);
        }
        seen = true;
        box->button(QMessageBox::No)->click();
    });
    ChooseMenuItem(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen; }, 5000));
    EXPECT_EQ(dlg->m_bRunning, 1);
}

// Read from the right, the menu bar starts at the right; the board, its
// English words and the clock stay as in every language, the board at the
// client area's top left.
TEST_P(TranslatedTest, TheBoardStaysWhereItIsWhicheverWayTheLanguageReads) {
    QMenuBar* bar = window->MenuBar();
    const QList<QAction*> items = bar->actions();
    EXPECT_EQ(bar->isRightToLeft(), GetParam().rightToLeft);
    if (GetParam().rightToLeft)
        EXPECT_GT(bar->actionGeometry(items[0]).x(), bar->actionGeometry(items[1]).x());
    else
        EXPECT_LT(bar->actionGeometry(items[0]).x(), bar->actionGeometry(items[1]).x());
    const int t = dlg->TileSize();
    EXPECT_EQ(window->Client()->childAt(t / 2, t / 2), window->Control(CTavolkDlg::TileId({0, 0})));
    EXPECT_EQ(window->Client()->childAt(3 * t + t / 2, t / 2),
              window->Control(CTavolkDlg::TileId({0, 3})));
    EXPECT_EQ(window->Client()->mapTo(window, QPoint(0, 0)), QPoint(0, bar->height()));
    // The clock's digits run left to right.
    Playing();
    const auto clock = std::find_if(items.begin(), items.end(), [](const QAction* a) {
        return a->text().contains(QRegularExpression("[0-9]"));
    });
    if (clock != items.end()) {
        EXPECT_FALSE((*clock)->text().isRightToLeft()) << (*clock)->text().toStdString();
    }
}

// The report in the language, and its counts' plural forms for the numbers
// whose forms differ from language to language.
TEST_P(TranslatedTest, TheReportCountsInThePlayersLanguage) {
    const Wording* wording = WordingOf(m_code);
    const QString english = "Congrats, you solved it!";
    // Its lines, the board's English rows among them, start at one side.
    const QString report = SolveOne([&](QMessageBox* box) {
        auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(text, nullptr);
        ExpectLinesStartAtOneSide(text, GetParam().rightToLeft);
    });
    ASSERT_FALSE(report.isEmpty());
    EXPECT_FALSE(report.startsWith(english)) << report.toStdString();
    EXPECT_TRUE(report.contains(
        QString::fromStdU16String(platform::translate("Tavolk", "Puzzles solved: %n", nullptr, 1))))
        << report.toStdString();
    if (wording) {
        EXPECT_TRUE(report.contains(wording->oneSolved)) << report.toStdString();
        EXPECT_TRUE(report.contains(wording->noneAbandoned)) << report.toStdString();
    }
    std::map<std::string, QString> byCategory;
    for (const int n : {0, 1, 2, 5, 21, 101}) {
        for (const char* count : {"Puzzles solved: %n", "Puzzles abandoned: %n"}) {
            const QString text =
                QString::fromStdU16String(platform::translate("Tavolk", count, nullptr, n));
            SCOPED_TRACE(text.toStdString());
            EXPECT_TRUE(text.contains(QString::number(n)));
            EXPECT_NE(text, QString(count).replace("%n", QString::number(n)));
            EXPECT_TRUE(EveryGlyphShows(text, QApplication::font()));
            // Numbers of one category read alike.
            QString shape = text;
            shape.replace(QString::number(n), "#");
            const std::string key = std::string(count) + GetParam().plural(n);
            const auto [it, first] = byCategory.emplace(key, shape);
            if (!first) {
                EXPECT_EQ(shape, it->second) << n;
            }
        }
    }
    if (wording) {
        EXPECT_EQ(QString::fromStdU16String(platform::translate("Tavolk", "%1 - No")),
                  wording->notAWord);
    }
}

// The manual's window speaks the language too.
TEST_P(TranslatedTest, TheHelpWindowsButtonsSpeakThePlayersLanguage) {
    const viewer::Texts texts = viewer::ViewerTexts([](const char* context, const char* text) {
        return QCoreApplication::translate(context, text);
    });
    ExpectTranslated(texts.back, "Back");
    ExpectTranslated(texts.forward, "Forward");
    ExpectTranslated(texts.contents, "Contents");
}

INSTANTIATE_TEST_SUITE_P(Every, TranslatedTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
