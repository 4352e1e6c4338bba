#include "platform/qt/qt_help.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QProcess>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>
#include <vector>

#include "platform/qt/child_process.h"
#include "platform/qt/colour_contrast.h"
#include "platform/qt/help_accessible.h"
#include "platform/qt/help_data.h"
#include "platform/qt/help_layout.h"
#include "platform/qt/qt_util.h"

namespace platform::qt {

namespace {

// The reader answers a sound file at once; one that keeps it busy longer is
// given up rather than left to hold the window.
constexpr int kReaderTimeoutMs = 5000;

// Pictures of one help file decoded at most, in pixels (24 MB as 32-bit
// pixels): with the reader's output, help keeps well under 100 MB.
constexpr qint64 kMostDecodedPixels = 6 * 1024 * 1024;
// Style sheets are small; a larger one is not applied.
constexpr qsizetype kLargestStyleSheet = 64 * 1024;
constexpr char kScheme[] = "help";
// The contrast text needs against what is behind it.
constexpr double kReadableText = 4.5;

// A picture that is not shown: blank, and never a reason for the document
// to look for it elsewhere.
QImage NoPicture() {
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
}

QString PageNotShown(const HelpViewerSetup& setup) {
    return QStringLiteral("<html><head><title>%1</title></head><body><p>%2</p></body></html>")
        .arg(ToQString(setup.title).toHtmlEscaped(), ToQString(setup.pageNotShown).toHtmlEscaped());
}

bool IsPage(const QString& path) {
    return path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}

}  // namespace

QString HelpReaderBeside(const QString& name) {
    if (name.isEmpty())
        return {};
    const QString reader = QCoreApplication::applicationDirPath() + '/' + name;
    return QFileInfo(reader).isExecutable() ? QFileInfo(reader).canonicalFilePath() : QString();
}

std::unique_ptr<ChmFile> ChmFile::FromReaderOutput(QByteArray output) {
    std::unique_ptr<ChmFile> chm(new ChmFile);
    if (!help::ParseReaderOutput(output, chm->m_files))
        return nullptr;
    chm->m_output = std::move(output);
    if (const auto system = chm->Read(QStringLiteral("/#SYSTEM"))) {
        const help::SystemInfo info = help::ParseSystem(*system);
        chm->m_defaultTopic = info.defaultTopic;
        chm->m_title = info.title;
    }
    if (chm->m_defaultTopic.isEmpty())
        chm->m_defaultTopic = QStringLiteral("index.html");
    chm->m_defaultTopic = QDir::cleanPath(QLatin1Char('/') + chm->m_defaultTopic);
    // A file whose first page cannot be read is no help at all.
    const auto page = chm->Read(chm->m_defaultTopic);
    if (!IsPage(chm->m_defaultTopic) || !page || page->isEmpty())
        return nullptr;
    return chm;
}

std::optional<QByteArray> ChmFile::Read(const QString& path) const {
    const auto it = m_files.constFind(path.toLower());
    if (it == m_files.constEnd())
        return std::nullopt;
    return QByteArray::fromRawData(m_output.constData() + it->at, it->size);
}

// --- HelpReading ---

HelpReading::HelpReading(const QString& path, const QString& reader, Done done, QObject* parent)
    : QObject(parent), m_done(std::move(done)) {
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setStandardErrorFile(QProcess::nullDevice());
    EndWithParent(m_process);
    m_process.setStandardInputFile(QProcess::nullDevice());
    connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] {
        m_output += m_process.readAllStandardOutput();
        if (m_output.size() > help::kLargestOutput)
            Finish(false);
    });
    connect(&m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        m_output += m_process.readAllStandardOutput();
        Finish(status == QProcess::NormalExit && code == 0 &&
               m_output.size() <= help::kLargestOutput);
    });
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Finish(false);
    });
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] { Finish(false); });
    m_timeout.start(kReaderTimeoutMs);
    m_process.start(reader, {QFileInfo(path).absoluteFilePath()});
}

HelpReading::~HelpReading() {
    m_finished = true;
    m_timeout.stop();
    m_process.disconnect(this);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(1000);
    }
}

void HelpReading::Finish(bool ok) {
    if (std::exchange(m_finished, true))
        return;
    m_timeout.stop();
    m_process.disconnect(this);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(1000);
    }
    m_output.squeeze();
    std::unique_ptr<ChmFile> file = ok ? ChmFile::FromReaderOutput(std::move(m_output)) : nullptr;
    const Done done = std::move(m_done);
    deleteLater();
    done(std::move(file));
}

