#include "platform/qt/qt_profile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QSysInfo>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <utility>

namespace platform::qt {

namespace {

// Every change of the store holds an advisory lock on this file beside it.
// The system drops the lock the moment its holder ends, however it ends, so
// no lock is ever judged by its age, its clock or the name inside it.
constexpr char kLockSuffix[] = ".flock";
// A new content is written here first, then renamed over the store.
constexpr char kTempInfix[] = ".new-";
// Lock files of earlier versions, which named their owner inside.
constexpr const char* kOldLockSuffixes[] = {".lock", ".update-lock"};
// A copy holds the lock for a few milliseconds; one that holds it this long
// is stopped or stuck, and the change is given up rather than the window held.
constexpr std::chrono::milliseconds kLongestWait{2000};
// A store this large is no profile of ours: it is neither parsed nor replaced.
constexpr qint64 kLargestStore = 64LL * 1024 * 1024;

QByteArray Path(const QString& file) {
    return QFile::encodeName(file);
}

// The user's configuration folder by the XDG rules: XDG_CONFIG_HOME when it
// is an absolute path, else ~/.config; none without an absolute home.
QString ConfigFolder() {
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    if (xdg.startsWith('/'))
        return QFile::decodeName(xdg);
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/'))
        return QFile::decodeName(home) + QLatin1String("/.config");
    return {};
}

// How a store's text is written. Some editors write UTF-16, beginning with
// the byte-order mark that says which way round; such a store is read as the
// text it is and written back whole in the same form.
enum class Form { Utf8, Utf16LE, Utf16BE };

// The store as it is on disk now: its text as UTF-8 (a UTF-8 mark, if any,
// kept in it), and the form to write it back in.
struct Snapshot {
    enum State { Missing, Regular, Unusable } state = Missing;
    QByteArray text;
    Form form = Form::Utf8;
    struct stat info {};
};

const QByteArray kUtf16LEMark("\xFF\xFE", 2);
const QByteArray kUtf16BEMark("\xFE\xFF", 2);

// The text of `bytes`, as UTF-8 and the form it came in; none when UTF-16
// that does not decode whole, which is not ours to rewrite.
std::optional<std::pair<QByteArray, Form>> Decoded(const QByteArray& bytes) {
    const Form form = bytes.startsWith(kUtf16LEMark)   ? Form::Utf16LE
                      : bytes.startsWith(kUtf16BEMark) ? Form::Utf16BE
                                                       : Form::Utf8;
    if (form == Form::Utf8)
        return std::pair(bytes, form);
    const QByteArray units = bytes.mid(2);
    QStringDecoder decode(
        form == Form::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
        QStringConverter::Flag::Stateless);
    const QString text = decode(units);
    if (units.size() % 2 != 0 || decode.hasError())
        return std::nullopt;
    return std::pair(text.toUtf8(), form);
}

// The store's bytes for `text` in `form`, its mark first.
QByteArray Encoded(const QByteArray& text, Form form) {
    if (form == Form::Utf8)
        return text;
    QStringEncoder encode(
        form == Form::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
        QStringConverter::Flag::Stateless);
    const QByteArray units = encode(QString::fromUtf8(text));
    return (form == Form::Utf16LE ? kUtf16LEMark : kUtf16BEMark) + units;
}

// Reads the store's current bytes. Whatever the path names, opening it never
// blocks (a FIFO) and only a regular file is read (not a device or socket).
Snapshot ReadStore(const QString& file) {
    Snapshot s;
    if (file.isEmpty()) {
        s.state = Snapshot::Unusable;
        return s;
    }
    const int fd = ::open(Path(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        struct stat link {};
        s.state = errno == ENOENT && ::lstat(Path(file).constData(), &link) != 0
                      ? Snapshot::Missing
                      : Snapshot::Unusable;
        return s;
    }
    s.state = Snapshot::Unusable;
    if (::fstat(fd, &s.info) == 0 && S_ISREG(s.info.st_mode) && s.info.st_size <= kLargestStore) {
        QByteArray bytes(static_cast<qsizetype>(s.info.st_size), Qt::Uninitialized);
        qsizetype got = 0;
        ssize_t n = 0;
        while (got < bytes.size() &&
               ((n = ::read(fd, bytes.data() + got, bytes.size() - got)) > 0 ||
                (n < 0 && errno == EINTR)))
            got += n > 0 ? n : 0;
        bytes.truncate(got);
        const auto decoded = Decoded(bytes);
        if (n >= 0 && decoded) {
            std::tie(s.text, s.form) = *decoded;
            s.state = Snapshot::Regular;
        }
    }
    ::close(fd);
    return s;
}

QByteArray Trimmed(QByteArray line) {
    if (line.endsWith('\r'))
        line.chop(1);
    return line.trimmed();
}

// The section a line opens, if it is a section header.
std::optional<QByteArray> SectionOf(const QByteArray& trimmed) {
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

// The value of `key` if the line sets it.
std::optional<QByteArray> ValueOf(const QByteArray& trimmed, const QByteArray& key) {
    const qsizetype eq = trimmed.indexOf('=');
    if (eq < 0 || trimmed.left(eq).trimmed() != key)
        return std::nullopt;
    QByteArray value = trimmed.mid(eq + 1).trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2).trimmed();
    return value;
}

// The store's text as lines, each with the ending it has ("\n", "\r\n", a
// lone "\r" as older editors write, or none at the very end), and the
// byte-order mark some editors put first, kept apart so that the first line
// reads as what it is.
struct Lines {
    QByteArray mark;
    QList<std::pair<QByteArray, QByteArray>> lines;  // text, ending
    // The ending a new line takes: the one the file uses.
    QByteArray Ending() const {
        for (const auto& line : lines)
            if (!line.second.isEmpty())
                return line.second;
        return "\n";
    }
    QByteArray Joined() const {
        QByteArray text = mark;
        for (const auto& [line, ending] : lines)
            text += line + ending;
        return text;
    }
};

Lines SplitLines(const QByteArray& text) {
    static const QByteArray kMark("\xEF\xBB\xBF");
    Lines split;
    qsizetype at = 0;
    if (text.startsWith(kMark)) {
        split.mark = kMark;
        at = kMark.size();
    }
    while (at < text.size()) {
        qsizetype end = at;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        qsizetype next = end;
        if (next < text.size())
            next += text.mid(end, 2) == "\r\n" ? 2 : 1;
        split.lines.append({text.mid(at, end - at), text.mid(end, next - end)});
        at = next;
    }
    return split;
}

// The integer that `section`/`key` holds in the store's text; the last
// setting counts, as the toolkit reads it.
std::optional<int> ParseValue(const QByteArray& text, const QByteArray& section,
                              const QByteArray& key) {
    std::optional<QByteArray> found;
    bool inSection = false;
    for (const auto& raw : SplitLines(text).lines) {
        const QByteArray line = Trimmed(raw.first);
        if (const auto name = SectionOf(line))
            inSection = *name == section;
        else if (inSection)
            if (auto value = ValueOf(line, key))
                found = std::move(value);
    }
    if (!found)
        return std::nullopt;
    bool ok = false;
    const int value = found->toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The store's text with `section`/`key` set to `value` and every other line
// kept as it was, its ending included.
QByteArray WithValue(const QByteArray& text, const QByteArray& section, const QByteArray& key,
                     int value) {
    const QByteArray setting = key + '=' + QByteArray::number(value);
    Lines split = SplitLines(text);
    auto& lines = split.lines;
    const QByteArray ending = split.Ending();
    // Whatever is added after the last line starts on a line of its own.
    if (!lines.isEmpty() && lines.last().second.isEmpty())
        lines.last().second = ending;
    bool inSection = false, set = false;
    qsizetype endOfSection = -1;  // after the last line of the last such section
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = Trimmed(lines[i].first);
        if (const auto name = SectionOf(line)) {
            inSection = *name == section;
            if (inSection)
                endOfSection = i + 1;
        } else if (inSection) {
            if (ValueOf(line, key)) {
                if (set) {
                    lines.removeAt(i--);
                    continue;
                }
                lines[i].first = setting;
                set = true;
            }
            if (!line.isEmpty())
                endOfSection = i + 1;
        }
    }
    if (!set) {
        if (endOfSection >= 0) {
            lines.insert(endOfSection, {setting, ending});
        } else {
            if (!lines.isEmpty() && !Trimmed(lines.last().first).isEmpty())
                lines.append({QByteArray(), ending});
            lines.append({'[' + section + ']', ending});
            lines.append({setting, ending});
        }
    }
    return split.Joined();
}

// Whether the player lets us change the store: a read-only file stays as it
// is, even for the superuser, who could replace it.
bool MayReplace(const Snapshot& s, const QString& file) {
    if (s.state == Snapshot::Missing)
        return true;
    if (s.state != Snapshot::Regular)
        return false;
    if (s.info.st_uid == ::geteuid() && !(s.info.st_mode & S_IWUSR))
        return false;
    return ::access(Path(file).constData(), W_OK) == 0;
}

bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The file a write replaces: the store, or the regular file a symbolic link
// of the store leads to (players keep their dot-files elsewhere).
QString WriteTarget(const QString& file, const Snapshot& s) {
    if (s.state == Snapshot::Missing)
        return file;
    const QString target = QFileInfo(file).canonicalFilePath();
    return target.isEmpty() ? file : target;
}

// Replaces the store with `bytes` in one step: written beside it, flushed to
// the disk, renamed over it. The file keeps its owner and permissions.
bool ReplaceStore(const QString& file, const Snapshot& s, const QByteArray& bytes) {
    const QString target = WriteTarget(file, s);
    QByteArray temp = Path(target + QLatin1String(kTempInfix)) + "XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    mode_t mode = 0;
    if (s.state == Snapshot::Regular) {
        mode = s.info.st_mode & 07777;
        if (::geteuid() == 0)
            (void)!::fchown(fd, s.info.st_uid, s.info.st_gid);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.constData(), Path(target).constData()) == 0;
    if (!ok) {
        ::unlink(temp.constData());
        return false;
    }
    // The rename itself reaches the disk with its folder.
    const int dir = ::open(Path(QFileInfo(target).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// A lock file of an earlier version names its owner: process, program, host.
// It is provably stale when that process is gone from this host.
void RemoveOldLockIfStale(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return;
    const QList<QByteArray> fields = f.read(512).split('\n');
    f.close();
    if (fields.size() < 3 || fields[2] != QSysInfo::machineHostName().toUtf8())
        return;
    bool ok = false;
    const qint64 pid = fields[0].toLongLong(&ok);
    if (ok && pid > 0 && pid <= INT_MAX && ::kill(static_cast<pid_t>(pid), 0) != 0 &&
        errno == ESRCH)
        QFile::remove(path);
}

// Files a copy killed while writing left behind. Called under the lock,
// when no write can be in progress.
void RemoveLeftovers(const QString& file, const Snapshot& s) {
    const QFileInfo target(WriteTarget(file, s));
    const QString prefix = target.fileName() + QLatin1String(kTempInfix);
    const QDir dir = target.absoluteDir();
    for (const QString& name : dir.entryList({prefix + QLatin1String("??????")},
                                             QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(dir.filePath(name));
    for (const char* suffix : kOldLockSuffixes)
        RemoveOldLockIfStale(file + QLatin1String(suffix));
}

// Takes the lock of `fd` within `limit`. The wait blocks in the system, so
// the lock is handed on as soon as its holder lets go, even to a copy that
// waits while another counts in a tight loop. A wait given up leaves a
// thread behind that lets go of the lock the moment it gets it.
bool LockWithin(int fd, std::chrono::milliseconds limit) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    if (errno != EWOULDBLOCK)
        return false;
    struct Wait {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false, locked = false, abandoned = false;
    };
    const auto wait = std::make_shared<Wait>();
    const int waiterFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (waiterFd < 0)
        return false;
    std::thread([wait, waiterFd] {
        int rc;
        while ((rc = ::flock(waiterFd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        const std::lock_guard<std::mutex> guard(wait->mutex);
        wait->finished = true;
        wait->locked = rc == 0;
        // The duplicate shares the lock with `fd`; closing it keeps the
        // lock held, unless nobody wants it any more.
        if (wait->abandoned && wait->locked)
            ::flock(waiterFd, LOCK_UN);
        ::close(waiterFd);
        wait->done.notify_all();
    }).detach();
    std::unique_lock<std::mutex> guard(wait->mutex);
    if (!wait->done.wait_for(guard, limit, [&] { return wait->finished; })) {
        wait->abandoned = true;
        return false;
    }
    return wait->locked;
}

// The lock of one store, held from construction (when Held()) until
// destruction. The lock file stays: removing it would let a waiter hold the
// lock of a file nobody else can find any more.
class StoreLock {
public:
    explicit StoreLock(const QString& file) {
        if (file.isEmpty() || !QDir().mkpath(QFileInfo(file).absolutePath()))
            return;
        const QByteArray path = Path(file + QLatin1String(kLockSuffix));
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return;
        if (LockWithin(fd, kLongestWait))
            m_fd = fd;
        else
            ::close(fd);
    }
    ~StoreLock() {
        if (m_fd >= 0)
            ::close(m_fd);  // lets go of the lock
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// One change of one value: the lock, the store's current bytes, the new
// value from them, the store replaced. Not stored without the lock.
template <typename NewValue>
ProfileUpdate Change(const QString& file, const QString& section, const QString& entry,
                     NewValue newValue) {
    const StoreLock lock(file);
    const Snapshot s = ReadStore(file);
    const QByteArray sectionKey = section.toUtf8(), key = entry.toUtf8();
    ProfileUpdate update;
    update.value = newValue(ParseValue(s.text, sectionKey, key));
    if (!lock.Held() || !MayReplace(s, file))
        return update;
    RemoveLeftovers(file, s);
    update.stored =
        ReplaceStore(file, s, Encoded(WithValue(s.text, sectionKey, key, update.value), s.form));
    return update;
}

}  // namespace

QString QtProfile::Location(const QString& org, const QString& app) {
    const QString folder = ConfigFolder();
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + org + QLatin1Char('/') + app + QLatin1String(".conf");
}

int QtProfile::Get(const QString& org, const QString& app, const QString& section,
                   const QString& entry, int defaultValue) const {
    // Writes replace the file whole, so a read without the lock sees one
    // complete version of it.
    const Snapshot s = ReadStore(Location(org, app));
    return ParseValue(s.text, section.toUtf8(), entry.toUtf8()).value_or(defaultValue);
}

bool QtProfile::Write(const QString& org, const QString& app, const QString& section,
                      const QString& entry, int value) {
    return Change(Location(org, app), section, entry, [value](std::optional<int>) { return value; })
        .stored;
}

ProfileUpdate QtProfile::Increment(const QString& org, const QString& app, const QString& section,
                                   const QString& entry) {
    return Change(Location(org, app), section, entry,
                  [](std::optional<int> old) { return SaturatingIncrement(old.value_or(0)); });
}

}  // namespace platform::qt
