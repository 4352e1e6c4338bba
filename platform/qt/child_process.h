// Programs of ours that the game starts (the help viewer, and the reader the
// viewer starts) end with the process that started them, however it ends:
// the kernel kills them when it dies, even by SIGKILL.
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QProcess>

namespace platform::qt {

inline void EndWithParent(QProcess& process) {
    const pid_t parent = ::getpid();
    // Runs in the child before it starts the program: only calls that are
    // safe there.
    process.setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent died before the request took hold.
        if (::getppid() != parent)
            ::_exit(127);
    });
}

}  // namespace platform::qt
