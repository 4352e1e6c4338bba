// Programs of ours started as child processes: the game starts the manual's
// viewer, the viewer its reader. Each ends with the process that started it,
// however that one ends (the kernel kills it when its parent dies, even by
// SIGKILL). Whatever a child does reaches its owner through the event loop
// only, never from inside a start, a write, a wait or one of the toolkit's
// process signals, so that an owner may go on to delete what it likes, start
// the child again or open a box.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

namespace common {

class ChildProcess : public QObject {
public:
    // How a run ended.
    enum class Outcome {
        FailedToStart,  // no such program, or it could not be run
        Exited,         // on its own; its exit code is told with it
        Crashed,        // by a signal that was not ours
        Ended,          // killed on its owner's word (End())
    };
    struct Events {
        // What it wrote on its standard output since last told, in order.
        std::function<void(const QByteArray& output)> output;
        // Once a run, when it is gone, after the last of its output. Not to
        // delete the ChildProcess from (deleteLater is fine).
        std::function<void(Outcome outcome, int exitCode)> ended;
    };
    // What a run is given besides its arguments.
    struct Setup {
        // Reads what Write() sends; otherwise its standard input is empty.
        bool input = false;
        // Its standard error goes where ours goes; otherwise nowhere.
        bool forwardErrors = false;
        // A descriptor of ours that it inherits under the same number; -1
        // for none. Ours should be close-on-exec, so that no other child
        // gets it.
        int handOver = -1;
    };

    explicit ChildProcess(Events events, QObject* parent = nullptr);
    // Kills a running child and waits for it to go; tells no one.
    ~ChildProcess() override;

    // Starts a run; does nothing while one is under way.
    void Start(const QString& program, const QStringList& arguments, const Setup& setup);
    // Kills the running child. Nothing more of it is told but its end, as
    // Ended, once it has gone.
    void End();
    void Write(const QByteArray& bytes);
    // Reads what the child has written and we have not, to be told before
    // anything that happens from now on: before its silence is judged.
    void ReadWaiting();
    // Started, and its end not yet told.
    bool Running() const { return m_running; }
    qint64 ProcessId() const { return m_process.processId(); }

private:
    // Runs `then` from the event loop, unless the run has been told ended
    // by then.
    void Post(std::function<void()> then);
    void TellOutput();
    void TellEnd(Outcome outcome, int exitCode);

    QProcess m_process;
    Events m_events;
    int m_run = 0;
    bool m_running = false;
    bool m_ending = false;
};

}  // namespace common
