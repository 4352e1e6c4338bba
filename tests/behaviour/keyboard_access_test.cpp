// Playing from the keyboard, and what a screen reader is told of the board.
#include "platform/app.h"
#include "tests/behaviour/fixture.h"

namespace {

using platform::VK_DOWN;
using platform::VK_LEFT;
using platform::VK_RIGHT;
using platform::VK_UP;

// One keyboard case: the arrow in `key` must do just what a click on the button `clicked` does
// after the `setup` slides.
struct ArrowCase {
    const char* name;
    std::vector<std::pair<int, int>> setup;  // slides made first, the gap starting bottom right
    unsigned key;
    int clicked;  // the tile a click would go to; 0 when no tile is on that side
};

// Test names in reports show the case by its name.
void PrintTo(const ArrowCase& c, std::ostream* os) {
    *os << c.name;
}

class ArrowTest : public GameTest, public ::testing::WithParamInterface<ArrowCase> {};

// An arrow does exactly what a click on the tile beside the gap does.
TEST_P(ArrowTest, SlidesTheTileBesideTheGapAsAClickWould) {
    // TileId names a button by the cell it starts in, and the button moves with its letter: after
    // SlideTiles(1,3) the gap is at (1,3) and button TileId({1,3}) sits below it, at (2,3).
    const ArrowCase& a = GetParam();
    std::vector<std::string> logs[2];
    std::string boards[2];
    // Each case runs twice on a fresh board, key first, then click, storing the log and board
    // under byKey (true is 1, false is 0) so the two runs can be compared.
    for (const bool byKey : {true, false}) {
        Open(4);
        Play({u"TONE", u"SATL", u"RAIN", u"GOD"});
        for (const auto& [r, c] : a.setup)
            dlg->SlideTiles(r, c);
        backend.ClearLog();
        // With no tile on that side, the click run does nothing at all.
        if (byKey)
            EXPECT_TRUE(dlg->OnKeyDown(a.key));
        else if (a.clicked)
            Click(a.clicked);
        logs[byKey] = backend.LogLines();
        boards[byKey] = BoardText();
    }
    EXPECT_EQ(logs[true], logs[false]);
    EXPECT_EQ(boards[true], boards[false]);
    // A key with no tile to move must log nothing, and one that moves a tile must log something.
    EXPECT_EQ(logs[true].empty(), a.clicked == 0);
    EXPECT_EQ(BoardFault(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ArrowTest,
    ::testing::Values(
        ArrowCase{"RightMovesTheTileLeftOfTheGap", {}, VK_RIGHT, CTavolkDlg::TileId({3, 2})},
        ArrowCase{"DownMovesTheTileAboveTheGap", {}, VK_DOWN, CTavolkDlg::TileId({2, 3})},
        ArrowCase{"LeftAtTheRightEdgeDoesNothing", {}, VK_LEFT, 0},
        ArrowCase{"UpAtTheBottomEdgeDoesNothing", {}, VK_UP, 0},
        ArrowCase{
            "LeftMovesTheTileRightOfTheGap", {{1, 3}, {1, 1}}, VK_LEFT, CTavolkDlg::TileId({1, 1})},
        ArrowCase{"UpMovesTheTileBelowTheGap", {{1, 3}}, VK_UP, CTavolkDlg::TileId({1, 3})}),
    [](const auto& info) { return std::string(info.param.name); });

// The gap leaves the corner for (3,1); each VK_LEFT slides the tile right of the gap into it, so
// two presses bring the gap back to (3,3), and the word check then solves the puzzle and stops it.
TEST_F(GameTest, AnArrowBringingTheGapHomeSolvesAsAClickDoes) {
    Open(4);
    Play({u"TONE", u"SALT", u"RAIN", u"GOD"});
    dlg->SlideTiles(3, 1);  // the gap leaves the corner
    EXPECT_TRUE(dlg->OnKeyDown(VK_LEFT));
    EXPECT_TRUE(dlg->OnKeyDown(VK_LEFT));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("Congrats, you solved it!"), std::string::npos);
    EXPECT_EQ(dlg->m_bRunning, 0);
}

TEST_F(GameTest, ArrowsDoNothingOutsideAPuzzle) {
    Open(4);
    // None of these keys is taken before a puzzle starts.
    for (const unsigned key : {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, 0x41u})
        EXPECT_FALSE(dlg->OnKeyDown(key));  // Greeting
    Play({u"TONE", u"SALT", u"RAIN", u"GOD"});
    // (0,0) is in neither the gap's row nor its column, so the click moves nothing and only the
    // check runs, finishing the solved board.
    Click(TileAt(0, 0));  // solved: Finished
    backend.ClearLog();
    for (const unsigned key : {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN})
        EXPECT_FALSE(dlg->OnKeyDown(key));
    EXPECT_TRUE(backend.LogLines().empty());
    EXPECT_EQ(BoardText(), "TONE/SALT/RAIN/GOD./");
}

TEST_F(GameTest, ScreenReaderNamesFollowTheTiles) {
    Open(4);
    // The greeting board reads LETS/HAVE/SOME/FUN with the gap at (3,3); names give the letter and
    // a row and column counted from 1, and id 0 names the whole board.
    EXPECT_EQ(dlg->OnGetAccessibleName(CTavolkDlg::TileId({0, 0})), u"L, row 1, column 1");
    EXPECT_EQ(dlg->OnGetAccessibleName(CTavolkDlg::TileId({3, 2})), u"N, row 4, column 3");
    EXPECT_EQ(dlg->OnGetAccessibleName(CTavolkDlg::TileId({3, 3})),
              u"");  // the gap's hidden button
    EXPECT_EQ(dlg->OnGetAccessibleName(CTavolkDlg::TileId({5, 4})), u"");  // off the board
    EXPECT_EQ(dlg->OnGetAccessibleName(0), u"Board, 4 by 4, empty cell at row 4, column 4");
    EXPECT_EQ(dlg->OnGetAccessibleDescription(0),
              u"Row 1: LETS\nRow 2: HAVE\nRow 3: SOME\nRow 4: FUN, empty cell");

    // With the gap now at (3,1), the description puts "empty cell" inside row 4, between F and UN.
    dlg->SlideTiles(3, 1);  // U and N move right
    EXPECT_EQ(dlg->OnGetAccessibleName(CTavolkDlg::TileId({3, 2})), u"N, row 4, column 4");
    EXPECT_EQ(dlg->OnGetAccessibleName(CTavolkDlg::TileId({3, 1})), u"U, row 4, column 3");
    EXPECT_EQ(dlg->OnGetAccessibleName(0), u"Board, 4 by 4, empty cell at row 4, column 2");
    EXPECT_EQ(dlg->OnGetAccessibleDescription(0),
              u"Row 1: LETS\nRow 2: HAVE\nRow 3: SOME\nRow 4: F, empty cell, UN");
    // The gap moves up column 1: E, A and O each drop one row, giving L_TS, HEVE, SAME and FOUN.
    dlg->SlideTiles(0, 1);
    EXPECT_EQ(dlg->OnGetAccessibleDescription(0),
              u"Row 1: L, empty cell, TS\nRow 2: HEVE\nRow 3: SAME\nRow 4: FOUN");

    // A size of 6 opens a 6-by-6 greeting board whose first row is CRAFTY.
    Open(6);
    EXPECT_EQ(dlg->OnGetAccessibleName(CTavolkDlg::TileId({4, 5})), u"E, row 5, column 6");
    EXPECT_EQ(dlg->OnGetAccessibleDescription(0).substr(0, 13), u"Row 1: CRAFTY");
}

}  // namespace
