// Input given while the tiles shuffle, or while a box is open, is dropped:
// the board ends as the scramble left it, no box opens, no counter moves. A
// close request is held and answered after the scramble.
#include <functional>
#include <string>

#include "tests/behaviour/fixture.h"

namespace {

using platform::BN_CLICKED;
using platform::BN_DOUBLECLICKED;
using platform::IDNO;
using platform::IDOK;
using platform::IDYES;

class InputGateTest : public GameTest {
protected:
    void SetUp() override {
        backend.SetCalendarTime(1'900'000'000);
        Open(4);
        SetCounter(u"solved", 3);
        SetCounter(u"unsolved", 1);
    }
    // The tile beside the gap, which a click would slide.
    int TileBesideGap() {
        const int c = dlg->Board().Empty().col;
        return TileAt(dlg->Board().Empty().row, c > 0 ? c - 1 : c + 1);
    }
    // Starts a puzzle; `input` arrives while the tiles shuffle.
    void StartWith(std::function<void()> input) {
        backend.DuringNextWait(std::move(input));
        ASSERT_TRUE(window->Give(ID_START_PUZZLE, 0));
    }
};

struct Input {
    const char* name;
    std::function<void(platform::headless::HeadlessWindow&, int tile)> give;
};

void PrintTo(const Input& c, std::ostream* os) {
    *os << c.name;
}

class DuringTheScramble : public InputGateTest, public ::testing::WithParamInterface<Input> {};

TEST_P(DuringTheScramble, InputIsDropped) {
    // The same second gives the same puzzle: first without input.
    StartWith([] {});
    const std::string scrambled = BoardText();
    backend.SetCalendarTime(1'900'000'000);
    Open(4);
    backend.ClearLog();

    bool dropped = false;
    StartWith([&] {
        const auto before = backend.LogLines("Dropped").size();
        GetParam().give(*window, TileBesideGap());
        dropped = backend.LogLines("Dropped").size() > before;
    });
    EXPECT_TRUE(dropped);
    EXPECT_EQ(BoardText(), scrambled);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(backend.LogLines("ShowHelp").empty());
    EXPECT_EQ(dlg->m_bRunning, 1);
    EXPECT_TRUE(window->HasTimer(1));
    EXPECT_EQ(Counter(u"solved"), 3);
    EXPECT_EQ(Counter(u"unsolved"), 1);
    EXPECT_FALSE(window->ClosePosted());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuringTheScramble,
    ::testing::Values(Input{"TileClick", [](auto& w, int tile) { w.Give(tile, BN_CLICKED); }},
                      Input{"TileDoubleClick",
                            [](auto& w, int tile) {
                                w.Give(tile, BN_CLICKED);
                                w.Give(tile, BN_DOUBLECLICKED);
                            }},
                      Input{"ArrowKeys",
                            [](auto& w, int) {
                                for (unsigned vk : {platform::VK_LEFT, platform::VK_RIGHT,
                                                    platform::VK_UP, platform::VK_DOWN})
                                    w.GiveKey(vk);
                            }},
                      Input{"StartOrStop", [](auto& w, int) { w.Give(ID_START_PUZZLE, 0); }},
                      Input{"Settings", [](auto& w, int) { w.Give(ID_SETTINGS, 0); }},
                      Input{"CheckForWord", [](auto& w, int) { w.Give(ID_CHECK_FOR_WORD, 0); }},
                      Input{"About", [](auto& w, int) { w.Give(IDM_ABOUTBOX, 0); }},
                      Input{"Help", [](auto& w, int) { w.Give(ID_SHOW_HELP, 0); }},
                      Input{"F1", [](auto& w, int) { w.Give(platform::ID_HELP, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Closing during the scramble asks once it is over: No plays on, Yes counts
// the puzzle as abandoned.
TEST_F(InputGateTest, CloseRequestDuringTheScrambleIsAnsweredAfterIt) {
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
        if (dlg->m_bRunning == 1) {
            backend.QueueAnswer(IDYES);
            backend.QueueAnswer(IDOK);
            ASSERT_TRUE(window->Give(ID_START_PUZZLE, 0));  // stopped: back to the greeting
            SetCounter(u"unsolved", 1);
        }
        backend.ClearLog();
        StartWith([&] { window->RequestClose(); });
        EXPECT_TRUE(Boxes().empty());  // not asked inside the scramble
        backend.QueueAnswer(answer);
        ASSERT_TRUE(window->DeliverPostedClose());
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_NE(Boxes()[0].find("\"Quit this puzzle?\""), std::string::npos);
        EXPECT_EQ(window->Ended(), answer == IDYES);
        EXPECT_EQ(Counter(u"unsolved"), answer == IDYES ? 2 : 1);
    }
}

// Under a box, the board takes nothing: not a click, not a key.
TEST_F(InputGateTest, NothingReachesTheBoardUnderABox) {
    StartWith([] {});
    const std::string board = BoardText();
    bool reached = true;
    backend.QueueAnswer(IDNO, [&] {
        reached = window->Give(TileBesideGap(), BN_CLICKED) || window->GiveKey(platform::VK_LEFT);
    });
    ASSERT_TRUE(window->Give(ID_START_PUZZLE, 0));  // "Quit this puzzle?"
    EXPECT_FALSE(reached);
    EXPECT_EQ(BoardText(), board);
    EXPECT_EQ(dlg->m_bRunning, 1);
}

}  // namespace
