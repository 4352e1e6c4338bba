// Conversions between the game's values and the toolkit's.
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <QString>
#include <string>

class QLabel;

#include "common/qt_text.h"
#include "platform/resources.h"
#include "platform/types.h"

namespace platform::qt {

using common::FromQString;
using common::ToQString;
inline QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}
inline QColor ToQColor(const Color& c) {
    return QColor(c.r, c.g, c.b);
}

// The bitmap's pixels as an image, made once and kept with the bitmap.
const QImage& ImageOf(const Bitmap& bitmap);
// Its double-resolution drawing, decoded the first time it is asked for;
// a null image when it has none that fits.
const QImage& DoubleResolutionImageOf(const Bitmap& bitmap);
// Every image of a multi-image icon.
QIcon IconOf(const Icon& icon);

// The width a dialog needs for a window manager to show its whole caption:
// the text in a bold title font, centred between the window icon and three
// title buttons.
int CaptionWidth(const QString& caption);

// Every line of `label` starts at its right edge, each read its own way: a
// line would otherwise be set from the side its first letter is read from,
// and in a language read from the right the board's English rows, or a line
// that starts with a name, stood at the left.
void StartLinesAtTheRight(QLabel& label);

}  // namespace platform::qt
