// Races a player can cause with help: F1 twice in quick succession, the game
// ended while the viewer starts, the game killed while the viewer shows the
// manual or its reader hangs. None may crash the game, open a second
// viewer, call into what has gone, or leave a process of ours behind.
#include <signal.h>
#include <sys/types.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "tests/window/window_fixture.h"

namespace {

// Processes whose command line names `marker` (every program of ours started
// for a test names its help file), zombies left out: they are gone.
QList<pid_t> ProcessIdsNaming(const QString& marker) {
    QList<pid_t> ids;
    const QByteArray wanted = QFile::encodeName(marker);
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        if (pid.toLongLong() <= 0 || pid.toLongLong() == QCoreApplication::applicationPid())
            continue;
        QFile cmdline("/proc/" + pid + "/cmdline");
        QFile stat("/proc/" + pid + "/stat");
        if (!cmdline.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray state = stat.readAll();
        const qsizetype close = state.lastIndexOf(')');
        if (close >= 0 && state.mid(close + 2, 1) == "Z")
            continue;
        if (cmdline.readAll().replace('\0', ' ').contains(wanted))
            ids.append(static_cast<pid_t>(pid.toLongLong()));
    }
    return ids;
}

int ProcessesNaming(const QString& marker) {
    return static_cast<int>(ProcessIdsNaming(marker).size());
}

// Waits for `ms` to pass, events served meanwhile: the spacing between two
// presses of a key.
void Pass(int ms) {
    QElapsedTimer t;
    t.start();
    static_cast<void>(QTest::qWaitFor([&] { return t.elapsed() >= ms; }, ms + 1000));
}

class HelpRaceTest : public WindowTest {
protected:
    // The manual beside the pretended executable, and a reader that takes
    // `delay` seconds before it reads (or hangs, for "hang").
    void Place(const char* delay) {
        backend.moduleFileName = (dir.path() + "/Tavolk").toStdU16String();
        QFile::copy(TAVOLK_HELP_FILE, File());
        QFile f(dir.path() + "/reader");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("#!/bin/sh\n") +
                (QByteArray(delay) == "hang"
                     ? QByteArray("exec tail -f -n 0 \"$1\"\n")
                     : "sleep " + QByteArray(delay) + "\nexec " TAVOLK_HELP_READER " \"$1\"\n"));
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        backend.SetHelpReader(Reader());
    }
    QString File() const { return dir.path() + "/Tavolk.chm"; }
    QString Reader() const { return dir.path() + "/reader"; }
    QTemporaryDir dir;
};

// F1 twice, 0, 1 and 100 ms apart while the first reading is under way:
// one viewer shows the manual, and nothing fails.
TEST_F(HelpRaceTest, F1TwiceInQuickSuccessionOpensOneViewer) {
    Place("0.2");
    StoreSize(4);
    Open();
    for (const int apart : {0, 1, 100}) {
        SCOPED_TRACE(apart);
        BoxAnswerer boxes;
        QTest::keyClick(window->windowHandle(), Qt::Key_F1);
        Pass(apart);
        QTest::keyClick(window->windowHandle(), Qt::Key_F1);
        ASSERT_TRUE(HelpSettled());
        EXPECT_TRUE(backend.Help()->Showing());
        EXPECT_EQ(ProcessesNaming(File()), 1);
        EXPECT_TRUE(boxes.seen.empty());
        // Closed by its player before the next round.
        ::kill(static_cast<pid_t>(backend.Help()->ViewerId()), SIGTERM);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !HelpOpen(); }, 5000));
    }
}

// F1 0, 10, 30 and 100 ms after the viewer went (closed, crashed, killed):
// a manual shows every time, in one viewer, and nothing is said to fail.
class F1AfterTheViewerEnds : public HelpRaceTest, public ::testing::WithParamInterface<int> {};