// --- HelpBrowser ---

HelpBrowser::HelpBrowser(const QString& pageNotShown, QWidget* parent)
    : QTextBrowser(parent), m_pageNotShown(pageNotShown) {
    // Links are followed here, and only inside the help file.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // Links in the palette's own colour, but readable on its page at 4.5 : 1
    // whatever the theme (a dark theme's link blue is often not).
    const QColor link =
        ReadableOn(palette().color(QPalette::Link), palette().color(QPalette::Base), kReadableText);
    document()->setDefaultStyleSheet(QStringLiteral("a { color: %1; }").arg(link.name()));
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::FollowLink);
}

void HelpBrowser::SetFile(std::unique_ptr<ChmFile> file) {
    m_file = std::move(file);
    m_pictures.clear();
    m_decodedPixels = 0;
    m_decoded = 0;
    m_requests.clear();
    clearHistory();
    // Forget pages and pictures cached from the file shown before.
    document()->clear();
    QUrl home;
    home.setScheme(QLatin1String(kScheme));
    home.setPath(m_file->DefaultTopic());
    setSource(home, QTextDocument::HtmlResource);
}

QString HelpBrowser::InsidePath(const QUrl& base, const QUrl& url) {
    const QUrl resolved = url.isRelative() ? base.resolved(url) : url;
    if (resolved.scheme() != QLatin1String(kScheme) || !resolved.host().isEmpty())
        return {};
    return QDir::cleanPath(QLatin1Char('/') + resolved.path());
}

void HelpBrowser::FollowLink(const QUrl& link) {
    const QUrl resolved = link.isRelative() ? source().resolved(link) : link;
    const QString path = InsidePath(source(), link);
    if (path.isEmpty() || !m_file)
        return;  // outside the help file: the window stays on its page
    if (path == source().path()) {
        if (resolved.hasFragment())
            scrollToAnchor(resolved.fragment());
        return;
    }
    if (!IsPage(path) || !m_file->Read(path))
        return;
    QUrl target;
    target.setScheme(QLatin1String(kScheme));
    target.setPath(path);
    target.setFragment(resolved.fragment());
    setSource(target, QTextDocument::HtmlResource);
}

// A page whose style sheets went past their bounds while it was read is
// replaced at once, before anyone sees it.
void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    m_pageRefused = false;
    QTextBrowser::doSetSource(name, type);
    if (m_pageRefused)
        setHtml(m_pageNotShown);
}

QImage HelpBrowser::Picture(const QString& path) {
    // One decoding per picture, whatever query or fragment names it.
    const auto cached = m_pictures.constFind(path);
    if (cached != m_pictures.constEnd())
        return cached->isNull() ? NoPicture() : *cached;
    QImage picture;
    if (const auto bytes = m_file->Read(path)) {
        QBuffer buffer;
        buffer.setData(*bytes);
        QImageReader reader(&buffer);
        reader.setAutoTransform(false);
        const QSize size = reader.size();
        const qint64 pixels = qint64(size.width()) * size.height();
        // Its size is read from its header first: a picture too large, or
        // past what this file may decode in all, is not decoded at all.
        // Only plain picture formats: none that could name other files.
        static const QByteArrayList kFormats = {"png", "jpeg", "jpg", "gif", "bmp"};
        if (kFormats.contains(reader.format()) && help::PictureFits(size.width(), size.height()) &&
            m_decodedPixels + pixels <= kMostDecodedPixels && reader.read(&picture) &&
            picture.size() == size) {
            m_decodedPixels += pixels;
            ++m_decoded;
        } else {
            picture = QImage();
        }
    }
    m_pictures.insert(path, picture);
    return picture.isNull() ? NoPicture() : picture;
}

std::optional<QString> HelpBrowser::SafePage(const QString& path, const QUrl& name) const {
    const auto bytes = m_file->Read(path);
    if (!bytes)
        return std::nullopt;
    // Pictures count at the height they will be laid out at, which their
    // header tells without decoding them.
    const auto pictureSize = [this, &name](const QByteArray& source) {
        const QString inside = InsidePath(name, QUrl(QString::fromUtf8(source)));
        const auto picture = inside.isEmpty() ? std::nullopt : m_file->Read(inside);
        if (!picture)
            return QSize();
        QBuffer buffer;
        buffer.setData(*picture);
        return QImageReader(&buffer).size();
    };
    if (!help::PageIsSafe(*bytes, pictureSize))
        return std::nullopt;
    return QString::fromUtf8(*bytes);
}

