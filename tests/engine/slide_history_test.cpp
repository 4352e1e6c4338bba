// Taking slides back and making them again, on the board itself: whatever
// the player did, undoing it all gives back the board they started from,
// and redoing it all the board they had.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/board.h"
#include "engine/slide_history.h"

namespace {

using tavolk::Board;
using tavolk::Cell;
using tavolk::SlideHistory;

// The board's letters row by row, the gap as '.'.
std::string Letters(const Board& b) {
    // Each row ends in '/', the same layout as the boards in known_puzzles.h; the cast to char
    // holds for the letters A to Z used here.
    std::string text;
    for (int r = 0; r < b.Size(); ++r) {
        for (int c = 0; c < b.Size(); ++c) {
            const Cell gap = b.Empty();
            text +=
                gap == Cell{r, c} ? '.' : static_cast<char>(b.Record(b.FindRecord(r, c)).chLetter);
        }
        text += '/';
    }
    return text;
}

// Row r takes the first n letters of words[r], and the last row one fewer because the corner holds
// the gap; for n = 4 the rows are ABCD, GHIJ, MNOP and STU.
Board Greeting(int n) {
    Board b;
    b.Reset(n);
    const std::u16string words[tavolk::kTableSize] = {u"ABCDEF", u"GHIJKL", u"MNOPQR",
                                                      u"STUVWX", u"YZABCD", u"EFGHI"};
    std::u16string rows[6];
    for (int r = 0; r < n; ++r)
        rows[r] = words[r].substr(0, r == n - 1 ? n - 1 : n);
    b.LayOut(rows);
    return b;
}

// The player's slides, as the game records them.
void Play(Board& b, SlideHistory& h, Cell at) {
    // The history is given only the gap before and after the slide; a click off the gap's row and
    // column leaves the two equal.
    const Cell before = b.Empty();
    b.Slide(at.row, at.col);
    h.Played(before, b.Empty());
}

// Undo and Redo give the cell to click, or nothing when no step is left.
void Step(Board& b, std::optional<Cell> target) {
    ASSERT_TRUE(target.has_value());
    b.Slide(target->row, target->col);
}

TEST(SlideHistoryTest, OneAndManyTileSlidesComeBackExactly) {
    const struct {
        const char* name;
        std::vector<Cell> slides;
    } cases[] = {
        {"one tile", {{3, 2}}},
        {"three tiles along the row", {{3, 0}}},
        {"three tiles up the column", {{0, 3}}},
        {"turns", {{3, 1}, {0, 1}, {0, 3}, {3, 3}}},
        {"a click off the line moves nothing and is no step", {{3, 1}, {2, 2}, {3, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board b = Greeting(4);
        SlideHistory h;
        // seen takes a board only when a click changed it, so it holds one more board than the
        // steps the history must keep; a three-tile slide, such as (3, 0) from the gap at (3, 3),
        // counts as one step.
        std::vector<std::string> seen{Letters(b)};
        for (const Cell at : c.slides) {
            Play(b, h, at);
            if (Letters(b) != seen.back())
                seen.push_back(Letters(b));
        }
        // Starting one before the last board, each Undo must give back the board that came before.
        for (auto it = seen.rbegin() + 1; it != seen.rend(); ++it) {
            Step(b, h.Undo(b.Empty()));
            EXPECT_EQ(Letters(b), *it);
        }
        EXPECT_FALSE(h.Undo(b.Empty()).has_value());
        for (auto it = seen.begin() + 1; it != seen.end(); ++it) {
            Step(b, h.Redo(b.Empty()));
            EXPECT_EQ(Letters(b), *it);
        }
        EXPECT_FALSE(h.Redo(b.Empty()).has_value());
    }
}

TEST(SlideHistoryTest, ANewSlideEndsTheRedoAndClearForgetsAll) {
    Board b = Greeting(5);
    SlideHistory h;
    // The gap goes from (4, 4) to (4, 0), then up to (0, 0); the Undo takes it back to (4, 0), and
    // the slide to (4, 4) replaces the undone one, leaving nothing to redo.
    Play(b, h, {4, 0});
    Play(b, h, {0, 0});
    Step(b, h.Undo(b.Empty()));
    Play(b, h, {4, 4});  // back along the row instead
    EXPECT_FALSE(h.Redo(b.Empty()).has_value());
    // These two Undos reverse the slide to (4, 4) and then the first slide, which gives back the
    // starting board.
    Step(b, h.Undo(b.Empty()));
    Step(b, h.Undo(b.Empty()));
    EXPECT_EQ(Letters(b), Letters(Greeting(5)));
    h.Clear();
    EXPECT_FALSE(h.Undo(b.Empty()).has_value());
    EXPECT_FALSE(h.Redo(b.Empty()).has_value());
}

// A long random game at every size: undone whole, the board is as it began.
TEST(SlideHistoryTest, RandomGamesUndoneWholeGiveTheStartBack) {
    // A fixed seed makes each run play the same games.
    std::mt19937 random(7);
    for (int n = 4; n <= 6; ++n) {
        Board b = Greeting(n);
        SlideHistory h;
        const std::string start = Letters(b);
        for (int i = 0; i < 500; ++i) {
            const Cell gap = b.Empty();
            // k picks a cell in the gap's row or column, which may be the gap itself, and then
            // nothing moves.
            const int k = static_cast<int>(random() % n);
            Play(b, h, random() % 2 ? Cell{gap.row, k} : Cell{k, gap.col});
        }
        const std::string end = Letters(b);
        while (const auto target = h.Undo(b.Empty()))
            b.Slide(target->row, target->col);
        EXPECT_EQ(Letters(b), start) << n;
        while (const auto target = h.Redo(b.Empty()))
            b.Slide(target->row, target->col);
        EXPECT_EQ(Letters(b), end) << n;
    }
}

}  // namespace