TEST_P(F1AfterTheViewerEnds, ShowsTheManualAgain) {
    Place("0");
    StoreSize(4);
    Open();
    BoxAnswerer boxes;
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    ASSERT_TRUE(HelpSettled());
    ASSERT_TRUE(backend.Help()->Showing());
    for (const int after : {0, 10, 30, 100}) {
        SCOPED_TRACE(after);
        const qint64 gone = backend.Help()->ViewerId();
        const int shown = backend.Help()->TimesShown();
        ::kill(static_cast<pid_t>(gone), GetParam());
        Pass(after);
        QTest::keyClick(window->windowHandle(), Qt::Key_F1);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return backend.Help()->Showing() && backend.Help()->TimesShown() > shown &&
                       backend.Help()->ViewerId() != gone;
            },
            15000));
        EXPECT_EQ(ProcessesNaming(File()), 1);
    }
    EXPECT_TRUE(boxes.seen.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, F1AfterTheViewerEnds, ::testing::Values(SIGTERM, SIGKILL, SIGABRT),
                         [](const auto& info) {
                             return std::string(info.param == SIGTERM   ? "Closed"
                                                : info.param == SIGKILL ? "Killed"
                                                                        : "Crashed");
                         });

// The game ends while its viewer is still starting: the viewer and its
// reader end with it, and the failure is told to no one.
TEST_F(HelpRaceTest, GameEndedWhileTheViewerStartsCallsNoOne) {
    Place("0.2");
    for (const int after : {0, 1, 100}) {
        SCOPED_TRACE(after);
        bool called = false;
        {
            platform::qt::QtBackend game;
            game.SetHelpViewer(TAVOLK_HELP_VIEWER);
            game.SetHelpReader(Reader());
            ASSERT_TRUE(game.ShowHelp(nullptr, File().toStdU16String(), [&] { called = true; }));
            Pass(after);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return ProcessesNaming(File()) == 0; }, 5000));
        Pass(50);
        EXPECT_FALSE(called);
    }
}

// The game as a process of its own with help open, for the test below; it
// does nothing unless that test starts it.
TEST_F(HelpRaceTest, ChildGameWithHelpOpen) {
    const QByteArray reader = qgetenv("TAVOLK_HELP_CHILD_READER");
    if (reader.isEmpty())
        GTEST_SKIP() << "run by GameKilledLeavesNoProcessBehind";
    Place(reader.constData());
    StoreSize(4);
    Open();
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    if (qEnvironmentVariableIsSet("TAVOLK_HELP_CHILD_CLOSE")) {
        // The game closes at once, its viewer still starting.
        std::printf("ready %s\n", qPrintable(File()));
        std::fflush(stdout);
        return;
    }
    // Shown, or reading for ever.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return backend.Help()->Showing() ||
                   (reader == "hang" && ProcessesNaming("tail -f -n 0 " + File()) == 1);
        },
        10000));
    std::printf("ready %s\n", qPrintable(File()));
    std::fflush(stdout);
    static_cast<void>(QTest::qWaitFor([] { return false; }, 60000));
}

struct Ending {
    const char* reader;  // a delay, or "hang"
    int signal;          // 0: the game closes by itself
};

class GameKilled : public ::testing::TestWithParam<Ending> {};

// Killed or ended by a signal, with the manual shown or its reader hanging,
// even with the viewer and reader frozen: every process of ours ends with
// the game.
TEST_P(GameKilled, LeavesNoProcessBehind) {
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TAVOLK_HELP_CHILD_READER", GetParam().reader);
    // Temporary files of its own, where the test can see them.
    QTemporaryDir temporary, runtime;
    env.insert("TMPDIR", temporary.path());
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    if (GetParam().signal == 0)
        env.insert("TAVOLK_HELP_CHILD_CLOSE", "1");
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(QCoreApplication::applicationFilePath(),
               {"--gtest_filter=HelpRaceTest.ChildGameWithHelpOpen"});
    QByteArray out;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            out += game.readAllStandardOutput();
            return out.contains("ready ") && out.indexOf('\n', out.indexOf("ready ")) > 0;
        },
        20000))
        << out.toStdString();
    const qsizetype at = out.indexOf("ready ") + 6;
    const QString file = QString::fromLocal8Bit(out.mid(at, out.indexOf('\n', at) - at));
    if (GetParam().signal == 0) {
        // Nothing of what it started calls into the game as it goes.
        ASSERT_TRUE(game.state() == QProcess::NotRunning || game.waitForFinished(20000));
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0);
    } else {
        // Stopped, they cannot notice that the game has gone: only the
        // kernel can end them.
        const QList<pid_t> ours = ProcessIdsNaming(file);
        ASSERT_GE(ours.size(), 1);
        for (const pid_t id : ours)
            ::kill(id, SIGSTOP);
        ::kill(static_cast<pid_t>(game.processId()), GetParam().signal);
        ASSERT_TRUE(game.state() == QProcess::NotRunning || game.waitForFinished(10000));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return ProcessesNaming(file) == 0; }, 5000))
        << ProcessesNaming(file) << " left running";
    // No file of the game's is left: only the test's own folders.
    const QStringList left =
        QDir(temporary.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, GameKilled,
                         ::testing::Values(Ending{"0", SIGKILL}, Ending{"hang", SIGKILL},
                                           Ending{"0", SIGTERM}, Ending{"hang", SIGTERM},
                                           Ending{"0.2", 0}),
                         [](const auto& info) {
                             if (info.param.signal == 0)
                                 return std::string("ClosedWhileTheViewerStarts");
                             return std::string(info.param.reader == std::string("hang")
                                                    ? "ReaderHanging"
                                                    : "ManualShown") +
                                    (info.param.signal == SIGKILL ? "Kill" : "Term");
                         });

