// Fuzz target for every piece of our code that reads help data: the help
// reader's output framing, the help file's system records, the checks a page
// passes before it is laid out, and the picture size check. Each input is
// tried as each of them; the files it frames are tried again as records and
// pages, so a framed seed reaches them all.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "platform/qt/help_data.h"

using namespace platform::qt::help;

namespace {

void TryAsContent(const QByteArray& bytes) {
    const SystemInfo info = ParseSystem(bytes);
    static_cast<void>(info.defaultTopic.size() + info.title.size());
    static_cast<void>(PageIsSafe(bytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TryAsContent(bytes);
    QHash<QString, QByteArray> files;
    if (ParseReaderOutput(bytes, files)) {
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            TryAsContent(it.value());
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
