// How a generated file is matched against a committed one.
#pragma once

#include <QByteArray>
#include <QString>

namespace art {

// PNG files (by name) match when they decode to the same size, pixel format
// and pixels: their compressed stream comes from zlib and may differ between
// zlib versions without any visible change. Every other file must match byte
// for byte. On a mismatch `why` (if given) says what differs.
bool sameContent(const QString& name, const QByteArray& generated, const QByteArray& committed,
                 QString* why = nullptr);

}  // namespace art
