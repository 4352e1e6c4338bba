// Play: the commands in every state, the word check and its reports, the
// menu bar's texts and the clock.
#include "platform/app.h"
#include "tests/behaviour/fixture.h"

namespace {

using platform::IDNO;
using platform::IDOK;
using platform::IDYES;

// The exact log line the Quit question is expected to leave.
constexpr char kQuit[] = "MessageBox 0x14 \"Tavolk\" \"Quit this puzzle?\"";
// A board that is no puzzle solved: SATL is no word.
const std::vector<std::u16string> kUnsolved = {u"TONE", u"SATL", u"RAIN", u"GOD"};
// kWords solve the board with other words than kChosen, the puzzle's own words; both use the same
// letters.
const std::vector<std::u16string> kWords = {u"TONE", u"SALT", u"RAIN", u"GOD"};
const std::vector<std::u16string> kChosen = {u"NOTE", u"LAST", u"RAIN", u"DOG"};

// Builds the log line of an information box from its text.
std::string Box(const std::string& text) {
    return "MessageBox 0x30 \"Tavolk\" \"" + text + "\"";
}

// Ended means the window has been closed; the other three are told apart by the running flag and
// the board text.
enum class State { Greeting, Playing, Finished, Ended };
enum class Event { StartOrStop, ClickInLine, DoubleClickOutOfLine, Check, Close, Exit };

class PlayTest : public GameTest {
protected:
    void SetUp() override {
        Open(4);
        SetCounter(u"solved", 4);
        SetCounter(u"unsolved", 2);
    }
    // Greeting is the board as opened; Playing loads kUnsolved and Finished loads kWords and
    // solves them. The log is cleared afterwards, so only the event's own boxes are compared.
    void Enter(State state) {
        if (state == State::Greeting)
            return;
        Play(state == State::Playing ? kUnsolved : kWords, kChosen);
        if (state == State::Finished) {
            backend.QueueAnswer(IDOK);
            Click(TileAt(0, 0));  // not in line with the gap: the silent check solves it
        }
        ASSERT_EQ(Now(), state);
        backend.ClearLog();
    }
    // Ended is checked first, then the running flag; otherwise the board text, with rows ended by
    // "/" and the gap shown as '.', tells the greeting from a finished board.
    State Now() const {
        if (window->Ended())
            return State::Ended;
        if (dlg->m_bRunning == 1)
            return State::Playing;
        return BoardText() == "LETS/HAVE/SOME/FUN./" ? State::Greeting : State::Finished;
    }
    void Do(Event event) {
        switch (event) {
            case Event::StartOrStop:
                StartPuzzle();
                break;
            case Event::ClickInLine:
                // (3,2) is left of the gap in the corner, so this click slides a tile.
                Click(TileAt(3, 2));
                break;
            case Event::DoubleClickOutOfLine:
                // (0,0) shares neither row nor column with the gap at (3,3).
                DoubleClick(TileAt(0, 0));
                break;
            case Event::Check:
                Command(ID_CHECK_FOR_WORD);
                break;
            case Event::Close:
                dlg->OnClose();
                break;
            case Event::Exit:
                Command(ID_EXIT);
                // ID_EXIT only posts a close; OnClose runs when the posted close is delivered on
                // the next line.
                EXPECT_TRUE(backend.LogLines("OnClose").empty());  // not before it returns
                window->DeliverPostedClose();
                break;
        }
    }
};

// One row of the state table: the answers are queued for the boxes in order, and the boxes are the
// expected log lines.
struct Transition {
    const char* name;
    State from;
    Event event;
    std::vector<int> answers;
    std::vector<std::string> boxes;
    State to;
    int solved;  // counters after, from 4 solved and 2 abandoned
    int unsolved;
};

// Test names in reports show the case by its name.
void PrintTo(const Transition& c, std::ostream* os) {
    *os << c.name;
}

class StateTableTest : public PlayTest, public ::testing::WithParamInterface<Transition> {};

TEST_P(StateTableTest, EventsDoWhatTheStateOfPlayAllows) {
    const Transition& t = GetParam();
    Enter(t.from);
    // Answers are queued before the event, since the boxes open inside Do.
    for (const int answer : t.answers)
        backend.QueueAnswer(answer);
    Do(t.event);
    EXPECT_EQ(Boxes(), t.boxes);
    EXPECT_EQ(Now(), t.to);
    EXPECT_EQ(Counter(u"solved"), t.solved);
    EXPECT_EQ(Counter(u"unsolved"), t.unsolved);
    if (t.to == State::Ended)
        return;  // the window goes away as it is
    EXPECT_EQ(BoardFault(), "");
    // Timer 1 and the "Stop Puzzle" menu text are expected only while Playing.
    EXPECT_EQ(window->HasTimer(1), t.to == State::Playing);
    EXPECT_EQ(window->MenuText(0), t.to == State::Playing ? u"Stop Puzzle" : u"Start Puzzle");
}

// The check reports each row with Yes or No; SATL is the only row that is no word.
const std::string kRowReport = Box("TONE - Yes\nSATL - No\nRAIN - Yes\nGOD - Yes\n");
const std::string kSolution = Box("The original solution is:\nNOTE\nLAST\nRAIN\nDOG\n");

// Short names keep each table row on one line.
constexpr Event StartOrStop = Event::StartOrStop;
constexpr Event ClickInLine = Event::ClickInLine;
constexpr Event DoubleClickOutOfLine = Event::DoubleClickOutOfLine;
constexpr Event Check = Event::Check;
constexpr Event Close = Event::Close;
constexpr Event Exit = Event::Exit;

// In "PlayingStopYes", Yes to Quit shows the words the puzzle chose, goes back to the greeting and
// counts one more abandoned puzzle (2 to 3); the Finished rows start at 5 solved because Enter has
// already solved one.
INSTANTIATE_TEST_SUITE_P(
    Rows, StateTableTest,
    ::testing::Values(
        Transition{"GreetingStart", State::Greeting, StartOrStop, {}, {}, State::Playing, 4, 2},
        Transition{"GreetingClick", State::Greeting, ClickInLine, {}, {}, State::Greeting, 4, 2},
        Transition{"GreetingDoubleClick",
                   State::Greeting,
                   DoubleClickOutOfLine,
                   {},
                   {},
                   State::Greeting,
                   4,
                   2},
        Transition{"GreetingCheck", State::Greeting, Check, {}, {}, State::Greeting, 4, 2},
        Transition{"GreetingClose", State::Greeting, Close, {}, {}, State::Ended, 4, 2},
        Transition{"GreetingExit", State::Greeting, Exit, {}, {}, State::Ended, 4, 2},
        Transition{"PlayingStopYes",
                   State::Playing,
                   StartOrStop,
                   {IDYES},
                   {kQuit, kSolution},
                   State::Greeting,
                   4,
                   3},
        Transition{
            "PlayingStopNo", State::Playing, StartOrStop, {IDNO}, {kQuit}, State::Playing, 4, 2},
        Transition{"PlayingClick", State::Playing, ClickInLine, {}, {}, State::Playing, 4, 2},
        Transition{"PlayingDoubleClick",
                   State::Playing,
                   DoubleClickOutOfLine,
                   {},
                   {kRowReport},
                   State::Playing,
                   4,
                   2},
        Transition{"PlayingCheck", State::Playing, Check, {}, {kRowReport}, State::Playing, 4, 2},
        Transition{"PlayingCloseYes", State::Playing, Close, {IDYES}, {kQuit}, State::Ended, 4, 3},
        Transition{"PlayingCloseNo", State::Playing, Close, {IDNO}, {kQuit}, State::Playing, 4, 2},
        Transition{"PlayingExitYes", State::Playing, Exit, {IDYES}, {kQuit}, State::Ended, 4, 3},
        Transition{"PlayingExitNo", State::Playing, Exit, {IDNO}, {kQuit}, State::Playing, 4, 2},
        Transition{"FinishedStart", State::Finished, StartOrStop, {}, {}, State::Playing, 5, 2},
        Transition{"FinishedClick", State::Finished, ClickInLine, {}, {}, State::Finished, 5, 2},
        Transition{"FinishedDoubleClick",
                   State::Finished,
                   DoubleClickOutOfLine,
                   {},
                   {},
                   State::Finished,
                   5,
                   2},
        Transition{"FinishedCheck", State::Finished, Check, {}, {}, State::Finished, 5, 2},
        Transition{"FinishedClose", State::Finished, Close, {}, {}, State::Ended, 5, 2},
        Transition{"FinishedExit", State::Finished, Exit, {}, {}, State::Ended, 5, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The worked example: other words than the chosen ones solve the puzzle.
TEST_F(PlayTest, AnyWordsSolveAndTheReportShowsBothSolutions) {
    // The board shows kWords while the puzzle's own words are kChosen.
    Play(kWords, kChosen);
    // 207,000 ms is 207 s, or 3 min 27 s, which the report shows as 00:03:27.
    backend.AdvanceTime(207'000);
    bool stillDuringBox = false;
    // Inside the box the puzzle must already be stopped and its timer killed; the five seconds
    // that pass there must not reach the clock.
    backend.QueueAnswer(IDOK, [&] {
        stillDuringBox = dlg->m_bRunning == 0 && !window->HasTimer(1);
        backend.AdvanceTime(5'000);
    });
    backend.ClearLog();
    Click(TileAt(1, 1));  // moves nothing; the gap is in the corner, so the check runs

    EXPECT_EQ(Boxes(), std::vector<std::string>{Box(
                           "Congrats, you solved it!\n\nThe original solution:\nNOTE\nLAST\nRAIN\n"
                           "DOG\nYour solution:\nTONE\nSALT\nRAIN\nGOD\n\nSolved in: 00:03:27\n"
                           "Puzzles solved: 5\nPuzzles abandoned: 2")});
    EXPECT_EQ(Counter(u"solved"), 5);
    EXPECT_EQ(Counter(u"unsolved"), 2);
    EXPECT_TRUE(stillDuringBox);
    EXPECT_EQ(window->MenuText(5), u"00:03:27");     // the clock stopped before the box
    EXPECT_EQ(BoardText(), "TONE/SALT/RAIN/GOD./");  // the solved board stays

    // A solve ends the puzzle before it reports, in this order.
    const std::vector<std::string> steps = {"KillTimer 1",
                                            "ModifyMenu 1085 \"Start Puzzle\"",
                                            "DrawMenuBar",
                                            "IncrementProfileInt Quenmore/Tavolk/Tavolk/solved 5",
                                            "GetProfileInt Quenmore/Tavolk/Tavolk/unsolved",
                                            "MessageBox"};
    // Checks that the expected prefixes appear in this order, with any other lines allowed between
    // them.
    std::size_t next = 0;
    for (const std::string& line : backend.LogLines())
        if (next < steps.size() && line.rfind(steps[next], 0) == 0)
            ++next;
    EXPECT_EQ(next, steps.size());
    // A solve leaves the tiles where they are.
    EXPECT_TRUE(backend.LogLines("MoveWindow").empty());
}

// From an empty profile the solved count becomes 1, the abandoned count stays unwritten, and the
// clock text is blank because no tick has come.
TEST_F(GameTest, FirstSolveEverBeforeAnyTickCountsOneAndShowsTheBlankClock) {
    Open(4);  // a profile with nothing in it
    Play(kWords);
    Click(TileAt(0, 0));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("\nSolved in:      \nPuzzles solved: 1\nPuzzles abandoned: 0\""),
              std::string::npos)
        << Boxes()[0];
    EXPECT_EQ(Counter(u"solved"), 1);
    EXPECT_EQ(Counter(u"unsolved"), std::nullopt);
}

TEST_F(PlayTest, ChecksNeedTheGapInTheCornerAndOnlyRowsCount) {
    // Columns that read TONE, SALT, RAIN and GOD count for nothing.
    Play({u"TSRG", u"OAAO", u"NLID", u"ETN"});
    Click(TileAt(0, 0));
    EXPECT_TRUE(Boxes().empty());  // the silent check says nothing
    Command(ID_CHECK_FOR_WORD);
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{Box("TSRG - No\nOAAO - No\nNLID - No\nETN - No\n")});

    backend.ClearLog();
    // (3,1) is in the gap's row, so the click slides tiles and the gap leaves (3,3); neither the
    // check nor the double-click then reports anything.
    Click(TileAt(3, 1));  // the gap leaves the corner
    Command(ID_CHECK_FOR_WORD);
    DoubleClick(TileAt(0, 0));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Now(), State::Playing);
}

TEST_F(PlayTest, DoubleClickOnASolvedBoardReportsAndMovesNothing) {
    Play(kWords);
    backend.ClearLog();
    DoubleClick(TileAt(3, 2));
    // The first release's click moves the tile; the double-click's check then
    // finds the gap away from the corner, and its click moves the tile back.
    EXPECT_EQ(Now(), State::Finished);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Counter(u"solved"), 5);
    EXPECT_EQ(BoardText(), "TONE/SALT/RAIN/GOD./");

    // With the board already solved, the double-click's own check ends it first.
    Play(kWords);
    backend.ClearLog();
    // A double-click with no click before it runs the check on the solved board first, so nothing
    // moves and the solved count goes from 5 to 6.
    Command(TileAt(3, 2), platform::BN_DOUBLECLICKED);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(backend.LogLines("MoveWindow").empty());
    EXPECT_EQ(Counter(u"solved"), 6);
}

// A count the profile cannot keep is reported once a run, naming the file;
// the reports still show the counts as they would have been stored.
TEST_F(PlayTest, CountsThatCannotBeStoredAreToldOnceAndPlayGoesOn) {
    // With every profile write failing, the failure box comes once although two counts fail to be
    // stored: four boxes in all, namely the failure, the congrats, Quit and the solution.
    backend.SetProfileWritesFail(true);
    Play(kWords, kChosen);
    backend.QueueAnswer(IDOK);
    backend.QueueAnswer(IDOK);
    Click(TileAt(0, 0));
    Play(kUnsolved, kChosen);
    backend.QueueAnswer(IDYES);
    backend.QueueAnswer(IDOK);
    StartPuzzle();

    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0], Box("Your scores and board size could not be saved to\n"
                            "/profile/Quenmore/Tavolk\n\nThe game goes on, but what changes now "
                            "may be lost when it ends. Check that the file and its folder can be "
                            "written and that the disk is not full."));
    // The report shows the solved count as it would have been stored, 5, while the profile keeps
    // 4.
    EXPECT_NE(boxes[1].find("Puzzles solved: 5\nPuzzles abandoned: 2"), std::string::npos);
    EXPECT_EQ(boxes[3], kSolution);
    EXPECT_EQ(Counter(u"solved"), 4);
    EXPECT_EQ(Counter(u"unsolved"), 2);
    EXPECT_EQ(Now(), State::Greeting);
}

