/*
 * Keeps the one WinApp and the current Backend in file-level pointers, and forwards the free
 * functions and the profile calls to that backend, adding the application's registry key and name.
 * The program's own texts come from a ProgramInfo stored by UseProgram and read back through
 * Program. Backend::Current asserts that a backend is installed, so SetCurrent must run before any
 * forwarding call.
 */
#include "platform/app.h"

#include <cassert>
#include <utility>

#include "platform/dialog.h"
#include "platform/program.h"
#include "platform/translate.h"

namespace platform {

namespace {
WinApp* g_app = nullptr;
Backend* g_backend = nullptr;

// A function-local static, so the info exists on first use whatever order other statics start in.
ProgramInfo& HandedDown() {
    static ProgramInfo info;
    return info;
}
}  // namespace

void UseProgram(ProgramInfo info) {
    HandedDown() = std::move(info);
}

const ProgramInfo& Program() {
    return HandedDown();
}

Backend& Backend::Current() {
    assert(g_backend && "no window backend installed");
    return *g_backend;
}

void Backend::SetCurrent(Backend* backend) {
    g_backend = backend;
}

Brush GetStockObject(StockObject /*which*/) {
    return Brush{{0, 0, 0}};
}

Brush GetSysColorBrush(int index) {
    return Brush{Backend::Current().GetSysColor(index)};
}

WinApp::WinApp() {
    g_app = this;
}

WinApp::~WinApp() {
    // Clears the pointer only while it still names this object, so a newer WinApp stays
    // registered.
    if (g_app == this)
        g_app = nullptr;
}

WinApp* AfxGetApp() {
    return g_app;
}

int WinApp::GetProfileInt(const std::u16string& section, const std::u16string& entry,
                          int defaultValue) {
    return Backend::Current().GetProfileInt(m_registryKey, m_appName, section, entry, defaultValue);
}

bool WinApp::WriteProfileInt(const std::u16string& section, const std::u16string& entry,
                             int value) {
    const bool stored =
        Backend::Current().WriteProfileInt(m_registryKey, m_appName, section, entry, value);
    if (!stored)
        TellProfileNotStored();
    return stored;
}

int WinApp::IncrementProfileInt(const std::u16string& section, const std::u16string& entry) {
    const ProfileUpdate update =
        Backend::Current().IncrementProfileInt(m_registryKey, m_appName, section, entry);
    if (!update.stored)
        TellProfileNotStored();
    return update.value;
}

void WinApp::TellProfileNotStored() {
    if (m_toldProfileNotStored)
        return;
    // Set before the box opens, so a further failed write while the box is up does not open a
    // second notice.
    m_toldProfileNotStored = true;
    const std::u16string where = Backend::Current().ProfileLocation(m_registryKey, m_appName);
    const ProgramInfo& program = Program();
    std::u16string text;
    // An empty location picks the no-folder text, any other the text naming the location; with
    // neither text function set the box still shows, empty.
    if (where.empty() && program.noProfileFolder)
        text = program.noProfileFolder();
    else if (!where.empty() && program.profileNotStored)
        text = program.profileNotStored(where);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

void WinApp::HtmlHelp(std::uintptr_t /*data*/, unsigned /*command*/) {
    // The same handler goes to the backend for failures found later and runs at once when the file
    // cannot be shown at all.
    const auto failed = [] {
        const ProgramInfo& program = Program();
        AfxMessageBox(program.helpFailed ? program.helpFailed() : std::u16string(),
                      MB_OK | MB_ICONEXCLAMATION);
    };
    if (!Backend::Current().ShowHelp(m_pMainWnd, m_pszHelpFilePath, failed))
        failed();
}

std::size_t ExtensionDot(const std::u16string& path) {
    const auto slash = path.find_last_of(u"/\\");
    const std::size_t nameStart = slash == std::u16string::npos ? 0 : slash + 1;
    // The dot is searched over the whole path; one in a folder name falls before nameStart and is
    // rejected: "a.b/c" gives npos.
    const auto dot = path.rfind(u'.');
    // A leading dot names a hidden file, not an extension.
    return dot != std::u16string::npos && dot > nameStart ? dot : std::u16string::npos;
}

std::u16string AppNameFromPath(const std::u16string& path) {
    const auto slash = path.find_last_of(u"/\\");
    const std::size_t nameStart = slash == std::u16string::npos ? 0 : slash + 1;
    const std::size_t dot = ExtensionDot(path);
    // For "dir/tavolk.exe" the name starts at 4 and the dot is at 10, so length 6 gives "tavolk";
    // with no dot, npos as length takes the rest of the path.
    return path.substr(nameStart, dot == std::u16string::npos ? dot : dot - nameStart);
}

int AfxMessageBox(const std::u16string& text, unsigned style) {
    if ((style & MB_ICONMASK) == 0)
        style |= MB_ICONEXCLAMATION;
    WinApp* app = AfxGetApp();
    // With no application object the box has no owner and an empty caption.
    Dialog* owner = app ? app->m_pMainWnd : nullptr;
    const std::u16string caption = app ? app->AppName() : std::u16string();
    return Backend::Current().MessageBox(owner, text, caption, style);
}

std::u16string WithCount(std::u16string text, int n) {
    const std::string count = std::to_string(n);
    // Each "%n" becomes the decimal n, and at skips past the inserted digits so they are not
    // scanned again: "%n of %n" with 12 gives "12 of 12".
    for (std::size_t at = 0; (at = text.find(u"%n", at)) != std::u16string::npos;) {
        text.replace(at, 2, std::u16string(count.begin(), count.end()));
        at += count.size();
    }
    return text;
}

std::u16string Backend::Translate(const char* /*context*/, const char* text,
                                  const char* /*disambiguation*/, int n) {
    // The program's English texts are ASCII.
    const std::string_view ascii(text);
    std::u16string out(ascii.begin(), ascii.end());
    // A negative n means the text takes no count, so any "%n" is left as it is.
    return n >= 0 ? WithCount(std::move(out), n) : out;
}

std::u16string translate(const char* context, const char* text, const char* disambiguation, int n) {
    return Backend::Current().Translate(context, text, disambiguation, n);
}

std::u16string GetModuleFileName() {
    return Backend::Current().ModuleFileName();
}
std::uint64_t GetTickCount64() {
    return Backend::Current().GetTickCount64();
}
std::int64_t Time() {
    return Backend::Current().Time();
}
void WaitUntilTick(std::uint64_t tick) {
    Backend::Current().WaitUntilTick(tick);
}
CWaitCursor::CWaitCursor() {
    Backend::Current().BeginWaitCursor();
}
CWaitCursor::~CWaitCursor() {
    Backend::Current().EndWaitCursor();
}
int GetSystemMetrics(int index) {
    return Backend::Current().GetSystemMetrics(index);
}

std::optional<Bytes> FindResource(std::string_view type, int id) {
    return Backend::Current().FindResource(type, id);
}

// A bitmap comes with its double-resolution drawing when the program has one.
Bitmap LoadBitmap(int id) {
    const auto bytes = FindResource("BITMAP", id);
    Bitmap bitmap = bytes ? Bitmap::FromBmp(*bytes) : Bitmap();
    // The BMP bytes are handed back once decoded; the double-resolution drawing is looked for only
    // when the base bitmap decoded.
    if (bytes)
        DoneWithResource(*bytes);
    if (const auto twice = bitmap.IsNull() ? std::nullopt : FindResource("BITMAP@2X", id))
        bitmap.SetDoubleResolution(*twice);
    return bitmap;
}

Icon LoadIcon(int id) {
    const auto bytes = FindResource("ICON", id);
    // An absent or empty resource gives a null Icon.
    return bytes && !bytes->empty() ? Icon(id, *bytes) : Icon();
}

}  // namespace platform
