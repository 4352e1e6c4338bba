// What the viewer program does: reads the help file through the reader,
// shows it in a window of its own, and shows it again when asked.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

#include "viewer/help_window.h"
#include "viewer/texts.h"

namespace viewer {

// `shown` is told the window's frame each time it has shown; `failed` when
// the file cannot be shown at all. Both from the event loop, never from
// inside the constructor or a call.
class HelpViewer : public QObject {
public:
    struct Events {
        std::function<void(const QRect& frame)> shown;
        std::function<void()> failed;
    };
    HelpViewer(const QString& file, const QString& reader, const QRect& beside, int menuBottom,
               Texts texts, Events events);
    // Brings the window forward at the default topic, once it has shown,
    // and until its player closes it: a closed viewer is on its way out.
    void ShowAgain();
    // The window, once the file has been read.
    HelpWindow* Window() const { return m_window.get(); }

private:
    void Read(std::unique_ptr<ChmFile> file);
    void Shown();
    Events m_events;
    QRect m_beside;
    int m_menuBottom;
    Texts m_texts;
    std::unique_ptr<HelpWindow> m_window;
};

}  // namespace viewer
