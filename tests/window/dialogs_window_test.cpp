// The size dialog, the About box and the help window on the real toolkit,
// opened and answered as a person would.
#include <csignal>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include "common/catalogues.h"
#include "platform/qt/qt_util.h"
#include "tests/window/help_viewer_fixture.h"
#include "tests/window/window_fixture.h"
#include "viewer/help_viewer.h"

namespace {

class DialogWindowTest : public WindowTest {
protected:
    QRadioButton* Radio(QWidget* dialog, const QString& text) {
        for (QRadioButton* r : dialog->findChildren<QRadioButton*>())
            if (r->text() == text)
                return r;
        return nullptr;
    }
    QPushButton* Button(QWidget* dialog, const QString& text) {
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    int StoredSize() const { return profile.Get("Quenmore", appName, "Tavolk", "size", -1); }
    // Settings, then a click on the size and on OK.
    void ChooseSize(const QString& size) {
        WhenModalShown([this, size](QWidget* d) {
            ClickCentre(Radio(d, size));
            ClickCentre(Button(d, "OK"));
        });
        ChooseMenuItem(1);
    }
};

// What a person sees of an open dialog: its place over the main window, and
// every control inside it, shown, and with room for its text.
void ExpectWellFormed(QWidget* dialog, QWidget* main, QSize dialogUnits) {
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->parentWidget(), main);
    EXPECT_EQ(dialog->windowType(), Qt::Dialog);  // owned: no taskbar entry of its own
    // Dialog units of the dialog's font: a quarter of the average character
    // width, an eighth of the character height.
    const QFontMetrics fm(dialog->font());
    const int baseX = (fm.horizontalAdvance(
                           QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                           26 +
                       1) /
                      2;
    // Widened where the window manager needs more room for the caption.
    const QSize expected(std::max(dialogUnits.width() * baseX / 4,
                                  platform::qt::CaptionWidth(dialog->windowTitle())),
                         dialogUnits.height() * fm.height() / 8);
    EXPECT_EQ(dialog->size(), expected);
    EXPECT_GT(expected.width(), 150);
    if (PlatformPlacesWindows()) {
        const QPoint offset = dialog->geometry().center() - main->geometry().center();
        EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
    }
    auto* window = dynamic_cast<platform::qt::QtDialogWindow*>(dialog);
    ASSERT_NE(window, nullptr);
    const QList<QWidget*> controls =
        window->Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_FALSE(controls.isEmpty());
    for (QWidget* control : controls) {
        const char* kind = control->metaObject()->className();
        EXPECT_TRUE(control->isVisible()) << kind;
        EXPECT_GT(control->width(), 0) << kind;
        const QRect inDialog(control->mapTo(dialog, QPoint(0, 0)), control->size());
        EXPECT_TRUE(dialog->rect().contains(inDialog)) << kind;
        auto* label = qobject_cast<QLabel*>(control);
        if (label && !label->text().isEmpty()) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << label->text().toStdString() << " is cut off";
        }
    }
}

TEST_F(DialogWindowTest, SizeDialogOpensOverTheBoardAndClicksChooseTheSize) {
    StoreSize(5);
    Open();
    const QRect mainGeometry = window->geometry();
    bool checked = false;
    WhenModalShown([&](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Tavolk Puzzle Size");
        ExpectWellFormed(d, window, QSize(119, 108));
        EXPECT_TRUE(Radio(d, "5 x 5")->isChecked());
        EXPECT_FALSE(Radio(d, "4 x 4")->isChecked());
        EXPECT_EQ(d->findChild<QGroupBox*>()->title(), "Puzzle Size");
        // Controls in template order, which is the tab order: OK has the focus.
        if (PlatformPlacesWindows()) {
            EXPECT_EQ(QApplication::focusWidget(), Button(d, "OK"));
        }
        ClickCentre(Radio(d, "6 x 6"));
        EXPECT_TRUE(Radio(d, "6 x 6")->isChecked());
        EXPECT_FALSE(Radio(d, "5 x 5")->isChecked());
        ClickCentre(Button(d, "OK"));
        checked = true;
    });
    ChooseMenuItem(1);
    ASSERT_TRUE(checked);
    EXPECT_EQ(dlg->Size(), 6);
    EXPECT_EQ(StoredSize(), 6);
    EXPECT_EQ(window->geometry(), mainGeometry);  // neither moved nor resized
    for (int id = IDC_FIRST_TILE; id <= IDC_LAST_TILE; ++id)
        EXPECT_EQ(window->Control(id)->geometry().width(), 80);
}

enum class Way { ArrowsThenEnter, Escape, CloseBox, CancelButton, EnterUnchanged };

std::string WayName(Way way) {
    switch (way) {
        case Way::ArrowsThenEnter:
            return "ArrowsThenEnter";
        case Way::Escape:
            return "Escape";
        case Way::CloseBox:
            return "CloseBox";
        case Way::CancelButton:
            return "CancelButton";
        case Way::EnterUnchanged:
            return "EnterUnchanged";
    }
    return "";
}

class SizeKeysTest : public DialogWindowTest, public ::testing::WithParamInterface<Way> {};

TEST_P(SizeKeysTest, KeyboardAndCloseBoxWorkAsExpected) {
    const Way way = GetParam();
    StoreSize(4);
    Open();
    WhenModalShown([&](QWidget* d) {
        QWindow* win = d->windowHandle();
        // Tab from OK past Cancel into the radio group at the selected size;
        // Down moves the choice.
        QTest::keyClick(win, Qt::Key_Tab);
        QTest::keyClick(win, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Radio(d, "4 x 4"));
        if (way != Way::EnterUnchanged) {
            QTest::keyClick(win, Qt::Key_Down);
            QTest::keyClick(win, Qt::Key_Down);
            EXPECT_TRUE(Radio(d, "6 x 6")->isChecked());
        }
        switch (way) {
            case Way::ArrowsThenEnter:
            case Way::EnterUnchanged:
                QTest::keyClick(win, Qt::Key_Return);
                break;
            case Way::Escape:
                QTest::keyClick(win, Qt::Key_Escape);
                break;
            case Way::CloseBox:
                win->close();
                break;
            case Way::CancelButton:
                ClickCentre(Button(d, "Cancel"));
                break;
        }
    });
    ChooseMenuItem(1);
    const bool changed = way == Way::ArrowsThenEnter;
    EXPECT_EQ(dlg->Size(), changed ? 6 : 4);
    EXPECT_EQ(StoredSize(), changed ? 6 : 4);
    EXPECT_EQ(window->Control(CTavolkDlg::TileId({0, 0}))->width(), changed ? 80 : 120);
}

INSTANTIATE_TEST_SUITE_P(Ways, SizeKeysTest,
                         ::testing::Values(Way::ArrowsThenEnter, Way::Escape, Way::CloseBox,
                                           Way::CancelButton, Way::EnterUnchanged),
                         [](const auto& info) { return WayName(info.param); });

// The three sizes are one radio group: Tab enters it at the selected size,
// the arrows move the selection itself (wrapping at the ends), and Enter
// applies what they chose. Focus starts on OK.
struct SizeKeys {
    const char* name;
    int stored;
    std::vector<Qt::Key> keys;  // Shift+Tab written as Qt::Key_Backtab
    int after;
};

void PrintTo(const SizeKeys& c, std::ostream* os) {
    *os << c.name;
}

class SizeGroupTest : public DialogWindowTest, public ::testing::WithParamInterface<SizeKeys> {};

TEST_P(SizeGroupTest, KeysChooseTheSize) {
    const SizeKeys& c = GetParam();
    StoreSize(c.stored);
    Open();
    QString focusAtTheGroup;
    WhenModalShown([&](QWidget* d) {
        QWindow* win = d->windowHandle();
        EXPECT_EQ(QApplication::focusWidget(), Button(d, "OK"));
        for (const Qt::Key key : c.keys) {
            if (key == Qt::Key_Backtab)
                QTest::keyClick(win, Qt::Key_Tab, Qt::ShiftModifier);
            else
                QTest::keyClick(win, key);
            if (auto* radio = qobject_cast<QRadioButton*>(QApplication::focusWidget());
                radio && focusAtTheGroup.isEmpty())
                focusAtTheGroup = radio->text();
        }
        QTest::keyClick(win, Qt::Key_Return);
    });
    ChooseMenuItem(1);
    EXPECT_EQ(dlg->Size(), c.after);
    EXPECT_EQ(StoredSize(), c.after);
    if (c.keys.size() >= 2 && c.keys[0] == Qt::Key_Tab && c.keys[1] == Qt::Key_Tab) {
        const QString stored = QString("%1 x %1").arg(c.stored);
        EXPECT_EQ(focusAtTheGroup, stored);  // entered at the selected size
    }
}

// Which button Enter presses shows: the default's frame goes with the focus
// from OK to Cancel, OK then looks plain, and Enter presses Cancel; in the
// radio group, OK is the default again. In the boxes likewise.
TEST_F(DialogWindowTest, TheButtonEnterPressesLooksTheDefault) {
    if (!PlatformPlacesWindows())
        GTEST_SKIP() << "the compositor decides which window has the keyboard";
    StoreSize(5);
    Open();
    bool looked = false;
    WhenModalShown([&](QWidget* d) {
        QWindow* win = d->windowHandle();
        auto* ok = qobject_cast<QPushButton*>(Button(d, "OK"));
        auto* cancel = qobject_cast<QPushButton*>(Button(d, "Cancel"));
        ASSERT_TRUE(ok && cancel);
        const QImage okAsDefault = ok->grab().toImage();
        const QImage cancelPlain = cancel->grab().toImage();
        QTest::keyClick(win, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), cancel);
        EXPECT_TRUE(cancel->isDefault());
        EXPECT_FALSE(ok->isDefault());
        EXPECT_NE(ok->grab().toImage(), okAsDefault) << "OK still looks as if Enter pressed it";
        EXPECT_NE(cancel->grab().toImage(), cancelPlain) << "Cancel does not show it has focus";
        QTest::keyClick(win, Qt::Key_Tab);  // into the sizes
        EXPECT_TRUE(ok->isDefault());
        EXPECT_FALSE(cancel->isDefault());
        QTest::keyClick(win, Qt::Key_Down);  // 6 x 6
        QTest::keyClick(win, Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), cancel);
        looked = true;
        QTest::keyClick(win, Qt::Key_Return);  // Cancel: the size stays
    });
    ChooseMenuItem(1);
    EXPECT_TRUE(looked);
    EXPECT_EQ(dlg->Size(), 5);

    // A box: Tab takes the focus, and Enter, from Yes to No.
    dlg->m_bRunning = 1;
    dlg->StartClock();
    WhenModalShown([&](QWidget* box) {
        auto* mb = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(mb, nullptr);
        auto* yes = qobject_cast<QPushButton*>(mb->button(QMessageBox::Yes));
        auto* no = qobject_cast<QPushButton*>(mb->button(QMessageBox::No));
        ASSERT_TRUE(yes && no);
        EXPECT_TRUE(yes->isDefault());
        if (QApplication::focusWidget() != no)
            QTest::keyClick(box->windowHandle(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), no);
        EXPECT_TRUE(no->isDefault());
        EXPECT_FALSE(yes->isDefault());
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
    dlg->OnClose();
    EXPECT_EQ(dlg->m_bRunning, 1);  // No: the puzzle goes on
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SizeGroupTest,
    ::testing::Values(SizeKeys{"EnterKeepsTheSize", 6, {}, 6},
                      SizeKeys{"TabIntoTheGroupThenEnter", 6, {Qt::Key_Tab, Qt::Key_Tab}, 6},
                      SizeKeys{"UpFromSix", 6, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Up}, 5},
                      SizeKeys{"LeftFromFive", 5, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Left}, 4},
                      SizeKeys{"RightFromFive", 5, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Right}, 6},
                      SizeKeys{"DownWrapsFromSix", 6, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down}, 4},
                      SizeKeys{"UpWrapsFromFour", 4, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Up}, 6},
                      SizeKeys{"ShiftTabIntoTheGroup", 5, {Qt::Key_Backtab, Qt::Key_Down}, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogWindowTest, NewSizeDuringAPuzzleAsksFirst) {
    StoreSize(4);
    Open();
    Playing();
    BoxAnswerer boxes;
    boxes.Queue(QMessageBox::No);
    ChooseSize("5 x 5");
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "Quit this puzzle?");
    EXPECT_EQ(dlg->Size(), 4);
    EXPECT_EQ(dlg->m_bRunning, 1);
    EXPECT_EQ(StoredSize(), 4);

    boxes.Queue(QMessageBox::Yes);
    boxes.Queue(QMessageBox::Ok);
    ChooseSize("5 x 5");
    ASSERT_EQ(boxes.seen.size(), 3u);
    EXPECT_EQ(boxes.seen[2].text, "The original solution is:\nLETS\nHAVE\nSOME\nFUN \n");
    EXPECT_EQ(dlg->Size(), 5);
    EXPECT_EQ(dlg->m_bRunning, 0);
    EXPECT_EQ(StoredSize(), 5);
    EXPECT_EQ(profile.Get("Quenmore", appName, "Tavolk", "unsolved", 0), 1);
}

