// A long seeded run of random events against the game, checking after every
// event the rules of the board, of the state of play and of the counters. A
// failing run prints the shortest list of events found that still fails.
//
// Longer runs: TAVOLK_SOAK_EVENTS=1000000 TAVOLK_SOAK_SEED=7
//   build/tests/behaviour_tests --gtest_filter='Soak*'
#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>

#include "platform/app.h"
#include "tests/behaviour/fixture.h"

namespace {

using namespace platform;

// Each kind has one branch in Apply, which carries it out, and one in Describe, which names it in
// a failure report.
enum class Kind {
    Click,        // a click's notification, at the release
    DoubleClick,  // a double-click's own notification, at the second press
    Rewind,       // clicks on the tiles that undo the last slides, one after the other
    Command,
    SysCommand,
    Close,        // the close box
    PostedClose,  // a close request posted to the window
    Tick,
    ClockJump,
    Restart,  // the program starts again, maybe with resources missing
    HelpAvailability,
};

// What `value` means depends on `kind`, and `radio` and `dialogEnd` matter only for the settings
// command. `answers` are queued before the event runs and used by its message boxes in order. Any
// left over are dropped by the next step's ClearScript.
struct Event {
    Kind kind = Kind::Tick;
    int value = 0;             // control or command ID, ms, seconds, or a flag
    std::vector<int> answers;  // for the message boxes the event opens, in order
    int radio = IDC_SIZE4;     // the size dialog's choice
    int dialogEnd = 0;         // the size dialog ends by OK (0), Cancel (1) or its close box (2)
    unsigned missing = 0;      // Restart: word lists 135 to 138 (bits 0-3), letter strip (bit 4)
};

// Gives the one-line form of an event used in the printed reproduction. Any queued answer other
// than IDYES or IDNO is shown as OK.
std::string Describe(const Event& e) {
    std::ostringstream out;
    switch (e.kind) {
        case Kind::Click:
            out << "click " << e.value;
            break;
        case Kind::DoubleClick:
            out << "double-click notification " << e.value;
            break;
        case Kind::Rewind:
            out << e.value << " clicks undoing the last slides";
            break;
        case Kind::Command:
            out << "command " << e.value;
            // The size dialog's choice and ending are drawn for every command but only used for
            // this one, so only this one prints them.
            if (e.value == ID_SETTINGS)
                out << " (size dialog: " << e.radio << ", "
                    << (e.dialogEnd == 0   ? "OK"
                        : e.dialogEnd == 1 ? "Cancel"
                                           : "close box")
                    << ")";
            break;
        case Kind::SysCommand:
            out << "system command " << e.value;
            break;
        case Kind::Close:
            out << "close box";
            break;
        case Kind::PostedClose:
            out << "posted close";
            break;
        case Kind::Tick:
            out << "time +" << e.value << " ms";
            break;
        case Kind::ClockJump:
            // A negative jump already prints its own minus sign, so only the others get a "+";
            // zero prints as "+0 s".
            out << "calendar clock " << (e.value < 0 ? "" : "+") << e.value << " s";
            break;
        case Kind::Restart:
            // Printed in hex so the bits of `missing` read directly: 0x11 means the first word
            // list and the letter strip were removed.
            out << "restart, resources missing 0x" << std::hex << e.missing << std::dec;
            break;
        case Kind::HelpAvailability:
            out << "help file " << (e.value ? "present" : "absent");
            break;
    }
    if (!e.answers.empty()) {
        out << " [answers";
        for (const int a : e.answers)
            out << ' ' << (a == IDYES ? "Yes" : a == IDNO ? "No" : "OK");
        out << ']';
    }
    return out.str();
}

// What a random event draws from: every command (the likely ones more
// often, and IDs nothing answers), window-menu commands, box answers.
constexpr int kCommands[] = {ID_START_PUZZLE,
                             ID_START_PUZZLE,
                             ID_START_PUZZLE,
                             ID_SETTINGS,
                             ID_CHECK_FOR_WORD,
                             ID_CHECK_FOR_WORD,
                             IDM_ABOUTBOX,
                             ID_SHOW_HELP,
                             ID_EXIT,
                             ID_CLOCK,
                             ID_HELP,
                             IDOK,
                             IDCANCEL,
                             0,
                             40000};
// The code below treats 0xF060 as a close request; the other values are sent as they stand.
constexpr int kSysCommands[] = {16, 17, 31, 15, 32, 0xF020, 0xF060};
constexpr int kAnswers[] = {IDYES, IDNO, IDOK};

// The same seed always gives the same list, which is what lets Replay and Shrink reproduce a run.
// A roll from 0 to 999 picks the kind: 250 in 1000 clicks (70 of them also a double-click), 400
// rewinds, 90 commands, 10 system commands, 5 closes, 5 posted closes, 170 ticks, 30 clock jumps,
// 5 restarts and 35 help changes.
std::vector<Event> RandomEvents(std::uint64_t seed, std::size_t count) {
    std::mt19937_64 rng(seed);
    // Both bounds are inclusive.
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<Event> events;
    events.reserve(count);
    while (events.size() < count) {
        Event e;
        const int roll = pick(0, 999);
        if (roll < 250) {
            e.kind = Kind::Click;
            // Every tile, and the IDs just beside them.
            e.value = pick(IDC_FIRST_TILE - 1, IDC_LAST_TILE + 2);
            // A double-click: the click's notification, then the double-click's.
            if (roll >= 180) {
                // The plain click is stored before any answers are drawn, so only the double-click
                // that follows it gets answers.
                events.push_back(e);
                e.kind = Kind::DoubleClick;
            }
        } else if (roll < 650) {
            e.kind = Kind::Rewind;
            e.value = pick(1, 40);
        } else if (roll < 740) {
            e.kind = Kind::Command;
            e.value = kCommands[pick(0, std::size(kCommands) - 1)];
            e.radio = pick(IDC_SIZE4, IDC_SIZE6);
            // OK four times in six; otherwise Cancel or the close box, equally often.
            e.dialogEnd = pick(0, 5) < 4 ? 0 : pick(1, 2);
        } else if (roll < 750) {
            e.kind = Kind::SysCommand;
            e.value = kSysCommands[pick(0, std::size(kSysCommands) - 1)];
        } else if (roll < 755) {
            e.kind = Kind::Close;
        } else if (roll < 760) {
            e.kind = Kind::PostedClose;
        } else if (roll < 930) {
            e.kind = Kind::Tick;
            e.value = pick(1, 2500);
        } else if (roll < 960) {
            e.kind = Kind::ClockJump;
            // Up to three days either way, in seconds.
            e.value = pick(-3 * 86400, 3 * 86400);
        } else if (roll < 965) {
            e.kind = Kind::Restart;
            // One restart in three has resources missing, and then at least one, since the mask is
            // drawn from 1 to 31.
            e.missing = pick(0, 2) == 0 ? static_cast<unsigned>(pick(1, 31)) : 0u;
        } else {
            e.kind = Kind::HelpAvailability;
            e.value = pick(0, 1);
        }
        // Each event gets zero to three answers, each one Yes, No or OK.
        for (int k = pick(0, 3); k > 0; --k)
            e.answers.push_back(kAnswers[pick(0, 2)]);
        events.push_back(e);
    }
    // A double-click adds two events at once, so the list can overshoot `count` by one.
    events.resize(count);
    return events;
}

// The headless backend, noting the gap's place at the end of every slide.
class SoakBackend : public headless::HeadlessBackend {
public:
    // The hook runs before the wait moves the virtual clock on, so it sees the board as the slide
    // left it.
    void WaitUntilTick(std::uint64_t tick) override {
        if (onSlide)
            onSlide();
        HeadlessBackend::WaitUntilTick(tick);
    }
    std::function<void()> onSlide;
};

// A rule for the board beyond the game's own, to break on purpose.
using ExtraRule = std::function<std::string(const CTavolkDlg&)>;

// Owns the backend, app and window for one run and checks every rule after each event. The
// constructor installs its backend as the current one, and the destructor uninstalls it.
class Soak {
public:
    Soak(int size, ExtraRule extra) : m_size(size), m_extra(std::move(extra)) {
        Backend::SetCurrent(&m_backend);
        m_app.SetAppName(u"Tavolk");
        m_app.SetRegistryKey(u"Quenmore");
        // The size is stored in the profile before the first window opens.
        m_backend.SetProfileValue(kKey + u"size", size);
        m_backend.onSlide = [this] { NoteSlide(); };
        OpenWindow();
    }
    ~Soak() {
        if (m_dlg)
            m_backend.Close(*m_dlg);
        Backend::SetCurrent(nullptr);
    }

