/*
 * Splits the reader program's output into a table of inner files by lower-case path, each a span
 * into one buffer, then reads the system records for the opening page and title. FromReaderOutput
 * keeps the buffer only once parsing succeeds, and refuses a file whose opening page is missing or
 * empty. Read hands out views into that kept buffer without copying.
 */
#include "viewer/help_file.h"

#include <QDir>
#include <utility>

namespace viewer {

namespace {

constexpr quint16 kSystemDefaultTopic = 2;
constexpr quint16 kSystemTitle = 3;

}  // namespace

bool ParseReaderOutput(const QByteArray& out, QHash<QString, Span>& files) {
    qsizetype at = 0;
    qsizetype entries = 0;
    while (at < out.size()) {
        if (++entries > kMostEntries)
            return false;
        const qsizetype end = out.indexOf('\0', at);
        // The path needs its zero byte and 8 length bytes after it; otherwise the whole output
        // counts as damaged.
        if (end < 0 || out.size() - (end + 1) < 8)
            return false;
        quint64 length = 0;
        // Least significant byte first: bytes 01 02 00 00 00 00 00 00 give 0x0201 = 513.
        for (int i = 7; i >= 0; --i)
            length = length << 8 | static_cast<quint8>(out[end + 1 + i]);
        const qsizetype start = end + 1 + 8;
        // Compared unsigned against the bytes left, so even a huge length fails here instead of
        // overflowing start + length.
        if (length > static_cast<quint64>(out.size() - start))
            return false;
        const QString path = QString::fromUtf8(out.constData() + at, end - at).toLower();
        // A repeated path replaces the earlier span.
        files.insert(path, Span{start, static_cast<qsizetype>(length)});
        at = start + static_cast<qsizetype>(length);
    }
    return true;
}

SystemInfo ParseSystem(const QByteArray& s) {
    auto word16 = [&s](qsizetype at) {
        return static_cast<quint16>(static_cast<quint8>(s[at]) | static_cast<quint8>(s[at + 1])
                                                                     << 8);
    };
    auto text = [](const QByteArray& data) {
        const qsizetype end = data.indexOf('\0');
        return QString::fromUtf8(end < 0 ? data : data.left(end));
    };
    SystemInfo info;
    // Starts past the 4-byte version; a record running past the end stops the loop, keeping what
    // was read.
    for (qsizetype at = 4; at + 4 <= s.size();) {
        const quint16 code = word16(at);
        const qsizetype length = word16(at + 2);
        at += 4;
        if (length > s.size() - at)
            break;
        if (code == kSystemDefaultTopic)
            info.defaultTopic = text(s.mid(at, length));
        else if (code == kSystemTitle)
            info.title = text(s.mid(at, length));
        at += length;
    }
    return info;
}

bool IsPage(const QString& path) {
    return path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}

std::unique_ptr<ChmFile> ChmFile::FromReaderOutput(QByteArray output) {
    std::unique_ptr<ChmFile> chm(new ChmFile);
    if (!ParseReaderOutput(output, chm->m_files))
        return nullptr;
    // Spans index into this buffer, so it is kept only with the table parsed from it.
    chm->m_output = std::move(output);
    if (const auto system = chm->Read(QStringLiteral("/#SYSTEM"))) {
        const SystemInfo info = ParseSystem(*system);
        chm->m_defaultTopic = info.defaultTopic;
        chm->m_title = info.title;
    }
    if (chm->m_defaultTopic.isEmpty())
        chm->m_defaultTopic = QStringLiteral("index.html");
    // Absolute and cleaned: "sub/../index.html" becomes "/index.html", the form Read is asked
    // with.
    chm->m_defaultTopic = QDir::cleanPath(QLatin1Char('/') + chm->m_defaultTopic);
    // A file whose first page cannot be read is no help at all.
    const auto page = chm->Read(chm->m_defaultTopic);
    if (!IsPage(chm->m_defaultTopic) || !page || page->isEmpty())
        return nullptr;
    return chm;
}

std::optional<QByteArray> ChmFile::Read(const QString& path) const {
    // Lower-cased like the keys, so lookups ignore case.
    const auto it = m_files.constFind(path.toLower());
    if (it == m_files.constEnd())
        return std::nullopt;
    // The bytes are not copied: they stay valid only while this ChmFile does.
    return QByteArray::fromRawData(m_output.constData() + it->at, it->size);
}

}  // namespace viewer
