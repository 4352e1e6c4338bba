#include "platform/qt/qt_util.h"

#include <QPixmap>

namespace platform::qt {

const QImage& ImageOf(const Bitmap& bitmap) {
    static const QImage kNull;
    if (bitmap.IsNull())
        return kNull;
    auto& cache = bitmap.NativeCache();
    if (!cache) {
        const QImage view(bitmap.Pixels(), bitmap.Width(), bitmap.Height(), bitmap.Width() * 3,
                          QImage::Format_RGB888);
        // Kept in the screen's own pixel format, so drawing never converts it.
        cache = std::make_shared<QImage>(view.convertToFormat(QImage::Format_RGB32));
    }
    return *static_cast<const QImage*>(cache.get());
}

// Decoded by the layer itself: the toolkit's reader ignores the masks of
// 24-bit pictures, which would give the icon black corners. The last icon
// decoded is kept, since a window sets the same one as big and small icon.
QIcon IconOf(const Icon& icon) {
    static const std::uint8_t* lastData = nullptr;
    static std::size_t lastSize = 0;
    static QIcon last;
    if (icon.Data().data() == lastData && icon.Data().size() == lastSize && !icon.IsNull())
        return last;
    QIcon result;
    for (const IconImage& picture : DecodeIcon(icon.Data())) {
        const QImage view(picture.rgba.data(), picture.width, picture.height, picture.width * 4,
                          QImage::Format_RGBA8888);
        result.addPixmap(QPixmap::fromImage(view.copy()));
    }
    lastData = icon.Data().data();
    lastSize = icon.Data().size();
    last = result;
    return result;
}

}  // namespace platform::qt