    // The index of the first event after which a rule broke, and the rule.
    std::optional<std::pair<std::size_t, std::string>> Run(const std::vector<Event>& events) {
        // Stops at the first broken rule and does not run the events after it.
        for (std::size_t i = 0; i < events.size(); ++i) {
            const std::string fault = Step(events[i]);
            if (!fault.empty())
                return std::make_pair(i, fault);
        }
        return std::nullopt;
    }
    // Running totals that SoakRun reports; a start is counted when requested, whether or not a
    // puzzle actually began.
    int solves = 0;
    int starts = 0;

private:
    static inline const std::u16string kKey = u"Quenmore/Tavolk/Tavolk/";
    enum class Box { Quit, Solution, Congrats, RowReport, NoWordLists, NoHelp };

    // Closes any earlier window first, then resets the trail to the bottom-right cell (3,3 on a 4
    // x 4 board), where the gap starts.
    void OpenWindow() {
        if (m_dlg)
            m_backend.Close(*m_dlg);
        m_dlg = std::make_unique<CTavolkDlg>();
        m_app.m_pMainWnd = m_dlg.get();
        m_window = m_backend.Open(*m_dlg);
        m_trail = {{m_dlg->Size() - 1, m_dlg->Size() - 1}};
    }

    // The gap's places since the last reset: a slide back to the one before
    // the last takes the last off.
    void NoteSlide() {
        // Scans only the log lines not yet seen in this step. A line carrying that text resets the
        // trail to its starting cell. Then, with trail (3,3),(3,1) and the gap back at (3,3), the
        // last place is popped; a gap at any new place is pushed.
        for (; m_logSeen < m_backend.LogLines().size(); ++m_logSeen)
            if (m_backend.LogLines()[m_logSeen].find(" 600 600 1 1 ") != std::string::npos)
                m_trail = {{m_dlg->Size() - 1, m_dlg->Size() - 1}};
        const std::pair<int, int> gap{m_dlg->Board().Empty().row, m_dlg->Board().Empty().col};
        if (m_trail.size() >= 2 && gap == m_trail[m_trail.size() - 2])
            m_trail.pop_back();
        else if (gap != m_trail.back())
            m_trail.push_back(gap);
    }

