// The per-user profile: a settings file in the toolkit's native format (INI)
// under the user's configuration folder, `<config>/<org>/<app>.conf`, section
// and key as given. Copies of the program share it: every change is a
// read-modify-write under a lock the system releases when its holder ends,
// reads the file's bytes as they are now, and replaces the file atomically.
#pragma once

#include <QString>

#include "platform/backend.h"

namespace platform::qt {

class QtProfile {
public:
    int Get(const QString& org, const QString& app, const QString& section, const QString& entry,
            int defaultValue) const;
    // False when the value could not be stored.
    bool Write(const QString& org, const QString& app, const QString& section, const QString& entry,
               int value);
    ProfileUpdate Increment(const QString& org, const QString& app, const QString& section,
                            const QString& entry);
    // Where the values of (org, app) are kept; empty when the user has no
    // configuration folder (no home and no absolute XDG_CONFIG_HOME).
    static QString Location(const QString& org, const QString& app);
};

}  // namespace platform::qt
