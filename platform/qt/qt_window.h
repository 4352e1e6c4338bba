// A dialog on the real toolkit: a top-level window with an optional menu bar
// above a client area that holds the controls at absolute positions.
#pragma once

#include <QDialog>
#include <QMenuBar>
#include <QWidget>
#include <map>
#include <set>
#include <vector>

#include "platform/backend.h"
#include "platform/dialog.h"
#include "platform/qt/qt_controls.h"
#include "platform/templates.h"

class QAction;
class QRadioButton;
class QVBoxLayout;

namespace platform::qt {

class QtDialogWindow : public QDialog, public NativeWindow {
public:
    QtDialogWindow(Dialog& dialog, const DialogTemplate& tmpl, QWidget* owner);
    ~QtDialogWindow() override;

    Dialog& DialogObject() { return m_dialog; }
    ClientArea* Client() const { return m_client; }
    QMenuBar* MenuBar() const { return m_menuBar; }
    QWidget* Control(int id) const;
    // How much smaller than the dialog's own pixels its controls are drawn
    // (1 on any screen that holds the window), and a moved control's size
    // in the dialog's pixels.
    qreal ContentScale() const { return m_scale; }
    QSize PlacedSize(int id) const;
    // Sends a command to the dialog, as a control or the menu does, when the
    // dialog takes input now; otherwise the command is dropped.
    void SendCommand(int id, int code);
    // Whether input reaches the dialog now: not while the program waits inside
    // one of its handlers, nor while another window of it is modal.
    bool TakesInput() const;

    // While the program waits inside one of its handlers, the window still
    // paints and answers the desktop, but its own timer ticks and close
    // requests are held back; they arrive once the outermost wait is over,
    // so no handler ever runs inside another.
    static void BeginHold();
    static void EndHold();
    static bool Holding();
    // While the program is busy with a long piece of work, the wait cursor
    // shows and input given to its windows is dropped, never replayed on a
    // window the user was not looking at. The menu bar still
    // opens, so that Exit, like the close box, is kept as a close request.
    static void BeginBusy();
    static void EndBusy();
    static bool Busy();
    // Either: close requests wait until both are over.
    static bool HoldingOrBusy();

    // NativeWindow
    void EndDialog(int result) override;
    void SetWindowPos(int x, int y, int cx, int cy) override;
    void SetIcon(const Icon& icon, bool big) override;
    bool IsIconic() const override;
    Rect GetClientRect() const override;
    void InvalidateRect() override;
    void PostClose() override;
    void MoveWindow(int id, int x, int y, int cx, int cy, bool repaint) override;
    void ShowWindow(int id, int showCmd) override;
    void UpdateWindow(int id) override;
    void CheckRadioButton(int first, int last, int id) override;
    int GetCheckedRadioButton(int first, int last) const override;
    void SetTimer(std::uintptr_t id, unsigned elapseMs) override;
    void KillTimer(std::uintptr_t id) override;
    int GetMenuItemID(int position) const override;
    void ModifyMenu(int commandId, const std::u16string& text) override;
    void DrawMenuBar() override;

    // Puts the keyboard focus where a dialog starts: on its first control
    // that Tab stops at, in template order.
    void FocusFirstTabStop();
    // The shown owner-drawn buttons in reading order, wherever they stand: row by row,
    // left to right. Tab follows it, and so do screen readers.
    QWidgetList OwnerDrawnInReadingOrder() const;
    // Whether the user has used the keyboard here, so the focused button is
    // marked; mouse-only use shows the faces alone.
    bool ShowsFocusMark() const { return m_keyboardUsed; }
    // Whether a menu bar item only shows something, as a clock would.
    bool IsDisplayOnly(const QAction* item) const { return m_displayOnly.count(item) != 0; }
    // What a screen reader says before a display-only item's text.
    QString SpokenBefore(const QAction* item) const {
        const auto it = m_displayOnly.find(item);
        return it == m_displayOnly.end() ? QString() : it->second;
    }
    void KeyboardUsed();

protected:
    bool eventFilter(QObject* target, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void reject() override;

private:
    void SetUpFrame(const DialogTemplate& tmpl, bool owned);
    void AddMenuBar(int menuId, QVBoxLayout& layout);
    QSize ClientSize(const DialogTemplate& tmpl, bool owned);
    void FitTexts(QSize& client);
    void MirrorForRightToLeft(const QSize& client);
    void BuildMenu(const MenuTemplate& menu);
    void BuildControls(const DialogTemplate& tmpl);
    QWidget* MakeControl(const ControlTemplate& c, bool inRadioGroup);
    QWidget* MakePushButton(const ControlTemplate& c);
    QWidget* MakeRadioButton(const ControlTemplate& c, bool inRadioGroup);
    QRect DialogUnitsToPixels(int x, int y, int cx, int cy) const;
    // Every window open now, for what a wait's end delivers.
    static std::set<QtDialogWindow*>& OpenWindows();
    // Asks the dialog whether to close, now or once the wait is over.
    void AskToClose();
    // Delivers the ticks and the close request held back during a wait.
    void DeliverHeld();
    static void DeliverHeldSoon();
    void TellAssistiveTechnology(QWidget* control);
    // Tab enters a group of radio buttons at its selected button.
    void KeepTabOnSelected(const std::vector<QRadioButton*>& group);
    void KeepOnScreen();

    Dialog& m_dialog;
    ClientArea* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    // Top-level menu items by position, with their command IDs (0: pop-up).
    std::vector<std::pair<QAction*, int>> m_menuItems;
    std::map<int, QWidget*> m_controls;
    std::vector<QWidget*> m_tabStops;  // in template order
    // Radio buttons by group, as the template's WS_GROUP marks divide them:
    // the arrow keys move the selection within a group.
    std::vector<std::vector<QRadioButton*>> m_radioGroups;
    std::map<std::uintptr_t, int> m_timers;  // our timer ID -> toolkit timer ID
    std::set<std::uintptr_t> m_heldTicks;
    bool m_heldClose = false;
    int m_baseX = 0;
    int m_baseY = 0;
    // How far the controls sit right of their template places, in a dialog
    // widened for its caption.
    int m_controlsOffset = 0;
    // The window manager's frame as last seen: when it arrives or changes
    // after the window was placed, the window is kept on screen again.
    QSize m_decoration;
    bool m_placed = false;
    // The client area the window was given, and the share of it the
    // controls get: less than 1 only on a screen too small for the window,
    // where they are drawn smaller so that all of them show.
    QSize m_givenClient;
    qreal m_scale = 1;
    // Where the dialog put each control it moved, in its own pixels.
    std::map<int, QRect> m_placedAt;
    // A control's place on screen, at the controls' scale.
    QRect Scaled(const QRect& r) const;
    bool m_ending = false;
    bool m_hasDialogButtons = false;
    int m_defaultButton = 0;
    // The command that closes the window (Exit), which the desktop's own
    // quit key gives too; 0 for none.
    int m_closeCommand = 0;
    bool m_keyboardUsed = false;
    std::map<const QAction*, QString> m_displayOnly;
};

}  // namespace platform::qt
