// The manual's window: the page, with Back, Forward and Contents above it,
// standing beside the game's window.
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>

#include "viewer/help_browser.h"
#include "viewer/texts.h"

class QKeyEvent;

namespace viewer {

class HelpWindow : public QWidget {
public:
    // A window to stand beside `beside`, the frame of the window it helps
    // with, in screen coordinates (null: wherever the platform puts it), and
    // never over that window's menu bar, which ends at `menuBottom`.
    HelpWindow(const QRect& beside, int menuBottom, const Texts& texts);
    HelpBrowser* Browser() const { return m_browser; }
    // Shows the file at its default topic and brings the window forward.
    void Show(std::unique_ptr<ChmFile> file);
    // Back to the default topic, and forward.
    void ShowAgain();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Raise();
    void PlaceBeside();
    HelpBrowser* m_browser;
    QRect m_beside;
    int m_menuBottom;
    QString m_title;
    // The window manager's frame as it was known when the window was placed.
    QMargins m_placedWith;
};

}  // namespace viewer
