#include "viewer/help_reading.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <utility>

namespace viewer {

namespace {

// The reader answers a sound file at once; one that keeps it busy longer is
// given up rather than left to hold the window.
constexpr int kReaderTimeoutMs = 5000;

}  // namespace

QString HelpReaderBeside(const QString& name) {
    if (name.isEmpty())
        return {};
    const QString reader = QCoreApplication::applicationDirPath() + '/' + name;
    return QFileInfo(reader).isExecutable() ? QFileInfo(reader).canonicalFilePath() : QString();
}

HelpReading::HelpReading(const QString& path, const QString& reader, Done done, QObject* parent)
    : QObject(parent),
      m_reader({[this](const QByteArray& output) {
                    m_output += output;
                    if (m_output.size() > kLargestOutput) {
                        m_tooMuch = true;
                        m_reader.End();
                    }
                },
                [this](common::ChildProcess::Outcome end, int exitCode) { Ended(end, exitCode); }}),
      m_done(std::move(done)) {
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] { m_reader.End(); });
    m_timeout.start(kReaderTimeoutMs);
    // No reader at all fails to start like any other: told from the loop.
    m_reader.Start(reader, {QFileInfo(path).absoluteFilePath()}, {});
}

void HelpReading::Ended(common::ChildProcess::Outcome end, int exitCode) {
    m_timeout.stop();
    const bool ok = end == common::ChildProcess::Outcome::Exited && exitCode == 0 && !m_tooMuch;
    m_output.squeeze();
    std::unique_ptr<ChmFile> file = ok ? ChmFile::FromReaderOutput(std::move(m_output)) : nullptr;
    m_output.clear();
    deleteLater();
    std::exchange(m_done, nullptr)(std::move(file));
}

}  // namespace viewer
