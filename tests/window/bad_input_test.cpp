// The real game meeting bad input: damaged, huge or odd profiles, a profile
// folder it cannot use, locks left behind by a copy that crashed, and the
// calendar clock jumping by days during a puzzle. In every case the game
// starts, plays, and keeps every count it can store.
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "tests/window/window_fixture.h"

namespace {

class BadInputTest : public WindowTest {
public:
    // Each case has a configuration folder of its own, to spoil as it likes.
    BadInputTest() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path())); }
    ~BadInputTest() override {
        QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(TestConfigFolder()));
    }

    QString File() const { return ProfileFile(); }
    QString Folder() const { return QFileInfo(File()).absolutePath(); }
    void WriteStore(const QByteArray& content) const {
        QDir().mkpath(Folder());
        QFile f(File());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

protected:
    int Value(const char* entry, int fallback) const {
        return profile.Get("Quenmore", appName, "Tavolk", entry, fallback);
    }
    // A puzzle laid out solved and in play, as if its scramble had undone
    // itself; a click on a tile out of line with the gap then solves it.
    // When the count cannot be stored, the player is told first.
    void SolveOne(bool toldNotStored = false) {
        dlg->ResetBoard();
        dlg->GeneratePuzzle();
        dlg->m_bRunning = 1;
        dlg->StartClock();
        BoxAnswerer boxes;
        boxes.Queue(QMessageBox::Ok);
        boxes.Queue(QMessageBox::Ok);
        ClickCentre(window->Control(CTavolkDlg::TileId({0, 0})));
        ASSERT_EQ(boxes.seen.size(), toldNotStored ? 2u : 1u);
        if (toldNotStored) {
            EXPECT_TRUE(boxes.seen[0].text.contains("could not be saved to\n" + File()))
                << boxes.seen[0].text.toStdString();
            EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Warning);
        }
        EXPECT_TRUE(boxes.seen.back().text.startsWith("Congrats, you solved it!"));
    }
    // A puzzle in play given up with Stop Puzzle.
    void AbandonOne() {
        dlg->ResetBoard();
        dlg->GeneratePuzzle();
        dlg->m_bRunning = 1;
        dlg->StartClock();
        BoxAnswerer boxes;
        boxes.Queue(QMessageBox::Yes);
        boxes.Queue(QMessageBox::Ok);
        QMenuBar* bar = window->MenuBar();
        ClickAt(bar, bar->actionGeometry(bar->actions()[0]).center());
        ASSERT_EQ(boxes.seen.size(), 2u);
        EXPECT_EQ(dlg->m_bRunning, 0);
    }

private:
    QTemporaryDir m_config;
};

// The content of a lock as the toolkit writes it: owner process, its name,
// its host.
QByteArray LockContent(qint64 pid) {
    return QByteArray::number(pid) + "\nTavolk\n" + QSysInfo::machineHostName().toUtf8() + "\n";
}

// A process number that no process has now: one that just ended.
qint64 DeadPid() {
    QProcess p;
    p.start("true", {});
    p.waitForFinished();
    return p.processId() ? p.processId() : 999999;
}

void Age(const QString& file, int seconds) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                              QFileDevice::FileModificationTime));
}

struct BadProfile {
    const char* name;
    std::function<void(BadInputTest&)> setUp;
    int size;                    // the board it opens with
    int solved;                  // "solved" after one solve and one stop (-1: nothing stored)
    int unsolved;                // "unsolved" after them
    bool toldNotStored = false;  // the player hears that counts cannot be saved
};

// Test names in reports show the case by its name.
void PrintTo(const BadProfile& c, std::ostream* os) {
    *os << c.name;
}

class BadProfileTest : public BadInputTest, public ::testing::WithParamInterface<BadProfile> {};

