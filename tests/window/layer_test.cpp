// The window layer on the real toolkit, beyond the main window: modal
// dialogs from templates, tile notifications, timers, posted closes and
// message boxes whose loops keep the timers going.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/app.h"
#include "tests/window/window_fixture.h"

namespace {

using namespace platform;

// Records what the layer delivers to a dialog.
class ProbeDialog : public Dialog {
public:
    // The constructor only forwards the template number, so DoModal and the backend's Open do all
    // the work of building the window.
    explicit ProbeDialog(int templateId) : Dialog(templateId) {}
    // Only the size template gets a preset: the middle of the three size buttons, which the first
    // test expects checked when the dialog shows.
    bool OnInitDialog() override {
        if (TemplateId() == IDD_SIZE_DIALOG)
            CheckRadioButton(IDC_SIZE4, IDC_SIZE6, IDC_SIZE5);
        return true;
    }
    // Each command is logged as (control ID from the low word, notification code from the high
    // word) before the base handles it, so a test can compare the exact sequence.
    bool OnCommand(std::uint32_t wParam, std::intptr_t lParam) override {
        commands.push_back({LoWord(wParam), HiWord(wParam)});
        return Dialog::OnCommand(wParam, lParam);
    }
    // The checked button is read before the base call, because the base ends the dialog with IDOK
    // and DoModal then leaves no window behind.
    void OnOK() override {
        checked = GetCheckedRadioButton(IDC_SIZE4, IDC_SIZE6);
        Dialog::OnOK();
    }
    // Every close request is counted, but the base runs only while allowClose holds, so a test can
    // see a posted close arrive and keep the window open.
    void OnClose() override {
        ++closes;
        if (allowClose)
            Dialog::OnClose();
    }
    // The tick is counted and its timer ID stored before onTick runs, so the hook already sees the
    // new count.
    void OnTimer(std::uintptr_t id) override {
        ++ticks;
        lastTimer = id;
        if (onTick)
            onTick();
    }

    // Pairs of (control ID, notification code) in arrival order.
    std::vector<std::pair<int, int>> commands;
    // Stays -1 unless OnOK ran.
    int checked = -1;
    int closes = 0;
    bool allowClose = true;
    int ticks = 0;
    std::uintptr_t lastTimer = 0;
    std::function<void()> onTick;
};

// OnInitDialog checked the second radio, IDC_SIZE5; clicking the third and then OK makes OnOK
// record IDC_SIZE6.
TEST_F(WindowTest, TemplateDialogRunsModallyAndEndsWithItsButton) {
    ProbeDialog dialog(IDD_SIZE_DIALOG);
    WhenModalShown([&](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), "Tavolk Puzzle Size");
        auto radios = modal->findChildren<QRadioButton*>();
        ASSERT_EQ(radios.size(), 3);
        EXPECT_TRUE(radios[1]->isChecked());
        ClickCentre(radios[2]);
        for (QPushButton* b : modal->findChildren<QPushButton*>())
            if (b->text() == "OK")
                ClickCentre(b);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.checked, IDC_SIZE6);
    // A finished modal run leaves the dialog with no window.
    EXPECT_EQ(dialog.Window(), nullptr);
}

