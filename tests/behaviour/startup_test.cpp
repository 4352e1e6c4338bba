// Start-up: the application object, the stored board size, the placement of
// the window and the order in which the main window initialises.
#include <climits>

#include "platform/app.h"
#include "tests/behaviour/fixture.h"

namespace {

using platform::headless::HeadlessBackend;

struct ClampCase {
    std::optional<int> stored;
    int size;
};

class SizeClampTest : public GameTest, public ::testing::WithParamInterface<ClampCase> {};

// Every stored value below 4, and an absent one, gives size 4, and every value above 6 gives 6.
// The tile side is 480 / size, so 5 gives 96 and 6 gives 80. The profile is read exactly once and
// never written, so the raw value stays stored: 100 stays 100 although the board uses 6.
TEST_P(SizeClampTest, StoredSizeIsClampedForUseAndNeverWrittenBack) {
    const ClampCase& c = GetParam();
    CTavolkDlg& d = Open(c.stored);
    EXPECT_EQ(d.Size(), c.size);
    EXPECT_EQ(d.TileSize(), 480 / c.size);
    EXPECT_EQ(backend.LogLines("GetProfileInt Quenmore/Tavolk/Tavolk/size").size(), 1u);
    EXPECT_TRUE(backend.LogLines("WriteProfileInt").empty());
    EXPECT_EQ(backend.ProfileValue(kSizeKey), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Values, SizeClampTest,
                         ::testing::Values(ClampCase{std::nullopt, 4}, ClampCase{INT_MIN, 4},
                                           ClampCase{-3, 4}, ClampCase{0, 4}, ClampCase{3, 4},
                                           ClampCase{4, 4}, ClampCase{5, 5}, ClampCase{6, 6},
                                           ClampCase{7, 6}, ClampCase{9, 6}, ClampCase{100, 6},
                                           ClampCase{INT_MAX, 6}),
                         [](const auto& info) {
                             // Names each case "Absent", "PlusN" or "MinusN". The value is widened
                             // to long long before it is negated because negating INT_MIN
                             // overflows int, so INT_MIN gives "Minus2147483648".
                             const auto& v = info.param.stored;
                             if (!v)
                                 return std::string("Absent");
                             return (*v < 0 ? "Minus" : "Plus") +
                                    std::to_string(*v < 0 ? -static_cast<long long>(*v) : *v);
                         });

// A screen's width and height, and the window's expected left and top.
struct PlacementCase {
    int width, height, left, top;
};

class PlacementTest : public GameTest, public ::testing::WithParamInterface<PlacementCase> {};

// The window is 496 x 540 around a 480 x 480 client area. The expected numbers fit left =
// floor((width - 496) / 2) + 30 and top = floor((height - 540) / 2). For example, 1024 x 768 gives
// 264 + 30 = 294 and 114. At 435 x 539 both come to -1, where rounding toward zero would give 0.
TEST_P(PlacementTest, WindowSitsRightOfCentreAndCentredVertically) {
    const PlacementCase& p = GetParam();
    backend.SetScreenSize(p.width, p.height);
    Open(5);
    EXPECT_EQ(backend.LogLines("SetWindowPos"),
              std::vector<std::string>{"SetWindowPos " + std::to_string(p.left) + " " +
                                       std::to_string(p.top) + " 496 540"});
    EXPECT_EQ(window->GetClientRect(), (platform::Rect{0, 0, 480, 480}));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlacementTest,
    ::testing::Values(PlacementCase{1024, 768, 294, 114}, PlacementCase{1366, 768, 465, 114},
                      PlacementCase{1920, 1080, 742, 270},
                      // A tiny screen puts the window partly off it.
                      PlacementCase{400, 500, -18, -20}, PlacementCase{435, 539, -1, -1}),
    [](const auto& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

// Checks the order of start-up from the first log line that begins with each prefix: big icon,
// small icon, profile read, window position, then the move of tile (0, 0).
TEST_F(GameTest, InitialisationLoadsEverythingBeforeLayingOutTheBoard) {
    CTavolkDlg& d = Open(4);
    const auto& log = backend.LogLines();
    // Gives the index of the first log line starting with the prefix, or -1 if there is none;
    // rfind at position 0 is a starts-with test.
    auto at = [&](const std::string& prefix) {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i].rfind(prefix, 0) == 0)
                return static_cast<long>(i);
        return -1L;
    };
    // If the first entry were missing, its -1 would pass every later EXPECT_LT, so its presence is
    // asserted first.
    ASSERT_GE(at("SetIcon big 128"), 0);
    EXPECT_LT(at("SetIcon big 128"), at("SetIcon small 128"));
    EXPECT_LT(at("SetIcon small 128"), at("GetProfileInt"));
    EXPECT_LT(at("GetProfileInt"), at("SetWindowPos"));
    EXPECT_LT(at("SetWindowPos"), at("MoveWindow " + std::to_string(CTavolkDlg::TileId({0, 0}))));
    // Before any puzzle, the clock shows five spaces and the game is not running.
    EXPECT_EQ(d.ClockText(), u"     ");
    EXPECT_EQ(d.m_bRunning, 0);
    EXPECT_FALSE(d.Letters().IsNull());
    EXPECT_FALSE(d.AppIcon().IsNull());
    EXPECT_EQ(window->BigIcon(), d.AppIcon());
    EXPECT_EQ(window->SmallIcon(), d.AppIcon());
    EXPECT_EQ(d.OnQueryDragIcon(), d.AppIcon());
    const std::vector<int> counts = {d.Words().Count(0), d.Words().Count(1), d.Words().Count(2),
                                     d.Words().Count(3)};
    EXPECT_EQ(counts, (std::vector<int>{647, 2557, 5147, 8332}));
}

// Construction leaves size 0, no letters and an empty clock, so everything checked in the test
// above is loaded when the window opens.
TEST_F(GameTest, ConstructionLoadsNothingBeforeTheWindowOpens) {
    CTavolkDlg d;
    EXPECT_EQ(d.Size(), 0);
    EXPECT_TRUE(d.Letters().IsNull());
    EXPECT_TRUE(d.ClockText().empty());
    EXPECT_EQ(d.m_bRunning, 0);
}

// The queued step runs while the dialog is modal and sees it as the main window. Afterwards
// InitInstance returns false, the empty registry key has become "Quenmore", and the main-window
// pointer is cleared.
TEST_F(GameTest, ApplicationRunsTheMainWindowAndEndsWithIt) {
    backend.SetProfileValue(kSizeKey, 5);
    CTavolkDlg* seen = nullptr;
    backend.QueueModalStep([&](platform::Dialog& d) {
        seen = dynamic_cast<CTavolkDlg*>(&d);
        EXPECT_EQ(app.m_pMainWnd, seen);
    });
    app.SetRegistryKey(u"");
    EXPECT_FALSE(app.InitInstance());

    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(app.RegistryKey(), u"Quenmore");
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    // With nothing else to do, the window was closed by its close box.
    const auto& log = backend.LogLines();
    // The log starts with the creation of dialog 102 and ends with its destruction, and no line
    // reports anything abandoned.
    EXPECT_EQ(log.front(), "CreateDialog 102");
    EXPECT_NE(std::find(log.begin(), log.end(), "OnClose (user)"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "EndDialog 2"), log.end());
    EXPECT_EQ(log.back(), "DestroyDialog 102");
    EXPECT_TRUE(backend.LogLines("Abandoned").empty());
}

// The name is the last path component under either slash. Only its final extension is dropped: a
// dot in a directory name is ignored, "Renamed.bin.exe" keeps ".bin", and ".hidden" keeps its
// leading dot.
TEST(AppNameTest, IsTheExecutableFileNameWithoutItsExtension) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"/usr/local/bin/Tavolk", u"Tavolk"},
        {u"C:\\Games\\Tavolk.exe", u"Tavolk"},
        {u"/opt/x.y/Tavolk.exe", u"Tavolk"},
        {u"/opt/x.y/Tavolk", u"Tavolk"},
        {u"/tmp/Renamed.bin.exe", u"Renamed.bin"},
        {u"/tmp/.hidden", u".hidden"},
        {u"Tavolk", u"Tavolk"},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(platform::AppNameFromPath(path), name) << platform::headless::Narrow(path);
}

