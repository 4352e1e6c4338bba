#include "platform/qt/qt_util.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>

namespace platform::qt {

const QImage& ImageOf(const Bitmap& bitmap) {
    static const QImage kNull;
    if (bitmap.IsNull())
        return kNull;
    auto& cache = bitmap.NativeCache();
    if (!cache) {
        // The pixels are in the screen's own format already: the image only
        // looks at them, and lives with them in the bitmap.
        cache = std::make_shared<QImage>(reinterpret_cast<const uchar*>(bitmap.Pixels()),
                                         bitmap.Width(), bitmap.Height(), bitmap.Width() * 4,
                                         QImage::Format_RGB32);
    }
    return *static_cast<const QImage*>(cache.get());
}

const QImage& DoubleResolutionImageOf(const Bitmap& bitmap) {
    static const QImage kNull;
    if (bitmap.IsNull() || bitmap.DoubleResolutionFile().empty())
        return kNull;
    auto& cache = bitmap.NativeDoubleCache();
    if (!cache) {
        const Bytes file = bitmap.DoubleResolutionFile();
        QImage image = QImage::fromData(file.data(), static_cast<int>(file.size()));
        // Damaged, or of another size: the bitmap is drawn as it is.
        if (image.size() != QSize(2 * bitmap.Width(), 2 * bitmap.Height()))
            image = QImage();
        cache = std::make_shared<QImage>(image.convertToFormat(QImage::Format_RGB32));
    }
    return *static_cast<const QImage*>(cache.get());
}

// Decoded by the layer itself: the toolkit's reader ignores the masks of
// 24-bit pictures, which would give the icon black corners. Windows show an
// icon in their title bars and task lists, at most this large; bigger ones
// come from the installed icon theme, so they are never decoded here. The
// last icon decoded is kept, since a window sets the same one as big and
// small icon.
constexpr int kLargestWindowIcon = 64;

QIcon IconOf(const Icon& icon) {
    static const std::uint8_t* lastData = nullptr;
    static std::size_t lastSize = 0;
    static QIcon last;
    if (icon.Data().data() == lastData && icon.Data().size() == lastSize && !icon.IsNull())
        return last;
    QIcon result;
    for (const IconImage& picture : DecodeIcon(icon.Data(), kLargestWindowIcon, true)) {
        const QImage view(picture.rgba.data(), picture.width, picture.height, picture.width * 4,
                          QImage::Format_RGBA8888);
        result.addPixmap(QPixmap::fromImage(view.copy()));
    }
    lastData = icon.Data().data();
    lastSize = icon.Data().size();
    last = result;
    return result;
}

int CaptionWidth(const QString& caption) {
    // Window managers draw captions in the desktop's font, bold and often
    // a little larger.
    QFont title = QGuiApplication::font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.2);
    const QFontMetrics fm(title);
    // Captions are often centred: on either side, room for three buttons
    // about a title bar high and square, with the frame's margins.
    return fm.horizontalAdvance(caption) + 2 * (4 * fm.height() + 16);
}

void StartLinesAtTheRight(QLabel& label) {
    label.setAlignment((label.alignment() & Qt::AlignVertical_Mask) | Qt::AlignRight |
                       Qt::AlignAbsolute);
}

}  // namespace platform::qt