    // An entry that is missing from the profile reads as 0.
    int Counter(const char16_t* entry) const {
        return m_backend.ProfileValue(kKey + entry).value_or(0);
    }

    // Carries out one event on the open window. The clicks and commands go through OnCommand, just
    // as the window's own notifications would.
    void Apply(const Event& e) {
        auto command = [&](int id, int code) { m_dlg->OnCommand(MakeWParam(id, code), 0); };
        switch (e.kind) {
            case Kind::Click:
                command(e.value, BN_CLICKED);
                break;
            case Kind::DoubleClick:
                command(e.value, BN_DOUBLECLICKED);
                break;
            case Kind::Rewind:
                // Each click is on the tile standing at the gap's previous place, which should
                // slide it back, after which NoteSlide pops that place. The loop stops early if
                // play ends or the trail is back at its start. A click that makes no slide leaves
                // the trail as it was, so the count `value` bounds the loop.
                for (int k = 0; k < e.value && m_dlg->m_bRunning == 1 && m_trail.size() >= 2; ++k) {
                    const auto [r, c] = m_trail[m_trail.size() - 2];
                    command(CTavolkDlg::TileId(m_dlg->Board().FindRecord(r, c)), BN_CLICKED);
                }
                break;
            case Kind::Command:
                if (e.value == ID_SETTINGS) {
                    // The size dialog is modal, so its steps are queued before the command opens
                    // it: choose the size, then end by OK, Cancel or the close box.
                    m_backend.QueueModalStep([e](Dialog& d) {
                        d.CheckRadioButton(IDC_SIZE4, IDC_SIZE6, e.radio);
                        if (e.dialogEnd == 2)
                            d.OnClose();
                        else
                            d.OnCommand(e.dialogEnd == 0 ? IDOK : IDCANCEL, 0);
                    });
                }
                command(e.value, 0);
                break;
            case Kind::SysCommand:
                m_dlg->OnSysCommand(static_cast<unsigned>(e.value), 0);
                break;
            case Kind::Close:
                m_dlg->OnClose();
                break;
            case Kind::PostedClose:
                m_dlg->PostClose();
                break;
            case Kind::Tick:
                m_backend.AdvanceTime(static_cast<std::uint64_t>(e.value));
                break;
            case Kind::ClockJump:
                // The jump is relative to the calendar time now.
                m_backend.SetCalendarTime(Time() + e.value);
                break;
            case Kind::Restart:
                // Everything is restored first, so resources removed by an earlier restart do not
                // stay missing. Bit k then removes list IDR_WORDS_FIRST + k, and bit 4 removes the
                // letter strip.
                m_backend.RestoreResources();
                for (int k = 0; k < 4; ++k)
                    if (e.missing & (1u << k))
                        m_backend.RemoveResource("WORDS", IDR_WORDS_FIRST + k);
                if (e.missing & 16u)
                    m_backend.RemoveResource("BITMAP", IDB_LETTERS);
                OpenWindow();
                break;
            case Kind::HelpAvailability:
                m_helpShows = e.value != 0;
                m_backend.SetHelpShows(m_helpShows);
                break;
        }
        // Back in the window's loop, a posted close request arrives.
        while (!m_window->Ended() && m_window->DeliverPostedClose()) {
        }
    }