TEST_F(DialogWindowTest, AboutBoxFromTheHelpMenuAndFromSystemCommands) {
    StoreSize(4);
    Open();
    Playing();
    for (const int way : {0, 1, 2, 3}) {
        bool seen = false;
        WhenModalShown([&](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), "About Tavolk");
            ExpectWellFormed(d, window, QSize(170, 62));
            QStringList texts;
            QImage icon;
            for (QLabel* label : d->findChildren<QLabel*>()) {
                if (!label->pixmap().isNull())
                    icon = label->pixmap().toImage();
                else
                    texts << label->text();
            }
            EXPECT_TRUE(texts.contains("Tavolk, Version " TAVOLK_VERSION));
            EXPECT_EQ(texts.size(), 3);  // and a rights notice and a maker line
            ASSERT_FALSE(icon.isNull());
            EXPECT_EQ(icon.pixelColor(icon.width() / 2, 2).alpha(), 255);
            EXPECT_TRUE(Button(d, "OK")->isDefault());
            seen = true;
            switch (way) {
                case 0:
                    ClickCentre(Button(d, "OK"));
                    break;
                case 1:
                    QTest::keyClick(d->windowHandle(), Qt::Key_Return);
                    break;
                case 2:
                    QTest::keyClick(d->windowHandle(), Qt::Key_Escape);
                    break;
                default:
                    d->windowHandle()->close();
                    break;
            }
        });
        if (way % 2 == 0)
            ChooseHelpItem("About Tavolk");
        else
            dlg->OnSysCommand(16 + 5 * way, 0);
        EXPECT_TRUE(seen) << way;
        EXPECT_EQ(ActiveModal(), nullptr);
    }
    EXPECT_EQ(dlg->m_bRunning, 1);
    EXPECT_EQ(window->MenuBar()->actions()[0]->text(), "Stop Puzzle");
    EXPECT_EQ(window->MenuBar()->actions()[5]->text(), "00:00:00");
}

