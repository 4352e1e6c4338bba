// The application object's side of the window layer: its name, the profile
// key, the main window, message boxes, and the clocks. Most free functions
// here hand their call to the current backend (backend.h), which says what
// they do.
#pragma once

#include <cstdint>
#include <string>

#include "platform/backend.h"
#include "platform/resources.h"

namespace platform {

class Dialog;

class WinApp {
public:
    WinApp();
    virtual ~WinApp();
    WinApp(const WinApp&) = delete;
    WinApp& operator=(const WinApp&) = delete;

    // Returns false to end the application without a message loop.
    virtual bool InitInstance() { return true; }

    // The application name: the executable's file name without its extension.
    const std::u16string& AppName() const { return m_appName; }
    void SetAppName(std::u16string name) { m_appName = std::move(name); }
    // Names the organisation under which the profile is kept.
    void SetRegistryKey(std::u16string key) { m_registryKey = std::move(key); }
    const std::u16string& RegistryKey() const { return m_registryKey; }

    int GetProfileInt(const std::u16string& section, const std::u16string& entry, int defaultValue);
    // A value that cannot be stored is reported to the player, the first time
    // in a run; the game goes on either way.
    bool WriteProfileInt(const std::u16string& section, const std::u16string& entry, int value);
    // The new value, stored or not.
    int IncrementProfileInt(const std::u16string& section, const std::u16string& entry);

    // Opens the help file at m_pszHelpFilePath beside the main window; when
    // it cannot be shown, says so in a message box.
    void HtmlHelp(std::uintptr_t data, unsigned command);

    Dialog* m_pMainWnd = nullptr;
    std::u16string m_pszHelpFilePath;

private:
    void TellProfileNotStored();

    bool m_toldProfileNotStored = false;
    std::u16string m_appName;
    std::u16string m_registryKey;
};

// Help commands.
inline constexpr unsigned HH_DISPLAY_TOPIC = 0;

// The one application object, or null before it is constructed.
WinApp* AfxGetApp();

// The derived name of an executable path: its file name without extension.
std::u16string AppNameFromPath(const std::u16string& path);
// Where the extension of the file that `path` names begins (its dot), or
// npos when it has none. Only the file name is looked at, after the last "/"
// or "\\": a dot in a folder's name is no extension, nor is a leading dot.
std::size_t ExtensionDot(const std::u16string& path);

// A message box owned by the main window and captioned with the application
// name. A box without an icon of its own gets the question mark when it asks
// Yes or No, and the exclamation mark otherwise.
int AfxMessageBox(const std::u16string& text, unsigned style);

// The backend's ModuleFileName.
std::u16string GetModuleFileName();

std::uint64_t GetTickCount64();
std::int64_t Time();
// The backend's WaitUntilTick: input given meanwhile waits, or is dropped.
void WaitUntilTick(std::uint64_t tick);
// Shows the wait cursor, and drops input, for as long as it lives.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
int GetSystemMetrics(int index);
// The program's resources.
std::optional<Bytes> FindResource(std::string_view type, int id);
Bitmap LoadBitmap(int id);
Icon LoadIcon(int id);

}  // namespace platform