// Adds one except at INT_MAX, which stays put. INT_MIN rises normally.
TEST(CounterTest, IncrementStopsAtTheLargestValue) {
    const std::pair<int, int> cases[] = {{0, 1},
                                         {-1, 0},
                                         {41, 42},
                                         {INT_MAX - 1, INT_MAX},
                                         {INT_MAX, INT_MAX},
                                         {INT_MIN, INT_MIN + 1}};
    for (const auto& [before, after] : cases)
        EXPECT_EQ(platform::SaturatingIncrement(before), after);
}

// An absent counter reads as 0, so the first increment stores 1. A counter already at INT_MAX is
// stored again as INT_MAX.
TEST_F(GameTest, CounterIncrementReadsDefaultZeroAndStoresTheSum) {
    EXPECT_EQ(app.IncrementProfileInt(u"Tavolk", u"solved"), 1);
    EXPECT_EQ(app.IncrementProfileInt(u"Tavolk", u"solved"), 2);
    backend.SetProfileValue(u"Quenmore/Tavolk/Tavolk/unsolved", INT_MAX);
    EXPECT_EQ(app.IncrementProfileInt(u"Tavolk", u"unsolved"), INT_MAX);
    EXPECT_EQ(app.GetProfileInt(u"Tavolk", u"unsolved", 0), INT_MAX);
}

// Both boxes use the application name as their caption. MB_YESNO | MB_ICONHAND logs 0x14, and
// MB_OK alone logs 0x30, so a box without an icon is given one. The first box returns the queued
// answer, and the second returns IDOK with nothing queued.
TEST_F(GameTest, MessageBoxesCarryTheApplicationNameAndAnIcon) {
    Open();
    // Cleared so that only the two boxes' lines are compared.
    backend.ClearLog();
    backend.QueueAnswer(platform::IDYES);
    EXPECT_EQ(
        platform::AfxMessageBox(u"Quit this puzzle?", platform::MB_YESNO | platform::MB_ICONHAND),
        platform::IDYES);
    EXPECT_EQ(platform::AfxMessageBox(u"Done", platform::MB_OK), platform::IDOK);
    EXPECT_EQ(backend.LogLines("MessageBox"),
              (std::vector<std::string>{"MessageBox 0x14 \"Tavolk\" \"Quit this puzzle?\"",
                                        "MessageBox 0x30 \"Tavolk\" \"Done\""}));
}

}  // namespace