class HelpTest : public DialogWindowTest {
protected:
    // The program pretends to run from `folder` as `name`; its help file,
    // when given, lies beside it.
    QString Place(const QString& folder, const QString& name, const QByteArray* help) {
        QDir().mkpath(folder);
        const QString exe = folder + '/' + name;
        backend.moduleFileName = exe.toStdU16String();
        const QString chm = QString::fromStdU16String(HelpFileFor(backend.moduleFileName));
        QFile::remove(chm);
        if (help) {
            QFile f(chm);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(*help);
        }
        return chm;
    }
    static QByteArray GoodHelp() {
        QFile f(TAVOLK_HELP_FILE);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // Ends the open viewer, as its player closing it would, and waits
    // until the game has seen it go.
    void CloseViewer() {
        const qint64 viewer = backend.Help()->ViewerId();
        ASSERT_GT(viewer, 0);
        ::kill(static_cast<pid_t>(viewer), SIGTERM);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !HelpOpen(); }, 5000));
    }
    QTemporaryDir dir;
};

// The game's side: F1 opens the viewer beside the board, the board still
// takes clicks, and F1 again brings the same viewer forward.
TEST_F(HelpTest, ViewerOpensBesideTheBoardAndComesForwardAgain) {
    const QByteArray help = GoodHelp();
    Place(dir.path() + "/x.y games/Tavolk 1.0", "Tavolk", &help);
    StoreSize(4);
    Open();
    ChooseHelpItem("Help");
    ASSERT_TRUE(HelpSettled());
    ASSERT_TRUE(backend.Help()->Showing());
    const qint64 viewer = backend.Help()->ViewerId();
    if (PlatformPlacesWindows()) {
        EXPECT_FALSE(backend.Help()->ViewerFrame().contains(window->frameGeometry().center()));
    }
    // The viewer wears the game's icon, handed to it as a picture in a file
    // of memory that it inherits: nothing on disk stands for it.
    QFile cmdline("/proc/" + QString::number(viewer) + "/cmdline");
    ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
    const QList<QByteArray> args = cmdline.readAll().split('\0');
    const qsizetype icon = args.indexOf("--icon-fd");
    ASSERT_GE(icon, 0);
    ASSERT_EQ(args.value(icon + 1).toInt(), backend.Help()->IconDescriptor());
    QFile handed("/proc/self/fd/" + QString::fromLatin1(args.value(icon + 1)));
    EXPECT_TRUE(handed.symLinkTarget().startsWith("/memfd:"))
        << handed.symLinkTarget().toStdString();
    ASSERT_TRUE(handed.open(QIODevice::ReadOnly));
    EXPECT_EQ(QImage::fromData(handed.readAll()).convertToFormat(QImage::Format_ARGB32),
              window->windowIcon().pixmap(64).toImage().convertToFormat(QImage::Format_ARGB32));

    // The main window still takes clicks beside it: a tile slides.
    dlg->m_bRunning = 1;
    ClickCentre(window->Control(CTavolkDlg::TileId({3, 2})));
    EXPECT_EQ(dlg->Board().Empty().col, 2);

    // Help again, by F1: the same viewer, shown again.
    BoxAnswerer boxes;
    const int shown = backend.Help()->TimesShown();
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return backend.Help()->TimesShown() == shown + 1; }, 5000));
    EXPECT_TRUE(backend.Help()->Showing());
    EXPECT_EQ(backend.Help()->ViewerId(), viewer);
    EXPECT_TRUE(boxes.seen.empty());

    // Closed by its player, it opens anew.
    CloseViewer();
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    ASSERT_TRUE(HelpSettled());
    EXPECT_TRUE(backend.Help()->Showing());
    EXPECT_NE(backend.Help()->ViewerId(), viewer);
}

