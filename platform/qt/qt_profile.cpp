#include "platform/qt/qt_profile.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/backend.h"

namespace platform::qt {

namespace {

// Updates of one store take this lock, so that a read-modify-write of one
// copy of the program never interleaves with another's. The toolkit keeps
// its own lock file beside the store for single writes; ours has another name.
constexpr char kUpdateLockSuffix[] = ".update-lock";
// The toolkit's own lock beside the store, taken by every write.
constexpr char kStoreLockSuffix[] = ".lock";
// A copy of the program holds a lock for a few milliseconds. A lock whose
// owner is gone was left by a copy that crashed and is taken over at once;
// one that names no owner (damaged) after this moment.
constexpr int kDamagedLockMs = 1000;
// However busy the machine, no copy holds a lock this long; past it the
// update goes on without the lock rather than hold the window up.
constexpr int kLongestWaitMs = 10000;
// Another copy's lock is looked at again this often while we wait.
constexpr std::chrono::milliseconds kPoll{1};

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

// Takes the lock, waiting while a live copy of the program holds it; true
// when it is held. A lock whose owner is gone is taken over at once; one
// that names no owner at once when it is old, else after a moment (a copy
// may be writing its name into it just now). A lock that cannot be made at all (a
// folder we cannot write) is not waited for.
bool TakeLock(QLockFile& lock) {
    // Never by age alone: a copy slowed down by a busy machine keeps its lock.
    lock.setStaleLockTime(0);
    QElapsedTimer waited;
    waited.start();
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError)
            return false;
        qint64 pid = 0;
        QString host, app;
        const bool named = lock.getLockInfo(&pid, &host, &app);
        const QFileInfo file(lock.fileName());
        const bool old = file.lastModified().msecsTo(QDateTime::currentDateTime()) > kDamagedLockMs;
        if (!named && file.exists() && (old || waited.elapsed() > kDamagedLockMs))
            lock.removeStaleLockFile();
        else if (waited.elapsed() > kLongestWaitMs)
            return false;
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

// The lock lives beside the store, so its folder must exist first. The
// toolkit's own lock is cleared of a crashed copy's leftover here, since the
// toolkit itself would wait half a minute for a damaged one.
QString PrepareFolder(const QSettings& settings) {
    const QString file = settings.fileName();
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (QLockFile storeLock(file + QLatin1String(kStoreLockSuffix));
        QFileInfo::exists(storeLock.fileName()) && TakeLock(storeLock))
        storeLock.unlock();
    return file + QLatin1String(kUpdateLockSuffix);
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
    TakeLock(lock);  // without it the write is still tried
    return WriteValue(settings, section, entry, value);
}

int QtProfile::Increment(const QString& org, const QString& app, const QString& section,
                         const QString& entry) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, org, app);
    QLockFile lock(PrepareFolder(settings));
    TakeLock(lock);
    const int value = WrappingIncrement(ReadValue(settings, section, entry).value_or(0));
    WriteValue(settings, section, entry, value);
    return value;
}

}  // namespace platform::qt
