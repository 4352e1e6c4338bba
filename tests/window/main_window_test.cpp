// The main window on the real toolkit: placement, client area, tiles, the
// menu bar and the pixels on screen.
#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "platform/qt/qt_util.h"
#include "tests/window/window_fixture.h"

namespace {

// Converting to RGB32 makes pixel() values comparable with the letter strip and with each other.
QImage Grab(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The alpha byte is masked off, so only red, green and blue must be zero.
bool IsBlack(const QImage& image, int x, int y) {
    return (image.pixel(x, y) & 0xFFFFFF) == 0;
}

class SizeTest : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(SizeTest, WindowIsPlacedByTheScreenAndShowsTheBoardOfTheStoredSize) {
    const int n = GetParam();
    // The tile side divides the 480-pixel board: 120 for n = 4, 96 for 5, 80 for 6.
    const int t = 480 / n;
    StoreSize(n);
    platform::qt::QtDialogWindow& w = Open();

    EXPECT_EQ(w.windowTitle(), "Tavolk");
    EXPECT_TRUE(w.isVisible());
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The frame's top-left is the screen centre less 218 across and 270 down; on a 1920 x 1080
    // screen that is (742, 270).
    EXPECT_EQ(w.frameGeometry().topLeft(),
              QPoint(screen.width() / 2 - 218, screen.height() / 2 - 270));

    // A 480 x 480 client area right below the menu bar.
    ASSERT_NE(w.MenuBar(), nullptr);
    EXPECT_EQ(w.Client()->size(), QSize(480, 480));
    // The client's origin sits exactly one menu-bar height down from the window's top.
    EXPECT_EQ(w.Client()->mapTo(&w, QPoint(0, 0)), QPoint(0, w.MenuBar()->height()));
    EXPECT_GT(w.MenuBar()->height(), 0);

    int visible = 0;
    // Every tile ID is checked, not only the shown ones: tiles beyond the board or in the
    // bottom-right corner must be hidden and parked at 1 x 1 at (600, 600).
    for (int id = IDC_FIRST_TILE; id <= IDC_LAST_TILE; ++id) {
        QWidget* tile = w.Control(id);
        ASSERT_NE(tile, nullptr);
        const auto [r, c] = *CTavolkDlg::TileRecord(id);
        const bool shown = r < n && c < n && !(r == n - 1 && c == n - 1);
        EXPECT_EQ(tile->isVisible(), shown) << id;
        if (shown) {
            ++visible;
            // For example, with n = 5 tile (1, 2) must be at (192, 96), 96 pixels square.
            EXPECT_EQ(tile->geometry(), QRect(c * t, r * t, t, t)) << id;
        } else {
            EXPECT_EQ(tile->geometry(), QRect(600, 600, 1, 1)) << id;
        }
    }
    // All cells but the empty corner are shown, e.g. 15 tiles for n = 4.
    EXPECT_EQ(visible, n * n - 1);
}

TEST_P(SizeTest, TilesShowTheirLetterCellsReplicatedOnBlack) {
    const int n = GetParam();
    const int t = 480 / n;
    StoreSize(n);
    platform::qt::QtDialogWindow& w = Open();
    const QImage screen = Grab(w.Client());
    const QImage& strip = platform::qt::ImageOf(dlg->Letters());
    // The strip is 26 cells of 68 x 68, one for each letter from 'A', read by k * 68 below.
    ASSERT_EQ(strip.size(), QSize(1768, 68));

    // One pixel of the tile is rim on each side, so the face is t - 2, e.g. 118 for n = 4.
    const int face = t - 2;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const int x0 = c * t, y0 = r * t;
            // The empty corner cell is sampled every 7 pixels; all samples must be black.
            if (r == n - 1 && c == n - 1) {
                for (int y = y0; y < y0 + t; y += 7)
                    for (int x = x0; x < x0 + t; x += 7)
                        ASSERT_TRUE(IsBlack(screen, x, y));
                continue;
            }
            // For example, 'C' gives k = 2, whose cell spans x = 136 to 203 in the strip.
            const int k = static_cast<int>(dlg->Board().Record({r, c}).chLetter) - 'A';
            ASSERT_GE(k, 0);
            // The backend's own nearest-neighbour scaling of the letter's cell.
            QImage expected(face, face, QImage::Format_RGB32);
            QPainter painter(&expected);
            painter.drawImage(QRect(0, 0, face, face), strip, QRect(k * 68, 0, 68, 68));
            painter.end();
            for (int y = 0; y < face; ++y) {
                for (int x = 0; x < face; ++x) {
                    // Pixel replication: every pixel is the cell pixel under its
                    // centre (or, where fixed-point rounding tips it, a neighbour).
                    const QRgb want = expected.pixel(x, y);
                    // Each pixel's centre is mapped back into the 68-pixel cell: with face = 94, x
                    // = 0 maps to 0 and x = 93 maps to 12716 / 188 = 67.
                    const int sx = (2 * x + 1) * 68 / (2 * face);
                    const int sy = (2 * y + 1) * 68 / (2 * face);
                    bool replicated = false;
                    // The 3 x 3 neighbourhood, clamped to the cell, allows for rounding that picks
                    // the pixel next to the centre.
                    for (int dy = -1; dy <= 1 && !replicated; ++dy)
                        for (int dx = -1; dx <= 1 && !replicated; ++dx)
                            replicated = strip.pixel(k * 68 + std::clamp(sx + dx, 0, 67),
                                                     std::clamp(sy + dy, 0, 67)) == want;
                    ASSERT_TRUE(replicated) << "not a cell pixel at " << x << "," << y;
                    // The screen pixel is offset by one for the rim and must equal the painter's
                    // result exactly.
                    ASSERT_EQ(screen.pixel(x0 + 1 + x, y0 + 1 + y), want)
                        << "tile " << r << "," << c << " pixel " << x << "," << y;
                }
            }
            // A one-pixel black rim all round.
            for (int i = 0; i < t; ++i) {
                ASSERT_TRUE(IsBlack(screen, x0 + i, y0));
                ASSERT_TRUE(IsBlack(screen, x0 + i, y0 + t - 1));
                ASSERT_TRUE(IsBlack(screen, x0, y0 + i));
                ASSERT_TRUE(IsBlack(screen, x0 + t - 1, y0 + i));
            }
        }
    }
}