    // Takes a snapshot of the state of play and the counters, applies the event, then checks each
    // message box, the counters, and the window against that snapshot. It returns an empty string
    // when every rule holds.
    std::string Step(const Event& e) {
        // The log is cleared so only this event's boxes are checked. `m_logSeen` is reset with it,
        // so NoteSlide never indexes past the log's end.
        m_backend.ClearLog();
        m_logSeen = 0;
        m_backend.ClearScript();
        for (const int a : e.answers)
            m_backend.QueueAnswer(a);
        // Taken before the event, since most rules depend on whether a puzzle was in play when it
        // arrived.
        const bool playing = m_dlg->m_bRunning == 1;
        const int solved = Counter(u"solved");
        const int unsolved = Counter(u"unsolved");
        const int storedSize = Counter(u"size");
        const int size = m_dlg->Size();
        // Adds one only for a start command, or a click on the start control's ID, given while no
        // puzzle runs.
        starts += (e.kind == Kind::Command || e.kind == Kind::Click) &&
                  e.value == ID_START_PUZZLE && !playing;

        Apply(e);

        // The boxes shown, and the answers they had.
        int quitYes = 0, congrats = 0;
        // A solution box is allowed only right after a quit question answered Yes. The
        // std::exchange below clears the flag, so it holds for the next box alone.
        bool lastWasQuitYes = false;
        const std::vector<std::string> boxes = m_backend.LogLines("MessageBox ");
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            const std::string& b = boxes[k];
            // Boxes take the queued answers in order. A box with no answer left, or with No or OK,
            // does not count as Yes.
            const bool yes = k < e.answers.size() && e.answers[k] == IDYES;
            const bool wasQuitYes = std::exchange(lastWasQuitYes, false);
            const bool closing = e.kind == Kind::Close || e.kind == Kind::PostedClose ||
                                 (e.kind == Kind::Command && e.value == ID_EXIT) ||
                                 (e.kind == Kind::SysCommand && e.value == 0xF060);
            // Control 1085 is Start or Stop Puzzle, whatever its notification.
            const bool stopping = (e.kind == Kind::Command &&
                                   (e.value == ID_START_PUZZLE || e.value == ID_SETTINGS)) ||
                                  ((e.kind == Kind::Click || e.kind == Kind::DoubleClick) &&
                                   e.value == ID_START_PUZZLE);
            const bool moving =
                e.kind == Kind::Click || e.kind == Kind::DoubleClick || e.kind == Kind::Rewind;
            const bool checking = e.kind == Kind::Command && e.value == ID_CHECK_FOR_WORD;
            // Each known box is checked against the events that may open it, and any other box
            // fails the step.
            if (b.find("\"Quit this puzzle?\"") != std::string::npos) {
                if (!playing || !(closing || stopping))
                    return "a quit question outside a puzzle or its commands: " + b;
                quitYes += yes;
                lastWasQuitYes = yes;
            } else if (b.find("\"The original solution is:") != std::string::npos) {
                if (!wasQuitYes || !stopping)
                    return "a solution box without a confirmed stop: " + b;
            } else if (b.find("\"Congrats, you solved it!") != std::string::npos) {
                if (!playing || !(moving || checking))
                    return "a solve outside play: " + b;
                ++congrats;
            } else if (b.find(" - Yes\\n") != std::string::npos ||
                       b.find(" - No\\n") != std::string::npos ||
                       b.find(" - Yes\n") != std::string::npos ||
                       b.find(" - No\n") != std::string::npos) {
                // Row reports come only from the check-word command or a double-click, and only in
                // play.
                if (!playing || !(checking || e.kind == Kind::DoubleClick))
                    return "a row report nobody asked for: " + b;
            } else if (b.find("\"The word lists could not be loaded.\"") != std::string::npos) {
                if (!stopping)
                    return "a word list message out of place: " + b;
            } else if (b.find("\"Failed to launch help.\"") != std::string::npos) {
                // A help failure is a fault only while help was set as available.
                if (m_helpShows)
                    return "help failed though it can be shown";
            } else {
                return "an unexpected box: " + b;
            }
        }
        solves += congrats;

