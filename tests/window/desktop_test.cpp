// The game on the desktops players run: light and dark palettes, captions
// a window manager can show, default buttons whatever the platform theme,
// and screens of every size.
#include <signal.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <map>

#include "common/help_layout.h"
#include "platform/qt/qt_util.h"
#include "tests/window/contrast.h"
#include "tests/window/help_viewer_fixture.h"
#include "tests/window/window_fixture.h"
#include "viewer/help_viewer.h"

namespace {

QImage Grab(QWidget* window) {
    const QPixmap pixmap = window->grab();
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    // Boxes below are in logical pixels.
    return image.scaled(window->size());
}

// A rectangle of `w` in the coordinates of its window.
QRect InWindow(QWidget* w, QRect r) {
    return r.translated(w->mapTo(w->window(), QPoint(0, 0)));
}

// Every text a person reads in `window`, each with the box it is drawn in.
std::vector<std::pair<QString, QRect>> TextBoxes(QWidget* window) {
    std::vector<std::pair<QString, QRect>> boxes;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty())
            boxes.emplace_back(label->text(), InWindow(label, label->contentsRect()));
    }
    for (QRadioButton* radio : window->findChildren<QRadioButton*>()) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        const QRect text =
            radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        boxes.emplace_back(radio->text(), InWindow(radio, text));
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isVisible())
            boxes.emplace_back(button->text(),
                               InWindow(button, button->rect().adjusted(4, 4, -4, -4)));
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        boxes.emplace_back(group->title(), InWindow(group, label));
    }
    if (auto* bar = window->findChild<QMenuBar*>()) {
        for (QAction* item : bar->actions()) {
            if (!item->text().trimmed().isEmpty())
                boxes.emplace_back(item->text(),
                                   InWindow(bar, bar->actionGeometry(item).adjusted(1, 1, -1, -1)));
        }
    }
    return boxes;
}

void ExpectReadable(QWidget* window, const QString& what) {
    const QImage image = Grab(window);
    const auto boxes = TextBoxes(window);
    EXPECT_FALSE(boxes.empty()) << what.toStdString();
    for (const auto& [text, box] : boxes) {
        EXPECT_GE(TextContrast(image, box), 4.5)
            << what.toStdString() << ": \"" << text.toStdString() << "\" at " << box.x() << ","
            << box.y();
    }
}

// A palette as dark desktop themes give it: light text on dark faces.
QPalette DarkPalette() {
    QPalette p;
    const QColor face(53, 53, 53), base(35, 35, 35), text(238, 238, 238);
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, face);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    // Adwaita's dark link blue: 4.2 : 1 on the dark page, short of what text needs.
    p.setColor(QPalette::Link, QColor(48, 140, 198));
    p.setColor(QPalette::ToolTipBase, face);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    return p;
}

