#include "platform/qt/help_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <utility>

#include "platform/program.h"
#include "platform/qt/child_process.h"
#include "platform/qt/qt_util.h"

namespace platform::qt {

namespace {

// A sound help file shows in well under a second; a viewer that has shown
// nothing by then is given up, and ended.
constexpr int kViewerTimeoutMs = 5000;
// The size the game's icon is handed to the viewer at: a window manager
// scales it down for the title bar and up little.
constexpr int kIconSize = 64;
// How long an ended viewer may take to go.
constexpr int kEndingMs = 1000;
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

HelpLauncher::HelpLauncher(QObject* parent) : QObject(parent) {
    setObjectName(QLatin1String(kObjectName));
    setProperty(kShownProperty, false);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    EndWithParent(m_process);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &HelpLauncher::ReadLines);
    connect(&m_process, &QProcess::finished, this, &HelpLauncher::Ended);
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Fail();
    });
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        m_process.kill();
        m_process.waitForFinished(kEndingMs);
        Fail();
    });
}

HelpLauncher::~HelpLauncher() {
    m_timeout.stop();
    m_process.disconnect(this);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(kEndingMs);
    }
}

void HelpLauncher::Show(const QString& viewer, const QString& reader, const QString& file,
                        const QRect& beside, int menuBottom, const QIcon& icon,
                        std::function<void()> failed) {
    if (m_state == State::Showing) {
        m_process.write("show\n");
        return;
    }
    if (m_state == State::Starting)
        return;  // the manual is on its way
    if (m_process.state() != QProcess::NotRunning) {
        // A viewer that failed and has not gone yet.
        m_process.kill();
        m_process.waitForFinished(kEndingMs);
    }
    m_failed = std::move(failed);
    m_lines.clear();
    QStringList arguments;
    if (!reader.isEmpty())
        arguments << QStringLiteral("--reader") << reader;
    if (beside.isValid()) {
        arguments << QStringLiteral("--beside")
                  << QStringLiteral("%1,%2,%3,%4")
                         .arg(beside.x())
                         .arg(beside.y())
                         .arg(beside.width())
                         .arg(beside.height())
                  << QStringLiteral("--menu-bottom") << QString::number(menuBottom);
    }
    if (const QString iconFile = IconFile(icon); !iconFile.isEmpty())
        arguments << QStringLiteral("--icon") << iconFile;
    if (!QGuiApplication::desktopFileName().isEmpty())
        arguments << QStringLiteral("--desktop-file") << QGuiApplication::desktopFileName();
    arguments << QFileInfo(file).absoluteFilePath();
    SetState(State::Starting);
    m_timeout.start(kViewerTimeoutMs);
    m_process.start(viewer, arguments);
}

QString HelpLauncher::IconFile(const QIcon& icon) {
    if (icon.isNull())
        return {};
    if (!m_icon) {
        auto written = std::make_unique<QTemporaryFile>(QDir::tempPath() + '/' +
                                                        QCoreApplication::applicationName() +
                                                        QStringLiteral("-icon-XXXXXX.png"));
        if (!written->open() || !icon.pixmap(kIconSize).save(written.get(), "PNG"))
            return {};
        written->close();
        m_icon = std::move(written);
    }
    return m_icon->fileName();
}

void HelpLauncher::ReadLines() {
    m_lines += m_process.readAllStandardOutput();
    qsizetype end;
    while ((end = m_lines.indexOf('\n')) >= 0) {
        const QList<QByteArray> words = m_lines.left(end).split(' ');
        m_lines.remove(0, end + 1);
        if (words.size() == 5 && words[0] == "shown") {
            m_frame = QRect(words[1].toInt(), words[2].toInt(), words[3].toInt(), words[4].toInt());
            if (m_state == State::Starting) {
                m_timeout.stop();
                SetState(State::Showing);
            }
        }
    }
    // The viewer says little; more than a line of it is nothing to keep.
    if (m_lines.size() > 256)
        m_lines.clear();
}

void HelpLauncher::Ended() {
    if (m_state == State::Starting) {
        Fail();
        return;
    }
    SetState(State::Closed);
}

void HelpLauncher::Fail() {
    if (m_state != State::Starting)
        return;
    m_timeout.stop();
    SetState(State::Closed);
    if (m_failed)
        std::exchange(m_failed, nullptr)();
}

void HelpLauncher::SetState(State state) {
    m_state = state;
    setProperty(kShownProperty, state == State::Showing);
}

}  // namespace platform::qt
