// What the help window reads from a help file, checked before it is used:
// the reader program's output, the file's system records, and each page
// before it reaches the layout engine. Plain data and Qt Core only, so every
// piece can be fuzzed on its own.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace platform::qt::help {

// The most the reader may hand over for one help file: far more than any
// manual needs, little enough to keep in memory beside the game.
inline constexpr qsizetype kLargestOutput = 32 * 1024 * 1024;

// The reader's output: for each file inside, its path, a zero byte, its
// length as 8 bytes (least significant first) and its bytes. Files by their
// lower-case path; false when the output is not of that form.
bool ParseReaderOutput(const QByteArray& out, QHash<QString, QByteArray>& files);

// The records of a help file's system file (its "#SYSTEM"): a 4-byte version,
// then 16-bit code, 16-bit length and data, again and again.
struct SystemInfo {
    QString defaultTopic;  // the page the file opens at, as written there
    QString title;
};
SystemInfo ParseSystem(const QByteArray& system);

// Whether a page can be laid out at once whatever it holds: not too large,
// elements not nested too deeply (tables least of all, whose layout time
// doubles with each level), not too many table cells, no picture asked to be
// drawn enormous.
bool PageIsSafe(const QByteArray& html);

// Whether a picture of this size is decoded at all.
bool PictureFits(qint64 width, qint64 height);

}  // namespace platform::qt::help
