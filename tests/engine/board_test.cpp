// The board model on its own: the greeting each size lays out, the lookup
// of a tile by its position, and the slide.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/random_source.h"

namespace {

using tavolk::Board;
using tavolk::Cell;
using tavolk::Move;

// The board as its tiles read it, row by row; the empty cell is '.'.
std::string Text(const Board& b) {
    // Each tile's letter is narrowed to char, which is enough for the upper-case greeting and word
    // letters. For example, a 4 x 4 greeting reads "LETS/HAVE/SOME/FUN./".
    std::string text;
    for (int r = 0; r < b.Size(); ++r) {
        for (int c = 0; c < b.Size(); ++c)
            text += Cell{r, c} == b.Empty() ? '.' : static_cast<char>(b.FindTile(r, c).chLetter);
        text += '/';
    }
    return text;
}

// The first broken rule, or "": every cell but the empty one holds exactly
// one bound tile, and the empty cell's record is never found.
std::string Fault(const Board& b) {
    // Records are indexed by home cell, and each bound one adds one to the cell it claims. The
    // seen table is sized for the largest board.
    const int n = b.Size();
    int seen[tavolk::kTableSize][tavolk::kTableSize] = {};
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const tavolk::TileSlot& t = b.Record({i, j});
            if (!t.bound)
                continue;
            // The position is checked before it indexes seen, so a stray record cannot reach
            // outside the array.
            if (t.nRow < 0 || t.nRow >= n || t.nCol < 0 || t.nCol >= n)
                return "record " + std::to_string(i) + "," + std::to_string(j) + " off the board";
            ++seen[t.nRow][t.nCol];
        }
    }
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (seen[r][c] != (Cell{r, c} == b.Empty() ? 0 : 1))
                return "cell " + std::to_string(r) + "," + std::to_string(c) + " holds " +
                       std::to_string(seen[r][c]);
    // The record whose home is the bottom-right cell belongs to the gap. It must stay unbound with
    // its row off the board, so that a lookup by position can never land on it.
    const tavolk::TileSlot& gap = b.Record({n - 1, n - 1});
    if (gap.bound || (gap.nRow >= 0 && gap.nRow < n))
        return "the empty cell's record can be found";
    return "";
}

// Returns a new board reset to size n, which lays out that size's greeting.
Board Greeting(int n) {
    Board b;
    b.Reset(n);
    return b;
}

struct GreetingCase {
    int size;
    const char* board;
    // The step equals 480 / n: 120, 96 or 80.
    int step;  // how far the empty cell's record moves off the board
};

class GreetingTest : public ::testing::TestWithParam<GreetingCase> {};

