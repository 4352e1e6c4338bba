// A compiled help file as the reader program hands it over: every file
// inside, framed, and the file's system records that say where it opens.
// Checked before anything of it is used; Qt Core only, so that it can be
// fuzzed on its own.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

#include "common/reader_limits.h"

namespace viewer {

// The most the reader may hand over for one help file, and the most files
// it may hold.
inline constexpr qsizetype kLargestOutput = common::reader::kLargestOutput;
inline constexpr qsizetype kMostEntries = common::reader::kMostEntries;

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

// Whether `path` names a page rather than a picture or a style sheet.
bool IsPage(const QString& path);

// The contents of a compiled help file, read whole by the reader program.
class ChmFile {
public:
    // The file from the reader's output; null when that output is damaged or
    // the file's first page cannot be read.
    static std::unique_ptr<ChmFile> FromReaderOutput(QByteArray output);

    // The bytes of one file inside, by its absolute path ("/index.html");
    // paths inside help files ignore case. They stay valid while the file
    // does.
    std::optional<QByteArray> Read(const QString& path) const;
    // The page the file opens at, and its title; from its system file.
    const QString& DefaultTopic() const { return m_defaultTopic; }
    const QString& Title() const { return m_title; }

private:
    ChmFile() = default;
    QByteArray m_output;           // the reader's output, as it came
    QHash<QString, Span> m_files;  // where each file lies in it
    QString m_defaultTopic;
    QString m_title;
};

}  // namespace viewer