        // `solved` must rise by exactly the number of congratulation boxes. `unsolved` must rise
        // by the number of quit questions answered Yes; for example, a close during play answered
        // Yes adds one.
        if (Counter(u"solved") != solved + congrats)
            return "\"solved\" went from " + std::to_string(solved) + " to " +
                   std::to_string(Counter(u"solved")) + " with " + std::to_string(congrats) +
                   " solves";
        if (Counter(u"unsolved") != unsolved + quitYes)
            return "\"unsolved\" went from " + std::to_string(unsolved) + " to " +
                   std::to_string(Counter(u"unsolved")) + " with " + std::to_string(quitYes) +
                   " confirmed stops or closes";
        // The radio offset gives the size: IDC_SIZE4 is 4, two past it is 6. The stored size may
        // change only when OK picks a size other than the current one, and only to that size.
        const bool sizeChosen = e.kind == Kind::Command && e.value == ID_SETTINGS &&
                                e.dialogEnd == 0 && e.radio - IDC_SIZE4 + 4 != size;
        if (Counter(u"size") != storedSize &&
            !(sizeChosen && Counter(u"size") == e.radio - IDC_SIZE4 + 4))
            return "\"size\" changed without the size dialog";

        // Once the window has ended, the board checks below have nothing to inspect, so a fresh
        // window is opened and the step ends. The only rule left is that a puzzle may close only
        // after a Yes.
        if (m_window->Ended()) {
            if (playing && quitYes == 0)
                return "the window closed on a puzzle without a Yes";
            OpenWindow();  // the player starts the game again
            return "";
        }
        const CTavolkDlg& d = *m_dlg;
        const bool running = d.m_bRunning == 1;
        // The state of play must be exactly 0 or 1.
        if (d.m_bRunning != 0 && d.m_bRunning != 1)
            return "m_bRunning holds " + std::to_string(d.m_bRunning);
        // Timer 1 is present exactly while a puzzle runs.
        if (m_window->HasTimer(1) != running)
            return "the clock's timer does not follow the state of play";
        if (m_window->MenuText(0) != (running ? u"Stop Puzzle" : u"Start Puzzle"))
            return "menu item 0 reads " + headless::Narrow(m_window->MenuText(0));
        if (m_window->MenuText(6) != u" ")
            return "menu item 6 changed";
        // A congratulation must end play.
        if (congrats > 0 && running)
            return "a solved puzzle is still in play";
        if (const std::string fault = BoardFault(d, *m_window); !fault.empty())
            return fault;
        // The extra rule runs last, only after every game rule has held.
        if (m_extra)
            return m_extra(d);
        return "";
    }

    int m_size;
    ExtraRule m_extra;
    SoakBackend m_backend;
    CTavolkApp m_app;
    std::unique_ptr<CTavolkDlg> m_dlg;
    headless::HeadlessWindow* m_window = nullptr;
    // The gap's places since the last reset; the first entry is always the bottom-right cell.
    std::vector<std::pair<int, int>> m_trail;
    // Index of the first log line NoteSlide has not yet scanned.
    std::size_t m_logSeen = 0;
    // Mirrors the backend's help setting, for the help-failure rule.
    bool m_helpShows = true;
};

// Each replay starts from a new Soak, so only the listed events shape the run.
std::optional<std::pair<std::size_t, std::string>> Replay(int size, const ExtraRule& extra,
                                                          const std::vector<Event>& events) {
    Soak soak(size, extra);
    return soak.Run(events);
}

