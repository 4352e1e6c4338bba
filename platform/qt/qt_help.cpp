#include "platform/qt/qt_help.h"

#include <chm_lib.h>
#include <dlfcn.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

namespace platform::qt {

namespace {

// The reader library, opened once, the first time a help file is read.
struct ChmLibrary {
    decltype(&chm_open) open = nullptr;
    decltype(&chm_close) close = nullptr;
    decltype(&chm_resolve_object) resolve = nullptr;
    decltype(&chm_retrieve_object) retrieve = nullptr;

    static const ChmLibrary* Get() {
        static const ChmLibrary library = Load();
        return library.open ? &library : nullptr;
    }

private:
    static ChmLibrary Load() {
        ChmLibrary lib;
        void* handle = dlopen("libchm.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return lib;
        lib.close = reinterpret_cast<decltype(&chm_close)>(dlsym(handle, "chm_close"));
        lib.resolve =
            reinterpret_cast<decltype(&chm_resolve_object)>(dlsym(handle, "chm_resolve_object"));
        lib.retrieve =
            reinterpret_cast<decltype(&chm_retrieve_object)>(dlsym(handle, "chm_retrieve_object"));
        if (lib.close && lib.resolve && lib.retrieve)
            lib.open = reinterpret_cast<decltype(&chm_open)>(dlsym(handle, "chm_open"));
        return lib;
    }
};

// The fixed header every compiled help file starts with.
constexpr char kSignature[] = "ITSF";
constexpr qint64 kHeaderSize = 0x60;
// Files inside are small pages and pictures; anything claiming more is damage.
constexpr quint64 kLargestPart = 64u * 1024 * 1024;

// Records of the system file: a 16-bit code, a 16-bit length, the data.
constexpr quint16 kSystemDefaultTopic = 2;
constexpr quint16 kSystemTitle = 3;

QString SystemString(const QByteArray& data) {
    const int end = data.indexOf('\0');
    return QString::fromUtf8(end < 0 ? data : data.left(end));
}

}  // namespace

std::unique_ptr<ChmFile> ChmFile::Open(const QString& path) {
    // Only a regular file that starts like a help file reaches the reader.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() < kHeaderSize)
        return nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(4) != QByteArray(kSignature))
        return nullptr;
    file.close();

    const ChmLibrary* lib = ChmLibrary::Get();
    if (!lib)
        return nullptr;
    chmFile* handle = lib->open(QFile::encodeName(path).constData());
    if (!handle)
        return nullptr;
    std::unique_ptr<ChmFile> chm(new ChmFile(handle));

    if (const auto system = chm->Read(QStringLiteral("/#SYSTEM"))) {
        const QByteArray& s = *system;
        for (int at = 4; at + 4 <= s.size();) {
            const quint16 code = static_cast<quint8>(s[at]) | static_cast<quint8>(s[at + 1]) << 8;
            const int length = static_cast<quint8>(s[at + 2]) | static_cast<quint8>(s[at + 3]) << 8;
            at += 4;
            if (at + length > s.size())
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

ChmFile::~ChmFile() {
    ChmLibrary::Get()->close(m_handle);
}

std::optional<QByteArray> ChmFile::Read(const QString& path) const {
    const ChmLibrary* lib = ChmLibrary::Get();
    const QByteArray name = path.toUtf8();
    chmUnitInfo unit{};
    if (name.size() > CHM_MAX_PATHLEN ||
        lib->resolve(m_handle, name.constData(), &unit) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    if (unit.length > kLargestPart)
        return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(unit.length), Qt::Uninitialized);
    const LONGINT64 got =
        lib->retrieve(m_handle, &unit, reinterpret_cast<unsigned char*>(bytes.data()), 0,
                      static_cast<LONGINT64>(unit.length));
    if (got != static_cast<LONGINT64>(unit.length))
        return std::nullopt;
    return bytes;
}

// --- HelpBrowser ---

void HelpBrowser::SetFile(std::unique_ptr<ChmFile> file) {
    m_file = std::move(file);
    clearHistory();
    // Forget pages and pictures cached from the file shown before.
    document()->clear();
    setSource(QUrl(m_file->DefaultTopic()));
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
    resize(560, 540);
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

// To the right of the owner when the screen has room, else to its left,
// else as far right as the screen allows.
void HelpWindow::PlaceBesideOwner() {
    QWidget* owner = parentWidget();
    if (!owner)
        return;
    const QRect main = owner->frameGeometry();
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const int gap = 8;
    int x = main.right() + 1 + gap;
    if (room.isValid() && x + width() > room.right() + 1) {
        x = main.left() - gap - width();
        if (x < room.left())
            x = std::max(room.left(), room.right() + 1 - width());
    }
    move(x, main.top());
}

}  // namespace platform::qt
