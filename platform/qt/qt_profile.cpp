#include "platform/qt/qt_profile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <optional>

#include "platform/backend.h"

namespace platform::qt {

namespace {

// Updates of one store take this lock, so that a read-modify-write of one
// copy of the program never interleaves with another's. The toolkit keeps
// its own lock file beside the store for single writes; ours has another name.
constexpr char kUpdateLockSuffix[] = ".update-lock";
// The toolkit's own lock beside the store, taken by every write.
constexpr char kStoreLockSuffix[] = ".lock";
// A copy of the program holds a lock for a few milliseconds only. One older
// than this, or one whose owner is gone, was left by a copy that crashed and
// is taken over; no profile call waits longer than this for a lock.
constexpr int kStaleLockMs = 1000;
constexpr int kLockWaitMs = 1000;

std::optional<int> ReadValue(QSettings& settings, const QString& section, const QString& entry) {
    // Pick up what other copies of the program wrote since this store was last read.
    settings.sync();
    const QVariant v = settings.value(section + QLatin1Char('/') + entry);
    if (!v.isValid())
        return std::nullopt;
    bool ok = false;
    const int value = v.toString().trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// The toolkit re-reads a store only when its size or modification time
// changed. Two writes within one millisecond that keep the size could leave
// another process with a stale copy, so every write moves the time forward.
void KeepModificationTimeMoving(const QString& file, const QDateTime& before) {
    const QDateTime after = QFileInfo(file).lastModified();
    if (!before.isValid() || after > before)
        return;
    QFile f(file);
    if (f.open(QIODevice::ReadOnly))
        f.setFileTime(before.addMSecs(1), QFileDevice::FileModificationTime);
}

bool WriteValue(QSettings& settings, const QString& section, const QString& entry, int value) {
    const QString file = settings.fileName();
    const QDateTime before = QFileInfo(file).lastModified();
    settings.setValue(section + QLatin1Char('/') + entry, value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return false;
    KeepModificationTimeMoving(file, before);
    return true;
}

// The lock lives beside the store, so its folder must exist first. The
// toolkit waits for its own lock as long as it takes, so a stale one left by
// a crashed copy is taken over (and so removed) here first.
QString PrepareFolder(const QSettings& settings) {
    const QString file = settings.fileName();
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QString storeLock = file + QLatin1String(kStoreLockSuffix);
    if (QFileInfo::exists(storeLock)) {
        QLockFile lock(storeLock);
        lock.setStaleLockTime(kStaleLockMs);
        if (lock.tryLock(kLockWaitMs))
            lock.unlock();
    }
    return file + QLatin1String(kUpdateLockSuffix);
}

// Without the lock (a folder we cannot write, say) the update still goes on.
void TakeUpdateLock(QLockFile& lock) {
    lock.setStaleLockTime(kStaleLockMs);
    lock.tryLock(kLockWaitMs);
}

}  // namespace

QString QtProfile::Location(const QString& org, const QString& app) {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, org, app).fileName();
}

int QtProfile::Get(const QString& org, const QString& app, const QString& section,
                   const QString& entry, int defaultValue) const {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, org, app);
    return ReadValue(settings, section, entry).value_or(defaultValue);
}

bool QtProfile::Write(const QString& org, const QString& app, const QString& section,
                      const QString& entry, int value) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, org, app);
    QLockFile lock(PrepareFolder(settings));
    TakeUpdateLock(lock);
    return WriteValue(settings, section, entry, value);
}

int QtProfile::Increment(const QString& org, const QString& app, const QString& section,
                         const QString& entry) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, org, app);
    QLockFile lock(PrepareFolder(settings));
    TakeUpdateLock(lock);
    const int value = WrappingIncrement(ReadValue(settings, section, entry).value_or(0));
    WriteValue(settings, section, entry, value);
    return value;
}

}  // namespace platform::qt
