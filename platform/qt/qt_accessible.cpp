#include "platform/qt/qt_accessible.h"

#include <QAccessibleWidget>

#include "platform/qt/qt_util.h"
#include "platform/qt/qt_window.h"

namespace platform::qt {

namespace {

// A tile: a push button whose name and description come from the dialog.
class TileAccessible : public QAccessibleWidget {
public:
    TileAccessible(OwnerDrawButton* tile, QtDialogWindow& window)
        : QAccessibleWidget(tile, QAccessible::Button), m_window(window), m_id(tile->Id()) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const std::u16string name = m_window.Game().OnGetAccessibleName(m_id);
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

// The client area: the board, named with its size and gap, described by its rows.
class ClientAccessible : public QAccessibleWidget {
public:
    ClientAccessible(ClientArea* client, QtDialogWindow& window)
        : QAccessibleWidget(client, QAccessible::Grouping), m_window(window) {}
    QString text(QAccessible::Text t) const override {
        std::u16string text;
        if (t == QAccessible::Name)
            text = m_window.Game().OnGetAccessibleName(0);
        else if (t == QAccessible::Description)
            text = m_window.Game().OnGetAccessibleDescription(0);
        return text.empty() ? QAccessibleWidget::text(t) : ToQString(text);
    }
    // Only the tiles on the board: hidden ones are no part of it.
    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QWidgetList shown = Shown();
        return index >= 0 && index < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object())))
                     : -1;
    }

private:
    QWidgetList Shown() const {
        QWidgetList shown;
        for (QWidget* w : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                shown.append(w);
        return shown;
    }

    QtDialogWindow& m_window;
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    auto* window = dynamic_cast<QtDialogWindow*>(widget->window());
    if (!window)
        return nullptr;
    if (auto* tile = dynamic_cast<OwnerDrawButton*>(widget))
        return new TileAccessible(tile, *window);
    if (auto* client = dynamic_cast<ClientArea*>(widget))
        return new ClientAccessible(client, *window);
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
}

}  // namespace platform::qt
