// The help window: a compiled HTML help file shown in a text browser beside
// the main window. The help file's reader is started the first time help is
// asked for, never at start-up, and the game goes on while it reads. Nothing
// a page names is looked for outside the help file.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace platform::qt {

// The contents of a compiled help file, read whole by the reader program.
class ChmFile {
public:
    // Whether `path` is a regular file that starts like a help file.
    static bool LooksLikeHelp(const QString& path);
    // The file from the reader's output; null when that output is damaged or
    // the file's first page cannot be read.
    static std::unique_ptr<ChmFile> FromReaderOutput(const QByteArray& output);

    // The bytes of one file inside, by its absolute path ("/index.html");
    // paths inside help files ignore case.
    std::optional<QByteArray> Read(const QString& path) const;
    // The page the file opens at, and its title; from its system file.
    const QString& DefaultTopic() const { return m_defaultTopic; }
    const QString& Title() const { return m_title; }

private:
    ChmFile() = default;
    QHash<QString, QByteArray> m_files;  // by lower-case path
    QString m_defaultTopic;
    QString m_title;
};

// Where the reader program is: beside the executable in a build, under
// libexec when installed.
QString DefaultHelpReader();
// The help file at `path`, or, when there is none, the file of that name in
// the installation's folder for the manual.
QString InstalledHelpFile(const QString& path);

// Runs the reader program on a help file without holding up the game, and
// hands over the file it read, or null when the reader fails, takes too long
// or says too much. Deletes itself when done.
class HelpReading : public QObject {
public:
    using Done = std::function<void(std::unique_ptr<ChmFile>)>;
    HelpReading(const QString& path, const QString& reader, Done done, QObject* parent);

private:
    void Finish(bool ok);
    QProcess m_process;
    QTimer m_timeout;
    QByteArray m_output;
    Done m_done;
    bool m_finished = false;
};

// Shows the pages of a help file as pages of its own "help:" space; links
// lead to other pages of the same file and nowhere else.
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent);
    void SetFile(std::unique_ptr<ChmFile> file);
    const ChmFile* File() const { return m_file.get(); }
    QVariant loadResource(int type, const QUrl& name) override;
    // The picture at `path` of the help file, decoded at most once.
    QImage Picture(const QString& path);
    // Every resource the document asked for, as asked, and how many pictures
    // were decoded: for tests.
    const QList<QUrl>& Requests() const { return m_requests; }
    int Decoded() const { return m_decoded; }

private:
    void FollowLink(const QUrl& link);
    // The path inside the help file that `url` names, or empty when it names
    // anything else.
    QString InsidePath(const QUrl& url) const;
    std::unique_ptr<ChmFile> m_file;
    QHash<QString, QImage> m_pictures;  // by path, null when not shown
    qint64 m_decodedPixels = 0;
    int m_decoded = 0;
    QList<QUrl> m_requests;
};

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* owner);
    HelpBrowser* Browser() const { return m_browser; }
    // Shows the file at its default topic and brings the window forward.
    void Show(std::unique_ptr<ChmFile> file);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PlaceBesideOwner();
    HelpBrowser* m_browser;
    bool m_placed = false;
};

}  // namespace platform::qt