// Parameter values 4, 5 and 6 give the test names Size4, Size5 and Size6.
INSTANTIATE_TEST_SUITE_P(Sizes, SizeTest, ::testing::Values(4, 5, 6),
                         [](const auto& info) { return "Size" + std::to_string(info.param); });

TEST_F(WindowTest, ClientAreaAroundTheBoardIsBlackWhenTheWindowGrows) {
    StoreSize(5);
    platform::qt::QtDialogWindow& w = Open();
    // Growing the window by 100 x 60 should grow the client from 480 x 480 to 580 x 540.
    w.resize(w.size() + QSize(100, 60));
    QApplication::processEvents();
    ASSERT_EQ(w.Client()->size(), QSize(580, 540));
    const QImage screen = Grab(w.Client());
    // These points all lie right of or below the 480 x 480 board.
    for (const QPoint p :
         {QPoint(480, 0), QPoint(579, 0), QPoint(0, 480), QPoint(579, 539), QPoint(500, 300)})
        EXPECT_TRUE(IsBlack(screen, p.x(), p.y())) << p.x() << "," << p.y();
    // The board stays where it was.
    EXPECT_EQ(w.Control(CTavolkDlg::TileId({0, 0}))->geometry(), QRect(0, 0, 96, 96));
}

TEST_F(WindowTest, MenuBarHoldsTheCommandsAndTheClockItems) {
    platform::qt::QtDialogWindow& w = Open();
    QStringList texts;
    for (QAction* a : w.MenuBar()->actions())
        texts << a->text();
    // The last two items are the clock's, one of eleven spaces and one of a single space.
    EXPECT_EQ(texts, (QStringList{"Start Puzzle", "Settings", "Check for word", "Help", "Exit",
                                  QString(11, ' '), " "}));
    EXPECT_EQ(dlg->GetMenuItemID(0), 1085);
    EXPECT_EQ(dlg->GetMenuItemID(3), -1);
    // Indices 5 and 6 share ID 32781, which the next step relies on.
    EXPECT_EQ(dlg->GetMenuItemID(5), 32781);
    EXPECT_EQ(dlg->GetMenuItemID(6), 32781);
    // Items sharing an ID: only the first one changes.
    dlg->ModifyMenu(32781, u"00:00:00");
    dlg->DrawMenuBar();
    EXPECT_EQ(w.MenuBar()->actions()[5]->text(), "00:00:00");
    EXPECT_EQ(w.MenuBar()->actions()[6]->text(), " ");
}

TEST_F(WindowTest, WindowCarriesTheApplicationIcon) {
    platform::qt::QtDialogWindow& w = Open();
    EXPECT_FALSE(w.windowIcon().isNull());
    // One picture of each size a title bar or task list shows; the large one
    // comes from the installed icon theme.
    EXPECT_EQ(w.windowIcon().availableSizes(),
              (QList<QSize>{{48, 48}, {32, 32}, {24, 24}, {16, 16}}));
}

TEST_F(WindowTest, OutOfRangeSizeIsClampedAndLeftInTheProfile) {
    // Each pair is a stored size and the size used: above 6 gives 6, below 4 gives 4.
    const std::pair<int, int> cases[] = {{9, 6}, {0, 4}, {-3, 4}, {3, 4}, {7, 6}};
    for (const auto& [stored, used] : cases) {
        StoreSize(stored);
        Open();
        EXPECT_EQ(dlg->Size(), used) << stored;
        EXPECT_EQ(window->Control(CTavolkDlg::TileId({0, 0}))->width(), 480 / used);
        backend.Close(*dlg);
        // Closing and resetting the dialog makes each case open a fresh window that reads the
        // profile again.
        dlg.reset();
        // The clamp applies only to the board in use; the profile keeps the value as stored.
        EXPECT_EQ(StoredSize(), stored);
    }
}

TEST_F(WindowTest, GarbageProfileOpensTheSmallestBoard) {
    StoreSize(6);
    QFile file(ProfileFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    static const char garbage[] = "\x01\xff[Tav\nsize==\x00\x7f@Variant(\\0\\0)\n[\n";
    // Writing sizeof less one keeps the bytes after the embedded zero and drops only the
    // terminator.
    file.write(garbage, sizeof garbage - 1);
    file.close();
    Open();
    EXPECT_EQ(dlg->Size(), 4);
}

TEST_F(WindowTest, ClosingTheWindowEndsTheApplication) {
    StoreSize(4);
    bool closed = false;
    // The zero-delay shot fires once InitInstance runs its event loop, and closes the visible
    // Tavolk window from inside it.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == "Tavolk") {
                w->close();
                closed = true;
            }
        }
    });
    // InitInstance must return false after the window closes, with no main window left and no
    // top-level window still visible.
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(closed);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible());
}

}  // namespace
