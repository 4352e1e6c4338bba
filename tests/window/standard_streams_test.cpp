// Each of our programs started with standard streams closed (`2>&-`, a
// careless launcher): the streams lead nowhere from the start, rather than
// to the next file the program opens (a display connection, a lock, the
// profile being written), so that nothing meant for them ends up in a file
// or a connection.
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/window/window_fixture.h"

namespace {

struct ClosedStreams {
    const char* name;
    const char* program;  // "game", "viewer" or "reader"
    QList<int> closed;
};

void PrintTo(const ClosedStreams& c, std::ostream* os) {
    *os << c.name;
}

class StandardStreamsTest : public ::testing::TestWithParam<ClosedStreams> {};

// Where a link of process `pid` leads ("exe", "fd/2"); empty when there is
// none, as for a closed descriptor.
QByteArray Target(qint64 pid, const QString& link) {
    char target[4096];
    const ssize_t n = ::readlink(
        QString("/proc/%1/%2").arg(pid).arg(link).toLocal8Bit().constData(), target, sizeof target);
    return n > 0 ? QByteArray(target, static_cast<qsizetype>(n)) : QByteArray();
}

TEST_P(StandardStreamsTest, ClosedStreamsLeadNowhere) {
    const ClosedStreams& c = GetParam();
    QTemporaryDir dir;
    // A help file that never comes: the reader waits for it to open, the
    // viewer for its reader, the game for nothing. Each stays to be seen.
    const QString fifo = dir.path() + "/Tavolk.chm";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QStringList command;
    if (c.program == std::string("game"))
        command = {TAVOLK_GAME};
    else if (c.program == std::string("viewer"))
        command = {TAVOLK_HELP_VIEWER, "--reader", TAVOLK_HELP_READER, fifo};
    else
        command = {TAVOLK_HELP_READER, fifo};
    QString closing;
    for (const int fd : c.closed)
        closing += QString(" %1>&-").arg(fd);
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("XDG_RUNTIME_DIR");
    env.insert("XDG_CONFIG_HOME", dir.path());
    run.setProcessEnvironment(env);
    run.start("sh", QStringList{"-c", "exec \"$0\" \"$@\"" + closing} + command);
    ASSERT_TRUE(run.waitForStarted());
    // The shell closes the streams and becomes the program. While the
    // dynamic loader maps the libraries, a closed descriptor may briefly
    // hold one of them; once the program runs, each must lead to /dev/null
    // and stay there (the program waits for the help file meanwhile).
    const QByteArray program = QFile::encodeName(QFileInfo(command[0]).canonicalFilePath());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Target(run.processId(), "exe") == program; }, 10000));
    for (const int fd : c.closed) {
        SCOPED_TRACE(fd);
        const QString link = QString("fd/%1").arg(fd);
        const bool settled =
            QTest::qWaitFor([&] { return Target(run.processId(), link) == "/dev/null"; }, 10000);
        EXPECT_TRUE(settled) << Target(run.processId(), link).constData();
    }
    run.kill();
    run.waitForFinished();
}

INSTANTIATE_TEST_SUITE_P(Cases, StandardStreamsTest,
                         ::testing::Values(ClosedStreams{"GameWithoutErrors", "game", {2}},
                                           ClosedStreams{"GameWithoutAny", "game", {0, 1, 2}},
                                           ClosedStreams{"ViewerWithoutErrors", "viewer", {2}},
                                           ClosedStreams{
                                               "ViewerWithoutOutputOrErrors", "viewer", {1, 2}},
                                           ClosedStreams{"ReaderWithoutErrors", "reader", {2}},
                                           ClosedStreams{"ReaderWithoutAny", "reader", {0, 1, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
