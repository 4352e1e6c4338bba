// The board size dialog, the About box and the help command.
#include "platform/app.h"
#include "tests/behaviour/fixture.h"
#include "window/about_dlg.h"
#include "window/settings_dlg.h"

namespace {

using platform::Dialog;
using platform::IDNO;
using platform::IDOK;
using platform::IDYES;

// The log line the quit question leaves when a new size is chosen during a puzzle.
constexpr char kQuit[] = "MessageBox 0x14 \"Tavolk\" \"Quit this puzzle?\"";

// Close answers through the dialog's close box instead of either button.
enum class Answer { Ok, Cancel, Close };

struct SizeCase {
    const char* name;
    // The size in the profile before the window opens; nullopt leaves the profile without one.
    std::optional<int> stored;
    int opensWith;  // the radio button checked when it opens
    int choose;     // the radio button checked before the answer
    Answer answer;
    int size;  // after
    // The value the dialog must write to the profile; nullopt means nothing is written, so the
    // profile keeps stored.
    std::optional<int> written;
};

// Test names in reports show the case by its name.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class SizeDialogTest : public GameTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeDialogTest, ANewSizeIsStoredAndLaidOutAtOnce) {
    const SizeCase& s = GetParam();
    Open(s.stored);
    const int before = dlg->Size();
    int opened = 0;
    // This runs while the modal dialog is open. It reads the radio button checked on opening
    // before changing it, then answers.
    backend.QueueModalStep([&](Dialog& d) {
        opened = d.GetCheckedRadioButton(IDC_SIZE4, IDC_SIZE6);
        d.CheckRadioButton(IDC_SIZE4, IDC_SIZE6, s.choose);
        if (s.answer == Answer::Close)
            d.OnClose();
        else
            d.OnCommand(platform::MakeWParam(s.answer == Answer::Ok ? IDOK : platform::IDCANCEL, 0),
                        0);
    });
    // Clearing the log first means only lines from the settings command are counted below.
    backend.ClearLog();
    Command(ID_SETTINGS);

    EXPECT_EQ(backend.LogLines("CreateDialog"), std::vector<std::string>{"CreateDialog 147"});
    EXPECT_EQ(opened, s.opensWith);
    EXPECT_EQ(dlg->Size(), s.size);
    // Tile size follows the board size across a 480-pixel board: 4 gives 120, 5 gives 96, 6 gives
    // 80.
    EXPECT_EQ(dlg->TileSize(), 480 / s.size);
    // When nothing is written, the profile still holds what was stored, so the clamped case keeps
    // its 9.
    EXPECT_EQ(backend.ProfileValue(kSizeKey), s.written ? s.written : s.stored);
    EXPECT_EQ(backend.LogLines("WriteProfileInt").size(), s.written ? 1u : 0u);
    // A new size lays out its greeting; anything else leaves the board alone.
    EXPECT_EQ(backend.LogLines("MoveWindow").empty(), s.size == before);
    EXPECT_TRUE(backend.LogLines("SetWindowPos").empty());
    EXPECT_EQ(BoardFault(), "");
    EXPECT_EQ(dlg->Board().Empty().row, s.size - 1);
}

