// A new puzzle: words drawn from the lists, laid out and scrambled by slides,
// each slide moving whole cells and lasting 30 ms.
#include <algorithm>
#include <map>

#include "engine/random_source.h"
#include "platform/app.h"
#include "tests/behaviour/fixture.h"
#include "tests/model_board.h"

namespace {

using platform::headless::HeadlessBackend;

struct Scramble {
    std::vector<std::u16string> words;
    std::string board;
    std::vector<std::string> moves;
};

class PuzzleTest : public GameTest {
protected:
    Scramble Start(int size, std::int64_t clock) {
        Open(size);
        backend.SetCalendarTime(clock);
        backend.ClearLog();
        StartPuzzle();
        Scramble s;
        for (int r = 0; r < size; ++r)
            s.words.push_back(dlg->Solution(r));
        s.board = BoardText();
        // The moves after the reset's own, which ends with its invalidation.
        bool reset = false;
        for (const std::string& line : backend.LogLines()) {
            if (reset && line.rfind("MoveWindow", 0) == 0)
                s.moves.push_back(line);
            reset = reset || line.rfind("InvalidateRect", 0) == 0;
        }
        return s;
    }
};

class PuzzleBySizeTest : public PuzzleTest, public ::testing::WithParamInterface<int> {};

TEST_P(PuzzleBySizeTest, ScrambleIsTheOneTheClockDetermines) {
    const int n = GetParam();
    for (const std::int64_t clock :
         {1800000000LL, 1800000001LL, 1234567890LL, 0LL, 4294967296LL + 7}) {
        SCOPED_TRACE("clock " + std::to_string(clock));
        const Scramble s = Start(n, clock);

        // Words: one draw per row from a generator seeded with the clock.
        tavolk::RandomSource words;
        words.Seed(static_cast<std::uint32_t>(clock));
        for (int r = 0; r < n; ++r) {
            const int k = r < n - 1 ? n - 3 : n - 4;
            const std::u16string expected =
                dlg->WordAt(k, words.RandomInt(dlg->Words().Count(k) - 1));
            EXPECT_EQ(s.words[r], expected);
            EXPECT_EQ(s.words[r].size(), static_cast<std::size_t>(r < n - 1 ? n : n - 1));
            EXPECT_TRUE(dlg->IsWord(s.words[r]));
        }

        // The board: 12 * N rounds of a column slide and a row slide.
        tavolk::RandomSource scramble;
        scramble.Seed(static_cast<std::uint32_t>(clock));
        ModelBoard model(n);
        for (int round = 0; round < 12 * n; ++round) {
            model.SlideToward(scramble.RandomInt(n - 1), model.ec);
            model.SlideToward(model.er, scramble.RandomInt(n - 1));
        }
        std::string board;
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                const int tile = model.cell[r][c];
                board += tile < 0
                             ? '.'
                             : static_cast<char>(
                                   s.words[tile / tavolk::kTableSize][tile % tavolk::kTableSize]);
            }
            board += '/';
        }
        EXPECT_EQ(s.board, board);
        ASSERT_EQ(s.moves.size(), model.moved.size());
        for (std::size_t i = 0; i < s.moves.size(); ++i)
            EXPECT_EQ(
                s.moves[i].substr(0, 16),
                "MoveWindow " +
                    std::to_string(CTavolkDlg::TileId({model.moved[i] / tavolk::kTableSize,
                                                       model.moved[i] % tavolk::kTableSize})) +
                    " ");

        EXPECT_EQ(dlg->m_bRunning, 1);
        EXPECT_EQ(BoardFault(), "");
        // 24 * N slides of 30 ms each, and an invalidation per round after the reset's.
        EXPECT_EQ(backend.LogLines("Wait ").size(), 24u * n);
        EXPECT_EQ(backend.LogLines("Wait 30").size(), 24u * n);
        EXPECT_EQ(backend.LogLines("InvalidateRect").size(), 12u * n + 1);
    }
}

TEST_P(PuzzleBySizeTest, SameClockSamePuzzle) {
    const int n = GetParam();
    const Scramble a = Start(n, 1800000000);
    const Scramble b = Start(n, 1800000000);
    const Scramble c = Start(n, 1800000002);
    EXPECT_EQ(a.words, b.words);
    EXPECT_EQ(a.board, b.board);
    EXPECT_EQ(a.moves, b.moves);
    EXPECT_NE(a.moves, c.moves);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PuzzleBySizeTest, ::testing::Values(4, 5, 6),
                         [](const auto& info) { return "Size" + std::to_string(info.param); });

