#include "viewer/help_browser.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPalette>
#include <QTextDocument>

#include "common/colour_contrast.h"
#include "viewer/page_check.h"
#include "viewer/style_check.h"

namespace viewer {

namespace {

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

}  // namespace

HelpBrowser::HelpBrowser(const QString& pageNotShown, QWidget* parent)
    : QTextBrowser(parent), m_pageNotShown(pageNotShown) {
    // Links are followed here, and only inside the help file.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // Links in the palette's own colour, but readable on its page at 4.5 : 1
    // whatever the theme (a dark theme's link blue is often not).
    const QColor link = common::ReadableOn(palette().color(QPalette::Link),
                                           palette().color(QPalette::Base), kReadableText);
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
        if (kFormats.contains(reader.format()) && PictureFits(size.width(), size.height()) &&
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
    // header tells without decoding them; each is read once a page,
    // however many ways the page names it.
    QHash<QString, QSize> sizes;
    const auto pictureSize = [this, &name, &sizes](const QString& source) {
        const QString inside = InsidePath(name, QUrl(source));
        if (inside.isEmpty())
            return QSize();
        const auto known = sizes.constFind(inside);
        if (known != sizes.constEnd())
            return *known;
        QSize size;
        if (const auto picture = m_file->Read(inside)) {
            QBuffer buffer;
            buffer.setData(*picture);
            size = QImageReader(&buffer).size();
            ++m_pictureProbes;
        }
        sizes.insert(inside, size);
        return size;
    };
    if (!PageIsSafe(*bytes, pictureSize))
        return std::nullopt;
    return QString::fromUtf8(*bytes);
}

QString HelpBrowser::StyleSheet(const std::optional<QByteArray>& bytes) {
    if (!bytes || bytes->size() > kLargestStyleSheet)
        return QStringLiteral(" ");
    m_styleSheetBytes += bytes->size();
    const QString sheet = QString::fromUtf8(*bytes);
    if (++m_styleSheets > kMostStyleSheets || m_styleSheetBytes > kMostStyleSheetBytes ||
        !StyleSheetFits(sheet)) {
        m_pageRefused = true;
        return QStringLiteral(" ");
    }
    return sheet;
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

}  // namespace viewer