TEST_F(PlayTest, ConfirmedStopEndsTheClockShowsTheWordsThenCounts) {
    // Two seconds pass in play, so the last tick leaves "00:00:02".
    Play(kUnsolved, kChosen);
    backend.AdvanceTime(2'000);
    backend.QueueAnswer(IDYES);
    std::optional<int> unsolvedDuringBox;
    backend.QueueAnswer(IDOK, [&] { unsolvedDuringBox = Counter(u"unsolved"); });
    backend.ClearLog();
    StartPuzzle();

    // The abandoned count is still 2 while the solution box is open; it becomes 3 only after the
    // box is closed.
    EXPECT_EQ(unsolvedDuringBox, 2);  // counted once the box is closed
    const std::vector<std::string> steps = {
        "MessageBox 0x14",
        "KillTimer 1",
        "ModifyMenu 1085 \"Start Puzzle\"",
        "ModifyMenu 32781 \"      \"",
        "DrawMenuBar",
        "MessageBox 0x30",
        "IncrementProfileInt Quenmore/Tavolk/Tavolk/unsolved 3",
        "MoveWindow " + std::to_string(CTavolkDlg::TileId({0, 0})) + " 600 600 1 1"};
    std::size_t next = 0;
    for (const std::string& line : backend.LogLines())
        if (next < steps.size() && line.rfind(steps[next], 0) == 0)
            ++next;
    EXPECT_EQ(next, steps.size());
    // The menu's clock is blanked, while ClockText keeps the last tick's text.
    EXPECT_EQ(window->MenuText(5), u"      ");
    EXPECT_EQ(dlg->ClockText(), u"00:00:02");  // a stop leaves the last tick's text
    EXPECT_EQ(dlg->Solution(0), u"LETS");
}

// A span in seconds and the clock text expected for it.
struct ClockCase {
    std::int64_t seconds;
    const char16_t* text;
};

class ClockFormatTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockFormatTest, HoursWithinTheDayMinutesSeconds) {
    EXPECT_EQ(FormatElapsed(GetParam().seconds), GetParam().text);
}

