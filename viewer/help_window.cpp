#include "viewer/help_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

#include "common/help_layout.h"
#include "viewer/help_accessible.h"

namespace viewer {

namespace {

QString PageNotShown(const Texts& texts) {
    return QStringLiteral("<html><head><title>%1</title></head><body><p>%2</p></body></html>")
        .arg(texts.title.toHtmlEscaped(), texts.pageNotShown.toHtmlEscaped());
}

}  // namespace

HelpWindow::HelpWindow(const QRect& beside, int menuBottom, const Texts& texts)
    : m_beside(beside), m_menuBottom(menuBottom), m_title(texts.title) {
    InstallHelpAccessibility();
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_browser = new HelpBrowser(PageNotShown(texts), this);

    auto* back = new QToolButton(this);
    back->setText(texts.back);
    auto* forward = new QToolButton(this);
    forward->setText(texts.forward);
    auto* home = new QToolButton(this);
    home->setText(texts.contents);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, m_browser, &QTextBrowser::home);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(home);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    resize(common::kHelpWidth, common::kHelpHeight);
}

void HelpWindow::Show(std::unique_ptr<ChmFile> file) {
    setWindowTitle(file->Title().isEmpty() ? m_title : file->Title());
    m_browser->SetFile(std::move(file));
    PlaceBeside();
    Raise();
}

void HelpWindow::ShowAgain() {
    m_browser->home();
    Raise();
}

void HelpWindow::Raise() {
    show();
    raise();
    activateWindow();
}

// Escape and Ctrl+W close the window, as players expect of a help window.
void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Close) ||
        (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Beside the game's window, as the layout both programs share puts it.
void HelpWindow::PlaceBeside() {
    if (m_beside.isNull())
        return;
    const QScreen* screen = QGuiApplication::screenAt(m_beside.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The layout is of frames; the window manager's share of it, where
    // known by now, comes off the window's own.
    create();
    m_placedWith = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    setGeometry(common::PlaceHelp(screen->availableGeometry(), m_beside, m_menuBottom)
                    .help.marginsRemoved(m_placedWith));
}

// A window manager tells the size of its frame only once the window is on
// the screen: placed without it, the frame would stand over the game's menu
// bar on a small screen. The window is placed again, from the event loop,
// when that size becomes known or changes, and only then: where its player
// moves it afterwards, it stays.
bool HelpWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (!m_beside.isNull() && windowHandle() && windowHandle()->frameMargins() != m_placedWith) {
        m_placedWith = windowHandle()->frameMargins();
        QTimer::singleShot(0, this, [this] { PlaceBeside(); });
    }
    return handled;
}

}  // namespace viewer