// Each moved tile is moved and painted before the next one moves.
TEST_F(PuzzleTest, EveryMovedTileIsPaintedBeforeTheNextMoves) {
    Start(5, 1800000000);
    const auto& log = backend.LogLines();
    // The scramble's moves follow the reset, which ends with its invalidation.
    std::size_t i = 0;
    while (i < log.size() && log[i].rfind("InvalidateRect", 0) != 0)
        ++i;
    int checked = 0;
    for (; i < log.size(); ++i) {
        if (log[i].rfind("MoveWindow", 0) != 0)
            continue;
        const std::string id = log[i].substr(11, 4);
        ASSERT_LT(i + 2, log.size());
        EXPECT_EQ(log[i + 1], "UpdateWindow " + id);
        EXPECT_EQ(log[i + 2].rfind("Draw " + id + " FillRect", 0), 0u) << log[i + 2];
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

struct SlideCase {
    const char* name;
    std::vector<std::pair<int, int>> setup;  // slides made first
    std::pair<int, int> target;
    std::vector<std::string> moves;
    std::pair<int, int> empty;
};

// Test names in reports show the case by its name.
void PrintTo(const SlideCase& c, std::ostream* os) {
    *os << c.name;
}

class SlideTest : public GameTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideTest, TilesMoveOneCellEachNearestFirst) {
    const SlideCase& s = GetParam();
    Open(4);
    for (const auto& [r, c] : s.setup)
        dlg->SlideTiles(r, c);
    backend.ClearLog();
    const std::uint64_t start = platform::GetTickCount64();
    dlg->SlideTiles(s.target.first, s.target.second);

    EXPECT_EQ(backend.LogLines("MoveWindow"), s.moves);
    EXPECT_EQ(std::make_pair(dlg->Board().Empty().row, dlg->Board().Empty().col), s.empty);
    EXPECT_EQ(platform::GetTickCount64() - start, 30u);
    EXPECT_EQ(BoardFault(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, SlideTest,
                         ::testing::Values(SlideCase{"AlongTheRow",
                                                     {},
                                                     {3, 1},
                                                     {"MoveWindow 1070 360 360 120 120 repaint=1",
                                                      "MoveWindow 1069 240 360 120 120 repaint=1"},
                                                     {3, 1}},
                                           SlideCase{"UpTheColumn",
                                                     {{1, 3}, {1, 2}},
                                                     {3, 2},
                                                     {"MoveWindow 1064 240 120 120 120 repaint=1",
                                                      "MoveWindow 1070 240 240 120 120 repaint=1"},
                                                     {3, 2}},
                                           SlideCase{"WholeRowTowardsTheRight",
                                                     {{3, 0}},
                                                     {3, 3},
                                                     {"MoveWindow 1068 0 360 120 120 repaint=1",
                                                      "MoveWindow 1069 120 360 120 120 repaint=1",
                                                      "MoveWindow 1070 240 360 120 120 repaint=1"},
                                                     {3, 3}},
                                           SlideCase{"NotInLine", {}, {1, 1}, {}, {3, 3}},
                                           SlideCase{"TheEmptyCellItself", {}, {3, 3}, {}, {3, 3}},
                                           SlideCase{"OffTheBoard", {}, {3, 7}, {}, {3, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Any sequence of slides keeps every cell covered once and every letter on
// its tile.
TEST_F(GameTest, RandomSlidesKeepTheBoardWhole) {
    for (const int n : {4, 5, 6}) {
        Open(n);
        std::map<int, std::u16string> names;
        for (int id = IDC_FIRST_TILE; id <= IDC_LAST_TILE; ++id)
            names[id] = dlg->OnGetAccessibleName(id).substr(0, 1);
        tavolk::RandomSource random;
        random.Seed(static_cast<std::uint32_t>(n));
        for (int i = 0; i < 2000; ++i) {
            dlg->SlideTiles(random.RandomInt(n), random.RandomInt(n));
            ASSERT_EQ(BoardFault(), "") << "after slide " << i;
        }
        // Every tile still shows its own letter.
        for (int id = IDC_FIRST_TILE; id <= IDC_LAST_TILE; ++id)
            EXPECT_EQ(dlg->OnGetAccessibleName(id).substr(0, 1), names[id]) << id;
    }
}

TEST_F(GameTest, WithoutItsWordListsNoPuzzleStarts) {
    backend.RemoveResource("WORDS", 136);  // the four-letter words
    Open(4);
    StartPuzzle();
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "MessageBox 0x30 \"Tavolk\" \"The word lists could not be loaded.\""});
    EXPECT_EQ(dlg->m_bRunning, 0);
    EXPECT_EQ(BoardText(), "LETS/HAVE/SOME/FUN./");
    EXPECT_TRUE(backend.LogLines("SetTimer").empty());
    EXPECT_EQ(window->MenuText(0), u"Start Puzzle");
    // The other sizes draw from other lists and still work.
    CTavolkDlgProbe::SetSize(*dlg, 6);
    StartPuzzle();
    EXPECT_EQ(dlg->m_bRunning, 1);
}

// A list holds as many words as its text: a short one still makes puzzles,
// from the words it has.
TEST_F(GameTest, AShortenedWordListMakesPuzzlesFromItsWords) {
    backend.ReplaceResource("WORDS", 135, {'A', 'B', 'S', 'Z', 'O', 'O'});
    Open(4);
    StartPuzzle();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(dlg->m_bRunning, 1);
    EXPECT_TRUE(dlg->Solution(3) == u"ABS" || dlg->Solution(3) == u"ZOO");
    EXPECT_EQ(BoardFault(), "");
}

}  // namespace
