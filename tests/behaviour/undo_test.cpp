// Ctrl+Z and Ctrl+Y: the player's last slide of this puzzle taken back, and
// made again, each a slide of its own (its 30 ms, the silent check after it),
// never a slide of the scramble, and nothing once the puzzle has ended.
#include "platform/app.h"
#include "tests/behaviour/fixture.h"

namespace {

using platform::ID_EDIT_REDO;
using platform::ID_EDIT_UNDO;

class UndoTest : public GameTest {
protected:
    void Undo() { Command(ID_EDIT_UNDO); }
    void Redo() { Command(ID_EDIT_REDO); }
    // The player's click on the tile at (row, col).
    void ClickAt(int row, int col) { Click(TileAt(row, col)); }
};

TEST_F(UndoTest, SlidesComeBackAndGoAgainOneCommandEach) {
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> clicks;
    } cases[] = {
        {"one tile", {{3, 2}}},
        {"three tiles along the row", {{3, 0}}},
        {"three tiles down the column", {{0, 3}}},
        {"a walk around the board", {{3, 1}, {0, 1}, {0, 3}, {2, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(4);
        Play({u"TONE", u"SATL", u"RAIN", u"GOD"});
        std::vector<std::string> boards{BoardText()};
        for (const auto& [r, col] : c.clicks) {
            ClickAt(r, col);
            boards.push_back(BoardText());
        }
        for (auto it = boards.rbegin() + 1; it != boards.rend(); ++it) {
            const std::uint64_t before = backend.GetTickCount64();
            Undo();
            EXPECT_EQ(BoardText(), *it);
            EXPECT_GE(backend.GetTickCount64() - before, 30u) << "an undo is a slide of 30 ms";
        }
        Undo();  // nothing left to take back
        EXPECT_EQ(BoardText(), boards.front());
        for (auto it = boards.begin() + 1; it != boards.end(); ++it) {
            Redo();
            EXPECT_EQ(BoardText(), *it);
        }
        Redo();
        EXPECT_EQ(BoardText(), boards.back());
        EXPECT_EQ(BoardFault(), "");
        EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(dlg->m_bRunning, 1);
    }
}

// The silent check follows an undo that brings the gap home, as it follows
// a click: a board that reads as words is solved.
TEST_F(UndoTest, AnUndoThatBringsTheGapHomeCanSolve) {
    Open(4);
    Play({u"TONE", u"SALT", u"RAIN", u"GOD"});
    ClickAt(3, 0);  // the gap leaves the corner
    EXPECT_EQ(dlg->m_bRunning, 1);
    Undo();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("Congrats, you solved it!"), std::string::npos);
    EXPECT_EQ(dlg->m_bRunning, 0);
    EXPECT_EQ(Counter(u"solved"), 1);
}

// Every end of a puzzle ends its history, and a new puzzle starts with none:
// the scramble's slides are never taken back.
TEST_F(UndoTest, TheHistoryEndsWithThePuzzle) {
    const struct {
        const char* name;
        std::function<void()> end;
    } ends[] = {
        {"solved",
         [this] {
             ClickAt(3, 2);
             ClickAt(3, 3);  // back home: TONE/SALT/RAIN/GOD reads as words
         }},
        {"stopped",
         [this] {
             ClickAt(3, 2);
             backend.QueueAnswer(platform::IDYES);
             StartPuzzle();  // Stop Puzzle
         }},
        {"a new puzzle over it",
         [this] {
             ClickAt(3, 2);
             dlg->ResetBoard();  // as the start of a new puzzle lays it out
             dlg->m_bRunning = 1;
         }},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.name);
        Open(4);
        Play({u"TONE", u"SALT", u"RAIN", u"GOD"});
        e.end();
        const std::string board = BoardText();
        backend.ClearLog();
        Undo();
        Redo();
        EXPECT_EQ(BoardText(), board);
        EXPECT_TRUE(backend.LogLines("MoveWindow").empty());
    }

    // A real scramble, and not one slide of the player's: nothing to undo.
    Open(5);
    StartPuzzle();
    ASSERT_EQ(dlg->m_bRunning, 1);
    const std::string scrambled = BoardText();
    Undo();
    EXPECT_EQ(BoardText(), scrambled);
}

}  // namespace
