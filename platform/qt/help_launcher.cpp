#include "platform/qt/help_launcher.h"

#include <errno.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <utility>

#include "common/viewer_protocol.h"
#include "platform/program.h"
#include "platform/qt/qt_util.h"

namespace platform::qt {

namespace protocol = common::viewer_protocol;

namespace {

// A sound help file shows in well under a second, and a window answers at
// once; a viewer that has not answered by then hangs, and is ended.
constexpr int kAnswerMs = 5000;
// How often a showing viewer is asked whether it answers.
constexpr int kQuestionEveryMs = 1000;
// The size the game's icon is handed to the viewer at: a window manager
// scales it down for the title bar and up little.
constexpr int kIconSize = 64;
// The fixed start of every compiled help file.
constexpr char kSignature[] = "ITSF";
constexpr qint64 kHeaderSize = 0x60;

}  // namespace

QString HelperProgram(const std::u16string& name) {
    if (name.empty())
        return {};
    const QString dir = QCoreApplication::applicationDirPath();
    const QString file = ToQString(name);
    for (const QString& candidate :
         {dir + '/' + file, dir + '/' + ToQString(Program().helperFolder) + '/' + file}) {
        if (QFileInfo(candidate).isExecutable())
            return QFileInfo(candidate).canonicalFilePath();
    }
    return {};
}

QString InstalledHelpFile(const QString& path) {
    if (QFileInfo::exists(path))
        return path;
    const QString name = QFileInfo(path).fileName();
    // Where an installation keeps the manual: data, not a program, so not
    // beside the executable. The first folder follows the executable when
    // the prefix is chosen at install time; the second is the one the build
    // was made for.
    const ProgramInfo& program = Program();
    for (const QString& folder :
         {program.helpFolderFromProgram.empty() ? QString()
                                                : QCoreApplication::applicationDirPath() + '/' +
                                                      ToQString(program.helpFolderFromProgram),
          ToQString(program.helpFolder)}) {
        if (folder.isEmpty())
            continue;
        const QString candidate = QDir::cleanPath(folder + '/' + name);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return path;
}

bool LooksLikeHelp(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() < kHeaderSize)
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray(kSignature);
}

QString HelpFileInLanguage(const QString& path, const QString& language) {
    QStringList languages;
    if (!language.isEmpty())
        languages << language;
    if (language.contains(QLatin1Char('_')))
        languages << language.section(QLatin1Char('_'), 0, 0);
    const QFileInfo named(path);
    for (const QString& l : languages) {
        const QString file = InstalledHelpFile(named.dir().filePath(
            named.completeBaseName() + QLatin1Char('_') + l + QLatin1Char('.') + named.suffix()));
        if (LooksLikeHelp(file))
            return file;
    }
    return InstalledHelpFile(path);
}

HelpLauncher::HelpLauncher(QObject* parent)
    : QObject(parent),
      m_viewer({[this](const QByteArray& output) { Lines(output); },
                [this](common::ChildProcess::Outcome end, int) { Ended(end); }}) {
    setObjectName(QLatin1String(kObjectName));
    setProperty(kShownProperty, false);
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(kAnswerMs);
    connect(&m_deadline, &QTimer::timeout, this, &HelpLauncher::Unanswered);
    m_nextQuestion.setSingleShot(true);
    m_nextQuestion.setInterval(kQuestionEveryMs);
    connect(&m_nextQuestion, &QTimer::timeout, this, &HelpLauncher::Ask);
}

HelpLauncher::~HelpLauncher() {
    if (m_icon >= 0)
        ::close(m_icon);
}

void HelpLauncher::Show(Request request) {
    m_request = std::move(request);
    switch (m_state) {
        case State::Showing:
            // A viewer on its way out never answers: the one asked for
            // here starts once it has gone.
            m_showAsked = true;
            m_viewer.Write(QByteArray(protocol::kShow) + '\n');
            return;
        case State::Starting:
            return;  // the manual is on its way
        case State::Closed:
            Start();
            return;
    }
}

void HelpLauncher::Start() {
    QStringList arguments;
    if (!m_request.reader.isEmpty())
        arguments << QLatin1String(protocol::kReaderOption) << m_request.reader;
    const QRect& beside = m_request.beside;
    if (beside.isValid()) {
        arguments << QLatin1String(protocol::kBesideOption)
                  << QStringLiteral("%1,%2,%3,%4")
                         .arg(beside.x())
                         .arg(beside.y())
                         .arg(beside.width())
                         .arg(beside.height())
                  << QLatin1String(protocol::kMenuBottomOption)
                  << QString::number(m_request.menuBottom);
    }
    const int icon = HandOverIcon(m_request.icon);
    if (icon >= 0)
        arguments << QLatin1String(protocol::kIconOption) << QString::number(icon);
    if (!QGuiApplication::desktopFileName().isEmpty())
        arguments << QLatin1String(protocol::kDesktopFileOption)
                  << QGuiApplication::desktopFileName();
    arguments << QFileInfo(m_request.file).absoluteFilePath();
    m_lines.clear();
    SetState(State::Starting);
    m_awaiting = true;
    m_deadline.start();
    m_viewer.Start(m_request.viewer, arguments,
                   {.input = true, .forwardErrors = true, .handOver = icon});
}

int HelpLauncher::HandOverIcon(const QIcon& icon) {
    if (m_icon >= 0 || icon.isNull())
        return m_icon;
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !icon.pixmap(kIconSize).save(&buffer, "PNG"))
        return -1;
    const int fd = ::memfd_create("icon", MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    qsizetype written = 0;
    while (written < png.size()) {
        const ssize_t n = ::write(fd, png.constData() + written, png.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            return -1;
        }
        written += n;
    }
    m_icon = fd;
    return m_icon;
}

void HelpLauncher::Lines(const QByteArray& output) {
    m_lines += output;
    qsizetype end;
    while ((end = m_lines.indexOf('\n')) >= 0) {
        const QList<QByteArray> words = m_lines.left(end).split(' ');
        m_lines.remove(0, end + 1);
        if (words.size() == 5 && words[0] == protocol::kShown) {
            m_frame = QRect(words[1].toInt(), words[2].toInt(), words[3].toInt(), words[4].toInt());
            m_showAsked = false;
            ++m_timesShown;
            SetState(State::Showing);
            Answered();
        } else if (words.size() == 1 && words[0] == protocol::kAnswer &&
                   m_state == State::Showing) {
            Answered();
        }
    }
    // The viewer says little; more than a line of it is nothing to keep.
    if (m_lines.size() > protocol::kLongestLine)
        m_lines.clear();
}

void HelpLauncher::Answered() {
    m_awaiting = false;
    m_deadline.stop();
    if (!m_nextQuestion.isActive())
        m_nextQuestion.start();
}

void HelpLauncher::Ask() {
    if (m_state != State::Showing || m_awaiting)
        return;
    m_awaiting = true;
    m_deadline.start();
    m_viewer.Write(QByteArray(protocol::kAsk) + '\n');
}

// An answer may wait unread when the game itself was held up: it is read
// first, and the silence judged after it.
void HelpLauncher::Unanswered() {
    m_viewer.ReadWaiting();
    QTimer::singleShot(0, this, [this] {
        if (!m_awaiting || m_state == State::Closed)
            return;
        m_unanswered = true;
        m_viewer.End();
    });
}

void HelpLauncher::Ended(common::ChildProcess::Outcome end) {
    const bool failed = m_state == State::Starting || std::exchange(m_unanswered, false) ||
                        end == common::ChildProcess::Outcome::FailedToStart;
    const bool again = std::exchange(m_showAsked, false);
    m_deadline.stop();
    m_nextQuestion.stop();
    m_awaiting = false;
    SetState(State::Closed);
    if (again && !failed) {
        Start();
        return;
    }
    if (m_request.gone)
        m_request.gone();
    if (failed && m_request.failed)
        m_request.failed();
}

void HelpLauncher::SetState(State state) {
    m_state = state;
    setProperty(kShownProperty, state == State::Showing);
}

}  // namespace platform::qt
