// The help window: a compiled HTML help file shown in a text browser beside
// the main window. The help file's reader is loaded the first time help is
// asked for, never at start-up.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTextBrowser>
#include <QWidget>
#include <memory>
#include <optional>

namespace platform::qt {

// The contents of a compiled help file, read whole by the reader program.
class ChmFile {
public:
    // Null when the file is not a readable help file, or the reader program
    // (`reader`) is missing, fails or takes too long.
    static std::unique_ptr<ChmFile> Open(const QString& path, const QString& reader);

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

// Shows the pages of a help file; links lead to other pages of the same file.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    void SetFile(std::unique_ptr<ChmFile> file);
    const ChmFile* File() const { return m_file.get(); }
    QVariant loadResource(int type, const QUrl& name) override;

private:
    std::unique_ptr<ChmFile> m_file;
};

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* owner);
    HelpBrowser* Browser() const { return m_browser; }
    // Shows the file at its default topic and brings the window forward.
    void Show(std::unique_ptr<ChmFile> file);

private:
    void PlaceBesideOwner();
    HelpBrowser* m_browser;
    bool m_placed = false;
};

}  // namespace platform::qt
