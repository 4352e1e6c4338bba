// The real backend: Qt Widgets windows, boxes, timers and the native profile.
#pragma once

#include <chrono>

#include "platform/backend.h"
#include "platform/qt/help_launcher.h"
#include "platform/qt/qt_profile.h"

#include <QPoint>
#include <QPointer>

class QWidget;

namespace platform::qt {

class QtDialogWindow;

class QtBackend : public Backend {
public:
    QtBackend() = default;
    // Ends the help viewer, if one is open.
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

    int RunModal(Dialog& dialog, Dialog* owner) override;
    int MessageBox(Dialog* owner, const std::u16string& text, const std::u16string& caption,
                   unsigned style) override;
    bool ShowHelp(Dialog* owner, const std::u16string& path,
                  std::function<void()> failedLater) override;
    std::u16string ModuleFileName() const override;
    std::u16string Translate(const char* context, const char* text, const char* disambiguation,
                             int n) override;
    int GetSystemMetrics(int index) const override;
    Color GetSysColor(int index) const override;
    std::uint64_t GetTickCount64() const override;
    std::int64_t Time() const override;
    void WaitUntilTick(std::uint64_t tick) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    int GetProfileInt(const std::u16string& org, const std::u16string& app,
                      const std::u16string& section, const std::u16string& entry,
                      int defaultValue) override;
    bool WriteProfileInt(const std::u16string& org, const std::u16string& app,
                         const std::u16string& section, const std::u16string& entry,
                         int value) override;
    ProfileUpdate IncrementProfileInt(const std::u16string& org, const std::u16string& app,
                                      const std::u16string& section,
                                      const std::u16string& entry) override;
    std::u16string ProfileLocation(const std::u16string& org,
                                   const std::u16string& app) const override;

    // Creates the dialog's window and runs OnInitDialog without a modal loop,
    // for tests that look at an open window; null when there is no template.
    QtDialogWindow* Open(Dialog& dialog, Dialog* owner = nullptr);
    // Destroys a window made by Open.
    void Close(Dialog& dialog);

    // The help viewer's launcher, once help has been asked for.
    const HelpLauncher* Help() const { return m_help; }
    // The programs that show and read help files (found beside the
    // executable or under libexec when not set).
    void SetHelpViewer(const QString& path) { m_helpViewer = path; }
    void SetHelpReader(const QString& path) { m_helpReader = path; }

private:
    static constexpr int kRetryMs = 50;
    void WhenProgramTakesInput(std::function<void()> action);

    QtProfile m_profile;
    // A child of the application, so that tools watching the game find it.
    QPointer<HelpLauncher> m_help;
    QString m_helpViewer;
    QString m_helpReader;
    // The window moved aside to make room for the manual: from where, to
    // where.
    struct MovedAside {
        QPointer<QtDialogWindow> window;
        QPoint from;
        QPoint to;
    };
    MovedAside m_movedAside;
};

}  // namespace platform::qt