// The viewer's side: the manual at its first page, titled, with its
// pictures; links lead inside it; shown again, it is back at the start.
TEST_F(HelpTest, ViewerShowsTheManualAndFollowsLinks) {
    StoreSize(4);
    Open();
    ViewerInProcess viewer(TAVOLK_HELP_FILE, TAVOLK_HELP_READER, window->frameGeometry());
    viewer::HelpWindow* helpWindow = viewer.Wait();
    ASSERT_NE(helpWindow, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(helpWindow));
    EXPECT_EQ(helpWindow->windowTitle(), "Tavolk Help");
    EXPECT_FALSE(helpWindow->isModal());
    if (PlatformPlacesWindows()) {
        EXPECT_FALSE(helpWindow->frameGeometry().contains(window->frameGeometry().center()));
    }
    QTextBrowser* browser = helpWindow->Browser();
    EXPECT_EQ(browser->source().path(), "/index.html");
    EXPECT_EQ(browser->documentTitle(), "Welcome to Tavolk");
    EXPECT_FALSE(browser->document()
                     ->resource(QTextDocument::ImageResource, QUrl("pictures/board4.png"))
                     .isNull());

    // Click the link to the board sizes where it shows.
    QTextCursor link = browser->document()->find("Board sizes");
    ASSERT_FALSE(link.isNull());
    link.setPosition(link.selectionStart() + 2);
    ClickAt(browser->viewport(), browser->cursorRect(link).center());
    EXPECT_EQ(browser->source().path(), "/sizes.html");

    viewer.Viewer().ShowAgain();
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewer.shown == 2; }, 5000));
    EXPECT_EQ(browser->source().path(), "/index.html");
    EXPECT_TRUE(helpWindow->isVisible());

    // Closed by its player, it is on its way out: asked again, it shows no
    // more, and the game starts a viewer anew.
    helpWindow->close();
    viewer.Viewer().ShowAgain();
    // A showing is told from the next turn of the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer.shown, 2);
    EXPECT_FALSE(helpWindow->isVisible());
}

