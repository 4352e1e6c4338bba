// The program's side of help: starts the help viewer, a program of its own,
// watches it and ends it. No help file is ever read or laid out in the
// program, so nothing a help file holds can crash, freeze or fill it. One
// viewer a program: asking again brings the open one forward.
#pragma once

#include <QIcon>
#include <QObject>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryFile>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

namespace platform::qt {

// A helper program of the program's: beside the executable in a build, in
// its helper folder when installed; empty when there is none.
QString HelperProgram(const std::u16string& name);
// The help file at `path`, or, when there is none, the file of that name in
// the installation's folder for the manual.
QString InstalledHelpFile(const QString& path);

// Whether `path` is a regular file that starts like a compiled help file.
bool LooksLikeHelp(const QString& path);

class HelpLauncher : public QObject {
public:
    // Its object name, and the property that says the viewer has shown the
    // manual: for tools that watch the program from outside.
    static constexpr char kObjectName[] = "help-viewer";
    static constexpr char kShownProperty[] = "shown";

    explicit HelpLauncher(QObject* parent = nullptr);
    // Ends the viewer, with no call made any more.
    ~HelpLauncher() override;

    // Shows `file` in the viewer beside `beside` (the game's frame, whose
    // menu bar ends at `menuBottom`), under the game's icon, or brings the
    // open viewer forward. `failed` is called
    // when the viewer cannot show it: it fails to start, exits before it has
    // shown the manual, or has not shown it within 5 s (it is then ended).
    void Show(const QString& viewer, const QString& reader, const QString& file,
              const QRect& beside, int menuBottom, const QIcon& icon, std::function<void()> failed);

    // What the viewer has done so far: for tests and tools.
    bool Starting() const { return m_state == State::Starting; }
    bool Showing() const { return m_state == State::Showing; }
    qint64 ViewerId() const { return m_process.processId(); }
    // The viewer window's frame when it last showed.
    QRect ViewerFrame() const { return m_frame; }

private:
    enum class State { Closed, Starting, Showing };
    void ReadLines();
    void Ended();
    void Fail();
    void SetState(State state);

    // The game's icon as a picture the viewer can read, written once.
    QString IconFile(const QIcon& icon);

    QProcess m_process;
    QTimer m_timeout;
    std::unique_ptr<QTemporaryFile> m_icon;
    QByteArray m_lines;
    State m_state = State::Closed;
    QRect m_frame;
    std::function<void()> m_failed;
};

}  // namespace platform::qt