// Checks all 36 records, including those outside a smaller board.
TEST_P(GreetingTest, ResetLaysOutTheGreetingWithEveryTileAtHome) {
    const GreetingCase& g = GetParam();
    const int n = g.size;
    const Board b = Greeting(n);
    EXPECT_EQ(b.Size(), n);
    EXPECT_EQ(b.Empty(), (Cell{n - 1, n - 1}));
    EXPECT_EQ(Text(b), g.board);
    EXPECT_EQ(Fault(b), "");
    for (int i = 0; i < tavolk::kTableSize; ++i) {
        for (int j = 0; j < tavolk::kTableSize; ++j) {
            SCOPED_TRACE("record [" + std::to_string(i) + "][" + std::to_string(j) + "]");
            const tavolk::TileSlot& t = b.Record({i, j});
            // The branch for record (5, 5) runs first, so at size 6 its row is one step, not 5 +
            // step. On smaller boards the record is unbound and its row is 0.
            if (i == 5 && j == 5) {
                // No tile on any board; off the board by one tile at size 6.
                EXPECT_FALSE(t.bound);
                EXPECT_EQ(t.nRow, n == 6 ? g.step : 0);
                continue;
            }
            // Every record's home equals its table index, including records outside the board.
            EXPECT_EQ(t.nHomeRow, i);
            EXPECT_EQ(t.nHomeCol, j);
            // On boards of size 4 and 5, the gap's record sits one step beyond its home on both
            // axes. For example, at size 4 the record (3, 3) is at 3 + 120 = 123.
            if (i == n - 1 && j == n - 1) {
                EXPECT_FALSE(t.bound);
                EXPECT_EQ(t.nRow, i + g.step);
                EXPECT_EQ(t.nCol, j + g.step);
                continue;
            }
            // Records outside the board are bound at home but have letter 0, which the check below
            // confirms.
            EXPECT_TRUE(t.bound);
            EXPECT_EQ(t.nRow, i);
            EXPECT_EQ(t.nCol, j);
            // Records a smaller board leaves out have no letter.
            if (i >= n || j >= n) {
                EXPECT_EQ(t.chLetter, 0u);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GreetingTest,
                         ::testing::Values(GreetingCase{4, "LETS/HAVE/SOME/FUN./", 120},
                                           GreetingCase{5, "THESE/WORDS/MAYBE/BEING/EASY./", 96},
                                           GreetingCase{6,
                                                        "CRAFTY/PEOPLE/LIKING/TAVOLK/PUZZLE/"
                                                        "WORDS./",
                                                        80}),
                         [](const auto& info) { return "Size" + std::to_string(info.param.size); });

// Greeting(size, row) keeps each row's trailing space. A row past a 4 x 4 board is a single space,
// and a size or row without a greeting gives "".
TEST(Board, GreetingRowsKeepTheirTrailingSpaceOutsideTheBoard) {
    EXPECT_EQ(tavolk::Greeting(4, 3), u"FUN ");
    EXPECT_EQ(tavolk::Greeting(6, 5), u"WORDS ");
    EXPECT_EQ(tavolk::Greeting(4, 4), u" ");
    EXPECT_EQ(tavolk::Greeting(3, 0), u"");
    EXPECT_EQ(tavolk::Greeting(4, 6), u"");
    // The space never becomes a tile's letter.
    const Board b = Greeting(6);
    for (int i = 0; i < tavolk::kTableSize; ++i)
        for (int j = 0; j < tavolk::kTableSize; ++j)
            EXPECT_NE(b.Record({i, j}).chLetter, u' ');
}

// At size 6, each reset moves the gap's record a further 80 off the board: 80, 160, 240. Reset(4)
// leaves it alone and places record (3, 3) at 3 + 120.
TEST(Board, EmptyCellRecordOfTheLargestBoardMovesFurtherOffAtEveryReset) {
    Board b = Greeting(6);
    EXPECT_EQ(b.Record({5, 5}).nRow, 80);
    b.Reset(6);
    EXPECT_EQ(b.Record({5, 5}).nRow, 160);
    EXPECT_EQ(b.Record({5, 5}).nCol, 160);
    // A smaller board leaves it where it was.
    b.Reset(4);
    EXPECT_EQ(b.Record({5, 5}).nRow, 160);
    EXPECT_EQ(b.Record({3, 3}).nRow, 123);
    b.Reset(6);
    EXPECT_EQ(b.Record({5, 5}).nRow, 240);
    // Even at 240 the record is unbound, so a lookup of (5, 5) misses and falls back to (0, 0).
    EXPECT_EQ(b.FindRecord(5, 5), (Cell{0, 0}));
}

TEST(Board, ResetRestoresTheGreetingOverAnyBoard) {
    Board b = Greeting(4);
    b.Slide(3, 0);
    b.Slide(0, 0);
    const std::u16string words[tavolk::kTableSize] = {u"NOTE", u"SALT", u"RAIN", u"DOG"};
    b.LayOut(words);
    b.Reset(4);
    EXPECT_EQ(Text(b), "LETS/HAVE/SOME/FUN./");
}

// Every miss, whether the gap, a negative cell, a cell beyond the edge or 1 << 30, returns cell
// (0, 0). FindTile then returns a reference to that same record, which is checked by address.
TEST(Board, FindTileFallsBackToTheTopLeftRecordAndSearchesOnlyTheBoard) {
    const Board b = Greeting(5);
    const std::pair<int, int> misses[] = {{4, 4}, {-1, 0}, {0, -1},    {5, 0},
                                          {0, 5}, {6, 6},  {-96, -96}, {1 << 30, 0}};
    for (const auto& [r, c] : misses) {
        EXPECT_EQ(b.FindRecord(r, c), (Cell{0, 0})) << r << "," << c;
        EXPECT_EQ(&b.FindTile(r, c), &b.Record({0, 0}));
    }
    EXPECT_EQ(b.FindRecord(2, 3), (Cell{2, 3}));
    EXPECT_EQ(b.FindRecord(4, 3), (Cell{4, 3}));
    // Records off a 4 x 4 board keep keys like (4, 1): none is ever found.
    const Board small = Greeting(4);
    for (int i = 0; i < tavolk::kTableSize; ++i)
        for (int j = 0; j < tavolk::kTableSize; ++j)
            if (i >= 4 || j >= 4) {
                EXPECT_EQ(small.FindRecord(i, j), (Cell{0, 0})) << i << "," << j;
            }
}

struct SlideCase {
    const char* name;
    std::vector<Cell> setup;  // slides made first, on a 4 x 4 greeting
    Cell target;
    // Each move names the tile by its record's home cell, then the cell it goes to. In
    // "WholeRowTowardsTheRight", F (home (3, 0)) has already moved to (3, 1), so its move is {(3,
    // 0), (3, 0)}.
    std::vector<Move> moves;
    Cell empty;
    const char* board;
};

// Lets googletest print a case by its name in failure messages.
void PrintTo(const SlideCase& c, std::ostream* os) {
    *os << c.name;
}

class SlideTest : public ::testing::TestWithParam<SlideCase> {};

TEST_P(SlideTest, TilesBetweenTheGapAndTheCellMoveOneCellEachNearestFirst) {
    const SlideCase& s = GetParam();
    Board b = Greeting(4);
    for (const Cell& c : s.setup)
        b.Slide(c.row, c.col);
    // The last four cases, which are off the gap's row and column, on the gap, past the edge or
    // above the board, give no moves and leave the board unchanged.
    EXPECT_EQ(b.Slide(s.target.row, s.target.col), s.moves);
    EXPECT_EQ(b.Empty(), s.empty);
    EXPECT_EQ(Text(b), s.board);
    EXPECT_EQ(Fault(b), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlideTest,
    ::testing::Values(SlideCase{"AlongTheRow",
                                {},
                                {3, 1},
                                {{{3, 2}, {3, 3}}, {{3, 1}, {3, 2}}},
                                {3, 1},
                                "LETS/HAVE/SOME/F.UN/"},
                      SlideCase{"WholeRowTowardsTheRight",
                                {{3, 0}},
                                {3, 3},
                                {{{3, 0}, {3, 0}}, {{3, 1}, {3, 1}}, {{3, 2}, {3, 2}}},
                                {3, 3},
                                "LETS/HAVE/SOME/FUN./"},
                      SlideCase{"UpTheColumn",
                                {},
                                {0, 3},
                                {{{2, 3}, {3, 3}}, {{1, 3}, {2, 3}}, {{0, 3}, {1, 3}}},
                                {0, 3},
                                "LET./HAVS/SOME/FUNE/"},
                      SlideCase{"DownTheColumnAfterARowSlide",
                                {{1, 3}, {1, 2}},
                                {3, 2},
                                {{{2, 2}, {1, 2}}, {{3, 2}, {2, 2}}},
                                {3, 2},
                                "LETS/HAMV/SONE/FU.E/"},
                      SlideCase{"ToTheEdge",
                                {},
                                {3, 0},
                                {{{3, 2}, {3, 3}}, {{3, 1}, {3, 2}}, {{3, 0}, {3, 1}}},
                                {3, 0},
                                "LETS/HAVE/SOME/.FUN/"},
                      SlideCase{"OffTheLine", {}, {1, 1}, {}, {3, 3}, "LETS/HAVE/SOME/FUN./"},
                      SlideCase{"AtTheGap", {}, {3, 3}, {}, {3, 3}, "LETS/HAVE/SOME/FUN./"},
                      SlideCase{"PastTheEdge", {}, {3, 7}, {}, {3, 3}, "LETS/HAVE/SOME/FUN./"},
                      SlideCase{"AboveTheBoard", {}, {-1, 3}, {}, {3, 3}, "LETS/HAVE/SOME/FUN./"}),
    [](const auto& info) { return std::string(info.param.name); });

// Any sequence of slides keeps every cell covered once and every letter on
// its tile, at every size.
TEST(Board, RandomSlidesKeepTheBoardWhole) {
    for (const int n : {4, 5, 6}) {
        Board b = Greeting(n);
        // Takes a snapshot of every record's letter. Slides move records but must never change a
        // letter.
        std::map<std::pair<int, int>, std::uint32_t> letters;
        for (int i = 0; i < tavolk::kTableSize; ++i)
            for (int j = 0; j < tavolk::kTableSize; ++j)
                letters[{i, j}] = b.Record({i, j}).chLetter;
        tavolk::RandomSource random;
        // Seeding with n makes each size's 2000 slides the same on every run.
        random.Seed(static_cast<std::uint32_t>(n));
        for (int i = 0; i < 2000; ++i) {
            const Cell before = b.Empty();
            const std::vector<Move> moves = b.Slide(random.RandomInt(n), random.RandomInt(n));
            ASSERT_EQ(Fault(b), "") << "after slide " << i;
            // The nearest tile moves into the old gap, each next into the
            // cell the one before it left, and the gap ends where the last
            // one came from.
            const int dr = (b.Empty().row > before.row) - (b.Empty().row < before.row);
            const int dc = (b.Empty().col > before.col) - (b.Empty().col < before.col);
            Cell gap = before;
            for (const Move& m : moves) {
                ASSERT_EQ(m.to, gap);
                gap = Cell{gap.row + dr, gap.col + dc};
            }
            ASSERT_EQ(gap, b.Empty());
        }
        for (int i = 0; i < tavolk::kTableSize; ++i)
            for (int j = 0; j < tavolk::kTableSize; ++j)
                EXPECT_EQ(b.Record({i, j}).chLetter, (letters[{i, j}]));
    }
}

TEST(Board, WordsAreLaidOutOnTheTilesAtHomeAndRowsReadWithoutTheGap) {
    Board b = Greeting(4);
    // Words are placed by home row, and entries past row n - 1 are ignored. On a 4 x 4 board,
    // "DOG" fills the three tiles before the gap.
    const std::u16string words[tavolk::kTableSize] = {u"NOTE", u"SALT",    u"RAIN",
                                                      u"DOG",  u"IGNORED", u"X"};
    b.LayOut(words);
    EXPECT_EQ(Text(b), "NOTE/SALT/RAIN/DOG./");
    EXPECT_EQ(b.RowText(3), u"DOG");
    // A short word leaves the tiles past its end without a letter.
    const std::u16string shorter[6] = {u"NO", u"SALT", u"RAIN", u"DOG"};
    b.LayOut(shorter);
    EXPECT_EQ(b.Record({0, 2}).chLetter, 0u);
    b.Slide(3, 0);
    EXPECT_EQ(b.RowText(3), u"DOG");
    // RowText skips the gap wherever it lies, so ".DOG" still reads "DOG". Letters of 0 are kept
    // as '\0' characters rather than dropped.
    EXPECT_EQ(b.RowText(0), std::u16string(u"NO\0\0", 4));
}

}  // namespace
