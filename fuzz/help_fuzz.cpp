// Fuzz target for every piece of our code that reads help data: the help
// reader's output framing, the help file's system records, the checks a page
// passes before the viewer lays it out (with and without the sizes of its
// pictures), the check of a style sheet, and the picture size check. Each
// input is
// tried as each of them; the files it frames are tried again as records and
// pages, so a framed seed reaches them all.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "viewer/help_file.h"
#include "viewer/page_check.h"
#include "viewer/style_check.h"

using namespace viewer;

namespace {

void TryAsContent(const QByteArray& bytes) {
    const SystemInfo info = ParseSystem(bytes);
    static_cast<void>(info.defaultTopic.size() + info.title.size());
    static_cast<void>(PageIsSafe(bytes));
    static_cast<void>(StyleSheetFits(QString::fromUtf8(bytes)));
    // Every picture the page names has a size drawn from its name, so that
    // declared and real sizes of every kind meet.
    static_cast<void>(PageIsSafe(bytes, [](const QString& source) {
        const int seed = static_cast<int>(qHash(source));
        return QSize(seed % 5000 - 10, (seed / 5000) % 5000 - 10);
    }));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TryAsContent(bytes);
    QHash<QString, Span> files;
    if (ParseReaderOutput(bytes, files)) {
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            TryAsContent(bytes.mid(it->at, it->size));
    }
    if (size >= 16) {
        qint64 w = 0, h = 0;
        for (int i = 0; i < 8; ++i) {
            w = w << 8 | data[i];
            h = h << 8 | data[8 + i];
        }
        static_cast<void>(PictureFits(w, h));
    }
    return 0;
}
