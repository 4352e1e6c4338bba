#include "common/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <utility>

namespace common {

namespace {

// How long a killed child may take to go when its owner cannot wait for
// the event loop to see it.
constexpr int kEndingMs = 1000;

}  // namespace

ChildProcess::ChildProcess(Events events, QObject* parent)
    : QObject(parent), m_events(std::move(events)) {
    // The toolkit's signals come from inside starts and waits: each only
    // notes what happened, for the event loop to tell.
    connect(&m_process, &QProcess::readyReadStandardOutput, this,
            [this] { Post([this] { TellOutput(); }); });
    connect(&m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        Post([this, code, status] {
            TellEnd(status == QProcess::NormalExit ? Outcome::Exited : Outcome::Crashed, code);
        });
    });
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Post([this] { TellEnd(Outcome::FailedToStart, -1); });
    });
}

ChildProcess::~ChildProcess() {
    m_process.disconnect(this);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(kEndingMs);
    }
}

void ChildProcess::Start(const QString& program, const QStringList& arguments, const Setup& setup) {
    if (m_running)
        return;
    ++m_run;
    m_running = true;
    m_ending = false;
    m_process.setStandardInputFile(setup.input ? QString() : QProcess::nullDevice());
    m_process.setProcessChannelMode(setup.forwardErrors ? QProcess::ForwardedErrorChannel
                                                        : QProcess::SeparateChannels);
    m_process.setStandardErrorFile(setup.forwardErrors ? QString() : QProcess::nullDevice());
    const pid_t parent = ::getpid();
    const int handOver = setup.handOver;
    // Runs in the child before it starts the program: only calls that are
    // safe there.
    m_process.setChildProcessModifier([parent, handOver] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent died before the request took hold.
        if (::getppid() != parent)
            ::_exit(127);
        // Kept across the program's start, in this child only.
        if (handOver >= 0)
            ::fcntl(handOver, F_SETFD, 0);
    });
    m_process.start(program, arguments);
}

void ChildProcess::End() {
    if (!m_running)
        return;
    m_ending = true;
    if (m_process.state() != QProcess::NotRunning)
        m_process.kill();
}

void ChildProcess::Write(const QByteArray& bytes) {
    if (m_running && !m_ending && m_process.state() == QProcess::Running)
        m_process.write(bytes);
}

void ChildProcess::ReadWaiting() {
    if (m_running && m_process.state() == QProcess::Running)
        m_process.waitForReadyRead(0);
}

void ChildProcess::Post(std::function<void()> then) {
    QMetaObject::invokeMethod(
        this,
        [this, run = m_run, then = std::move(then)] {
            if (run == m_run && m_running)
                then();
        },
        Qt::QueuedConnection);
}

void ChildProcess::TellOutput() {
    // A child that never started has nothing to read.
    if (!m_process.isReadable())
        return;
    const QByteArray output = m_process.readAllStandardOutput();
    if (!output.isEmpty() && !m_ending && m_events.output)
        m_events.output(output);
}

void ChildProcess::TellEnd(Outcome outcome, int exitCode) {
    TellOutput();
    m_running = false;
    if (std::exchange(m_ending, false))
        outcome = Outcome::Ended;
    if (m_events.ended)
        m_events.ended(outcome, exitCode);
}

}  // namespace common
