#include "platform/qt/qt_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QScreen>
#include <QStyleOption>
#include <QTimer>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/app.h"
#include "platform/qt/control_style.h"
#include "platform/qt/qt_accessible.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_util.h"

namespace platform::qt {

// --- QtDialogWindow ---

QtDialogWindow::QtDialogWindow(Dialog& dialog, const DialogTemplate& tmpl, QWidget* owner)
    : QDialog(owner), m_dialog(dialog) {
    SetUpFrame(tmpl, owner != nullptr);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (tmpl.menuId)
        AddMenuBar(tmpl.menuId, *layout);
    m_client = new ClientArea(*this, this);
    layout->addWidget(m_client);

    QSize client = ClientSize(tmpl, owner != nullptr);
    BuildControls(tmpl);
    FitTexts(client);
    MirrorForRightToLeft(client);
    m_client->resize(client);
    const QSize outer(client.width(),
                      client.height() + (m_menuBar ? m_menuBar->sizeHint().height() : 0));
    resize(outer);
    if (!(tmpl.style & WS_THICKFRAME))
        setFixedSize(outer);
    dialog.Attach(this);
    OpenWindows().insert(this);
    InstallAccessibility();
}

// The frame's buttons, the caption, and the font the dialog units are of.
void QtDialogWindow::SetUpFrame(const DialogTemplate& tmpl, bool owned) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    if (tmpl.style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (tmpl.style & WS_MINIMIZEBOX && tmpl.style & WS_THICKFRAME)
        flags |= Qt::WindowMinimizeButtonHint;
    if (!owned)
        flags = (flags & ~Qt::Dialog) | Qt::Window;
    setWindowFlags(flags);
    setWindowTitle(ToQString(tmpl.caption));
    setSizeGripEnabled(false);

    QFont font = QDialog::font();
    font.setPointSize(tmpl.fontPointSize);
    setFont(font);
    // Dialog units: a quarter of the average character width, an eighth of
    // the character height.
    const QFontMetrics fm(font);
    const int alphabet = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_baseX = (alphabet / 26 + 1) / 2;
    m_baseY = fm.height();
}

void QtDialogWindow::AddMenuBar(int menuId, QVBoxLayout& layout) {
    const MenuTemplate* menu = FindMenuTemplate(menuId);
    if (!menu)
        return;
    m_menuBar = new MarkingMenuBar(this);
    m_menuBar->setNativeMenuBar(false);
    // Display-only items are disabled for the keyboard's sake; they look as
    // they always did.
    QPalette palette = m_menuBar->palette();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    m_menuBar->setPalette(palette);
    layout.setMenuBar(m_menuBar);
    BuildMenu(*menu);
}

// The template's size is the client area's; a menu bar comes on top. A
// dialog is widened where its caption needs it, its controls centred.
QSize QtDialogWindow::ClientSize(const DialogTemplate& tmpl, bool owned) {
    QSize client = DialogUnitsToPixels(0, 0, tmpl.cx, tmpl.cy).size();
    if (owned) {
        const int captionWidth = CaptionWidth(windowTitle());
        if (captionWidth > client.width()) {
            m_controlsOffset = (captionWidth - client.width()) / 2;
            client.setWidth(captionWidth);
        }
    }
    return client;
}

QtDialogWindow::~QtDialogWindow() {
    OpenWindows().erase(this);
    for (const auto& [id, qtId] : m_timers)
        QObject::killTimer(qtId);
    m_dialog.Attach(nullptr);
}

QRect QtDialogWindow::DialogUnitsToPixels(int x, int y, int cx, int cy) const {
    return QRect(x * m_baseX / 4, y * m_baseY / 8, cx * m_baseX / 4, cy * m_baseY / 8);
}

void QtDialogWindow::BuildMenu(const MenuTemplate& menu) {
    for (const MenuItemTemplate& item : menu.items) {
        QAction* action = nullptr;
        if (!item.popup.empty()) {
            QMenu* popup = m_menuBar->addMenu(ToQString(item.text));
            for (const MenuItemTemplate& sub : item.popup) {
                QAction* subAction = popup->addAction(ToQString(sub.text));
                if (!sub.keyLabel.empty()) {
                    // Shown in the pop-up; the key itself reaches the window as
                    // every key does, so the shortcut acts only while the
                    // pop-up itself has the keyboard.
                    subAction->setShortcut(QKeySequence(ToQString(sub.keyLabel)));
                    subAction->setShortcutContext(Qt::WidgetShortcut);
                }
                const int id = sub.id;
                connect(subAction, &QAction::triggered, this, [this, id] { SendCommand(id, 0); });
            }
            action = popup->menuAction();
        } else {
            action = m_menuBar->addAction(ToQString(item.text));
            const int id = item.id;
            const bool closes = item.closesWindow;
            if (closes)
                m_closeCommand = id;
            connect(action, &QAction::triggered, this, [this, id, closes] {
                if (closes && HoldingOrBusy())
                    PostClose();
                else
                    SendCommand(id, 0);
            });
        }
        if (item.displayOnly) {
            // Disabled, so the keyboard passes it by, yet drawn like the others.
            action->setEnabled(false);
            m_displayOnly[action] = ToQString(item.spokenBefore);
        }
        m_menuItems.emplace_back(action, item.popup.empty() ? item.id : 0);
    }
}

void QtDialogWindow::BuildControls(const DialogTemplate& tmpl) {
    bool inRadioGroup = false;
    for (const ControlTemplate& c : tmpl.controls) {
        QWidget* w = MakeControl(c, inRadioGroup);
        if (c.id == IDOK || c.id == IDCANCEL)
            m_hasDialogButtons = true;
        inRadioGroup = c.kind == ControlKind::AutoRadioButton;
        if (c.style & WS_TABSTOP)
            m_tabStops.push_back(w);
        w->setGeometry(DialogUnitsToPixels(c.x, c.y, c.cx, c.cy).translated(m_controlsOffset, 0));
        w->setVisible((c.style & WS_VISIBLE) != 0);
        if (c.id != -1)
            m_controls[c.id] = w;
    }
    for (const auto& group : m_radioGroups)
        KeepTabOnSelected(group);
}

QWidget* QtDialogWindow::MakeControl(const ControlTemplate& c, bool inRadioGroup) {
    const QString text = ToQString(c.text);
    switch (c.kind) {
        case ControlKind::OwnerDrawButton:
            return new OwnerDrawButton(*this, c.id, m_client);
        case ControlKind::PushButton:
        case ControlKind::DefPushButton:
            return MakePushButton(c);
        case ControlKind::AutoRadioButton:
            return MakeRadioButton(c, inRadioGroup);
        case ControlKind::GroupBox: {
            auto* box = new QGroupBox(text, m_client);
            box->setAttribute(Qt::WA_TransparentForMouseEvents);
            box->lower();
            return box;
        }
        case ControlKind::Static: {
            auto* label = new QLabel(text, m_client);
            label->setTextFormat(Qt::PlainText);
            return label;
        }
        case ControlKind::StaticIcon: {
            auto* label = new QLabel(m_client);
            const QRect r = DialogUnitsToPixels(0, 0, c.cx, c.cy);
            label->setPixmap(IconOf(LoadIcon(c.iconId)).pixmap(r.size()));
            return label;
        }
    }
    return new QWidget(m_client);
}

QWidget* QtDialogWindow::MakePushButton(const ControlTemplate& c) {
    auto* b = new QPushButton(ToQString(c.text), m_client);
    b->setStyle(SharedControlStyle());
    // The focused push button is the one Enter presses, and it looks so: the
    // default's frame goes with the focus, and back to the template's default
    // when the focus leaves the buttons.
    b->setAutoDefault(true);
    if (c.kind == ControlKind::DefPushButton) {
        b->setDefault(true);
        m_defaultButton = c.id;
    }
    const int id = c.id;
    connect(b, &QPushButton::clicked, this, [this, id] { SendCommand(id, BN_CLICKED); });
    return b;
}

// A radio button starts a group where the template says so, or where the
// button before it was none.
QWidget* QtDialogWindow::MakeRadioButton(const ControlTemplate& c, bool inRadioGroup) {
    auto* b = new QRadioButton(ToQString(c.text), m_client);
    b->setStyle(SharedControlStyle());
    const int id = c.id;
    connect(b, &QRadioButton::clicked, this, [this, id] { SendCommand(id, BN_CLICKED); });
    if ((c.style & WS_GROUP) || !inRadioGroup)
        m_radioGroups.emplace_back();
    m_radioGroups.back().push_back(b);
    b->installEventFilter(this);
    const std::size_t group = m_radioGroups.size() - 1;
    connect(b, &QRadioButton::toggled, this,
            [this, group] { KeepTabOnSelected(m_radioGroups[group]); });
    return b;
}

// A text longer than its control's template place (a translation, a large
// font) widens the control about its centre, and the client area with it
// where the control would cross an edge: nothing is cut.
void QtDialogWindow::FitTexts(QSize& client) {
    QWidgetList fitted;
    for (QObject* child : m_client->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || dynamic_cast<OwnerDrawButton*>(w))
            continue;
        fitted.append(w);
        const int wanted = std::max(w->sizeHint().width(), w->minimumSizeHint().width());
        if (wanted > w->width())
            w->setGeometry(w->x() - (wanted - w->width()) / 2, w->y(), wanted, w->height());
    }
    // Pushed off the left edge: everything moves right; past the right edge:
    // the client area grows.
    int left = 0, right = client.width();
    for (const QWidget* w : fitted) {
        left = std::min(left, w->x());
        right = std::max(right, w->x() + w->width());
    }
    if (left < 0)
        for (QWidget* w : fitted)
            w->move(w->x() - left, w->y());
    client.setWidth(right - left);
}