// The manual in the player's language: F1 hands the viewer the help file of
// the language the game speaks where there is one (the language alone for a
// country's variant), the English one where there is none; the German one
// opens titled in German.
TEST_F(HelpTest, ManualSpeaksThePlayersLanguageWhereItIsWritten) {
    const QByteArray english = GoodHelp();
    const QString chm = Place(dir.path() + "/game", "Tavolk", &english);
    for (const char* lang : {"de", "fr"}) {
        QFile::copy(QStringLiteral(TAVOLK_SOURCE_DIR "/help/Tavolk_%1.chm").arg(lang),
                    QString(chm).replace(".chm", QStringLiteral("_%1.chm").arg(lang)));
    }
    const std::pair<const char*, const char*> cases[] = {
        {"de", "Tavolk_de.chm"},
        {"fr", "Tavolk_fr.chm"},
        {"pt_BR", "Tavolk.chm"},
        {"ja", "Tavolk.chm"},
    };
    StoreSize(4);
    Open();
    for (const auto& [lang, file] : cases) {
        SCOPED_TRACE(lang);
        ASSERT_TRUE(common::UseLanguage(u"tavolk", TAVOLK_CATALOGUES, lang));
        QTest::keyClick(window->windowHandle(), Qt::Key_F1);
        ASSERT_TRUE(HelpSettled());
        ASSERT_TRUE(backend.Help()->Showing());
        QFile cmdline("/proc/" + QString::number(backend.Help()->ViewerId()) + "/cmdline");
        ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
        const QList<QByteArray> args = cmdline.readAll().split('\0');
        EXPECT_TRUE(std::any_of(args.begin(), args.end(), [&](const QByteArray& a) {
            return a.endsWith("/" + QByteArray(file));
        })) << cmdline.fileName().toStdString();
        CloseViewer();
    }
    common::UseLanguage(u"tavolk", TAVOLK_CATALOGUES, "en");

    ViewerInProcess viewer(TAVOLK_SOURCE_DIR "/help/Tavolk_de.chm", TAVOLK_HELP_READER,
                           window->frameGeometry());
    viewer::HelpWindow* helpWindow = viewer.Wait();
    ASSERT_NE(helpWindow, nullptr);
    EXPECT_EQ(helpWindow->windowTitle(), "Tavolk-Hilfe");
    EXPECT_EQ(helpWindow->Browser()->documentTitle(), "Willkommen bei Tavolk");
    EXPECT_FALSE(helpWindow->Browser()
                     ->document()
                     ->resource(QTextDocument::ImageResource, QUrl("pictures/board4.png"))
                     .isNull());
}

