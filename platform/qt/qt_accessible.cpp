/*
 * Gives screen readers a view of the program's owner-drawn dialog buttons, client areas and
 * main-window menu bar. A factory, installed once, is asked for each object's accessible interface
 * and builds one only for widgets whose top-level window is a QtDialogWindow; for anything else it
 * returns null, so the toolkit's own interface is used. Names and descriptions come from the
 * dialog's OnGetAccessibleName and OnGetAccessibleDescription: the button's id for a button, 0 for
 * the client area. Where the dialog gives an empty text, the widget's own text is used. Menu-bar
 * items get interfaces built here and registered, so each item keeps one id while both live.
 */
#include "platform/qt/qt_accessible.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <map>

#include "platform/qt/qt_util.h"
#include "platform/qt/qt_window.h"

namespace platform::qt {

namespace {

// An owner-drawn button: a push button whose name comes from the dialog.
class OwnerDrawnAccessible : public QAccessibleWidget {
public:
    // The button's id is read once here; pressing sends BN_CLICKED with that id through the
    // window, as a click would.
    OwnerDrawnAccessible(OwnerDrawButton* button, QtDialogWindow& window)
        : QAccessibleWidget(button, QAccessible::Button), m_window(window), m_id(button->Id()) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            // An empty name falls through to the widget's default text, as does every other kind
            // of text.
            const std::u16string name = m_window.DialogObject().OnGetAccessibleName(m_id);
            if (!name.empty())
                return ToQString(name);
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction())
            m_window.SendCommand(m_id, BN_CLICKED);
    }

private:
    QtDialogWindow& m_window;
    int m_id;
};

// The client area, named and described by the dialog.
class ClientAccessible : public QAccessibleWidget {
public:
    ClientAccessible(ClientArea* client, QtDialogWindow& window)
        : QAccessibleWidget(client, QAccessible::Grouping), m_window(window) {}
    QString text(QAccessible::Text t) const override {
        std::u16string text;
        if (t == QAccessible::Name)
            text = m_window.DialogObject().OnGetAccessibleName(0);
        else if (t == QAccessible::Description)
            text = m_window.DialogObject().OnGetAccessibleDescription(0);
        return text.empty() ? QAccessibleWidget::text(t) : ToQString(text);
    }
    // Only the shown owner-drawn buttons, in reading order: hidden ones are no part
    // of it.
    int childCount() const override { return static_cast<int>(Shown().size()); }
    // Each call asks the window afresh, so indexes follow buttons as they are shown or hidden; an
    // index outside the current list gives null.
    QAccessibleInterface* child(int index) const override {
        const QWidgetList shown = Shown();
        return index >= 0 && index < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A child that is not a widget, or not one of the shown buttons, gives -1 from indexOf.
        return child ? static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object())))
                     : -1;
    }

private:
    QWidgetList Shown() const { return m_window.OwnerDrawnInReadingOrder(); }

    QtDialogWindow& m_window;
};

