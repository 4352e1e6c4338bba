// The program's side of help: starts the manual's viewer, a program of its
// own, watches it and ends it. No help file is ever read or laid out in the
// program, so nothing a help file holds can crash, freeze or fill it. One
// viewer a program: asking again brings the open one forward.
#pragma once

#include <QIcon>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>

#include "common/child_process.h"

namespace platform::qt {

// A helper program of the program's: beside the executable in a build, in
// its helper folder when installed; empty when there is none.
QString HelperProgram(const std::u16string& name);
// The help file at `path`, or, when there is none, the file of that name in
// the installation's folder for the manual.
QString InstalledHelpFile(const QString& path);

// Whether `path` is a regular file that starts like a compiled help file.
bool LooksLikeHelp(const QString& path);

// The help file `path` names in `language` ("de", "pt_BR", then "pt"): the
// file of that name with "_LANGUAGE" before its extension, where the game
// keeps one that looks like help; else the one `path` names. Found as
// InstalledHelpFile finds it.
QString HelpFileInLanguage(const QString& path, const QString& language);

class HelpLauncher : public QObject {
public:
    // Its object name, and the property that says the viewer has shown the
    // manual: for tools that watch the program from outside.
    static constexpr char kObjectName[] = "help-viewer";
    static constexpr char kShownProperty[] = "shown";

    // What to show, and where.
    struct Request {
        QString viewer;
        QString reader;  // empty: the viewer's own
        QString file;
        // The game's frame, whose menu bar ends at `menuBottom`; null:
        // wherever the desktop puts the viewer.
        QRect beside;
        int menuBottom = 0;
        QIcon icon;
        // Called, from the event loop, when the viewer cannot show the
        // manual: it fails to start, exits before it has shown it, or does
        // not answer for 5 s, at start or later (it is then ended).
        std::function<void()> failed;
        // Called, from the event loop, once the viewer has gone and no other
        // takes its place, however it went.
        std::function<void()> gone;
    };

    explicit HelpLauncher(QObject* parent = nullptr);
    // Ends the viewer, with no call made any more.
    ~HelpLauncher() override;

    // Shows the manual in a new viewer, or brings the open one forward. One
    // asked for while the open one is going (closed, crashed, killed) comes
    // once that one has gone; one asked for while a viewer starts is that
    // viewer.
    void Show(Request request);

    // What the viewer has done so far: for tests and tools.
    bool Starting() const { return m_state == State::Starting; }
    bool Showing() const { return m_state == State::Showing; }
    qint64 ViewerId() const { return m_viewer.ProcessId(); }
    // The viewer window's frame when it last showed, and how many times
    // viewers have shown.
    QRect ViewerFrame() const { return m_frame; }
    int TimesShown() const { return m_timesShown; }
    // The descriptor the game's icon is handed to the viewer in; -1 before
    // the first viewer, or without an icon.
    int IconDescriptor() const { return m_icon; }

private:
    enum class State { Closed, Starting, Showing };
    void Start();
    void Lines(const QByteArray& output);
    void Answered();
    void Ask();
    void Unanswered();
    void Ended(common::ChildProcess::Outcome end);
    void SetState(State state);
    // The game's icon as a picture in a file of memory that only the
    // viewer inherits, written once: nothing is left on disk, however the
    // game ends.
    int HandOverIcon(const QIcon& icon);

    common::ChildProcess m_viewer;
    // The viewer's answer is due: to the start, then to each question.
    QTimer m_deadline;
    QTimer m_nextQuestion;
    bool m_awaiting = false;
    // Ended by us for not answering.
    bool m_unanswered = false;
    // Asked to show again, and not yet seen to.
    bool m_showAsked = false;
    int m_icon = -1;
    QByteArray m_lines;
    State m_state = State::Closed;
    QRect m_frame;
    int m_timesShown = 0;
    Request m_request;
};

}  // namespace platform::qt