// CloseBox opens with nothing stored, so the 4 x 4 default is checked and kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, SizeDialogTest,
    ::testing::Values(
        SizeCase{"FourToSix", 4, IDC_SIZE4, IDC_SIZE6, Answer::Ok, 6, 6},
        SizeCase{"SixToFour", 6, IDC_SIZE6, IDC_SIZE4, Answer::Ok, 4, 4},
        SizeCase{"FiveToFour", 5, IDC_SIZE5, IDC_SIZE4, Answer::Ok, 4, 4},
        SizeCase{"SameSizeWritesNothing", 5, IDC_SIZE5, IDC_SIZE5, Answer::Ok, 5, std::nullopt},
        // 9 is used as 6; confirming 6 changes nothing and leaves the 9.
        SizeCase{"ClampedSizeConfirmed", 9, IDC_SIZE6, IDC_SIZE6, Answer::Ok, 6, std::nullopt},
        SizeCase{"Cancel", 4, IDC_SIZE4, IDC_SIZE6, Answer::Cancel, 4, std::nullopt},
        SizeCase{"CloseBox", std::nullopt, IDC_SIZE4, IDC_SIZE5, Answer::Close, 4, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The dialog here runs without the main window's size behind it. OK still returns IDOK, and the
// unoffered 7 comes back as 4.
TEST_F(GameTest, SizeDialogThatCannotOpenChangesNothing) {
    Open(5);
    CSettingsDlg orphan;
    orphan.m_nSize = 7;
    backend.QueueModalStep([](Dialog& d) { d.OnCommand(IDOK, 0); });
    EXPECT_EQ(orphan.DoModal(), IDOK);
    EXPECT_EQ(orphan.m_nSize, 4);  // a size it does not offer shows as the smallest
}

// The parameter is the answer given to the quit question.
class SizeDuringPlayTest : public GameTest, public ::testing::WithParamInterface<int> {};

// A new size during a puzzle asks first; Yes gives the puzzle up, as Stop
// Puzzle does, before the new size is laid out.
TEST_P(SizeDuringPlayTest, GivesThePuzzleUpOnlyWhenTheAnswerIsYes) {
    const int answer = GetParam();
    Open();  // 4 x 4, nothing stored
    // The given-up puzzle is counted under "unsolved", so Yes raises 2 to 3 and No leaves it at 2.
    SetCounter(u"unsolved", 2);
    // The tiles spell a scrambled board, while the solution is what the give-up box must list.
    Play({u"TONE", u"SATL", u"RAIN", u"GOD"}, {u"NOTE", u"LAST", u"RAIN", u"DOG"});
    backend.QueueModalStep([](Dialog& d) {
        d.CheckRadioButton(IDC_SIZE4, IDC_SIZE6, IDC_SIZE5);
        d.OnCommand(IDOK, 0);
    });
    // The queued answer goes to the quit question that the size change raises.
    backend.QueueAnswer(answer);
    backend.ClearLog();
    Command(ID_SETTINGS);

    if (answer == IDYES) {
        // Yes shows the solution box, one row per line, each followed by a newline, with the short
        // last row as chosen.
        EXPECT_EQ(Boxes(), (std::vector<std::string>{
                               kQuit,
                               "MessageBox 0x30 \"Tavolk\" \"The original solution is:\nNOTE\n"
                               "LAST\nRAIN\nDOG\n\""}));
        EXPECT_EQ(Counter(u"unsolved"), 3);
        EXPECT_EQ(dlg->Size(), 5);
        EXPECT_EQ(backend.ProfileValue(kSizeKey), 5);
        EXPECT_EQ(dlg->m_bRunning, 0);
        // Timer 1 drives the clock, so giving up stops it, and the first menu item reads Start
        // Puzzle again.
        EXPECT_FALSE(window->HasTimer(1));
        EXPECT_EQ(BoardText(), "THESE/WORDS/MAYBE/BEING/EASY./");
        EXPECT_EQ(window->MenuText(0), u"Start Puzzle");
    } else {
        EXPECT_EQ(Boxes(), std::vector<std::string>{kQuit});
        EXPECT_EQ(Counter(u"unsolved"), 2);
        EXPECT_EQ(dlg->Size(), 4);
        EXPECT_EQ(backend.ProfileValue(kSizeKey), std::nullopt);
        EXPECT_EQ(dlg->m_bRunning, 1);
        EXPECT_TRUE(window->HasTimer(1));
        EXPECT_EQ(BoardText(), "TONE/SATL/RAIN/GOD./");
    }
    EXPECT_EQ(BoardFault(), "");
}

INSTANTIATE_TEST_SUITE_P(Answers, SizeDuringPlayTest, ::testing::Values(IDYES, IDNO),
                         [](const auto& info) { return info.param == IDYES ? "Yes" : "No"; });

struct SysCommandCase {
    unsigned id;
    bool about;
    bool closes;
};

class SysCommandTest : public GameTest, public ::testing::WithParamInterface<SysCommandCase> {};

// The boundaries matter: 15 and 32 fall outside the About range. Only the close command ends the
// window.
TEST_P(SysCommandTest, SixteenToThirtyOneShowTheAboutBox) {
    const SysCommandCase& c = GetParam();
    Open(4);
    backend.ClearLog();
    dlg->OnSysCommand(c.id, 0);
    // Opening the About box logs CreateDialog 100, as the IDM_ABOUTBOX test below shows.
    EXPECT_EQ(backend.LogLines("CreateDialog 100").size(), c.about ? 1u : 0u);
    EXPECT_EQ(window->Ended(), c.closes);
}

INSTANTIATE_TEST_SUITE_P(Ids, SysCommandTest,
                         ::testing::Values(SysCommandCase{16, true, false},
                                           SysCommandCase{17, true, false},
                                           SysCommandCase{31, true, false},
                                           SysCommandCase{15, false, false},
                                           SysCommandCase{32, false, false},
                                           SysCommandCase{0xF020, false, false},  // minimise
                                           SysCommandCase{0xF060, false, true}),  // close
                         [](const auto& info) { return std::to_string(info.param.id); });

TEST_F(GameTest, AboutBoxLeavesThePuzzleAndItsClockGoing) {
    Open(4);
    Play({u"TONE", u"SATL", u"RAIN", u"GOD"});
    const std::string board = BoardText();
    // Three seconds pass while the About box is modal, to show that the clock kept ticking.
    backend.QueueModalStep([&](Dialog&) { backend.AdvanceTime(3'000); });
    backend.ClearLog();
    Command(IDM_ABOUTBOX);
    EXPECT_EQ(backend.LogLines("CreateDialog"), std::vector<std::string>{"CreateDialog 100"});
    // Menu item 5 is the clock item: Start Puzzle, Settings, Check for word, Help and Exit come
    // first.
    EXPECT_EQ(window->MenuText(5), u"00:00:03");  // ticks went on while it was open
    EXPECT_EQ(window->MenuText(0), u"Stop Puzzle");
    EXPECT_EQ(BoardText(), board);
    EXPECT_EQ(dlg->m_bRunning, 1);
    EXPECT_TRUE(Boxes().empty());
}

struct HelpPathCase {
    const char16_t* executable;
    const char16_t* help;
};

class HelpPathTest : public ::testing::TestWithParam<HelpPathCase> {};

// Only the last dot of the file name starts the replaced extension. A dot in a folder name is
// ignored, and a name with only a leading dot gets ".chm" appended.
TEST_P(HelpPathTest, HelpFileLiesBesideTheExecutableNamedAfterIt) {
    EXPECT_EQ(HelpFileFor(GetParam().executable), GetParam().help);
}

// 300 characters of 'g' make the path longer than a fixed 300-character buffer could hold.
const std::u16string kLongFolder = u"/home/player/" + std::u16string(300, u'g') + u"/games";

INSTANTIATE_TEST_SUITE_P(
    Paths, HelpPathTest,
    ::testing::Values(HelpPathCase{u"/usr/games/Tavolk", u"/usr/games/Tavolk.chm"},
                      HelpPathCase{u"/opt/x.y/Tavolk", u"/opt/x.y/Tavolk.chm"},
                      HelpPathCase{u"/opt/x.y/Tavolk.exe", u"/opt/x.y/Tavolk.chm"},
                      HelpPathCase{u"/home/a b/My Games/Tavolk", u"/home/a b/My Games/Tavolk.chm"},
                      HelpPathCase{u"/srv/tavolk-1.0/bin/tavolk.bin",
                                   u"/srv/tavolk-1.0/bin/tavolk.chm"},
                      HelpPathCase{u"/games/.Tavolk", u"/games/.Tavolk.chm"},
                      HelpPathCase{u"Tavolk", u"Tavolk.chm"}));

TEST_F(GameTest, HelpPathBeyondThreeHundredCharactersIsKeptWhole) {
    const std::u16string exe = kLongFolder + u"/Tavolk";
    EXPECT_EQ(HelpFileFor(exe), exe + u".chm");
}

TEST_F(GameTest, HelpOpensTheFileBesideTheProgramOrSaysItCannot) {
    backend.SetModuleFileName(u"/opt/x.y/Tavolk");
    Open(4);
    Play({u"TONE", u"SATL", u"RAIN", u"GOD"});
    const std::string board = BoardText();
    backend.ClearLog();
    Command(ID_SHOW_HELP);
    // F1 arrives as the platform help command and must reach the same file as the menu item.
    Command(platform::ID_HELP);  // F1
    EXPECT_EQ(
        backend.LogLines("ShowHelp"),
        (std::vector<std::string>{"ShowHelp /opt/x.y/Tavolk.chm", "ShowHelp /opt/x.y/Tavolk.chm"}));
    EXPECT_EQ(app.m_pszHelpFilePath, u"/opt/x.y/Tavolk.chm");
    EXPECT_TRUE(Boxes().empty());

    // When the help viewer fails, the player gets a warning box, and the puzzle and its clock go
    // on.
    backend.SetHelpShows(false);
    Command(ID_SHOW_HELP);
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{"MessageBox 0x30 \"Tavolk\" \"Failed to launch help.\""});
    EXPECT_EQ(BoardText(), board);
    EXPECT_EQ(dlg->m_bRunning, 1);
    EXPECT_EQ(window->MenuText(0), u"Stop Puzzle");
}

}  // namespace
