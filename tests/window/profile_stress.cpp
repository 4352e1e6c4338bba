// Adds 1 to a profile counter again and again, as a copy of the program
// would, and prints each value it stored, one a line, the moment it is stored:
//   profile_stress CONFIG_FOLDER APP_NAME ENTRY COUNT
// A value not stored prints "not stored". With a COUNT of 0 it counts until
// it is killed.
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <cstdio>
#include <string>

#include "platform/qt/qt_profile.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: profile_stress CONFIG_FOLDER APP_NAME ENTRY COUNT\n");
        return 2;
    }
    qputenv("XDG_CONFIG_HOME", argv[1]);
    const QString app = QString::fromLocal8Bit(argv[2]);
    const QString entry = QString::fromLocal8Bit(argv[3]);
    const int count = QByteArray(argv[4]).toInt();
    platform::qt::QtProfile profile;
    for (int i = 0; count == 0 || i < count; ++i) {
        const platform::ProfileUpdate update = profile.Increment("Quenmore", app, "Tavolk", entry);
        // Unbuffered, so what a killed copy printed is all it stored.
        const std::string line =
            update.stored ? std::to_string(update.value) + "\n" : std::string("not stored\n");
        if (::write(STDOUT_FILENO, line.data(), line.size()) < 0)
            return 1;
    }
    return 0;
}