// The viewer copied alone, without its reader beside it (a copy, a broken
// installation): it says it cannot show the manual, and exits with status 1
// for the game to say so, rather than going down.
TEST(ViewerAlone, WithoutItsReaderSaysItCannotShowTheManual) {
    QTemporaryDir dir;
    const QString viewer = dir.path() + "/tavolk-help";
    ASSERT_TRUE(QFile::copy(TAVOLK_HELP_VIEWER, viewer));
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(viewer, {TAVOLK_HELP_FILE});
    ASSERT_TRUE(run.waitForFinished(15000));
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 1);
    EXPECT_TRUE(run.readAll().contains("cannot be shown"));
}

// Viewers that go wrong: the game says once that help failed, ends what is
// left of the viewer, and plays on.
struct BrokenViewer {
    const char* name;
    const char* script;  // none: there is no viewer program
    // The real viewer, copied alone into a folder without its reader.
    bool withoutReader = false;
};

class BrokenViewerTest : public HelpRaceTest, public ::testing::WithParamInterface<BrokenViewer> {};

TEST_P(BrokenViewerTest, FailureIsToldOnceAndNothingIsLeft) {
    Place("0");
    const QString viewer = dir.path() + "/viewer";
    if (GetParam().withoutReader) {
        ASSERT_TRUE(QFile::copy(TAVOLK_HELP_VIEWER, viewer));
        backend.SetHelpReader(QString());
    } else if (GetParam().script) {
        QFile f(viewer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("#!/bin/sh\n") + GetParam().script + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    backend.SetHelpViewer(viewer);
    StoreSize(4);
    Open();
    BoxAnswerer boxes;
    boxes.Queue(QMessageBox::Ok);
    // The box opens from the event loop, never inside a start, a wait or a
    // signal of the viewer's process.
    bool insideProcessCall = false;
    boxes.whileOpen = [&](QMessageBox*) { insideProcessCall = InsideAChildProcessCall(); };
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.seen.empty(); }, 15000));
    EXPECT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "Failed to launch help.");
    EXPECT_FALSE(insideProcessCall);
    EXPECT_FALSE(HelpOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ProcessesNaming(viewer) == 0; }, 2000));
    // Play goes on: a puzzle can be started.
    ChooseMenuItem(0);
    EXPECT_EQ(dlg->m_bRunning, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenViewerTest,
    ::testing::Values(
        BrokenViewer{"Missing", nullptr}, BrokenViewer{"WithoutItsReader", nullptr, true},
        BrokenViewer{"Crashes", "kill -SEGV $$"}, BrokenViewer{"ExitsAtOnce", "exit 0"},
        BrokenViewer{"ShowsNothing", "exec tail -f -n 0 \"$0\""},
        BrokenViewer{"SaysNonsense", "echo shown soon; exec tail -f -n 0 \"$0\""},
        BrokenViewer{"ShowsThenNeverAnswers", "echo shown 0 0 10 10; exec tail -f -n 0 \"$0\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