// Leaves out ever smaller runs of events while the run still fails.
std::vector<Event> Shrink(int size, const ExtraRule& extra, std::vector<Event> events) {
    // After 60 seconds the shortest list found so far is returned. Chunks halve from half the list
    // down to one event. A cut that still fails is kept, trimmed after its new failing event, and
    // the same start is tried again. A cut that passes moves the start past that chunk. A list of
    // one event is never cut.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (std::size_t chunk = events.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start < events.size();) {
            if (std::chrono::steady_clock::now() > deadline)
                return events;
            std::vector<Event> fewer(events.begin(), events.begin() + start);
            fewer.insert(fewer.end(), events.begin() + std::min(events.size(), start + chunk),
                         events.end());
            // Any broken rule counts as a failure here, not only the first one seen.
            if (const auto failure = Replay(size, extra, fewer)) {
                fewer.resize(failure->first + 1);
                events = std::move(fewer);
            } else {
                start += chunk;
            }
        }
    }
    return events;
}

std::uint64_t EnvOr(const char* name, std::uint64_t fallback) {
    const char* v = std::getenv(name);
    // An unset or empty variable gives the fallback; text that is not a number parses as 0.
    return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

// `events` is the run's length when it passes, and the reproduction's length when it fails.
struct Outcome {
    std::optional<std::string> failure;  // with the events that reproduce it
    std::size_t events = 0;
    int solves = 0;
    int starts = 0;
};

Outcome SoakRun(int size, std::uint64_t seed, std::size_t count, const ExtraRule& extra = {}) {
    // Each size gets its own stream: seed 2026 at size 5 draws from 20265.
    const std::vector<Event> events = RandomEvents(seed * 10 + static_cast<unsigned>(size), count);
    Outcome outcome;
    Soak soak(size, extra);
    const auto failure = soak.Run(events);
    outcome.solves = soak.solves;
    outcome.starts = soak.starts;
    if (!failure) {
        outcome.events = events.size();
        return outcome;
    }
    // Only the events up to and including the failing one are shrunk.
    const std::vector<Event> prefix(events.begin(), events.begin() + failure->first + 1);
    const std::vector<Event> shortest = Shrink(size, extra, prefix);
    // The shortened list is run again from a fresh start. Its fault may differ from the first, and
    // "?" is printed if it passes.
    const auto again = Replay(size, extra, shortest);
    std::ostringstream out;
    out << "size " << size << ", seed " << seed << ": after event " << failure->first << ", "
        << failure->second << "\nIt fails again after these " << shortest.size()
        << " events, from a fresh start (" << (again ? again->second : "?") << "):\n";
    for (std::size_t i = 0; i < shortest.size(); ++i)
        out << "  " << i << ". " << Describe(shortest[i]) << '\n';
    outcome.failure = out.str();
    outcome.events = shortest.size();
    return outcome;
}

class SoakTest : public ::testing::TestWithParam<int> {};

TEST_P(SoakTest, RandomEventsKeepEveryRule) {
    // Defaults to seed 2026 and 100,000 events unless the environment overrides them.
    const std::uint64_t seed = EnvOr("TAVOLK_SOAK_SEED", 2026);
    const std::size_t count = EnvOr("TAVOLK_SOAK_EVENTS", 100'000);
    const Outcome outcome = SoakRun(GetParam(), seed, count);
    // The streamed message is evaluated only when the expectation fails, that is, only when
    // `failure` holds a value.
    EXPECT_FALSE(outcome.failure) << *outcome.failure;
    // The run must reach the interesting places, or it proves little.
    EXPECT_GT(outcome.solves, 0);
    EXPECT_GT(outcome.starts, 0);
    // Printed so each run's length and counts show in the test output.
    std::printf("%zu events at size %d: %d puzzles started, %d solved\n", outcome.events,
                GetParam(), outcome.starts, outcome.solves);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SoakTest, ::testing::Values(4, 5, 6),
                         [](const auto& info) { return "Size" + std::to_string(info.param); });

// A rule broken on purpose: the run fails, and the events it prints are few.
TEST(Soak, ABrokenRuleIsReportedWithAShortReproduction) {
    // Fails as soon as the tile record for cell 0,0 reports a row other than 0.
    const ExtraRule neverLeavesTheTopRow = [](const CTavolkDlg& d) {
        return d.Board().Record({0, 0}).nRow != 0 ? std::string("the first tile left the top row")
                                                  : "";
    };
    // Seed 1 and 5,000 events at size 4; the run must fail somewhere within them.
    const Outcome outcome = SoakRun(4, 1, 5'000, neverLeavesTheTopRow);
    ASSERT_TRUE(outcome.failure);
    EXPECT_NE(outcome.failure->find("the first tile left the top row"), std::string::npos);
    // Starting a puzzle can be enough: its scramble may move the tile at once.
    EXPECT_LE(outcome.events, 4u) << *outcome.failure;
}

}  // namespace