std::string Str(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

class DesktopTest : public WindowTest {
protected:
    // The manual beside the program, as an installed game has it.
    void PlaceManual() {
        const QString exe = dir.path() + "/Tavolk";
        backend.moduleFileName = exe.toStdU16String();
        QFile::copy(TAVOLK_HELP_FILE, exe + ".chm");
    }
    // The manual in the help viewer, run in this process so that the test
    // sees the window under the palette it set.
    viewer::HelpWindow* OpenHelp() {
        m_viewer = std::make_unique<ViewerInProcess>(TAVOLK_HELP_FILE, TAVOLK_HELP_READER,
                                                     window ? window->frameGeometry() : QRect());
        viewer::HelpWindow* help = m_viewer->Wait();
        if (!help || !QTest::qWaitForWindowExposed(help))
            return nullptr;
        return help;
    }
    QTemporaryDir dir;
    std::unique_ptr<ViewerInProcess> m_viewer;
};

// Each window of the game, under a light and a dark palette.
enum class Shown { MainWindow, AboutBox, SizeDialog, QuitBox, SolutionBox, HelpWindow };

struct PaletteCase {
    const char* name;
    bool dark;
    Shown shown;
};

class PaletteTest : public DesktopTest, public ::testing::WithParamInterface<PaletteCase> {
protected:
    PaletteTest() : m_saved(QApplication::palette()) {
        if (GetParam().dark)
            QApplication::setPalette(DarkPalette());
    }
    ~PaletteTest() override { QApplication::setPalette(m_saved); }

private:
    QPalette m_saved;
};

TEST_P(PaletteTest, EveryTextStandsOutFromWhatIsBehindIt) {
    const PaletteCase c = GetParam();
    PlaceManual();
    StoreSize(4);
    Open();
    const QPalette palette = QApplication::palette();
    bool looked = false;
    auto look = [&](QWidget* w) {
        ExpectReadable(w, c.name);
        // The window's face is the palette's, not a fixed colour.
        const QImage image = Grab(w);
        const QRgb corner = image.pixel(w->width() - 3, w->height() - 3);
        EXPECT_LT(Contrast(corner, palette.color(QPalette::Window).rgb()), 1.2)
            << c.name << ": face " << std::hex << corner;
        looked = true;
    };
    BoxAnswerer boxes;
    boxes.whileOpen = [&](QMessageBox* box) { look(box); };
    switch (c.shown) {
        case Shown::MainWindow: {
            Playing();
            ExpectReadable(window, c.name);
            // The board keeps its own colours: black around the cream tiles.
            const QImage image = Grab(window);
            const QPoint gap = window->Client()->mapTo(window, QPoint(470, 470));
            EXPECT_EQ(image.pixel(gap) & 0xFFFFFF, 0u);
            looked = true;
            break;
        }
        case Shown::AboutBox:
            WhenModalShown([&](QWidget* d) {
                look(d);
                ClickCentre(d->findChild<QPushButton*>());
            });
            ChooseHelpItem("About Tavolk");
            break;
        case Shown::SizeDialog:
            WhenModalShown([&](QWidget* d) {
                look(d);
                // The chosen size is plain to see: its circle differs from
                // the others' in pixels that stand out from them.
                const QImage image = Grab(d);
                std::vector<QImage> indicators;
                for (QRadioButton* radio : d->findChildren<QRadioButton*>()) {
                    QStyleOptionButton option;
                    option.initFrom(radio);
                    const QRect r =
                        InWindow(radio, radio->style()->subElementRect(
                                            QStyle::SE_RadioButtonIndicator, &option, radio));
                    indicators.push_back(image.copy(r));
                }
                ASSERT_EQ(indicators.size(), 3u);
                const QImage& chosen = indicators[0];  // 4 x 4
                for (int k : {1, 2}) {
                    ASSERT_EQ(indicators[k].size(), chosen.size());
                    int differing = 0;
                    for (int y = 0; y < chosen.height(); ++y)
                        for (int x = 0; x < chosen.width(); ++x)
                            if (Contrast(chosen.pixel(x, y), indicators[k].pixel(x, y)) >= 3)
                                ++differing;
                    EXPECT_GE(differing, 8) << c.name << ": radio " << k;
                    EXPECT_DOUBLE_EQ(TextContrast(indicators[k], indicators[k].rect()),
                                     TextContrast(indicators[3 - k], indicators[3 - k].rect()));
                    // An unchosen circle is there to see: a ring of pixels
                    // at 3 : 1 or more from the dialog's face.
                    const QRgb face = palette.color(QPalette::Window).rgb();
                    int ring = 0;
                    for (int y = 0; y < indicators[k].height(); ++y)
                        for (int x = 0; x < indicators[k].width(); ++x)
                            if (Contrast(indicators[k].pixel(x, y), face) >= 3)
                                ++ring;
                    EXPECT_GE(ring, 2 * indicators[k].width()) << c.name << ": radio " << k;
                }
                // The keyboard's focus on a button is a ring at 3 : 1 or more
                // from the button as it looks without it (where the game,
                // not a compositor, gives its windows the keyboard).
                auto* cancel = d->findChildren<QPushButton*>().back();
                if (!PlatformPlacesWindows()) {
                    ClickCentre(cancel);
                    return;
                }
                QTest::keyClick(d->windowHandle(), Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget(), cancel);
                const QImage focused =
                    cancel->grab().toImage().convertToFormat(QImage::Format_RGB32);
                QTest::keyClick(d->windowHandle(), Qt::Key_Tab);
                const QImage plain = cancel->grab().toImage().convertToFormat(QImage::Format_RGB32);
                int ring = 0;
                for (int y = 0; y < plain.height(); ++y)
                    for (int x = 0; x < plain.width(); ++x)
                        if (Contrast(plain.pixel(x, y), focused.pixel(x, y)) >= 3)
                            ++ring;
                EXPECT_GE(ring, 2 * (plain.width() + plain.height())) << c.name << ": focus ring";
                ClickCentre(cancel);
            });
            ChooseMenuItem(1);
            break;
        case Shown::QuitBox:
            Playing();
            boxes.Queue(QMessageBox::No);
            ChooseMenuItem(0);
            break;
        case Shown::SolutionBox:
            Playing();
            boxes.Queue(QMessageBox::Yes);
            boxes.Queue(QMessageBox::Ok);
            ChooseMenuItem(0);
            break;
        case Shown::HelpWindow: {
            viewer::HelpWindow* help = OpenHelp();
            ASSERT_NE(help, nullptr);
            QTextBrowser* page = help->Browser();
            // The page's first lines: the heading, the first paragraph.
            const QImage image = Grab(help);
            const QRect top =
                InWindow(page->viewport(), QRect(0, 0, page->viewport()->width(), 80));
            EXPECT_GE(TextContrast(image, top), 4.5) << c.name;
            // A link reads as well as the text around it.
            QTextCursor link = page->document()->find("Menu commands");
            ASSERT_FALSE(link.isNull());
            QTextCursor end = link;
            link.setPosition(link.selectionStart());
            end.setPosition(end.selectionEnd());
            const QRect words = page->cursorRect(link).united(page->cursorRect(end));
            EXPECT_GE(TextContrast(image, InWindow(page->viewport(), words)), 4.5)
                << c.name << ": link";
            const QRgb paper = image.pixel(InWindow(page->viewport(), QRect(3, 3, 1, 1)).topLeft());
            EXPECT_LT(Contrast(paper, palette.color(QPalette::Base).rgb()), 1.2)
                << c.name << ": page " << std::hex << paper;
            looked = true;
            break;
        }
    }
    EXPECT_TRUE(looked);
}

INSTANTIATE_TEST_SUITE_P(Palettes, PaletteTest,
                         ::testing::Values(PaletteCase{"LightMainWindow", false, Shown::MainWindow},
                                           PaletteCase{"DarkMainWindow", true, Shown::MainWindow},
                                           PaletteCase{"LightAboutBox", false, Shown::AboutBox},
                                           PaletteCase{"DarkAboutBox", true, Shown::AboutBox},
                                           PaletteCase{"LightSizeDialog", false, Shown::SizeDialog},
                                           PaletteCase{"DarkSizeDialog", true, Shown::SizeDialog},
                                           PaletteCase{"LightQuitBox", false, Shown::QuitBox},
                                           PaletteCase{"DarkQuitBox", true, Shown::QuitBox},
                                           PaletteCase{"LightSolutionBox", false,
                                                       Shown::SolutionBox},
                                           PaletteCase{"DarkSolutionBox", true, Shown::SolutionBox},
                                           PaletteCase{"LightHelpWindow", false, Shown::HelpWindow},
                                           PaletteCase{"DarkHelpWindow", true, Shown::HelpWindow}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Dialogs that a window manager treats as dialogs ---

void ExpectDialogWindow(QWidget* d, QWidget* main) {
    EXPECT_EQ(d->windowType(), Qt::Dialog) << d->windowTitle().toStdString();
    EXPECT_EQ(d->parentWidget(), main);  // owned: no taskbar entry of its own
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    // Room for the whole caption in a title font, its icon and its buttons.
    QFont title = QApplication::font();
    title.setBold(true);
    const int captionText = QFontMetrics(title).horizontalAdvance(d->windowTitle());
    EXPECT_GE(d->width(), captionText + 100) << d->windowTitle().toStdString();
}

// The default button is the one the game names, and the caption fits.
TEST_F(DesktopTest, DialogsAndBoxesAreDialogsWithTheirOwnDefaultButtons) {
    Open();
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_NE(window->minimumSize(), window->maximumSize());  // still resizable

    std::vector<std::string> defaults;
    BoxAnswerer boxes;
    boxes.whileOpen = [&](QMessageBox* box) {
        ExpectDialogWindow(box, window);
        defaults.push_back(
            box->defaultButton() ? box->defaultButton()->text().remove('&').toStdString() : "none");
    };
    auto dialogDefault = [&](QWidget* d) {
        ExpectDialogWindow(d, window);
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->isDefault())
                defaults.push_back(b->text().remove('&').toStdString());
        QTest::keyClick(d->windowHandle(), Qt::Key_Escape);
    };
    WhenModalShown(dialogDefault);
    ChooseMenuItem(1);
    WhenModalShown(dialogDefault);
    ChooseHelpItem("About Tavolk");
    Playing();
    boxes.Queue(QMessageBox::No);
    ChooseMenuItem(0);  // "Quit this puzzle?"
    boxes.Queue(QMessageBox::Yes);
    boxes.Queue(QMessageBox::Ok);
    ChooseMenuItem(0);  // and the solution
    const std::vector<std::string> expected = {"OK", "OK", "Yes", "Yes", "OK"};
    EXPECT_EQ(defaults, expected);
}

// Run once more under the GTK platform theme (see tests/CMakeLists.txt),
// which would make No the default of a yes-or-no box of its own accord.
TEST_F(DesktopTest, QuitQuestionDefaultsToYesUnderTheDesktopTheme) {
    const QString theme = qEnvironmentVariable("QT_QPA_PLATFORMTHEME");
    const int layout = QApplication::style()->styleHint(QStyle::SH_DialogButtonLayout);
    if (theme == "gtk3" && layout != QDialogButtonBox::GnomeLayout)
        GTEST_SKIP() << "the GTK platform theme is not installed or found no display";
    Open();
    Playing();
    QString chosen;
    WhenModalShown([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Quit this puzzle?");
        chosen = box->defaultButton() ? box->defaultButton()->text() : "none";
        // Enter answers with the default.
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
    BoxAnswerer boxes;
    boxes.Queue(QMessageBox::Ok);  // the solution, once Enter has said Yes
    ChooseMenuItem(0);
    EXPECT_EQ(chosen.remove('&').toStdString(), "Yes");
    EXPECT_EQ(dlg->m_bRunning, 0);
}

// Message-box icons come drawn for the screen's density. CTest runs this
// once more at a device pixel ratio of 2.
TEST_F(DesktopTest, BoxIconsAreDrawnForTheScreen) {
    Open();
    Playing();
    BoxAnswerer boxes;
    bool seen = false;
    boxes.whileOpen = [&](QMessageBox* box) {
        auto* icon = box->findChild<QLabel*>("qt_msgboxex_icon_label");
        ASSERT_NE(icon, nullptr);
        const QPixmap pixmap = icon->pixmap();
        ASSERT_FALSE(pixmap.isNull());
        const qreal ratio = box->devicePixelRatio();
        EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
        EXPECT_EQ(pixmap.size(), pixmap.deviceIndependentSize().toSize() * ratio);
        seen = true;
    };
    boxes.Queue(QMessageBox::No);
    ChooseMenuItem(0);
    EXPECT_TRUE(seen);
}

// --- Screens of every size ---

// CTest runs this on screens of 640 x 480, 800 x 600 and 1024 x 768.
TEST_F(DesktopTest, MainWindowLiesInsideTheScreen) {
    if (QGuiApplication::platformName() == "wayland")
        GTEST_SKIP() << "on Wayland the compositor places windows";
    Open();
    const QScreen* screen = window->screen();
    ASSERT_NE(screen, nullptr);
    const QRect room = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(room.contains(frame))
        << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
        << frame.height() << " on " << room.width() << "x" << room.height();
    const QPoint formula(screen->geometry().width() / 2 - 218,
                         screen->geometry().height() / 2 - 270);
    const QRect asked(formula, window->size() + (frame.size() - window->size()));
    if (room.contains(QRect(formula, QSize(496, 540)))) {
        EXPECT_EQ(frame.topLeft(), formula);
        EXPECT_EQ(window->Client()->size(), QSize(480, 480));
    } else {
        // Moved just enough: an edge that fitted stays where it was asked.
        if (asked.left() >= room.left() && asked.right() <= room.right()) {
            EXPECT_EQ(frame.left(), formula.x());
        }
        EXPECT_EQ(frame.top(),
                  std::max(room.top(), std::min(formula.y(), room.bottom() + 1 - frame.height())));
    }
    // The menu bar can be reached and used.
    QMenuBar* bar = window->MenuBar();
    EXPECT_TRUE(room.contains(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())));
}

// --- The whole board on any screen ---

// Where the screen holds the window the board is its own 480 x 480 pixels at
// the top left of the client area; on a smaller screen it is drawn smaller,
// every tile whole in view, square, edge to edge, its letter drawn, and a
// click where a tile shows reaches that tile.
TEST_F(DesktopTest, WholeBoardShowsOnAnyScreen) {
    StoreSize(4);
    Open();
    const QRect room = window->screen()->availableGeometry();
    const QRect client(window->Client()->mapToGlobal(QPoint(0, 0)), window->Client()->size());
    QWidget* first = window->Control(CTavolkDlg::TileId({0, 0}));
    QWidget* last = window->Control(CTavolkDlg::TileId({3, 2}));  // N, bottom row
    const QRect board(first->mapToGlobal(QPoint(0, 0)),
                      last->mapToGlobal(QPoint(last->width(), last->height())) - QPoint(1, 1));
    // Under Wayland no window knows where it stands on the screen.
    if (PlatformPlacesWindows()) {
        EXPECT_TRUE(room.contains(board)) << Str(board);
    }
    EXPECT_TRUE(client.contains(board)) << Str(board) << " in " << Str(client);
    const int tile = first->width();
    if (room.height() >= 768) {
        EXPECT_EQ(tile, 120);
        EXPECT_EQ(first->geometry(), QRect(0, 0, 120, 120));
    }
    for (int id = CTavolkDlg::TileId({0, 0}); id <= CTavolkDlg::TileId({3, 2}); ++id) {
        QWidget* w = window->Control(id);
        if (!w->isVisible())
            continue;
        EXPECT_NEAR(w->width(), w->height(), 1) << id;  // square, to the pixel
        EXPECT_NEAR(w->width(), tile, 1) << id;
    }
    EXPECT_EQ(window->Control(CTavolkDlg::TileId({0, 1}))->x(),
              first->x() + first->width());  // edge to edge
    // N's letter shows: blue ink on its face.
    const QImage face = last->grab().toImage();
    int blue = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (qBlue(face.pixel(x, y)) > 150 && qRed(face.pixel(x, y)) < 100)
                ++blue;
    EXPECT_GT(blue, face.width() * face.height() / 20);
    // A click where N shows slides it into the gap.
    dlg->m_bRunning = 1;
    ClickCentre(last);
    EXPECT_EQ(dlg->Board().Empty().col, 2);
}

// --- The manual beside the game ---

// On every screen the test runs on: where the screen can hold both windows
// side by side, the manual covers nothing of the game; where it cannot, it
// leaves the menu bar free. Both stay whole on the screen.
TEST_F(DesktopTest, ManualStandsBesideTheGame) {
    PlaceManual();
    StoreSize(4);
    Open();
    ChooseHelpItem("Help");
    ASSERT_TRUE(HelpSettled());
    ASSERT_TRUE(backend.Help()->Showing());
    if (!PlatformPlacesWindows())
        GTEST_SKIP() << "the compositor places the windows";
    const QRect room = window->screen()->availableGeometry();
    const QRect main = window->frameGeometry();
    const QRect help = backend.Help()->ViewerFrame();
    QMenuBar* bar = window->MenuBar();
    const QRect menu(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    EXPECT_TRUE(room.contains(main)) << "game " << Str(main);
    EXPECT_TRUE(room.contains(help)) << "manual " << Str(help);
    EXPECT_FALSE(help.intersects(menu)) << "manual " << Str(help) << " menu " << Str(menu);
    if (room.width() >= main.width() + common::kHelpGap + common::kHelpNarrowest) {
        EXPECT_FALSE(help.intersects(main)) << "manual " << Str(help) << " game " << Str(main);
        EXPECT_GE(help.width(), common::kHelpNarrowest);
    }
}

// Where the game's window had to move aside for the manual, it goes back
// once the manual has gone, unless its player has moved it since.
TEST_F(DesktopTest, GameWindowGoesBackWhenTheManualCloses) {
    PlaceManual();
    StoreSize(4);
    Open();
    if (!PlatformPlacesWindows())
        GTEST_SKIP() << "the compositor places the windows";
    const QPoint before = window->pos();
    const auto openManual = [&] {
        ChooseHelpItem("Help");
        ASSERT_TRUE(HelpSettled());
        ASSERT_TRUE(backend.Help()->Showing());
    };
    // Its player closes it (the viewer's window ends its program).
    const auto closeManual = [&] {
        ::kill(static_cast<pid_t>(backend.Help()->ViewerId()), SIGTERM);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !HelpOpen(); }, 5000));
    };
    openManual();
    const QPoint aside = window->pos();
    closeManual();
    if (aside == before)
        GTEST_SKIP() << "on this screen the manual stands beside the game where it is";
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->pos() == before; }, 2000))
        << window->pos().x() << "," << window->pos().y();

    openManual();
    ASSERT_EQ(window->pos(), aside);
    const QPoint put = aside + QPoint(-20, 10);
    window->move(put);  // where the player puts it
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->pos() == put; }, 2000));
    closeManual();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->pos(), put);
}

// --- The help window for screen readers ---

TEST_F(DesktopTest, HelpPageIsADocumentWithItsPicturesTold) {
    PlaceManual();
    Open();
    viewer::HelpWindow* help = OpenHelp();
    ASSERT_NE(help, nullptr);
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(help->Browser());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->role(), QAccessible::Document);
    EXPECT_TRUE(page->state().readOnly);
    EXPECT_EQ(page->text(QAccessible::Name), "Welcome to Tavolk");
    QAccessibleTextInterface* text = page->textInterface();
    ASSERT_NE(text, nullptr);
    const QString all = text->text(0, text->characterCount());
    EXPECT_TRUE(all.contains("Welcome to Tavolk")) << all.left(200).toStdString();
    EXPECT_TRUE(all.contains("The 4 x 4 board reading LETS, HAVE, SOME, FUN"));
    EXPECT_FALSE(all.contains(QChar::ObjectReplacementCharacter));
}

}  // namespace