TEST_F(WindowTest, EscapeCancelsADialogWithButtons) {
    ProbeDialog dialog(IDD_SIZE_DIALOG);
    // Escape must produce exactly one command, IDCANCEL with notification code 0, and no others.
    WhenModalShown([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.commands, (std::vector<std::pair<int, int>>{{IDCANCEL, 0}}));
}

TEST_F(WindowTest, MissingTemplateFailsTheDialog) {
    ProbeDialog dialog(4242);
    // No template has this number, so the dialog never shows and DoModal reports -1.
    EXPECT_EQ(dialog.DoModal(), -1);
}

TEST_F(WindowTest, TileButtonsReportClicksAndDoubleClicks) {
    ProbeDialog dialog(IDD_TAVOLK_DIALOG);
    auto* w = backend.Open(dialog);
    ASSERT_NE(w, nullptr);
    // The window is sized to 496 x 540 and tile (1, 1) is moved to 80 x 80 at (10, 10); its own
    // centre (40, 40) is then mapped into window coordinates.
    dialog.SetWindowPos(0, 0, 496, 540);
    dialog.MoveWindow(CTavolkDlg::TileId({1, 1}), 10, 10, 80, 80, true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // Where a person would press: the tile's centre, in window coordinates.
    const QPoint centre = w->Control(CTavolkDlg::TileId({1, 1}))->mapTo(w, QPoint(40, 40));
    QWindow* win = w->windowHandle();
    // A click reports at the release; a double-click reports a click at the
    // first release and the double-click at the second press, nothing more.
    QTest::mouseClick(win, Qt::LeftButton, {}, centre);
    EXPECT_EQ(dialog.commands,
              (std::vector<std::pair<int, int>>{{CTavolkDlg::TileId({1, 1}), BN_CLICKED}}));
    dialog.commands.clear();
    // mouseDClick sends press, release, press, release; the log must hold one click and one
    // double-click.
    QTest::mouseDClick(win, Qt::LeftButton, {}, centre);
    EXPECT_EQ(dialog.commands,
              (std::vector<std::pair<int, int>>{{CTavolkDlg::TileId({1, 1}), BN_CLICKED},
                                                {CTavolkDlg::TileId({1, 1}), BN_DOUBLECLICKED}}));
    // A press that leaves the button before release is no click.
    dialog.commands.clear();
    QTest::mousePress(win, Qt::LeftButton, {}, centre);
    // The release at (300, 300) lies outside the tile, which spans 10 to 90 on each axis.
    QTest::mouseRelease(win, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_TRUE(dialog.commands.empty());
    backend.Close(dialog);
}

TEST_F(WindowTest, TimersTickUntilKilledAndCloseRequestsArriveLater) {
    ProbeDialog dialog(IDD_TAVOLK_DIALOG);
    backend.Open(dialog);
    dialog.SetTimer(1, 5);
    // A 5 ms timer should pass three ticks well within the 5 s limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.ticks >= 3; }, 5000));
    EXPECT_EQ(dialog.lastTimer, 1u);
    dialog.KillTimer(1);
    const int ticks = dialog.ticks;
    // Events still queued are drained after KillTimer; the unchanged count checked later shows
    // that no tick followed the kill.
    QApplication::processEvents();

    // The close is refused, so the window is still there for backend.Close at the end.
    dialog.allowClose = false;
    dialog.PostClose();
    EXPECT_EQ(dialog.closes, 0);  // not before the current handler returns
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.closes == 1; }, 5000));
    EXPECT_EQ(dialog.ticks, ticks);
    backend.Close(dialog);
}

TEST_F(WindowTest, MessageBoxKeepsServingTimersAndReturnsTheAnswer) {
    ProbeDialog dialog(IDD_TAVOLK_DIALOG);
    backend.Open(dialog);
    // The dialog becomes the application's main window while the boxes run, and is cleared again
    // at the end.
    app.m_pMainWnd = &dialog;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    dialog.SetTimer(1, 5);
    // The box's own loop must keep serving the timer: the hook acts only once the box is the
    // active modal and three ticks have passed, then records the box and answers Yes.
    dialog.onTick = [&] {
        auto* box = qobject_cast<QMessageBox*>(ActiveModal());
        if (!box || dialog.ticks < 3)
            return;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::Yes)->click();
    };
    // MB_ICONHAND must show as the Critical icon, with the application's name as the title.
    EXPECT_EQ(AfxMessageBox(u"Quit this puzzle?", MB_YESNO | MB_ICONHAND), IDYES);
    EXPECT_GE(dialog.ticks, 3);
    EXPECT_EQ(title, appName);
    EXPECT_EQ(text, "Quit this puzzle?");
    EXPECT_EQ(icon, QMessageBox::Critical);

    // An OK box without an icon of its own shows the exclamation mark.
    dialog.onTick = [&] {
        if (auto* box = qobject_cast<QMessageBox*>(ActiveModal())) {
            icon = box->icon();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    };
    // The line break in the text must reach the box unchanged.
    EXPECT_EQ(AfxMessageBox(u"Line one\nLine two", MB_OK), IDOK);
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(text, "Line one\nLine two");
    dialog.KillTimer(1);
    app.m_pMainWnd = nullptr;
    backend.Close(dialog);
}

}  // namespace
