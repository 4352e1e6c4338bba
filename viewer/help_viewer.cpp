#include "viewer/help_viewer.h"

#include <QTimer>
#include <utility>

#include "viewer/help_reading.h"

namespace viewer {

HelpViewer::HelpViewer(const QString& file, const QString& reader, const QRect& beside,
                       int menuBottom, Texts texts, Events events)
    : m_events(std::move(events)),
      m_beside(beside),
      m_menuBottom(menuBottom),
      m_texts(std::move(texts)) {
    // A child: deleted with the viewer, its reader ended, no one called.
    new HelpReading(
        file, reader, [this](std::unique_ptr<ChmFile> chm) { Read(std::move(chm)); }, this);
}

void HelpViewer::Read(std::unique_ptr<ChmFile> file) {
    if (!file) {
        m_events.failed();
        return;
    }
    m_window = std::make_unique<HelpWindow>(m_beside, m_menuBottom, m_texts);
    m_window->Show(std::move(file));
    Shown();
}

void HelpViewer::ShowAgain() {
    // Still reading, it shows when read; closed, it shows no more.
    if (!m_window || m_window->isHidden())
        return;
    m_window->ShowAgain();
    Shown();
}

// Told once the window has had its first chance to paint.
void HelpViewer::Shown() {
    QTimer::singleShot(0, this, [this] {
        if (m_window && m_events.shown)
            m_events.shown(m_window->frameGeometry());
    });
}

}  // namespace viewer
