#include "platform/qt/qt_help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

namespace platform::qt {

namespace {

// The fixed start of every compiled help file.
constexpr char kSignature[] = "ITSF";
constexpr qint64 kHeaderSize = 0x60;
// The reader answers a sound file at once; one that keeps it busy longer is
// given up rather than left to hold the window.
constexpr int kReaderTimeoutMs = 5000;
constexpr char kReaderName[] = "tavolk-chm";

// Records of the system file: a 16-bit code, a 16-bit length, the data.
constexpr quint16 kSystemDefaultTopic = 2;
constexpr quint16 kSystemTitle = 3;

// The help window's size, and the narrowest it gets beside the board.
constexpr int kWidth = 560;
constexpr int kHeight = 540;
constexpr int kNarrowest = 400;
constexpr int kGap = 8;

QString SystemString(const QByteArray& data) {
    const qsizetype end = data.indexOf('\0');
    return QString::fromUtf8(end < 0 ? data : data.left(end));
}

quint16 Word16(const QByteArray& s, qsizetype at) {
    return static_cast<quint16>(static_cast<quint8>(s[at]) | static_cast<quint8>(s[at + 1]) << 8);
}

// The reader's output: path, a zero byte, 8 length bytes, the bytes; again.
bool ParseFiles(const QByteArray& out, QHash<QString, QByteArray>& files) {
    qsizetype at = 0;
    while (at < out.size()) {
        const qsizetype end = out.indexOf('\0', at);
        if (end < 0 || out.size() - (end + 1) < 8)
            return false;
        quint64 length = 0;
        for (int i = 7; i >= 0; --i)
            length = length << 8 | static_cast<quint8>(out[end + 1 + i]);
        const qsizetype start = end + 1 + 8;
        if (length > static_cast<quint64>(out.size() - start))
            return false;
        const QString path = QString::fromUtf8(out.mid(at, end - at)).toLower();
        files.insert(path, out.mid(start, static_cast<qsizetype>(length)));
        at = start + static_cast<qsizetype>(length);
    }
    return true;
}

}  // namespace

QString DefaultHelpReader() {
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString& candidate :
         {dir + '/' + kReaderName, dir + QStringLiteral("/../libexec/tavolk/") + kReaderName}) {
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
    // beside the game. The first folder follows the game when the prefix is
    // chosen at install time; the second is the one the build was made for.
    for (const QString& folder :
         {QCoreApplication::applicationDirPath() + QStringLiteral("/" TAVOLK_HELP_DIR_FROM_GAME),
          QStringLiteral(TAVOLK_HELP_DIR)}) {
        const QString candidate = QDir::cleanPath(folder + '/' + name);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return path;
}

std::unique_ptr<ChmFile> ChmFile::Open(const QString& path, const QString& reader) {
    // Only a regular file that starts like a help file goes to the reader.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() < kHeaderSize || reader.isEmpty())
        return nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(4) != QByteArray(kSignature))
        return nullptr;
    file.close();

    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(reader, {info.absoluteFilePath()});
    if (!process.waitForFinished(kReaderTimeoutMs)) {
        process.kill();
        process.waitForFinished(kReaderTimeoutMs);
        return nullptr;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return nullptr;

    std::unique_ptr<ChmFile> chm(new ChmFile);
    if (!ParseFiles(process.readAllStandardOutput(), chm->m_files))
        return nullptr;

    if (const auto system = chm->Read(QStringLiteral("/#SYSTEM"))) {
        const QByteArray& s = *system;
        for (qsizetype at = 4; at + 4 <= s.size();) {
            const quint16 code = Word16(s, at);
            const qsizetype length = Word16(s, at + 2);
            at += 4;
            if (length > s.size() - at)
                break;
            if (code == kSystemDefaultTopic)
                chm->m_defaultTopic = SystemString(s.mid(at, length));
            else if (code == kSystemTitle)
                chm->m_title = SystemString(s.mid(at, length));
            at += length;
        }
    }
    if (chm->m_defaultTopic.isEmpty())
        chm->m_defaultTopic = QStringLiteral("index.html");
    if (!chm->m_defaultTopic.startsWith('/'))
        chm->m_defaultTopic.prepend('/');
    // A file whose first page cannot be read is no help at all.
    const auto page = chm->Read(chm->m_defaultTopic);
    if (!page || page->isEmpty())
        return nullptr;
    return chm;
}

std::optional<QByteArray> ChmFile::Read(const QString& path) const {
    const auto it = m_files.constFind(path.toLower());
    if (it == m_files.constEnd())
        return std::nullopt;
    return *it;
}

// --- HelpBrowser ---

void HelpBrowser::SetFile(std::unique_ptr<ChmFile> file) {
    m_file = std::move(file);
    clearHistory();
    // Forget pages and pictures cached from the file shown before.
    document()->clear();
    // As local paths, so links and pictures resolve relative to their page.
    setSource(QUrl::fromLocalFile(m_file->DefaultTopic()));
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (!m_file || (!name.scheme().isEmpty() && name.scheme() != QLatin1String("file")))
        return {};
    QString path = name.path();
    if (!path.startsWith('/'))
        path.prepend('/');
    const auto bytes = m_file->Read(path);
    if (!bytes)
        return {};
    if (type == QTextDocument::ImageResource)
        return QImage::fromData(*bytes);
    return QString::fromUtf8(*bytes);
}

// --- HelpWindow ---

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_browser = new HelpBrowser(this);
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);

    auto* back = new QToolButton(this);
    back->setText(tr("Back"));
    auto* forward = new QToolButton(this);
    forward->setText(tr("Forward"));
    auto* home = new QToolButton(this);
    home->setText(tr("Contents"));
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, m_browser, &QTextBrowser::home);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(home);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    resize(kWidth, kHeight);
}

void HelpWindow::Show(std::unique_ptr<ChmFile> file) {
    setWindowTitle(file->Title().isEmpty() ? tr("Help") : file->Title());
    m_browser->SetFile(std::move(file));
    if (!m_placed) {
        PlaceBesideOwner();
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

// Beside the owner, on the side of the screen with more room, as wide as
// that room allows; on a small screen it overlaps the owner's edge rather
// than grow too narrow to read.
void HelpWindow::PlaceBesideOwner() {
    QWidget* owner = parentWidget();
    if (!owner)
        return;
    const QRect main = owner->frameGeometry();
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    if (!room.isValid()) {
        move(main.right() + 1 + kGap, main.top());
        return;
    }
    const int right = room.right() - (main.right() + kGap);
    const int left = main.left() - kGap - room.left();
    const int w = std::min(kWidth, std::max(kNarrowest, std::max(left, right)));
    const int h = std::min(kHeight, room.height());
    const int x = right >= left ? std::min(main.right() + 1 + kGap, room.right() + 1 - w)
                                : std::max(main.left() - kGap - w, room.left());
    const int y = std::clamp(main.top(), room.top(), std::max(room.top(), room.bottom() + 1 - h));
    setGeometry(x, y, w, h);
}

}  // namespace platform::qt
