// The controls of a dialog window that the toolkit has no ready match for:
// the client area its owner paints, the buttons whose faces the owner
// paints, and a menu bar that marks the keyboard's item.
#pragma once

#include <QMenuBar>
#include <QWidget>

class QPainter;

namespace platform::qt {

class QtDialogWindow;

// The client area below the menu bar; the dialog paints it.
class ClientArea : public QWidget {
public:
    ClientArea(QtDialogWindow& window, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QtDialogWindow& m_window;
};

// A button whose face its owner paints, and which reports clicks and
// double-clicks as commands.
class OwnerDrawButton : public QWidget {
public:
    OwnerDrawButton(QtDialogWindow& window, int id, QWidget* parent);
    int Id() const { return m_id; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The face as the owner draws it.
    void PaintFace(QPainter& painter);
    QtDialogWindow& m_window;
    int m_id;
    bool m_pressed = false;
};

// The menu bar shows which item the keyboard is on (after Alt or F10), as
// not every style does: a frame in the highlight colour around it. The
// keyboard stays on its item when another item's text changes.
class MarkingMenuBar : public QMenuBar {
public:
    using QMenuBar::QMenuBar;

protected:
    void paintEvent(QPaintEvent* event) override;
    void actionEvent(QActionEvent* event) override;
};

}  // namespace platform::qt
