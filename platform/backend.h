// The window layer's backend: what a real toolkit (or the test double) does
// for the game. Game code reaches it through Dialog, WinApp and the free
// functions of app.h, never directly.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/resources.h"
#include "platform/templates.h"
#include "platform/types.h"

namespace platform {

class Dialog;

// The backend's side of one open dialog. Control operations take a control ID.
class NativeWindow {
public:
    virtual ~NativeWindow() = default;

    virtual void EndDialog(int result) = 0;
    // Places the window: (x, y) is its outer top-left corner on the screen;
    // (cx, cy) is its outer size on the reference frame, which the backend
    // turns into a client area of cx - kFrameWidth by cy - kFrameHeight.
    // The window is shown and raised above other windows that are not topmost.
    virtual void SetWindowPos(int x, int y, int cx, int cy) = 0;
    virtual void SetIcon(const Icon& icon, bool big) = 0;
    virtual bool IsIconic() const = 0;
    virtual Rect GetClientRect() const = 0;
    virtual void InvalidateRect() = 0;
    virtual void PostClose() = 0;

    virtual void MoveWindow(int id, int x, int y, int cx, int cy, bool repaint) = 0;
    virtual void ShowWindow(int id, int showCmd) = 0;
    virtual void UpdateWindow(int id) = 0;
    virtual void CheckRadioButton(int first, int last, int id) = 0;
    virtual int GetCheckedRadioButton(int first, int last) const = 0;

    virtual void SetTimer(std::uintptr_t id, unsigned elapseMs) = 0;
    virtual void KillTimer(std::uintptr_t id) = 0;

    // Menu bar: the command ID at a top-level position (-1 when none or a
    // pop-up); the text of the first item with a command ID; a repaint.
    virtual int GetMenuItemID(int position) const = 0;
    virtual void ModifyMenu(int commandId, const std::u16string& text) = 0;
    virtual void DrawMenuBar() = 0;
};

// The outer size of the reference frame that window sizes are given on: a
// 480 x 480 client area comes with a 496 x 540 window.
inline constexpr int kFrameWidth = 16;
inline constexpr int kFrameHeight = 60;

// An increment of a profile value: the new value, and whether it was stored.
struct ProfileUpdate {
    int value = 0;
    bool stored = false;
};

class Backend {
public:
    virtual ~Backend() = default;

    // Creates the dialog's window from its template, runs OnInitDialog and then
    // the dialog's modal loop until EndDialog; returns its result, or -1 when
    // the window cannot be created.
    virtual int RunModal(Dialog& dialog, Dialog* owner) = 0;
    // A modal message box whose loop keeps serving timers; returns the answer.
    virtual int MessageBox(Dialog* owner, const std::u16string& text, const std::u16string& caption,
                           unsigned style) = 0;

    // Opens a compiled help file at its default topic in a help window beside
    // the owner, or brings that window forward with it. False when the file
    // cannot be shown at all; when reading it fails afterwards, `failedLater`
    // is called at a moment the game takes input again.
    virtual bool ShowHelp(Dialog* owner, const std::u16string& path,
                          std::function<void()> failedLater) = 0;
    // The full path of the program's executable.
    virtual std::u16string ModuleFileName() const = 0;

    virtual int GetSystemMetrics(int index) const = 0;
    // A colour of the desktop's palette (COLOR_BTNFACE); white where the
    // backend has no palette.
    virtual Color GetSysColor(int /*index*/) const { return {255, 255, 255}; }
    // Milliseconds since some fixed moment.
    virtual std::uint64_t GetTickCount64() const = 0;
    // Calendar time in whole seconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t Time() const = 0;
    // Waits until the tick count reaches `tick`, taking no input meanwhile:
    // input that arrives is handled after the wait, or dropped when the
    // game is busy (see BeginWaitCursor).
    virtual void WaitUntilTick(std::uint64_t tick) = 0;
    // A long piece of work that takes no input: the wait cursor shows, input
    // given meanwhile is dropped, close requests are held until the end.
    // Calls nest.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;

    // The per-user profile of (organisation, application). A value that is
    // absent or unreadable gives the default. Writes reach the store before
    // the call returns, or report that they did not.
    virtual int GetProfileInt(const std::u16string& org, const std::u16string& app,
                              const std::u16string& section, const std::u16string& entry,
                              int defaultValue) = 0;
    virtual bool WriteProfileInt(const std::u16string& org, const std::u16string& app,
                                 const std::u16string& section, const std::u16string& entry,
                                 int value) = 0;
    // Adds 1 to a value (absent counts as 0), as one step no other copy of the
    // program can interleave with; past the largest value it wraps to the
    // smallest.
    virtual ProfileUpdate IncrementProfileInt(const std::u16string& org, const std::u16string& app,
                                              const std::u16string& section,
                                              const std::u16string& entry) = 0;
    // Where the profile of (organisation, application) is kept, for telling
    // the player; empty when there is nowhere to keep it.
    virtual std::u16string ProfileLocation(const std::u16string& org,
                                           const std::u16string& app) const = 0;

    // `text` in the user's language (see translate.h); by default as it is.
    virtual std::u16string Translate(const char* context, const char* text,
                                     const char* disambiguation, int n);

    // Resources of the program; by default those it handed to the layer.
    virtual std::optional<Bytes> FindResource(std::string_view type, int id) {
        return FindProgramResource(type, id);
    }

    // The backend behind the game; set by the entry point or a test.
    static Backend& Current();
    static void SetCurrent(Backend* backend);
};

// Increments a 32-bit signed counter, which stays at the largest value once
// it is there: a count never turns negative.
constexpr int SaturatingIncrement(int v) {
    return v == std::numeric_limits<int>::max() ? v : v + 1;
}

}  // namespace platform
