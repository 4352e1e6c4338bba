// A program started with a standard stream closed (`2>&-`, a careless
// launcher) would hand that descriptor to the next file it opens: a display
// connection, a lock, a help file. What is meant for the stream would then
// be written into that file, or read from it. Each of our programs calls
// this before it opens anything, so that a closed stream reads and writes
// nothing instead.
#pragma once

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

namespace common {

inline void OpenClosedStandardStreams() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        // The lowest free descriptor: this one, as those below are open.
        const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

}  // namespace common