TEST_F(HelpTest, HelpFileIsFoundWhateverThePathLooksLike) {
    const QByteArray help = GoodHelp();
    const QString longFolder =
        dir.path() + '/' + QString(200, 'a') + '/' + QString(200, 'b') + "/with space.and.dots";
    const std::pair<QString, QString> places[] = {
        {dir.path() + "/dot.ted", "Tavolk"},
        {dir.path() + "/sp ace", "Tavolk.bin"},
        {longFolder, "Tavolk"},
    };
    StoreSize(4);
    Open();
    for (const auto& [folder, name] : places) {
        const QString chm = Place(folder, name, &help);
        ASSERT_GT(chm.size(), 0);
        EXPECT_TRUE(chm.startsWith(folder + '/')) << chm.toStdString();
        BoxAnswerer boxes;
        dlg->OnShowHelp();
        ASSERT_TRUE(HelpSettled());
        EXPECT_TRUE(boxes.seen.empty()) << chm.toStdString();
        EXPECT_TRUE(backend.Help()->Showing()) << chm.toStdString();
        CloseViewer();
    }
    EXPECT_GT(longFolder.size(), 300);
}

TEST_F(HelpTest, BadOrMissingHelpFileSaysSoAndChangesNothing) {
    const QByteArray good = GoodHelp();
    QByteArray damaged = good;
    for (int i = 2000; i < damaged.size(); i += 97)
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
    const std::pair<const char*, std::optional<QByteArray>> cases[] = {
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"truncated", good.left(good.size() / 2)},
        {"garbage", QByteArray(50000, '\x7f')},
        {"header then garbage", good.left(0x60) + QByteArray(5000, 'x')},
        {"damaged inside", damaged},
    };
    StoreSize(4);
    Open();
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        Place(dir.path() + "/bad", "Tavolk", bytes ? &*bytes : nullptr);
        BoxAnswerer boxes;
        boxes.Queue(QMessageBox::Ok);
        dlg->OnShowHelp();
        ASSERT_TRUE(HelpSettled());
        static_cast<void>(QTest::qWaitFor([&] { return !boxes.seen.empty(); }, 1000));
        if (std::string(name) == "damaged inside" && boxes.seen.empty())
            continue;  // some damage leaves pages readable: shown, and no crash
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0].text, "Failed to launch help.");
        EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Warning);
        EXPECT_EQ(boxes.seen[0].title, appName);
        EXPECT_FALSE(HelpOpen());
        EXPECT_EQ(dlg->Size(), 4);
        EXPECT_EQ(dlg->m_bRunning, 0);
    }
}

}  // namespace
