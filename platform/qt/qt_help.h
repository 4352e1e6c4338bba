// The help viewer: a compiled HTML help file shown in a text browser, in a
// program of its own (tavolk-help), never inside the game. The file is read
// by the reader program (tavolk-chm); nothing a page names is looked for
// outside the help file, and a page is laid out only once it is known to lay
// out quickly.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "platform/qt/help_data.h"
#include "platform/qt/help_viewer.h"

namespace platform::qt {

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
    QByteArray m_output;                 // the reader's output, as it came
    QHash<QString, help::Span> m_files;  // where each file lies in it
    QString m_defaultTopic;
    QString m_title;
};

// The reader program `name` beside the running one (the viewer and the
// reader lie side by side, in the build folder and when installed); empty
// when there is none.
QString HelpReaderBeside(const QString& name);

// Runs the reader program on a help file without holding up the viewer, and
// hands over the file it read, or null when the reader fails, takes too long
// or says too much. Deletes itself when done; deleting it first ends the
// reader without a call.
class HelpReading : public QObject {
public:
    using Done = std::function<void(std::unique_ptr<ChmFile>)>;
    HelpReading(const QString& path, const QString& reader, Done done, QObject* parent);
    ~HelpReading() override;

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
    // `pageNotShown` is shown in place of a page that cannot be.
    HelpBrowser(const QString& pageNotShown, QWidget* parent);
    void SetFile(std::unique_ptr<ChmFile> file);
    const ChmFile* File() const { return m_file.get(); }
    QVariant loadResource(int type, const QUrl& name) override;
    // The picture at `path` of the help file, decoded at most once.
    QImage Picture(const QString& path);
    // Every resource the document asked for, as asked, and how many pictures
    // were decoded: for tests.
    const QList<QUrl>& Requests() const { return m_requests; }
    int Decoded() const { return m_decoded; }

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    void FollowLink(const QUrl& link);
    // The path inside the help file that `url` names, seen from `base`, or
    // empty when it names anything else.
    static QString InsidePath(const QUrl& base, const QUrl& url);
    // The page at `path`, when it lays out in bounded time.
    std::optional<QString> SafePage(const QString& path, const QUrl& name) const;
    // A style sheet the page asks for, while the page's sheets stay within
    // their bounds.
    QString StyleSheet(const std::optional<QByteArray>& bytes);
    std::unique_ptr<ChmFile> m_file;
    QHash<QString, QImage> m_pictures;  // by path, null when not shown
    qint64 m_decodedPixels = 0;
    int m_decoded = 0;
    QList<QUrl> m_requests;
    QString m_pageNotShown;
    // The page being shown: its style sheets so far, and whether they went
    // past their bounds, so that it is not shown after all.
    int m_styleSheets = 0;
    qsizetype m_styleSheetBytes = 0;
    bool m_pageRefused = false;
};

class HelpWindow : public QWidget {
public:
    // A window to stand beside `beside`, the frame of the window it helps
    // with, in screen coordinates (null: wherever the platform puts it), and
    // never over that window's menu bar, which ends at `menuBottom`.
    HelpWindow(const QRect& beside, int menuBottom, const HelpViewerSetup& setup);
    HelpBrowser* Browser() const { return m_browser; }
    // Shows the file at its default topic and brings the window forward.
    void Show(std::unique_ptr<ChmFile> file);
    // Back to the default topic, and forward.
    void ShowAgain();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Raise();
    void PlaceBeside();
    HelpBrowser* m_browser;
    QRect m_beside;
    int m_menuBottom;
    QString m_title;
};

// What the viewer program does: reads the help file, shows it, and shows it
// again when asked. `shown` is told the window's frame each time it shows;
// `failed` when the file cannot be shown at all.
class HelpViewer : public QObject {
public:
    struct Events {
        std::function<void(const QRect& frame)> shown;
        std::function<void()> failed;
    };
    HelpViewer(const QString& file, const QString& reader, const QRect& beside, int menuBottom,
               HelpViewerSetup setup, Events events);
    ~HelpViewer() override;
    // Brings the window forward at the default topic, once it has shown.
    void ShowAgain();
    // The window, once the file has been read.
    HelpWindow* Window() const { return m_window.get(); }

private:
    void Shown();
    Events m_events;
    QRect m_beside;
    int m_menuBottom;
    HelpViewerSetup m_setup;
    HelpReading* m_reading = nullptr;
    std::unique_ptr<HelpWindow> m_window;
};

}  // namespace platform::qt
