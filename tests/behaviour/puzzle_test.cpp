// A new puzzle: words drawn from the lists, laid out and scrambled by slides,
// each slide moving whole cells and lasting 30 ms.
#include <algorithm>
#include <map>

#include "engine/random_source.h"
#include "platform/app.h"
#include "tests/behaviour/fixture.h"
#include "tests/known_puzzles.h"

namespace {

using platform::headless::HeadlessBackend;

struct Scramble {
    std::vector<std::u16string> words;
    std::string board;
    // The virtual time the scramble took.
    std::uint64_t tookMs = 0;
};

class PuzzleTest : public GameTest {
protected:
    Scramble Start(int size, std::int64_t clock) {
        Open(size);
        backend.SetCalendarTime(clock);
        const std::uint64_t start = platform::GetTickCount64();
        StartPuzzle();
        Scramble s;
        s.tookMs = platform::GetTickCount64() - start;
        for (int r = 0; r < size; ++r)
            s.words.push_back(dlg->Solution(r));
        s.board = BoardText();
        return s;
    }
};

// The known puzzles, each at a clock whose low 32 bits are its seed; every
// other one also has high bits set, which play no part.
struct ClockCase {
    const Known* known;
    std::int64_t clock;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.known->size << " x " << c.known->size << " at " << c.clock;
}

std::vector<ClockCase> ClockCases() {
    std::vector<ClockCase> cases;
    for (const Known& k : kKnown)
        cases.push_back({&k, static_cast<std::int64_t>(k.seed) +
                                 (cases.size() % 2 ? std::int64_t{1} << 32 : 0)});
    return cases;
}

class PuzzleByClockTest : public PuzzleTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(PuzzleByClockTest, TheClockGivesItsPuzzle) {
    const ClockCase& c = GetParam();
    const int n = c.known->size;
    const Scramble s = Start(n, c.clock);
    EXPECT_EQ(s.words, c.known->words);
    EXPECT_EQ(s.board, c.known->board);
    // Rows of N letters from the lists, the last one a letter short.
    for (int r = 0; r < n; ++r) {
        EXPECT_EQ(s.words[r].size(), static_cast<std::size_t>(r < n - 1 ? n : n - 1));
        EXPECT_TRUE(dlg->IsWord(s.words[r])) << r;
    }
    EXPECT_EQ(dlg->m_bRunning, 1);
    EXPECT_EQ(BoardFault(), "");
    // 12 * N rounds of two slides, 30 ms each.
    EXPECT_EQ(s.tookMs, 24u * n * 30);
}

INSTANTIATE_TEST_SUITE_P(Clocks, PuzzleByClockTest, ::testing::ValuesIn(ClockCases()),
                         [](const auto& info) {
                             return "Size" + std::to_string(info.param.known->size) + "At" +
                                    std::to_string(info.param.clock);
                         });

class PuzzleBySizeTest : public PuzzleTest, public ::testing::WithParamInterface<int> {};

TEST_P(PuzzleBySizeTest, SameClockSamePuzzle) {
    const int n = GetParam();
    const Scramble a = Start(n, 1800000000);
    const Scramble b = Start(n, 1800000000);
    const Scramble c = Start(n, 1800000002);
    EXPECT_EQ(a.words, b.words);
    EXPECT_EQ(a.board, b.board);
    EXPECT_NE(a.board, c.board);
}

// While the scramble runs, every frame the player sees is the board as it
// stands: each slide's tiles are moved and painted before the next slide,
// and each slide shows for 30 ms.
TEST_P(PuzzleBySizeTest, EverySlideOfTheScrambleShowsAsItIsMade) {
    const int n = GetParam();
    Open(n);
    const int t = dlg->TileSize();
    int frames = 0;
    std::uint64_t last = 0;
    std::vector<std::uint64_t> gaps;
    backend.AtEveryWait([&] {
        ++frames;
        const std::uint64_t now = platform::GetTickCount64();
        if (frames > 1)
            gaps.push_back(now - last);
        last = now;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                if (tavolk::Cell{r, c} == dlg->Board().Empty())
                    continue;
                const int id = TileAt(r, c);
                const platform::Rect cell{c * t, r * t, (c + 1) * t, (r + 1) * t};
                ASSERT_EQ(window->Control(id)->shown, cell)
                    << "frame " << frames << ": tile " << id << " at " << r << "," << c;
            }
    });
    StartPuzzle();
    backend.AtEveryWait({});
    EXPECT_EQ(frames, 24 * n);
    EXPECT_EQ(gaps, std::vector<std::uint64_t>(24 * n - 1, 30u));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PuzzleBySizeTest, ::testing::Values(4, 5, 6),
                         [](const auto& info) { return "Size" + std::to_string(info.param); });

// The log line of tile record `record` moved to (x, y) on a 4 x 4 board.
std::string Moved(tavolk::Cell record, int x, int y) {
    return "MoveWindow " + std::to_string(CTavolkDlg::TileId(record)) + " " + std::to_string(x) +
           " " + std::to_string(y) + " 120 120 repaint=1";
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

INSTANTIATE_TEST_SUITE_P(
    Cases, SlideTest,
    ::testing::Values(
        SlideCase{
            "AlongTheRow", {}, {3, 1}, {Moved({3, 2}, 360, 360), Moved({3, 1}, 240, 360)}, {3, 1}},
        SlideCase{"UpTheColumn",
                  {{1, 3}, {1, 2}},
                  {3, 2},
                  {Moved({2, 2}, 240, 120), Moved({3, 2}, 240, 240)},
                  {3, 2}},
        SlideCase{"WholeRowTowardsTheRight",
                  {{3, 0}},
                  {3, 3},
                  {Moved({3, 0}, 0, 360), Moved({3, 1}, 120, 360), Moved({3, 2}, 240, 360)},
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
    ChooseSize(6);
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

// A window that has only shown its greeting holds no word list: they are
// read at the first puzzle, so a list changed after the window opened is
// the one that puzzle draws from.
TEST_F(GameTest, TheWordListsAreReadAtTheFirstPuzzle) {
    Open(4);
    backend.ReplaceResource("WORDS", 135, {'A', 'B', 'S', 'Z', 'O', 'O'});
    StartPuzzle();
    EXPECT_EQ(dlg->m_bRunning, 1);
    EXPECT_TRUE(dlg->Solution(3) == u"ABS" || dlg->Solution(3) == u"ZOO");
}

}  // namespace
