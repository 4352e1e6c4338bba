// The board as the main window shows it: the greeting each size lays out,
// the buttons it places and the ones it parks. The model's own rules are
// tested in tests/engine.
#include "tests/behaviour/fixture.h"

using platform::Rect;

namespace {

struct GreetingCase {
    int size;
    int tile;
    const char* board;  // rows as the tiles read them, '.' for the empty cell
    int shown;
};

class GreetingTest : public GameTest, public ::testing::WithParamInterface<GreetingCase> {};

TEST_P(GreetingTest, LaysOutTheGreetingOfTheStoredSize) {
    const GreetingCase& g = GetParam();
    CTavolkDlg& d = Open(g.size);
    const int n = g.size;

    EXPECT_EQ(d.Size(), n);
    EXPECT_EQ(d.TileSize(), g.tile);
    EXPECT_EQ(d.m_bRunning, 0);
    EXPECT_EQ(d.Board().Empty(), (tavolk::Cell{n - 1, n - 1}));
    EXPECT_EQ(BoardText(), g.board);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(d.Solution(i), tavolk::Greeting(n, i));

    int shown = 0;
    for (int id = IDC_FIRST_TILE; id <= IDC_LAST_TILE; ++id) {
        const auto [i, j] = *CTavolkDlg::TileRecord(id);
        SCOPED_TRACE("button " + std::to_string(id));
        const platform::headless::ControlState* button = window->Control(id);
        ASSERT_NE(button, nullptr);
        if (i < n && j < n && !(i == n - 1 && j == n - 1)) {
            // Its tile at home, showing the greeting's letter.
            EXPECT_TRUE(button->visible);
            EXPECT_EQ(button->rect,
                      (Rect{j * g.tile, i * g.tile, (j + 1) * g.tile, (i + 1) * g.tile}));
            EXPECT_EQ(d.OnGetAccessibleName(id).substr(0, 1),
                      tavolk::Greeting(n, i).substr(static_cast<std::size_t>(j), 1));
            ++shown;
        } else {
            // Parked out of sight: off the board, and the empty cell's.
            EXPECT_FALSE(button->visible);
            EXPECT_EQ(button->rect, (Rect{600, 600, 601, 601}));
            EXPECT_EQ(d.OnGetAccessibleName(id), u"");
        }
    }
    EXPECT_EQ(shown, g.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, GreetingTest,
    ::testing::Values(GreetingCase{4, 120, "LETS/HAVE/SOME/FUN./", 15},
                      GreetingCase{5, 96, "THESE/WORDS/MAYBE/BEING/EASY./", 24},
                      GreetingCase{6, 80, "CRAFTY/PEOPLE/LIKING/TAVOLK/PUZZLE/WORDS./", 35}),
    [](const auto& info) { return "Size" + std::to_string(info.param.size); });

// A reset shows the greeting over any board: the board the tiles read,
// the buttons in their cells, one repaint of the board around them.
TEST_F(GameTest, ResetShowsTheGreetingOverAnyBoard) {
    CTavolkDlg& d = Open(4);
    Play({u"NOTE", u"SALT", u"RAIN", u"DOG"});
    Click(CTavolkDlg::TileId({3, 2}));
    Click(CTavolkDlg::TileId({1, 2}));
    ASSERT_NE(BoardText(), "LETS/HAVE/SOME/FUN./");
    backend.ClearLog();
    d.ResetBoard();
    EXPECT_EQ(BoardText(), "LETS/HAVE/SOME/FUN./");
    EXPECT_EQ(d.Solution(0), u"LETS");
    EXPECT_EQ(BoardFault(), "");
    EXPECT_EQ(backend.LogLines("InvalidateRect").size(), 1u);
    // What the screen shows: every tile on the board painted in its cell,
    // and no button where the gap is.
    const int t = d.TileSize();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const auto* button = window->Control(CTavolkDlg::TileId({r, c}));
            if (r == 3 && c == 3) {
                EXPECT_FALSE(button->visible);
                continue;
            }
            EXPECT_TRUE(button->visible) << r << "," << c;
            EXPECT_EQ(button->shown, (platform::Rect{c * t, r * t, (c + 1) * t, (r + 1) * t}))
                << r << "," << c;
        }
}

TEST_F(GameTest, SmallerBoardKeepsTheRowsItDoesNotUse) {
    CTavolkDlg& d = Open(6);
    ChooseSize(4);
    EXPECT_EQ(BoardText(), "LETS/HAVE/SOME/FUN./");
    EXPECT_EQ(d.Solution(4), u"PUZZLE");
    EXPECT_EQ(d.Solution(5), u"WORDS ");
    for (int id = IDC_FIRST_TILE; id <= IDC_LAST_TILE; ++id) {
        const auto [r, c] = *CTavolkDlg::TileRecord(id);
        EXPECT_EQ(window->Control(id)->visible, r < 4 && c < 4 && !(r == 3 && c == 3)) << id;
    }
    EXPECT_EQ(BoardFault(), "");
}

}  // namespace