// An item of the main window's menu bar. A command is pressed as a click on
// it would; a pop-up is opened; a display-only item (the clock) is text to
// read, with nothing to press.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QAction* item, QMenuBar* bar, const QtDialogWindow& window)
        : m_item(item), m_bar(bar), m_window(window) {}
    // Both are QPointers, which become null when their object is deleted, so the interface then
    // reports itself invalid.
    bool isValid() const override { return m_item && m_bar; }
    QObject* object() const override { return m_item; }
    QWindow* window() const override { return m_bar ? m_bar->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_bar);
    }
    QAccessibleInterface* child(int index) const override {
        // Only a pop-up's menu is a child, always at index 0; a command or display has none.
        return index == 0 && m_item->menu() ? QAccessible::queryAccessibleInterface(m_item->menu())
                                            : nullptr;
    }
    int childCount() const override { return m_item->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && m_item->menu() && child->object() == m_item->menu() ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return {};
        // The '&' mnemonic markers are removed, so "&Game" is read as "Game".
        const QString shown = m_item->text().remove(QLatin1Char('&')).trimmed();
        // A display says what it shows, after its label; a blank one says nothing.
        if (DisplayOnly())
            return shown.isEmpty() ? QString() : m_window.SpokenBefore(m_item) + shown;
        return shown;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QRect r = m_bar->actionGeometry(m_item);
        return QRect(m_bar->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        return DisplayOnly() ? QAccessible::StaticText : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = !DisplayOnly();
        // Focused only when this item is the bar's active action and the bar itself holds the
        // keyboard focus.
        state.focused = m_bar->activeAction() == m_item && m_bar->hasFocus();
        state.hasPopup = m_item->menu() != nullptr;
        // A display that shows nothing (the clock between puzzles, the
        // spacer beside it) is nothing to announce.
        state.invisible =
            !m_item->isVisible() || (DisplayOnly() && text(QAccessible::Name).isEmpty());
        return state;
    }
    // Display-only items expose no action interface, so a screen reader finds nothing to press on
    // them.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface && !DisplayOnly()
                   ? static_cast<QAccessibleActionInterface*>(this)
                   : nullptr;
    }
    QStringList actionNames() const override {
        return DisplayOnly() ? QStringList() : QStringList{pressAction()};
    }
    void doAction(const QString& action) override {
        if (action != pressAction() || DisplayOnly())
            return;
        // A pop-up is opened by making it the bar's active action; a command triggers its action,
        // as a click would.
        if (m_item->menu())
            m_bar->setActiveAction(m_item);
        else
            m_item->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool DisplayOnly() const { return m_window.IsDisplayOnly(m_item); }
    QPointer<QAction> m_item;
    QPointer<QMenuBar> m_bar;
    const QtDialogWindow& m_window;
};

// The menu bar: its items, each read as above.
class MenuBarAccessible : public QAccessibleWidget {
public:
    MenuBarAccessible(QMenuBar* bar, const QtDialogWindow& window)
        : QAccessibleWidget(bar, QAccessible::MenuBar), m_window(window) {}
    int childCount() const override { return static_cast<int>(Bar()->actions().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAction*> items = Bar()->actions();
        if (index < 0 || index >= items.size())
            return nullptr;
        // One interface per item for as long as the item lives.
        QAction* item = items[index];
        // Only ids are kept; if the registered interface has gone, accessibleInterface gives null
        // and a new one is made, registered and its id stored over the old one.
        if (const auto it = m_ids.find(item); it != m_ids.end())
            if (QAccessibleInterface* known = QAccessible::accessibleInterface(it->second))
                return known;
        auto* made = new MenuItemAccessible(item, Bar(), m_window);
        m_ids[item] = QAccessible::registerAccessibleInterface(made);
        return made;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(
                           Bar()->actions().indexOf(qobject_cast<QAction*>(child->object())))
                     : -1;
    }

private:
    QMenuBar* Bar() const { return static_cast<QMenuBar*>(widget()); }
    const QtDialogWindow& m_window;
    // Mutable because the const child() fills it; entries are keyed by action address and are only
    // ever overwritten, never removed.
    mutable std::map<const QAction*, QAccessible::Id> m_ids;
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    auto* window = dynamic_cast<QtDialogWindow*>(widget->window());
    if (!window)
        return nullptr;
    if (auto* button = dynamic_cast<OwnerDrawButton*>(widget))
        return new OwnerDrawnAccessible(button, *window);
    if (auto* client = dynamic_cast<ClientArea*>(widget))
        return new ClientAccessible(client, *window);
    // Only the window's own menu bar gets the item-by-item interface; any other menu bar keeps the
    // toolkit's default.
    if (auto* bar = qobject_cast<QMenuBar*>(widget); bar && bar == window->MenuBar())
        return new MenuBarAccessible(bar, *window);
    // The window with the menu bar is the application's main window, not a
    // dialog, whatever class stands behind it.
    if (widget == window && window->MenuBar())
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    // A function-local static is initialised only once, so later calls do not install the factory
    // a second time.
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
}

}  // namespace platform::qt