// 3725 s is 1 h 2 min 5 s; hours are taken within the day, so 86400 s shows 00:00:00 and 400 days
// plus 59 s shows 00:00:59; a negative span gives each field its own sign, so -65 shows 00:-1:-5.
INSTANTIATE_TEST_SUITE_P(Spans, ClockFormatTest,
                         ::testing::Values(ClockCase{0, u"00:00:00"}, ClockCase{3725, u"01:02:05"},
                                           ClockCase{86399, u"23:59:59"},
                                           ClockCase{86400, u"00:00:00"},
                                           ClockCase{90061, u"01:01:01"},
                                           ClockCase{400 * 86400 + 59, u"00:00:59"},
                                           ClockCase{-5, u"00:00:-5"}, ClockCase{-65, u"00:-1:-5"},
                                           ClockCase{-3725, u"-1:-2:-5"}));

TEST_F(PlayTest, MenuTextsFollowThePuzzleAndTheClockFollowsTheCalendar) {
    // Before any puzzle, the clock item shows eleven spaces.
    const std::u16string eleven(11, u' ');
    EXPECT_EQ(window->MenuText(0), u"Start Puzzle");
    EXPECT_EQ(window->MenuText(5), eleven);

    StartPuzzle();
    // The start time is read after StartPuzzle returns, since the clock starts only after the
    // scramble.
    const std::int64_t started = platform::Time();  // the clock starts after the scramble
    EXPECT_EQ(window->MenuText(0), u"Stop Puzzle");
    EXPECT_EQ(window->MenuText(5), u"00:00:00");
    EXPECT_EQ(dlg->ClockText(), u"     ");  // unchanged until the first tick
    backend.AdvanceTime(3'725'000);
    EXPECT_EQ(window->MenuText(5), u"01:02:05");

    // The computer's clock set back, then a day ahead: the next tick shows it.
    backend.SetCalendarTime(started - 5);
    backend.AdvanceTime(1'000);
    EXPECT_EQ(window->MenuText(5), u"00:00:-4");
    backend.SetCalendarTime(started + 86400 + 61);
    backend.AdvanceTime(1'000);
    EXPECT_EQ(window->MenuText(5), u"00:01:02");
    EXPECT_EQ(window->MenuText(6), u" ");

    // A stray tick with no puzzle in play changes nothing.
    backend.QueueAnswer(IDYES);
    StartPuzzle();
    EXPECT_EQ(window->MenuText(5), u"      ");
    const std::u16string clock = dlg->ClockText();
    backend.ClearLog();
    // With no puzzle in play, a tick changes neither the clock text nor the menu.
    dlg->OnTimer(1);
    EXPECT_EQ(dlg->ClockText(), clock);
    EXPECT_TRUE(backend.LogLines("ModifyMenu").empty());
    EXPECT_EQ(window->MenuText(6), u" ");
}

TEST_F(PlayTest, TheClockGoesOnWhileABoxIsOpen) {
    Play(kUnsolved);
    std::u16string during;
    // The clock shows 00:00:03 after three seconds pass inside the Quit box, then 00:00:05 after
    // two more pass inside the row report, and the timer is still running.
    backend.QueueAnswer(IDNO, [&] {
        backend.AdvanceTime(3'000);
        during = window->MenuText(5);
    });
    StartPuzzle();  // "Quit this puzzle?", answered No after three seconds
    EXPECT_EQ(during, u"00:00:03");
    backend.QueueAnswer(IDOK, [&] { backend.AdvanceTime(2'000); });
    Command(ID_CHECK_FOR_WORD);  // the row report
    EXPECT_EQ(window->MenuText(5), u"00:00:05");
    EXPECT_TRUE(window->HasTimer(1));
}

TEST_F(PlayTest, MenuCommandsWithoutAnActionDoNothing) {
    Play(kUnsolved);
    backend.ClearLog();
    // The clock's own id, 0, the ids just outside the tile and command ranges, and 40000 have no
    // action.
    for (const int id : {ID_CLOCK, 0, IDC_FIRST_TILE - 1, ID_START_PUZZLE + 1, 40000})
        Command(id);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Now(), State::Playing);
    EXPECT_TRUE(backend.LogLines("MoveWindow").empty());
    // Enter and Escape have no OK or Cancel to end the window with.
    Command(platform::IDOK);
    Command(platform::IDCANCEL);
    EXPECT_FALSE(window->Ended());
}

}  // namespace
