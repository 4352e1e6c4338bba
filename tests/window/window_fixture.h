// Window tests: the real Qt backend on the offscreen platform, with the
// profile kept in a private folder.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMessageBox>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/tavolk_app.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_profile.h"
#include "platform/qt/qt_window.h"
#include "tests/probe.h"
#include "window/tavolk_dlg.h"

// The folder that holds the tests' profiles (set up by the test main).
QString TestConfigFolder();
// A name no other test uses, so each test has a profile of its own.
QString UniqueAppName();

// The real backend, noting where the gap is whenever a slide has moved its
// tiles, so a test can play the scramble backwards.
class TrailingBackend : public platform::qt::QtBackend {
public:
    void WaitUntilTick(std::uint64_t tick) override {
        if (board)
            trail.emplace_back(board->Board().Empty().row, board->Board().Empty().col);
        if (onWait)
            onWait();
        if (!instantSlides)
            QtBackend::WaitUntilTick(tick);
    }
    // The calendar clock, moved by `clockShift` seconds.
    std::int64_t Time() const override { return QtBackend::Time() + clockShift; }
    std::u16string ModuleFileName() const override {
        return moduleFileName.empty() ? QtBackend::ModuleFileName() : moduleFileName;
    }
    const CTavolkDlg* board = nullptr;
    std::vector<std::pair<int, int>> trail;
    // Called whenever the game waits inside a slide.
    std::function<void()> onWait;
    // Where the program pretends to run from, for its help file.
    std::u16string moduleFileName;
    std::int64_t clockShift = 0;
    // Slides run without their pauses, for tests that only need the puzzle
    // scrambled.
    bool instantSlides = false;
};

// Whether the platform lets the game place its windows and give them the
// keyboard: not so on Wayland, where the compositor decides both.
inline bool PlatformPlacesWindows() {
    return QGuiApplication::platformName() != QLatin1String("wayland");
}

// The shown modal window, if any.
QWidget* ActiveModal();
// Whether this run speaks the bracket language (TAVOLK_PSEUDO_LANGUAGE set):
// every translated text in brackets.
bool PseudoLanguage();
// Runs `action` on the modal window as soon as one is shown.
void WhenModalShown(std::function<void(QWidget*)> action);
// A left click where a person would click: at `pos` of `widget`, sent to
// the window that holds it.
void ClickAt(QWidget* widget, QPoint pos);
inline void ClickCentre(QWidget* widget) {
    ClickAt(widget, widget->rect().center());
}

// Whether the caller runs inside a call of the toolkit's child processes: a
// start, a wait, or one of their signals.
bool InsideAChildProcessCall();

// Answers the message boxes that open, one answer each, by clicking the
// button as a person would, and notes what each box showed. A box with no
// answer queued is noted and closed with its first button.
class BoxAnswerer {
public:
    BoxAnswerer();
    ~BoxAnswerer();
    void Queue(QMessageBox::StandardButton answer) { m_answers.push_back(answer); }
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
    };
    std::vector<Seen> seen;
    // Runs while a box is open, before it is answered.
    std::function<void(QMessageBox*)> whileOpen;

private:
    void Poll();
    std::deque<QMessageBox::StandardButton> m_answers;
    QObject* m_timer;
};

class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        platform::Backend::SetCurrent(&backend);
        backend.SetHelpViewer(TAVOLK_HELP_VIEWER);
        backend.SetHelpReader(TAVOLK_HELP_READER);
        appName = UniqueAppName();
        app.SetAppName(appName.toStdU16String());
        app.SetRegistryKey(u"Quenmore");
    }
    ~WindowTest() override {
        if (dlg)
            backend.Close(*dlg);
        platform::Backend::SetCurrent(nullptr);
    }

    void StoreSize(int size) { profile.Write("Quenmore", appName, "Tavolk", "size", size); }
    int StoredSize() const { return profile.Get("Quenmore", appName, "Tavolk", "size", -999); }
    QString ProfileFile() const { return platform::qt::QtProfile::Location("Quenmore", appName); }

    // Whether the help viewer is on its way or showing.
    bool HelpOpen() const {
        return backend.Help() && (backend.Help()->Starting() || backend.Help()->Showing());
    }
    // Waits until the help viewer has shown the manual or given up.
    bool HelpSettled();

    // Opens the main window as the program does, and waits until it is shown.
    platform::qt::QtDialogWindow& Open();
    // A puzzle in play on the board as it stands, without waiting for a
    // scramble.
    void Playing() {
        dlg->m_bRunning = 1;
        dlg->StartClock();
    }
    // The greeting as a puzzle in play, one row spoiled so that it is never
    // solved (and no report opens) when the gap comes home.
    void PlayingUnsolvable() {
        CTavolkDlgProbe::SpoilGreeting(*dlg);
        Playing();
    }
    // A click on the menu bar's item at `position`.
    void ChooseMenuItem(int position);
    // Opens the Help pop-up with a click and chooses one of its items.
    void ChooseHelpItem(const QString& text);

    TrailingBackend backend;
    platform::qt::QtProfile profile;
    CTavolkApp app;
    QString appName;
    std::unique_ptr<CTavolkDlg> dlg;
    platform::qt::QtDialogWindow* window = nullptr;
};
