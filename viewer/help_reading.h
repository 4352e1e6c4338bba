// The help file is read by the reader program (tavolk-chm), never in the
// viewer's own process: a damaged file can bring down only the reader.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "common/child_process.h"
#include "viewer/help_file.h"

namespace viewer {

// The reader program `name` beside the running one (the viewer and the
// reader lie side by side, in the build folder and when installed); empty
// when there is none.
QString HelpReaderBeside(const QString& name);

// Runs the reader program on a help file without holding up the viewer, and
// hands over the file it read, or null when the reader fails, takes too long
// or says too much: always from the event loop, never from inside the
// constructor. Deletes itself once it has; deleting it first ends the reader
// without a call.
class HelpReading : public QObject {
public:
    using Done = std::function<void(std::unique_ptr<ChmFile>)>;
    HelpReading(const QString& path, const QString& reader, Done done, QObject* parent);

private:
    void Ended(common::ChildProcess::Outcome end, int exitCode);
    common::ChildProcess m_reader;
    QTimer m_timeout;
    QByteArray m_output;
    bool m_tooMuch = false;
    Done m_done;
};

}  // namespace viewer