QString HelpBrowser::StyleSheet(const std::optional<QByteArray>& bytes) {
    if (!bytes || bytes->size() > kLargestStyleSheet)
        return QStringLiteral(" ");
    m_styleSheetBytes += bytes->size();
    if (++m_styleSheets > help::kMostStyleSheets ||
        m_styleSheetBytes > help::kMostStyleSheetBytes) {
        m_pageRefused = true;
        return QStringLiteral(" ");
    }
    return QString::fromUtf8(*bytes);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    m_requests.append(name);
    // Whatever happens, an answer: the document never looks elsewhere.
    const QString path = m_file ? InsidePath(source(), name) : QString();
    switch (type) {
        case QTextDocument::ImageResource:
            return path.isEmpty() ? NoPicture() : Picture(path);
        case QTextDocument::HtmlResource: {
            m_styleSheets = 0;
            m_styleSheetBytes = 0;
            const auto page = path.isEmpty() ? std::nullopt : SafePage(path, name);
            return page ? *page : m_pageNotShown;
        }
        case QTextDocument::StyleSheetResource:
            return StyleSheet(path.isEmpty() ? std::nullopt : m_file->Read(path));
        default:
            return QStringLiteral(" ");
    }
}

// --- HelpWindow ---

HelpWindow::HelpWindow(const QRect& beside, int menuBottom, const HelpViewerSetup& setup)
    : m_beside(beside), m_menuBottom(menuBottom), m_title(ToQString(setup.title)) {
    InstallHelpAccessibility();
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_browser = new HelpBrowser(PageNotShown(setup), this);

    auto* back = new QToolButton(this);
    back->setText(ToQString(setup.back));
    auto* forward = new QToolButton(this);
    forward->setText(ToQString(setup.forward));
    auto* home = new QToolButton(this);
    home->setText(ToQString(setup.contents));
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
    resize(kHelpWidth, kHelpHeight);
}

void HelpWindow::Show(std::unique_ptr<ChmFile> file) {
    setWindowTitle(file->Title().isEmpty() ? m_title : file->Title());
    m_browser->SetFile(std::move(file));
    PlaceBeside();
    Raise();
}

void HelpWindow::ShowAgain() {
    m_browser->home();
    Raise();
}

void HelpWindow::Raise() {
    show();
    raise();
    activateWindow();
}

// Escape and Ctrl+W close the window, as players expect of a help window.
void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Close) ||
        (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Beside the game's window, as the layout both programs share puts it.
void HelpWindow::PlaceBeside() {
    if (m_beside.isNull())
        return;
    const QScreen* screen = QGuiApplication::screenAt(m_beside.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The layout is of frames; the window manager's share of it, where
    // known by now, comes off the window's own.
    create();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    setGeometry(
        PlaceHelp(screen->availableGeometry(), m_beside, m_menuBottom).help.marginsRemoved(frame));
}

// --- HelpViewer ---

HelpViewer::HelpViewer(const QString& file, const QString& reader, const QRect& beside,
                       int menuBottom, HelpViewerSetup setup, Events events)
    : m_events(std::move(events)),
      m_beside(beside),
      m_menuBottom(menuBottom),
      m_setup(std::move(setup)) {
    m_reading = new HelpReading(
        file, reader,
        [this](std::unique_ptr<ChmFile> chm) {
            m_reading = nullptr;
            if (!chm) {
                m_events.failed();
                return;
            }
            m_window = std::make_unique<HelpWindow>(m_beside, m_menuBottom, m_setup);
            m_window->Show(std::move(chm));
            Shown();
        },
        this);
}

HelpViewer::~HelpViewer() {
    // The reader ends with its reading, and calls no one.
    delete m_reading;
}

void HelpViewer::ShowAgain() {
    if (!m_window)
        return;  // still reading: it shows when read
    m_window->ShowAgain();
    Shown();
}

// Told once the window has had its first chance to paint.
void HelpViewer::Shown() {
    QTimer::singleShot(0, this, [this] {
        if (m_window && m_events.shown)
            m_events.shown(m_window->frameGeometry());
    });
}

}  // namespace platform::qt
