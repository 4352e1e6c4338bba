// The programs' text, UTF-16 with value semantics, as the toolkit's strings
// and back.
#pragma once

#include <QString>
#include <string>

namespace common {

inline QString ToQString(const std::u16string& s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::u16string FromQString(const QString& s) {
    return s.toStdU16String();
}

}  // namespace common