// A language written from right to left reads a dialog from its right edge:
// the template's controls are placed from the right, as such desktops place
// them. Owner-drawn controls (the board) keep their places: the board reads
// left to right in every language.
void QtDialogWindow::MirrorForRightToLeft(const QSize& client) {
    if (!isRightToLeft())
        return;
    for (QObject* child : m_client->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || dynamic_cast<OwnerDrawButton*>(w))
            continue;
        w->move(client.width() - w->x() - w->width(), w->y());
        if (auto* label = qobject_cast<QLabel*>(w))
            StartLinesAtTheRight(*label);
    }
}

void QtDialogWindow::KeepTabOnSelected(const std::vector<QRadioButton*>& group) {
    const auto selected = std::find_if(group.begin(), group.end(),
                                       [](const QRadioButton* b) { return b->isChecked(); });
    for (QRadioButton* b : group) {
        const bool stop = selected == group.end() ? b == group.front() : b == *selected;
        b->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

QWidgetList QtDialogWindow::OwnerDrawnInReadingOrder() const {
    QWidgetList shown;
    for (const auto& [id, w] : m_controls)
        if (dynamic_cast<OwnerDrawButton*>(w) && w->isVisible())
            shown.append(w);
    std::sort(shown.begin(), shown.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return shown;
}

void QtDialogWindow::KeyboardUsed() {
    if (std::exchange(m_keyboardUsed, true))
        return;
    if (QWidget* focused = focusWidget())
        focused->update();
}

// Among owner-drawn buttons, Tab and Shift+Tab go in reading order, whatever
// order they were made in and wherever the owner moved them.
bool QtDialogWindow::focusNextPrevChild(bool next) {
    const QWidgetList tiles = OwnerDrawnInReadingOrder();
    if (tiles.isEmpty())
        return QDialog::focusNextPrevChild(next);
    const qsizetype at = tiles.indexOf(focusWidget());
    const qsizetype n = tiles.size();
    const qsizetype to = at < 0 ? (next ? 0 : n - 1) : (at + (next ? 1 : n - 1)) % n;
    tiles[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void QtDialogWindow::FocusFirstTabStop() {
    if (!m_hasDialogButtons)
        return;
    for (QWidget* w : m_tabStops) {
        if (w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// The arrow keys move the selection of a radio group, wrapping at its ends,
// as the focus goes with it; Enter then applies what they chose.
bool QtDialogWindow::eventFilter(QObject* target, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(target, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1
                     : key == Qt::Key_Up || key == Qt::Key_Left  ? -1
                                                                 : 0;
    if (step == 0)
        return QDialog::eventFilter(target, event);
    for (const auto& group : m_radioGroups) {
        const auto it = std::find(group.begin(), group.end(), target);
        if (it == group.end())
            continue;
        const auto n = static_cast<std::ptrdiff_t>(group.size());
        QRadioButton* next = group[static_cast<std::size_t>(((it - group.begin()) + step + n) % n)];
        next->setFocus(Qt::TabFocusReason);
        if (!next->isChecked())
            next->click();
        return true;
    }
    return QDialog::eventFilter(target, event);
}

QWidget* QtDialogWindow::Control(int id) const {
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

bool QtDialogWindow::TakesInput() const {
    const QWidget* modal = QApplication::activeModalWidget();
    return !m_ending && !HoldingOrBusy() && (!modal || modal == this);
}

void QtDialogWindow::SendCommand(int id, int code) {
    if (TakesInput())
        m_dialog.OnCommand(MakeWParam(id, code), 0);
}

void QtDialogWindow::EndDialog(int result) {
    m_ending = true;
    done(result);
}

void QtDialogWindow::SetWindowPos(int x, int y, int cx, int cy) {
    // Size the client area below the menu bar, whatever the window manager's
    // frame adds around it, then put the frame's corner at (x, y).
    const QSize client(std::max(0, cx - kFrameWidth), std::max(0, cy - kFrameHeight));
    const int menuHeight = m_menuBar ? m_menuBar->heightForWidth(client.width()) : 0;
    resize(client.width(), client.height() + std::max(0, menuHeight));
    move(x, y);
    show();
    raise();
    // The layout has placed the menu bar now; settle any difference.
    if (layout())
        layout()->activate();
    const QSize miss = client - m_client->size();
    if (!miss.isNull())
        resize(size() + miss);
    m_givenClient = client;
    m_placed = true;
    KeepOnScreen();
}

// A window manager tells the size of its frame only once the window is
// mapped, and then moves the window into it.
void QtDialogWindow::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    if (m_placed && frameGeometry().size() - size() != m_decoration)
        KeepOnScreen();
}

// The whole frame stays inside the screen's available area, so the title
// bar and the menu bar can always be reached: it moves just enough where
// the asked place would cut it, and is made smaller only where it is larger
// than the whole area.
void QtDialogWindow::KeepOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const QSize decoration = frame.size() - size();
    m_decoration = decoration;
    if (room.isEmpty() || room.contains(frame))
        return;
    const QSize fits = frame.size().boundedTo(room.size());
    if (fits != frame.size())
        resize(fits - decoration);
    move(std::clamp(frame.left(), room.left(), room.right() + 1 - fits.width()),
         std::clamp(frame.top(), room.top(), room.bottom() + 1 - fits.height()));
    if (fits == frame.size() || m_givenClient.isEmpty())
        return;
    // Made smaller: the controls are drawn smaller with it, all in view.
    if (layout())
        layout()->activate();
    const QSize now = m_client->size();
    const qreal scale = std::min({qreal(1), qreal(now.width()) / m_givenClient.width(),
                                  qreal(now.height()) / m_givenClient.height()});
    if (scale == m_scale)
        return;
    m_scale = scale;
    for (const auto& [id, placed] : m_placedAt)
        if (QWidget* w = Control(id))
            w->setGeometry(Scaled(placed));
    m_client->update();
}

QRect QtDialogWindow::Scaled(const QRect& r) const {
    if (m_scale == 1)
        return r;
    // Edges scaled, not sizes, so that neighbours still meet.
    const int left = qRound(r.left() * m_scale), top = qRound(r.top() * m_scale);
    const int right = qRound((r.left() + r.width()) * m_scale);
    const int bottom = qRound((r.top() + r.height()) * m_scale);
    return QRect(left, top, right - left, bottom - top);
}

QSize QtDialogWindow::PlacedSize(int id) const {
    const auto it = m_placedAt.find(id);
    return it == m_placedAt.end() ? QSize() : it->second.size();
}

void QtDialogWindow::SetIcon(const Icon& icon, bool /*big*/) {
    setWindowIcon(IconOf(icon));
    // Decoded: the file's bytes are read again only to draw it minimised.
    DoneWithResource(icon.Data());
}

bool QtDialogWindow::IsIconic() const {
    return isMinimized();
}

Rect QtDialogWindow::GetClientRect() const {
    return Rect{0, 0, m_client->width(), m_client->height()};
}

// The client area's own pixels: the parts its shown controls do not cover,
// which paint themselves.
void QtDialogWindow::InvalidateRect() {
    QRegion uncovered(m_client->rect());
    for (const auto& [id, w] : m_controls) {
        if (w->isVisible())
            uncovered -= w->geometry();
    }
    m_client->update(uncovered);
}

void QtDialogWindow::MoveWindow(int id, int x, int y, int cx, int cy, bool repaint) {
    QWidget* w = Control(id);
    if (!w)
        return;
    m_placedAt[id] = QRect(x, y, cx, cy);
    w->setGeometry(Scaled(m_placedAt[id]));
    if (repaint)
        w->update();
    TellAssistiveTechnology(w);
}

void QtDialogWindow::ShowWindow(int id, int showCmd) {
    if (QWidget* w = Control(id)) {
        w->setVisible(showCmd != SW_HIDE);
        TellAssistiveTechnology(w);
    }
}

// A moved or shown control's name may tell its place, and the client area's
// description change with it; a screen reader listening hears of both.
void QtDialogWindow::TellAssistiveTechnology(QWidget* control) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent name(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent rows(m_client, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&rows);
}

void QtDialogWindow::UpdateWindow(int id) {
    QWidget* w = Control(id);
    if (w && w->isVisible())
        w->repaint();
}

void QtDialogWindow::CheckRadioButton(int first, int last, int id) {
    for (int i = first; i <= last; ++i) {
        if (auto* b = qobject_cast<QAbstractButton*>(Control(i))) {
            const bool exclusive = b->autoExclusive();
            b->setAutoExclusive(false);
            b->setChecked(i == id);
            b->setAutoExclusive(exclusive);
        }
    }
}

int QtDialogWindow::GetCheckedRadioButton(int first, int last) const {
    for (int i = first; i <= last; ++i) {
        if (auto* b = qobject_cast<QAbstractButton*>(Control(i)); b && b->isChecked())
            return i;
    }
    return 0;
}

int QtDialogWindow::GetMenuItemID(int position) const {
    if (position < 0 || position >= static_cast<int>(m_menuItems.size()))
        return -1;
    const int id = m_menuItems[static_cast<std::size_t>(position)].second;
    return id ? id : -1;
}

void QtDialogWindow::ModifyMenu(int commandId, const std::u16string& text) {
    for (auto& [action, id] : m_menuItems) {
        if (id == commandId) {
            action->setText(ToQString(text));
            return;
        }
    }
}

void QtDialogWindow::DrawMenuBar() {
    if (m_menuBar)
        m_menuBar->update();
}

void QtDialogWindow::reject() {
    // Escape: a dialog with OK or Cancel buttons hears Cancel; a window
    // without them takes no such shortcut.
    if (m_hasDialogButtons)
        SendCommand(IDCANCEL, BN_CLICKED);
}

// Enter presses the focused push button, or else the default button; F1
// asks for help; the desktop's keys for undo, redo and quitting give those
// commands; arrow keys no control took go to the dialog.
void QtDialogWindow::keyPressEvent(QKeyEvent* event) {
    KeyboardUsed();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_F1 && modifiers == Qt::NoModifier) {
        SendCommand(ID_HELP, 0);
        return;
    }
    // Undo and redo by the desktop's own keys, and by Ctrl+Y and
    // Ctrl+Shift+Z, which players know from elsewhere, where its keys differ.
    if (event->matches(QKeySequence::Undo)) {
        SendCommand(ID_EDIT_UNDO, 0);
        return;
    }
    if (event->matches(QKeySequence::Redo) ||
        (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && event->key() == Qt::Key_Z) ||
        (modifiers == Qt::ControlModifier && event->key() == Qt::Key_Y)) {
        SendCommand(ID_EDIT_REDO, 0);
        return;
    }
    // The desktop's quit key, and Ctrl+Q where it has none, closes the
    // window as its Exit command does. It is a key like any other: dropped
    // while the program is busy, and a box takes it while one is open.
    if (m_closeCommand && (event->matches(QKeySequence::Quit) ||
                           (modifiers == Qt::ControlModifier && event->key() == Qt::Key_Q))) {
        SendCommand(m_closeCommand, 0);
        return;
    }
    // F10 reaches the menu bar, as a lone Alt does.
    if (event->key() == Qt::Key_F10 && modifiers == Qt::NoModifier && m_menuBar) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &press);
        QCoreApplication::sendEvent(this, &release);
        return;
    }
    static const std::pair<int, unsigned> kArrows[] = {{Qt::Key_Left, VK_LEFT},
                                                       {Qt::Key_Up, VK_UP},
                                                       {Qt::Key_Right, VK_RIGHT},
                                                       {Qt::Key_Down, VK_DOWN}};
    for (const auto& [key, vk] : kArrows) {
        if (event->key() == key && modifiers == Qt::NoModifier && TakesInput() &&
            m_dialog.OnKeyDown(vk))
            return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && modifiers == Qt::NoModifier) {
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
            focused && focused->window() == this && focused->isEnabled())
            focused->click();
        else if (m_defaultButton)
            SendCommand(m_defaultButton, BN_CLICKED);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace platform::qt
