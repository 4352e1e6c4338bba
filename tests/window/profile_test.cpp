// The profile in its settings file: defaults, damaged and special files,
// stores that cannot be written, locks in every state, and counters shared
// by copies that start, race and are killed.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QStringEncoder>
#include <QSysInfo>
#include <QTest>
#include <climits>
#include <cstdio>
#include <functional>
#include <set>

#include "tests/window/window_fixture.h"

namespace {

using platform::qt::QtProfile;

// Points the profile at another configuration folder while it lives.
class ConfigFolder {
public:
    explicit ConfigFolder(const QByteArray& path, bool set = true) {
        if (set)
            qputenv("XDG_CONFIG_HOME", path);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    ~ConfigFolder() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(TestConfigFolder())); }
};

class ProfileTest : public ::testing::Test {
protected:
    int Get(const QString& entry, int def) const {
        return profile.Get("Quenmore", app, "Tavolk", entry, def);
    }
    platform::ProfileUpdate Increment(const QString& entry = "solved") {
        return profile.Increment("Quenmore", app, "Tavolk", entry);
    }
    QString File() const { return QtProfile::Location("Quenmore", app); }
    QString Folder() const { return QFileInfo(File()).absolutePath(); }
    void WriteFile(const QByteArray& content) const {
        QDir().mkpath(Folder());
        QFile f(File());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    QByteArray Content() const {
        QFile f(File());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The files the profile has beside it, besides its lock file, which
    // stays for good.
    QStringList Others() const {
        const QString name = QFileInfo(File()).fileName();
        QStringList names = QDir(Folder()).entryList(
            {name + ".*"}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        names.removeAll(name + ".flock");
        return names;
    }

    QtProfile profile;
    QString app = UniqueAppName();
};

TEST_F(ProfileTest, FreshStoreGivesTheDefaultsAndKeepsWhatIsWritten) {
    EXPECT_EQ(Get("size", 4), 4);
    EXPECT_EQ(Get("solved", 0), 0);
    EXPECT_TRUE(profile.Write("Quenmore", app, "Tavolk", "size", 5));
    EXPECT_EQ(Get("size", 4), 5);
    EXPECT_EQ(Increment().value, 1);
    const platform::ProfileUpdate second = Increment();
    EXPECT_EQ(second.value, 2);
    EXPECT_TRUE(second.stored);

    // The values live in the toolkit's native format under the organisation
    // and application, and nothing else is left beside them.
    EXPECT_EQ(File(), TestConfigFolder() + "/Quenmore/" + app + ".conf");
    QSettings settings(File(), QSettings::IniFormat);
    EXPECT_EQ(settings.value("Tavolk/size").toInt(), 5);
    EXPECT_EQ(settings.value("Tavolk/solved").toInt(), 2);
    EXPECT_EQ(Others(), QStringList());
}

TEST_F(ProfileTest, ChangesKeepEverythingElseInTheFile) {
    WriteFile(
        "; kept by hand\n[General]\nsolved=77\n\n[Tavolk]\nsize = 5\nsolved=1\nsolved=2\n\n"
        "[Other]\nx=\"y\"\r\n");
    EXPECT_EQ(Get("solved", 0), 2);  // the last setting counts
    EXPECT_EQ(Increment().value, 3);
    EXPECT_EQ(Increment("unsolved").value, 1);
    EXPECT_EQ(Content(),
              "; kept by hand\n[General]\nsolved=77\n\n[Tavolk]\nsize = 5\nsolved=3\nunsolved=1\n\n"
              "[Other]\nx=\"y\"\r\n");
    EXPECT_EQ(Get("size", 4), 5);
}

// Profiles written by other editors: lines that end in a carriage return
// alone, or in CR LF, and a byte-order mark before the first line. Each is
// read as its lines say, and a change keeps every other byte as it was.
TEST_F(ProfileTest, LineEndingsAndAByteOrderMarkOfOtherEditors) {
    const struct {
        const char* name;
        QByteArray before, after;
    } cases[] = {
        {"carriage returns", "; mine\r[Tavolk]\rsolved=7\r[Other]\rx=1\r",
         "; mine\r[Tavolk]\rsolved=8\r[Other]\rx=1\r"},
        {"CR LF", "[Tavolk]\r\nsolved=7\r\n", "[Tavolk]\r\nsolved=8\r\n"},
        {"no ending at the end", "[Tavolk]\rsolved=7", "[Tavolk]\rsolved=8\r"},
        {"byte-order mark", "\xEF\xBB\xBF[Tavolk]\nsolved=7\n", "\xEF\xBB\xBF[Tavolk]\nsolved=8\n"},
        {"byte-order mark and carriage returns", "\xEF\xBB\xBF[Tavolk]\rsolved=7\r",
         "\xEF\xBB\xBF[Tavolk]\rsolved=8\r"},
        {"a new section after CR lines", "\xEF\xBB\xBF[Other]\rsolved=7\r",
         "\xEF\xBB\xBF[Other]\rsolved=7\r\r[Tavolk]\rsolved=1\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.before);
        const int before = Get("solved", 0);
        EXPECT_EQ(Increment().value, before + 1);
        EXPECT_EQ(Content(), c.after);
    }
}

// Profiles in UTF-16, either way round, with the mark that says which: read
// as the text they are, counted once, and written back whole in the same
// form. One that does not decode whole is not ours to rewrite.
TEST_F(ProfileTest, Utf16ProfilesAreCountedAndKeptWhole) {
    const QString before = QStringLiteral(
        "; Gr\u00f6\u00dfe von Hand\r\n[Other]\r\nname=Zo\u00eb \U0001F600\r\n\r\n"
        "[Tavolk]\r\nsize=5\r\nsolved=7\r\nunsolved=2\r\n");
    QString after = before;
    after.replace("\nsolved=7", "\nsolved=8");
    const struct {
        const char* name;
        QStringConverter::Encoding encoding;
        QByteArray mark;
    } forms[] = {{"little-endian", QStringConverter::Utf16LE, "\xFF\xFE"},
                 {"big-endian", QStringConverter::Utf16BE, "\xFE\xFF"}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        const auto encoded = [&](const QString& text) {
            QStringEncoder encode(form.encoding);
            return form.mark + QByteArray(encode(text));
        };
        WriteFile(encoded(before));
        EXPECT_EQ(Get("size", 4), 5);
        EXPECT_EQ(Get("unsolved", 0), 2);
        const platform::ProfileUpdate update = Increment();
        EXPECT_EQ(update.value, 8);
        EXPECT_TRUE(update.stored);
        EXPECT_EQ(Content(), encoded(after));

        const QByteArray damaged = encoded(before) + '\x01';
        WriteFile(damaged);
        EXPECT_EQ(Get("size", 4), 4);
        EXPECT_FALSE(Increment().stored);
        EXPECT_EQ(Content(), damaged);
    }
}

TEST_F(ProfileTest, ValuesThatAreNoIntegersGiveTheDefault) {
    const char* stored[] = {"abc", "9.5", "", "99999999999", "0x10", "@Variant(\\0\\0\\0\\x7f)",
                            "4 5"};
    for (const char* value : stored) {
        WriteFile(QByteArray("[Tavolk]\nsize=") + value + "\n");
        EXPECT_EQ(Get("size", 4), 4) << value;
    }
    WriteFile("[Tavolk]\nsize=-3\nsolved=2147483647\n");
    EXPECT_EQ(Get("size", 4), -3);
    // A count at the largest value stays there, and is never negative.
    EXPECT_EQ(Increment().value, INT_MAX);
    EXPECT_EQ(Get("solved", 0), INT_MAX);
}

TEST_F(ProfileTest, GarbageStoreGivesTheDefaultsAndCanBeWrittenAgain) {
    WriteFile(QByteArray("\x00\x01\xfe\xff garbage [[[ = = =\n\xc3\x28", 24));
    EXPECT_EQ(Get("size", 4), 4);
    EXPECT_EQ(Get("unsolved", 0), 0);
    EXPECT_EQ(Increment("unsolved").value, 1);
    EXPECT_EQ(Get("unsolved", 0), 1);
}

TEST_F(ProfileTest, ReadOnlyStoreIsNotReplacedAndSaysSo) {
    WriteFile("[Tavolk]\nsolved=3\n");
    ASSERT_EQ(::chmod(QFile::encodeName(File()).constData(), 0444), 0);
    const platform::ProfileUpdate update = Increment();
    EXPECT_EQ(update.value, 4);  // what the report shows
    EXPECT_FALSE(update.stored);
    EXPECT_FALSE(profile.Write("Quenmore", app, "Tavolk", "size", 6));
    EXPECT_EQ(Content(), "[Tavolk]\nsolved=3\n");
}

TEST_F(ProfileTest, FullDiskFailsTheWriteAndKeepsTheOldFile) {
    WriteFile("[Tavolk]\nsolved=3\n");
    // A copy whose files may not grow past a few bytes fails every write as
    // a full disk does.
    QProcess p;
    p.setChildProcessModifier([] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{8, 8};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    p.start(PROFILE_STRESS_PATH, {TestConfigFolder(), app, "solved", "3"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.readAllStandardOutput(), "not stored\nnot stored\nnot stored\n");
    EXPECT_EQ(Content(), "[Tavolk]\nsolved=3\n");
    EXPECT_EQ(Others(), QStringList());
}

struct SpecialStore {
    const char* name;
    std::function<bool(const QString& file)> make;
};

void PrintTo(const SpecialStore& c, std::ostream* os) {
    *os << c.name;
}

class SpecialStoreTest : public ProfileTest, public ::testing::WithParamInterface<SpecialStore> {};

// Only a regular file is a profile: anything else is neither read, nor
// replaced, nor waited for.
TEST_P(SpecialStoreTest, IsNeitherReadNorWritten) {
    QDir().mkpath(Folder());
    ASSERT_TRUE(GetParam().make(File()));
    struct stat before {};
    ASSERT_EQ(::lstat(QFile::encodeName(File()).constData(), &before), 0);
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(Get("size", 4), 4);
    const platform::ProfileUpdate update = Increment();
    EXPECT_EQ(update.value, 1);
    EXPECT_FALSE(update.stored);
    EXPECT_LT(waited.elapsed(), 1000);
    struct stat after {};
    ASSERT_EQ(::lstat(QFile::encodeName(File()).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialStoreTest,
    ::testing::Values(SpecialStore{"Fifo",
                                   [](const QString& f) {
                                       return ::mkfifo(QFile::encodeName(f).constData(), 0600) == 0;
                                   }},
                      SpecialStore{"LinkToADevice",
                                   [](const QString& f) { return QFile::link("/dev/zero", f); }},
                      SpecialStore{"LinkToAFifo",
                                   [](const QString& f) {
                                       return ::mkfifo(QFile::encodeName(f + ".fifo").constData(),
                                                       0600) == 0 &&
                                              QFile::link(f + ".fifo", f);
                                   }},
                      SpecialStore{"Folder", [](const QString& f) { return QDir().mkpath(f); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTest, LinkToARegularFileIsWrittenThrough) {
    QDir().mkpath(Folder());
    const QString target = Folder() + "/kept-elsewhere-" + app;
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Tavolk]\nsolved=9\n");
    }
    ASSERT_TRUE(QFile::link(target, File()));
    EXPECT_EQ(Increment().value, 10);
    EXPECT_TRUE(QFileInfo(File()).isSymLink());
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "[Tavolk]\nsolved=10\n");
}

TEST_F(ProfileTest, WithoutAConfigurationFolderNothingIsStored) {
    // A relative XDG_CONFIG_HOME is ignored, as the XDG rules say.
    const QByteArray home = qgetenv("HOME");
    {
        ConfigFolder relative("relative/config");
        EXPECT_EQ(File(), QFile::decodeName(home) + "/.config/Quenmore/" + app + ".conf");
    }
    {
        ConfigFolder none("", false);
        qunsetenv("HOME");
        EXPECT_EQ(File(), QString());
        EXPECT_EQ(Get("size", 4), 4);
        const platform::ProfileUpdate update = Increment();
        qputenv("HOME", home);
        EXPECT_EQ(update.value, 1);
        EXPECT_FALSE(update.stored);
    }
    EXPECT_FALSE(QFile::exists("/.config/Quenmore/" + app + ".conf"));
}

TEST_F(ProfileTest, StoreThatCannotBeWrittenGivesDefaultsAndLosesOnlyTheWrite) {
    // A plain file where the folder should be: nothing can be created below it,
    // whoever runs the test.
    const QString blocker = TestConfigFolder() + "/blocked-" + app;
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ConfigFolder blocked(QFile::encodeName(blocker + "/config"));
    EXPECT_EQ(Get("size", 4), 4);
    EXPECT_FALSE(profile.Write("Quenmore", app, "Tavolk", "size", 6));
    const platform::ProfileUpdate update = Increment();
    EXPECT_EQ(update.value, 1);
    EXPECT_FALSE(update.stored);
    EXPECT_EQ(Get("size", 4), 4);
}

// Files a killed copy leaves behind are cleared by the next change.
TEST_F(ProfileTest, LeftoversOfAKilledCopyAreRemoved) {
    WriteFile("[Tavolk]\nsolved=1\n");
    const QString file = File();
    for (const QString& name : {file + ".new-a1B2c3"}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Tavolk]\nsolv");
    }
    // So is an earlier version's lock that names a process gone from this host.
    QProcess gone;
    gone.start("sh", {"-c", "echo $$"});
    ASSERT_TRUE(gone.waitForFinished());
    {
        QFile f(file + ".update-lock");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(gone.readAllStandardOutput().trimmed() + "\nTavolk\n" +
                QSysInfo::machineHostName().toUtf8() + "\n");
    }
    EXPECT_EQ(Increment().value, 2);
    EXPECT_EQ(Others(), QStringList());
}

struct LockState {
    const char* name;
    QByteArray content;  // of the lock file; null: held by a stopped process
    int ageSeconds;
    bool stored;
};

void PrintTo(const LockState& c, std::ostream* os) {
    *os << c.name;
}

class LockStateTest : public ProfileTest, public ::testing::WithParamInterface<LockState> {};

// Whatever a lock file says, only a holder the system still sees holds it:
// a write waits for nobody else, and for a stopped holder at most 2 s, then
// fails openly.
TEST_P(LockStateTest, WriteWaitsOnlyForALiveHolder) {
    const LockState& c = GetParam();
    WriteFile("[Tavolk]\nsolved=5\n");
    const QString lock = File() + ".flock";
    QProcess holder;
    if (c.content.isNull()) {
        holder.start("sh", {"-c", "exec 9>\"$0\"; flock 9; echo held; kill -STOP $$", lock});
        ASSERT_TRUE(holder.waitForReadyRead(10000));
    } else {
        QFile f(lock);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-c.ageSeconds),
                                  QFileDevice::FileModificationTime));
    }
    QElapsedTimer waited;
    waited.start();
    const platform::ProfileUpdate update = Increment();
    const qint64 ms = waited.elapsed();
    EXPECT_EQ(update.value, 6);
    EXPECT_EQ(update.stored, c.stored);
    EXPECT_EQ(Get("solved", 0), c.stored ? 6 : 5);
    if (c.stored) {
        EXPECT_LT(ms, 500);
    } else {
        EXPECT_GE(ms, 1500);
        EXPECT_LT(ms, 3000);
        ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
        holder.waitForFinished();
        EXPECT_TRUE(Increment().stored);  // gone with its holder
    }
}

QByteArray Named(qint64 pid, const QString& host) {
    return QByteArray::number(pid) + "\nTavolk\n" + host.toUtf8() + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LockStateTest,
    ::testing::Values(LockState{"FreshAndEmpty", "", 0, true},
                      LockState{"OldAndEmpty", "", 86400, true},
                      LockState{"FromTheFuture", "", -365 * 86400, true},
                      LockState{"AnotherHost", Named(1, "elsewhere.example"), 0, true},
                      LockState{"LiveProcessOfTheSameName",
                                Named(::getpid(), QSysInfo::machineHostName()), 0, true},
                      LockState{"HeldByAStoppedProcess", QByteArray(), 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Copies of the counter, each printing every value it stored.
class Copy {
public:
    Copy(const QString& app, int count) {
        m_process.start(PROFILE_STRESS_PATH,
                        {TestConfigFolder(), app, "solved", QString::number(count)});
    }
    QProcess& Process() { return m_process; }
    // Every value the copy reported stored, once it has ended.
    std::vector<int> Finish() {
        m_process.waitForFinished(120000);
        std::vector<int> values;
        for (const QByteArray& line : m_process.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                values.push_back(line.toInt());
        return values;
    }

private:
    QProcess m_process;
};

// No value was reported twice, every one is at most the total, and the
// total exceeds the reported count only by what killed copies stored
// without living to report it.
void ExpectExact(const std::vector<int>& reported, int total, int kills) {
    const std::set<int> distinct(reported.begin(), reported.end());
    std::printf("%zu increments reported, %zu distinct, %d stored, %d copies killed\n",
                reported.size(), distinct.size(), total, kills);
    EXPECT_EQ(distinct.size(), reported.size()) << "a value was stored twice";
    if (!distinct.empty()) {
        EXPECT_LE(*distinct.rbegin(), total);
    }
    EXPECT_GE(total, static_cast<int>(reported.size())) << "a count was lost";
    EXPECT_LE(total, static_cast<int>(reported.size()) + kills);
}

TEST_F(ProfileTest, TwoCopiesCountingAtOnceLoseNoIncrement) {
    Copy a(app, 500), b(app, 500);
    std::vector<int> reported = a.Finish();
    const std::vector<int> more = b.Finish();
    reported.insert(reported.end(), more.begin(), more.end());
    EXPECT_EQ(reported.size(), 1000u);
    EXPECT_EQ(Get("solved", 0), 1000);
    ExpectExact(reported, 1000, 0);
}

// Two copies count; one of them is killed at a random moment, over and over.
TEST_F(ProfileTest, CopiesKilledWhileCountingLoseNothingAndRepeatNothing) {
    const int rounds = qEnvironmentVariableIntValue("TAVOLK_KILL_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("TAVOLK_KILL_ROUNDS")
                           : 300;
    std::vector<int> reported;
    for (int round = 0; round < rounds; ++round) {
        Copy victim(app, 0), survivor(app, 20);
        ASSERT_TRUE(victim.Process().waitForStarted());
        // Kill it after a random number of its own increments, at a random
        // point of the next one.
        const int before = QRandomGenerator::global()->bounded(4);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return victim.Process().peek(4096).count('\n') >= before; }, 30000));
        for (int spin = QRandomGenerator::global()->bounded(20000); spin > 0; --spin)
            QRandomGenerator::global()->generate();
        victim.Process().kill();
        for (std::vector<int> values : {victim.Finish(), survivor.Finish()})
            reported.insert(reported.end(), values.begin(), values.end());
    }
    ExpectExact(reported, Get("solved", 0), rounds);
    EXPECT_EQ(Others(), QStringList());
}

// A copy that starts while another writes reads the file as it is now,
// never an older state cached before it took the lock.
TEST_F(ProfileTest, CopiesStartingDuringWritesNeitherLoseNorRepeat) {
    const int starts = qEnvironmentVariableIntValue("TAVOLK_START_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("TAVOLK_START_ROUNDS")
                           : 2000;
    Copy looping(app, 0);
    std::vector<int> reported;
    for (int i = 0; i < starts; ++i) {
        const std::vector<int> values = Copy(app, 1).Finish();
        ASSERT_EQ(values.size(), 1u);
        reported.push_back(values[0]);
    }
    looping.Process().terminate();
    const std::vector<int> more = looping.Finish();
    reported.insert(reported.end(), more.begin(), more.end());
    ExpectExact(reported, Get("solved", 0), 1);
}

TEST_F(ProfileTest, EveryReadSeesWhatAnotherCopyJustWrote) {
    // Read the store, then let other processes change it repeatedly; each
    // read afterwards must see the latest value.
    for (int round = 1; round <= 20; ++round) {
        EXPECT_EQ(Get("solved", 0), round - 1);
        Copy(app, 1).Finish();
        EXPECT_EQ(Get("solved", 0), round);
    }
}

}  // namespace
