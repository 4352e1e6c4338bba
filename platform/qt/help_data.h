// What the help viewer reads from a help file, checked before it is used:
// the reader program's output, the file's system records, and each page
// before it reaches the layout engine. Plain data and Qt Core only, so every
// piece can be fuzzed on its own.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QSize>
#include <QString>
#include <functional>

#include "platform/chm/reader_limits.h"

namespace platform::qt::help {

// The most the reader may hand over for one help file, and the most files
// it may hold.
inline constexpr qsizetype kLargestOutput = tavolk_chm::kLargestOutput;
inline constexpr qsizetype kMostEntries = tavolk_chm::kMostEntries;

// Where one file's bytes lie in the reader's output.
struct Span {
    qsizetype at = 0;
    qsizetype size = 0;
};

// The reader's output: for each file inside, its path, a zero byte, its
// length as 8 bytes (least significant first) and its bytes. Files by their
// lower-case path; false when the output is not of that form, or holds more
// than kMostEntries files.
bool ParseReaderOutput(const QByteArray& out, QHash<QString, Span>& files);

// The records of a help file's system file (its "#SYSTEM"): a 4-byte version,
// then 16-bit code, 16-bit length and data, again and again.
struct SystemInfo {
    QString defaultTopic;  // the page the file opens at, as written there
    QString title;
};
SystemInfo ParseSystem(const QByteArray& system);

// The most style sheets one page may use, its own links and imports and
// those the sheets import, and their bytes together.
inline constexpr int kMostStyleSheets = 8;
inline constexpr qsizetype kMostStyleSheetBytes = 256 * 1024;

// The size a picture named by a page really has, from its header; empty when
// there is no such picture.
using PictureSize = std::function<QSize(const QByteArray& source)>;

// Whether a page can be laid out at once whatever it holds: not too large,
// elements not nested too deeply (tables least of all, whose layout time
// doubles with each level), not too many table cells, no size asked for
// that the painter should never fill, pictures and sizes that add up to a
// page of bounded height, few style sheets, and no word too long to break.
bool PageIsSafe(const QByteArray& html, const PictureSize& pictureSize = {});

// Whether a picture of this size is decoded at all.
bool PictureFits(qint64 width, qint64 height);

}  // namespace platform::qt::help
