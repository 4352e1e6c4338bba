// The headless backend that behaviour tests stand on: virtual time, timers,
// scripted boxes and the modal loop.
#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/headless/headless_backend.h"
#include "resources/resource_ids.h"
#include "resources/resources.h"

namespace {

using namespace platform;
using headless::HeadlessBackend;

// Ticking keeps each timer tick with the tick count at which it came, and lets a close through
// only once it has been asked more times than `refusals`: with refusals 1, the first OnClose is
// swallowed and the second reaches Dialog::OnClose.
class Ticking : public Dialog {
public:
    Ticking() : Dialog(IDD_TAVOLK_DIALOG) {}
    void OnTimer(std::uintptr_t id) override { ticks.push_back({id, GetTickCount64()}); }
    void OnClose() override {
        ++closes;
        if (closes > refusals)
            Dialog::OnClose();
    }
    std::vector<std::pair<std::uintptr_t, std::uint64_t>> ticks;
    int closes = 0;
    int refusals = 0;
};

class HeadlessTest : public ::testing::Test {
protected:
    HeadlessTest() {
        // The backend is made current for each test and unset again in the destructor, so the free
        // functions the tests call, such as GetTickCount64, Time and WaitUntilTick, act on this
        // backend's virtual clocks.
        Backend::SetCurrent(&backend);
        UseResources(resources::Source());
    }
    ~HeadlessTest() override { Backend::SetCurrent(nullptr); }
    HeadlessBackend backend;
};

TEST_F(HeadlessTest, TimersFallDueInVirtualTimeUntilKilled) {
    Ticking d;
    backend.Open(d);
    const std::uint64_t t0 = GetTickCount64();
    const std::int64_t s0 = Time();
    // A 1000 ms timer: after 999 ms nothing is due; a further 2001 ms makes 3000 in all and brings
    // ticks at t0+1000, t0+2000 and t0+3000, while the calendar Time moves 3 seconds with it.
    d.SetTimer(1, 1000);
    backend.AdvanceTime(999);
    EXPECT_TRUE(d.ticks.empty());
    backend.AdvanceTime(2001);
    ASSERT_EQ(d.ticks.size(), 3u);
    EXPECT_EQ(d.ticks[0].second, t0 + 1000);
    EXPECT_EQ(d.ticks[2].second, t0 + 3000);
    EXPECT_EQ(Time(), s0 + 3);
    // Once the timer is killed, 5000 more milliseconds add no tick.
    d.KillTimer(1);
    backend.AdvanceTime(5000);
    EXPECT_EQ(d.ticks.size(), 3u);
    backend.Close(d);
}

TEST_F(HeadlessTest, WaitingMovesTheClocksButServesNoTimer) {
    Ticking d;
    backend.Open(d);
    d.SetTimer(1, 10);
    const std::uint64_t t0 = GetTickCount64();
    // The wait moves the clock 30 ms but serves none of the 10 ms timer's due ticks; the second
    // call's target has already passed, so only one "Wait 30" is logged.
    WaitUntilTick(t0 + 30);
    WaitUntilTick(t0 + 20);  // already past: no wait
    EXPECT_EQ(GetTickCount64(), t0 + 30);
    EXPECT_TRUE(d.ticks.empty());
    EXPECT_EQ(backend.LogLines("Wait"), std::vector<std::string>{"Wait 30"});
    backend.Close(d);
}

TEST_F(HeadlessTest, MessageBoxAnswersFromTheScriptWhileTimersRun) {
    Ticking d;
    backend.Open(d);
    d.SetTimer(1, 1000);
    // The scripted answer's action runs while the box is open: 2500 ms pass inside it, so the 1000
    // ms timer fires twice, at 1000 and 2000.
    backend.QueueAnswer(IDYES, [&] { backend.AdvanceTime(2500); });
    EXPECT_EQ(backend.MessageBox(&d, u"Quit this puzzle?", u"Tavolk", MB_YESNO | MB_ICONHAND),
              IDYES);
    EXPECT_EQ(d.ticks.size(), 2u);
    // Unscripted boxes are closed: No for a question, OK otherwise.
    EXPECT_EQ(backend.MessageBox(&d, u"?", u"Tavolk", MB_YESNO), IDNO);
    EXPECT_EQ(backend.MessageBox(&d, u"!", u"Tavolk", MB_OK), IDOK);
    backend.Close(d);
}

TEST_F(HeadlessTest, ModalLoopRunsStepsThenPostedClosesThenTheUsersClose) {
    Ticking d;
    d.refusals = 1;
    // The queued step posts a close, which Ticking refuses because refusals is 1; the loop then
    // gives the user's close, which is accepted, and DoModal returns IDCANCEL with the window
    // gone.
    backend.QueueModalStep([](Dialog& dlg) { dlg.PostClose(); });
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    EXPECT_EQ(d.closes, 2);  // the posted close was refused, the user's accepted
    const auto log = backend.LogLines("OnClose");
    EXPECT_EQ(log, (std::vector<std::string>{"OnClose (posted)", "OnClose (user)"}));
    EXPECT_EQ(d.Window(), nullptr);
}

TEST_F(HeadlessTest, DialogThatNeverClosesIsEndedAllTheSame) {
    Ticking d;
    // With 100 refusals no close ends the dialog; the backend still ends it, logging "Abandoned"
    // once, and DoModal returns IDCANCEL.
    d.refusals = 100;
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    EXPECT_EQ(backend.LogLines("Abandoned").size(), 1u);
}

TEST_F(HeadlessTest, OperationsOnAClosedDialogDoNothing) {
    // The dialog is never opened: each call below returns a neutral value and nothing reaches the
    // log.
    Ticking d;
    d.MoveWindow(IDC_FIRST_TILE, 0, 0, 1, 1, true);
    d.SetTimer(1, 10);
    EXPECT_EQ(d.GetMenuItemID(0), -1);
    EXPECT_FALSE(d.IsIconic());
    EXPECT_EQ(d.GetClientRect(), Rect{});
    EXPECT_TRUE(backend.LogLines().empty());
}

}  // namespace