TEST_P(BadProfileTest, GameStartsPlaysAndKeepsWhatItCan) {
    const BadProfile& c = GetParam();
    c.setUp(*this);
    QElapsedTimer elapsed;
    elapsed.start();
    Open();
    EXPECT_EQ(dlg->Size(), c.size);
    SolveOne(c.toldNotStored);
    AbandonOne();
    // A lock left by a crashed copy is taken over, not waited for: the
    // toolkit would wait half a minute for one it thinks alive.
    EXPECT_LT(elapsed.elapsed(), 10'000);
    EXPECT_EQ(Value("solved", -1), c.solved);
    EXPECT_EQ(Value("unsolved", -1), c.unsolved);
}

std::vector<BadProfile> BadProfiles() {
    return {
        {"Garbage", [](BadInputTest& t) { t.WriteStore("size==[[\n]]=5\n\\\\\n[Tavolk\n=\n"); }, 4,
         1, 1},
        {"BinaryBytes",
         [](BadInputTest& t) {
             QByteArray bytes(4096, '\0');
             for (char& b : bytes)
                 b = static_cast<char>(QRandomGenerator::global()->generate());
             t.WriteStore(bytes);
         },
         4, 1, 1},
        {"TenMegabytesThenTheValues",
         [](BadInputTest& t) {
             QByteArray big;
             big.reserve(10 * 1024 * 1024 + 100);
             const QByteArray line = "noise = [ ]; nothing here \\t that reads as a value\n";
             while (big.size() < 10 * 1024 * 1024)
                 big += line;
             t.WriteStore(big + "[Tavolk]\nsize=5\nsolved=7\nunsolved=3\n");
         },
         5, 8, 4},
        {"ValuesThatAreNoIntegers",
         [](BadInputTest& t) { t.WriteStore("[Tavolk]\nsize=five\nsolved=1e3\nunsolved=\n"); }, 4,
         1, 1},
        {"HugeValues",
         [](BadInputTest& t) {
             t.WriteStore("[Tavolk]\nsize=2147483647\nsolved=2147483646\nunsolved=99999999999\n");
         },
         6, 2147483647, 1},
        {"NegativeValues",
         [](BadInputTest& t) { t.WriteStore("[Tavolk]\nsize=-5\nsolved=-3\nunsolved=-1\n"); }, 4,
         -2, 0},
        {"SizeOutOfRange", [](BadInputTest& t) { t.WriteStore("[Tavolk]\nsize=9\nsolved=2\n"); }, 6,
         3, 1},
        {"FolderMissing", [](BadInputTest& t) { QDir(t.Folder()).removeRecursively(); }, 4, 1, 1},
        {"FolderReadOnly",
         [](BadInputTest& t) {
             t.WriteStore("[Tavolk]\nsize=5\nsolved=4\n");
             QFile::setPermissions(t.File(), QFile::ReadOwner);
             QFile::setPermissions(t.Folder(), QFile::ReadOwner | QFile::ExeOwner);
         },
         5, 4, -1, true},
        {"FolderIsAFile",
         [](BadInputTest& t) {
             QDir(t.Folder()).removeRecursively();
             QFile f(t.Folder());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         4, -1, -1, true},
        {"UpdateLockOfACrashedCopy",
         [](BadInputTest& t) {
             t.WriteStore("[Tavolk]\nsolved=10\n");
             QFile lock(t.File() + ".update-lock");
             ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
             lock.write(LockContent(DeadPid()));
         },
         4, 11, 1},
        {"StoreLockOfACrashedCopy",
         [](BadInputTest& t) {
             t.WriteStore("[Tavolk]\nunsolved=5\n");
             QFile lock(t.File() + ".lock");
             ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
             lock.write(LockContent(DeadPid()));
         },
         4, 1, 6},
        {"OldLocksOfGarbage",
         [](BadInputTest& t) {
             t.WriteStore("[Tavolk]\nsolved=1\n");
             for (const char* suffix : {".lock", ".update-lock"}) {
                 QFile lock(t.File() + suffix);
                 ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
                 lock.write("\x01\x02 not a lock");
                 lock.close();
                 Age(lock.fileName(), 3600);
             }
         },
         4, 2, 1},
        {"FreshLocksOfGarbage",
         [](BadInputTest& t) {
             t.WriteStore("[Tavolk]\nsolved=1\n");
             for (const char* suffix : {".lock", ".update-lock"}) {
                 QFile lock(t.File() + suffix);
                 ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
                 lock.write("garbage");
             }
         },
         4, 2, 1},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, BadProfileTest, ::testing::ValuesIn(BadProfiles()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BadInputTest, CalendarClockJumpingByDaysDuringAPuzzle) {
    StoreSize(4);
    Open();
    dlg->ResetBoard();
    dlg->GeneratePuzzle();
    dlg->m_bRunning = 1;
    dlg->StartClock();
    QMenuBar* bar = window->MenuBar();
    auto clock = [&] { return bar->actions()[5]->text(); };

    // Three days back: a tick shows the negative span, days dropped.
    backend.clockShift = -3 * 86400;
    ASSERT_TRUE(QTest::qWaitFor([&] { return clock().startsWith("-23:-59:"); }, 5000))
        << clock().toStdString();
    // Four days ahead of that: a day and a little later than the start.
    backend.clockShift = 86400 + 60;
    ASSERT_TRUE(QTest::qWaitFor([&] { return clock().startsWith("00:01:0"); }, 5000))
        << clock().toStdString();

    // The puzzle plays on and is counted.
    BoxAnswerer boxes;
    boxes.Queue(QMessageBox::Ok);
    ClickCentre(window->Control(CTavolkDlg::TileId({0, 0})));
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_TRUE(boxes.seen[0].text.contains("\nSolved in: 00:01:0"));
    EXPECT_EQ(Value("solved", -1), 1);
}

}  // namespace
