// The help viewer as its program runs it, but in the test's own process, so
// that a test can look at its window, palette and page.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <memory>

#include "viewer/help_viewer.h"
#include "viewer/texts.h"

class ViewerInProcess {
public:
    explicit ViewerInProcess(const QString& file, const QString& reader = TAVOLK_HELP_READER,
                             const QRect& beside = {}, int menuBottom = 0)
        : m_viewer(std::make_unique<viewer::HelpViewer>(
              file, reader, beside, menuBottom,
              viewer::ViewerTexts(
                  [](const char*, const char* text) { return QString::fromUtf8(text); }),
              viewer::HelpViewer::Events{[this](const QRect& f) {
                                             ++shown;
                                             frame = f;
                                         },
                                         [this] { failed = true; }})) {}
    // Waits until it has shown (the window) or failed (null). The loop is
    // woken by each event, as the viewer's own loop is, not at intervals as
    // QTest::qWaitFor's: the reader's output arrives as fast as it would.
    viewer::HelpWindow* Wait(int ms = 15000) {
        QElapsedTimer waited;
        waited.start();
        QTimer wake;
        wake.start(50);
        while (shown == 0 && !failed) {
            if (waited.elapsed() > ms)
                return nullptr;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return failed ? nullptr : m_viewer->Window();
    }
    viewer::HelpViewer& Viewer() { return *m_viewer; }

    int shown = 0;
    bool failed = false;
    QRect frame;

private:
    std::unique_ptr<viewer::HelpViewer> m_viewer;
};
