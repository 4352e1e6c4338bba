#include "compare.h"

#include <QImage>

#include <cstring>

namespace art {
namespace {

QString sizeText(const QImage& image) {
    return QStringLiteral("%1x%2").arg(image.width()).arg(image.height());
}

bool samePixels(const QByteArray& generated, const QByteArray& committed, QString* why) {
    const QImage mine = QImage::fromData(generated, "PNG");
    const QImage theirs = QImage::fromData(committed, "PNG");
    QString reason;
    if (mine.isNull()) {
        reason = QStringLiteral("the generated file does not decode as PNG");
    } else if (theirs.isNull()) {
        reason = QStringLiteral("does not decode as PNG");
    } else if (mine.size() != theirs.size()) {
        reason = QStringLiteral("%1 pixels instead of %2").arg(sizeText(theirs), sizeText(mine));
    } else if (mine.format() != theirs.format()) {
        // A palette or grey PNG may look alike but is not what the generator
        // makes (and loses the smooth alpha edge).
        reason = QStringLiteral("pixel format %1 instead of %2")
                     .arg(int(theirs.format()))
                     .arg(int(mine.format()));
    } else {
        // Compared as plain 32-bit colours, so that a palette would be
        // compared by the colours it gives and not by its order.
        const QImage a = mine.convertToFormat(QImage::Format_ARGB32);
        const QImage b = theirs.convertToFormat(QImage::Format_ARGB32);
        const auto rowBytes = std::size_t(a.width()) * 4;
        for (int y = 0; y < a.height() && reason.isEmpty(); ++y) {
            if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0) {
                reason = QStringLiteral("pixels differ from row %1").arg(y);
            }
        }
    }
    if (why) {
        *why = reason;
    }
    return reason.isEmpty();
}

}  // namespace

bool sameContent(const QString& name, const QByteArray& generated, const QByteArray& committed,
                 QString* why) {
    if (name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        return samePixels(generated, committed, why);
    }
    const bool same = generated == committed;
    if (why) {
        *why = same ? QString() : QStringLiteral("bytes differ");
    }
    return same;
}

}  // namespace art
