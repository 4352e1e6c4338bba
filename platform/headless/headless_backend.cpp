/*
 * Implements the display-less test backend, in which each opened dialog gets a HeadlessWindow
 * built from its template. The window keeps its controls, radio checks, top-level menu items and
 * timers as plain records and writes each request it handles to the backend's log. RunModal pushes
 * the window on a modal stack and serves it a posted close first, then the next queued test step,
 * and finally a user close. Message boxes take queued answers, while WaitUntilTick and AdvanceTime
 * move a virtual tick clock, and only AdvanceTime fires timers that fall due. Input from a test
 * passes through TakesInput, and the windows belong to the backend's list until Close or the
 * backend's destructor deletes them.
 */
#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace platform::headless {

namespace {

// Dialog units to pixels for the headless "font": 6 x 13 pixel characters.
constexpr int kBaseX = 6;
constexpr int kBaseY = 13;

// Edges in the order left, top, right, bottom, separated by spaces, for log lines.
std::string Str(const Rect& r) {
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) +
           " " + std::to_string(r.bottom);
}

// A canvas that writes what is drawn on it to the log.
class RecordingCanvas : public Canvas {
public:
    // Each line starts with "Draw <id> ", where the id is a control ID or 0 for the client area,
    // so LogLines(prefix) can pick out the drawing of one control.
    RecordingCanvas(HeadlessBackend& backend, int id)
        : m_backend(backend), m_prefix("Draw " + std::to_string(id) + " ") {}
    void FillRect(const Rect& rect, Brush brush) override {
        m_backend.Log(m_prefix + "FillRect " + Str(rect) + " rgb " + std::to_string(brush.color.r) +
                      " " + std::to_string(brush.color.g) + " " + std::to_string(brush.color.b));
    }
    void StretchBlt(int x, int y, int cx, int cy, const Bitmap& src, int sx, int sy, int scx,
                    int scy) override {
        // A null source bitmap is marked in the line, so a test can tell it from a real one; the
        // source rectangle is logged either way.
        m_backend.Log(m_prefix + "StretchBlt " + std::to_string(x) + " " + std::to_string(y) + " " +
                      std::to_string(cx) + " " + std::to_string(cy) + " from " +
                      (src.IsNull() ? "null " : "") + std::to_string(sx) + " " +
                      std::to_string(sy) + " " + std::to_string(scx) + " " + std::to_string(scy));
    }
    void DrawIcon(int x, int y, const Icon& icon) override {
        m_backend.Log(m_prefix + "DrawIcon " + std::to_string(x) + " " + std::to_string(y) +
                      " icon " + std::to_string(icon.Id()));
    }

private:
    HeadlessBackend& m_backend;
    std::string m_prefix;
};

}  // namespace

// Each UTF-16 unit becomes exactly one char, so the output has the input's length and a surrogate
// pair turns into two '?'.
std::string Narrow(const std::u16string& s) {
    std::string out;
    out.reserve(s.size());
    for (char16_t c : s)
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

// --- HeadlessWindow ---

HeadlessWindow::HeadlessWindow(HeadlessBackend& backend, Dialog& dialog, const DialogTemplate& tmpl)
    : m_backend(backend), m_dialog(dialog) {
    for (const ControlTemplate& c : tmpl.controls) {
        // Controls with ID -1 get no record, so several of them cannot collide in the map and
        // Control(-1) finds nothing.
        if (c.id == -1)
            continue;
        ControlState& control = m_controls[c.id];
        // Dialog units become pixels with x*6/4 and y*13/8, each edge truncated on its own. For
        // example, x 10, y 16, cx 50, cy 14 gives the rect 15, 26, 90, 48.
        control.rect = Rect{c.x * kBaseX / 4, c.y * kBaseY / 8, (c.x + c.cx) * kBaseX / 4,
                            (c.y + c.cy) * kBaseY / 8};
        control.visible = (c.style & WS_VISIBLE) != 0;
    }
    // A template without a menu, or with a menu ID that is not found, leaves the menu empty.
    // Pop-up items are stored with ID 0, which GetMenuItemID reports as -1.
    if (const MenuTemplate* menu = tmpl.menuId ? FindMenuTemplate(tmpl.menuId) : nullptr) {
        for (const MenuItemTemplate& item : menu->items)
            m_menu.emplace_back(item.text, item.popup.empty() ? item.id : 0);
    }
    // The client area starts at the template's size in pixels, and SetWindowPos replaces it later.
    m_clientRect = Rect{0, 0, tmpl.cx * kBaseX / 4, tmpl.cy * kBaseY / 8};
    // The dialog is attached last, so its operations reach this window only once the window is
    // built. The destructor detaches it again.
    dialog.Attach(this);
}

HeadlessWindow::~HeadlessWindow() {
    m_dialog.Attach(nullptr);
}

const ControlState* HeadlessWindow::Control(int id) const {
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : &it->second;
}

std::u16string HeadlessWindow::MenuText(int position) const {
    if (position < 0 || position >= static_cast<int>(m_menu.size()))
        return {};
    return m_menu[static_cast<std::size_t>(position)].first;
}

bool HeadlessWindow::DeliverPostedClose() {
    if (!m_closePosted)
        return false;
    // The flag is cleared before OnClose runs, so a close that OnClose posts again is kept for the
    // next pass of the modal loop rather than lost.
    m_closePosted = false;
    m_backend.Log("OnClose (posted)");
    m_dialog.OnClose();
    return true;
}

void HeadlessWindow::Paint(int id) {
    RecordingCanvas canvas(m_backend, id);
    // ID 0 hands the whole client area to OnPaint, with no visibility check.
    if (id == 0) {
        m_dialog.OnPaint(canvas);
        return;
    }
    const ControlState* c = Control(id);
    if (!c || !c->visible)
        return;
    // Paint records where the control was drawn. After a MoveWindow, shown keeps the old place
    // until the next paint.
    m_controls[id].shown = c->rect;
    // The control draws in its own coordinates, with the origin at its top-left; a rect of 15, 26,
    // 90, 48 gives 0, 0, 75, 22.
    const Rect rc{0, 0, c->rect.Width(), c->rect.Height()};
    // The button colour fills the background before the dialog's owner draw runs over it.
    canvas.FillRect(rc, m_dialog.OnCtlColor(canvas, id, CtlColor::Button));
    DrawItemStruct item{id, &canvas, rc};
    m_dialog.OnDrawItem(id, item);
}

void HeadlessWindow::EndDialog(int result) {
    m_backend.Log("EndDialog " + std::to_string(result));
    // This only marks the end; RunModal notices it at the top of its next pass. A later call
    // replaces the result.
    m_ended = true;
    m_result = result;
}

void HeadlessWindow::SetWindowPos(int x, int y, int cx, int cy) {
    m_backend.Log("SetWindowPos " + std::to_string(x) + " " + std::to_string(y) + " " +
                  std::to_string(cx) + " " + std::to_string(cy));
    // The size given includes the frame, so the client area is what remains, with each side
    // clamped at 0 for sizes smaller than the frame.
    m_clientRect = Rect{0, 0, std::max(0, cx - kFrameWidth), std::max(0, cy - kFrameHeight)};
}

void HeadlessWindow::SetIcon(const Icon& icon, bool big) {
    m_backend.Log(std::string("SetIcon ") + (big ? "big " : "small ") + std::to_string(icon.Id()));
    (big ? m_bigIcon : m_smallIcon) = icon;
}

void HeadlessWindow::InvalidateRect() {
    m_backend.Log("InvalidateRect");
}

bool HeadlessWindow::Give(int id, int code) {
    // Input after the dialog has ended, or while the backend holds input back, is logged as
    // dropped and never reaches the dialog.
    if (m_ended || !m_backend.TakesInput(*this)) {
        m_backend.Log("Dropped " + std::to_string(id));
        return false;
    }
    // The ID goes in the low word and the code in the high word, as Dialog::OnCommand reads them;
    // lParam is 0 because no control handle exists here.
    m_dialog.OnCommand(MakeWParam(id, code), 0);
    return true;
}

bool HeadlessWindow::GiveKey(unsigned vk) {
    if (m_ended || !m_backend.TakesInput(*this)) {
        m_backend.Log("Dropped key " + std::to_string(vk));
        return false;
    }
    return m_dialog.OnKeyDown(vk);
}

void HeadlessWindow::RequestClose() {
    // While the game waits or is busy, the request is only posted, and the modal loop delivers it
    // once it runs again. Otherwise OnClose runs at once, unless the dialog has already ended.
    if (m_backend.Waiting() || m_backend.Busy())
        PostClose();
    else if (!m_ended)
        m_dialog.OnClose();
}

void HeadlessWindow::PostClose() {
    m_backend.Log("PostClose");
    m_closePosted = true;
}

void HeadlessWindow::MoveWindow(int id, int x, int y, int cx, int cy, bool repaint) {
    m_backend.Log("MoveWindow " + std::to_string(id) + " " + std::to_string(x) + " " +
                  std::to_string(y) + " " + std::to_string(cx) + " " + std::to_string(cy) +
                  " repaint=" + (repaint ? "1" : "0"));
    const auto it = m_controls.find(id);
    // An unknown ID is still logged but changes nothing, and shown stays as it was until the
    // control is painted.
    if (it != m_controls.end())
        it->second.rect = Rect{x, y, x + cx, y + cy};
}

void HeadlessWindow::ShowWindow(int id, int showCmd) {
    m_backend.Log("ShowWindow " + std::to_string(id) + " " + std::to_string(showCmd));
    const auto it = m_controls.find(id);
    if (it != m_controls.end())
        it->second.visible = showCmd != SW_HIDE;
}

void HeadlessWindow::UpdateWindow(int id) {
    m_backend.Log("UpdateWindow " + std::to_string(id));
    // Painting happens at once, so the drawing lines follow the UpdateWindow line in the log.
    Paint(id);
}

void HeadlessWindow::CheckRadioButton(int first, int last, int id) {
    m_backend.Log("CheckRadioButton " + std::to_string(first) + " " + std::to_string(last) + " " +
                  std::to_string(id));
    // Every ID from first to last gets a record, true only for id. An id outside the range
    // unchecks the whole range, and first greater than last changes nothing.
    for (int i = first; i <= last; ++i)
        m_checked[i] = i == id;
}

// Returns the lowest checked ID in the range, or 0 when none is checked.
int HeadlessWindow::GetCheckedRadioButton(int first, int last) const {
    for (int i = first; i <= last; ++i) {
        const auto it = m_checked.find(i);
        if (it != m_checked.end() && it->second)
            return i;
    }
    return 0;
}

void HeadlessWindow::SetTimer(std::uintptr_t id, unsigned elapseMs) {
    m_backend.Log("SetTimer " + std::to_string(id) + " " + std::to_string(elapseMs));
    // Setting an existing ID restarts that timer. At tick 1,000,000 with a period of 250, the
    // first due tick is 1,000,250.
    m_timers[id] = Timer{elapseMs, m_backend.GetTickCount64() + elapseMs};
}

void HeadlessWindow::KillTimer(std::uintptr_t id) {
    m_backend.Log("KillTimer " + std::to_string(id));
    m_timers.erase(id);
}

int HeadlessWindow::GetMenuItemID(int position) const {
    if (position < 0 || position >= static_cast<int>(m_menu.size()))
        return -1;
    const int id = m_menu[static_cast<std::size_t>(position)].second;
    return id ? id : -1;  // a pop-up has no command
}

void HeadlessWindow::ModifyMenu(int commandId, const std::u16string& text) {
    m_backend.Log("ModifyMenu " + std::to_string(commandId) + " \"" + Narrow(text) + "\"");
    // Only the first item with that command ID is renamed. An unknown ID changes nothing, but it
    // is still logged.
    for (auto& [itemText, id] : m_menu) {
        if (id == commandId) {
            itemText = text;
            return;
        }
    }
}

void HeadlessWindow::DrawMenuBar() {
    m_backend.Log("DrawMenuBar");
}

// --- HeadlessBackend ---

HeadlessBackend::HeadlessBackend() = default;

HeadlessBackend::~HeadlessBackend() {
    // Windows still open at this point are deleted here, and their destructors detach them from
    // their dialogs.
    for (HeadlessWindow* w : m_windows)
        delete w;
}

HeadlessWindow* HeadlessBackend::Open(Dialog& dialog) {
    const DialogTemplate* tmpl = FindDialogTemplate(dialog.TemplateId());
    if (!tmpl) {
        Log("CreateDialog " + std::to_string(dialog.TemplateId()) + " failed");
        return nullptr;
    }
    Log("CreateDialog " + std::to_string(dialog.TemplateId()));
    // The window attaches itself in its constructor, so OnInitDialog can already use the dialog's
    // operations; the return value of OnInitDialog is not used.
    auto* window = new HeadlessWindow(*this, dialog, *tmpl);
    m_windows.push_back(window);
    dialog.OnInitDialog();
    return window;
}

void HeadlessBackend::Close(Dialog& dialog) {
    HeadlessWindow* window = WindowOf(dialog);
    if (!window)
        return;
    Log("DestroyDialog " + std::to_string(dialog.TemplateId()));
    // OnDestroy runs while the window is still attached and listed. Deleting the window afterwards
    // detaches it from the dialog.
    dialog.OnDestroy();
    m_windows.erase(std::find(m_windows.begin(), m_windows.end(), window));
    delete window;
}

HeadlessWindow* HeadlessBackend::WindowOf(Dialog& dialog) const {
    for (HeadlessWindow* w : m_windows) {
        if (&w->DialogObject() == &dialog)
            return w;
    }
    return nullptr;
}

bool HeadlessBackend::TakesInput(const HeadlessWindow& window) const {
    // The busy, wait and box depths must all be zero. Then only the innermost modal window takes
    // input, or any window when none is modal.
    return m_busyDepth == 0 && m_holdDepth == 0 && m_boxDepth == 0 &&
           (m_modal.empty() || m_modal.back() == &window);
}

int HeadlessBackend::RunModal(Dialog& dialog, Dialog* /*owner*/) {
    HeadlessWindow* window = Open(dialog);
    if (!window)
        return -1;
    // The window is pushed before the loop, so TakesInput lets input through to it and to no
    // window beneath it.
    m_modal.push_back(window);
    // Each pass does one thing, in this order: deliver a posted close, run the next queued step,
    // or close as the user would.
    while (!window->Ended()) {
        if (window->DeliverPostedClose())
            continue;
        if (!m_steps.empty()) {
            // The step is moved out and popped before it runs, so a step that queues more steps,
            // or runs a nested modal loop, works on the rest of the queue.
            auto step = std::move(m_steps.front());
            m_steps.pop_front();
            step(dialog);
            continue;
        }
        // Nothing left to do: the user closes the window; a dialog that
        // refuses is ended all the same, so a test cannot hang here.
        Log("OnClose (user)");
        dialog.OnClose();
        if (!window->Ended()) {
            Log("Abandoned");
            window->EndDialog(IDCANCEL);
        }
    }
    // The stack is popped before Close, so OnDestroy runs with this window no longer modal.
    m_modal.pop_back();
    const int result = window->Result();
    Close(dialog);
    return result;
}

int HeadlessBackend::MessageBox(Dialog* /*owner*/, const std::u16string& text,
                                const std::u16string& caption, unsigned style) {
    char styleText[16];
    // The style is printed in hex, so 36 logs as 0x24. The buffer holds any 32-bit value.
    std::snprintf(styleText, sizeof styleText, "0x%X", style);
    Log(std::string("MessageBox ") + styleText + " \"" + Narrow(caption) + "\" \"" + Narrow(text) +
        "\"");
    // Without a queued answer, a yes/no box gets IDNO and any other box gets IDOK.
    const bool yesNo = (style & MB_TYPEMASK) == MB_YESNO;
    if (m_answers.empty())
        return yesNo ? IDNO : IDOK;
    auto [answer, whileOpen] = std::move(m_answers.front());
    m_answers.pop_front();
    // While whileOpen runs, the raised box depth makes TakesInput drop input for every window, as
    // a shown box would.
    if (whileOpen) {
        ++m_boxDepth;
        whileOpen();
        --m_boxDepth;
    }
    return answer;
}

bool HeadlessBackend::ShowHelp(Dialog* /*owner*/, const std::u16string& path,
                               std::function<void()> /*failedLater*/) {
    // The outcome is known at once from SetHelpShows, and failedLater is never called.
    Log("ShowHelp " + Narrow(path) + (m_helpShows ? "" : " failed"));
    return m_helpShows;
}

int HeadlessBackend::GetSystemMetrics(int index) const {
    switch (index) {
        case SM_CXSCREEN:
            return m_screenWidth;
        case SM_CYSCREEN:
            return m_screenHeight;
        case SM_CXICON:
        case SM_CYICON:
            return 32;
        default:
            return 0;
    }
}

void HeadlessBackend::WaitUntilTick(std::uint64_t tick) {
    // A tick already reached returns without a log line or callbacks.
    if (tick <= m_tick)
        return;
    Log("Wait " + std::to_string(tick - m_tick));
    if (m_atEveryWait)
        m_atEveryWait();
    // std::exchange empties the callback before it runs, so it runs once and a wait it causes does
    // not run it again. The hold depth makes input inside it count as arriving while the game
    // waits.
    if (auto input = std::exchange(m_duringWait, {})) {
        ++m_holdDepth;
        input();
        --m_holdDepth;
    }
    // Both clocks move by the span waited, so Time() keeps in step with the tick. No timer is
    // served here.
    m_timeMs += static_cast<std::int64_t>(tick - m_tick);
    m_tick = tick;
}

void HeadlessBackend::AdvanceTime(std::uint64_t ms) {
    const std::uint64_t target = m_tick + ms;
    for (;;) {
        // The earliest timer that falls due by the target, across open windows.
        HeadlessWindow* window = nullptr;
        std::uintptr_t timerId = 0;
        // Starting one past the target lets a timer that falls due exactly at the target still
        // fire. Ties go to the first window listed and its lowest ID, because only a strictly
        // earlier due tick replaces the choice.
        std::uint64_t due = target + 1;
        for (HeadlessWindow* w : m_windows) {
            for (const auto& [id, timer] : w->m_timers) {
                if (timer.due < due) {
                    due = timer.due;
                    window = w;
                    timerId = id;
                }
            }
        }
        if (!window)
            break;
        // The clocks move to the due tick first, so OnTimer reads that tick from GetTickCount64.
        m_timeMs += static_cast<std::int64_t>(due - m_tick);
        m_tick = due;
        auto& timer = window->m_timers[timerId];
        // The timer is rescheduled before OnTimer, so a handler that kills or resets it has the
        // last word, and a zero period steps by 1. With a period of 250 from 1,000,000,
        // AdvanceTime(600) fires at 1,000,250 and 1,000,500, then stops.
        timer.due += std::max(1u, timer.period);
        window->DialogObject().OnTimer(timerId);
    }
    // The time left after the last timer is added, so the tick always ends at the target.
    m_timeMs += static_cast<std::int64_t>(target - m_tick);
    m_tick = target;
}

void HeadlessBackend::QueueModalStep(std::function<void(Dialog&)> step) {
    m_steps.push_back(std::move(step));
}

void HeadlessBackend::QueueAnswer(int answer, std::function<void()> whileOpen) {
    m_answers.emplace_back(answer, std::move(whileOpen));
}

std::u16string HeadlessBackend::Key(const std::u16string& org, const std::u16string& app,
                                    const std::u16string& section, const std::u16string& entry) {
    // Entries are keyed by their four parts joined with '/', the same form that SetProfileValue
    // and ProfileValue take.
    return org + u"/" + app + u"/" + section + u"/" + entry;
}

std::optional<int> HeadlessBackend::ProfileValue(const std::u16string& key) const {
    const auto it = m_profile.find(key);
    if (it == m_profile.end())
        return std::nullopt;
    return it->second;
}

int HeadlessBackend::GetProfileInt(const std::u16string& org, const std::u16string& app,
                                   const std::u16string& section, const std::u16string& entry,
                                   int defaultValue) {
    const std::u16string key = Key(org, app, section, entry);
    Log("GetProfileInt " + Narrow(key));
    // A missing entry gives the default, and the read is logged either way.
    return ProfileValue(key).value_or(defaultValue);
}

bool HeadlessBackend::WriteProfileInt(const std::u16string& org, const std::u16string& app,
                                      const std::u16string& section, const std::u16string& entry,
                                      int value) {
    const std::u16string key = Key(org, app, section, entry);
    Log("WriteProfileInt " + Narrow(key) + " " + std::to_string(value));
    // A failing write is logged but leaves the profile unchanged.
    if (m_profileWritesFail)
        return false;
    m_profile[key] = value;
    return true;
}

ProfileUpdate HeadlessBackend::IncrementProfileInt(const std::u16string& org,
                                                   const std::u16string& app,
                                                   const std::u16string& section,
                                                   const std::u16string& entry) {
    const std::u16string key = Key(org, app, section, entry);
    // A missing entry starts from 0. The new value is returned even when the write fails, together
    // with false.
    const int value = SaturatingIncrement(ProfileValue(key).value_or(0));
    Log("IncrementProfileInt " + Narrow(key) + " " + std::to_string(value));
    if (m_profileWritesFail)
        return {value, false};
    m_profile[key] = value;
    return {value, true};
}

std::optional<Bytes> HeadlessBackend::FindResource(std::string_view type, int id) {
    // Keys that are not overridden fall through to the base backend's resources. A removed key
    // reports the resource as missing, and a replaced key gives its stored bytes.
    const auto it = m_resources.find({std::string(type), id});
    if (it == m_resources.end())
        return Backend::FindResource(type, id);
    if (!it->second)
        return std::nullopt;
    return Bytes(it->second->data(), it->second->size());
}

void HeadlessBackend::RemoveResource(std::string_view type, int id) {
    // Removal stores nullopt rather than erasing the key, which keeps the lookup from falling back
    // to the built-in resource.
    m_resources[{std::string(type), id}] = std::nullopt;
}

void HeadlessBackend::ReplaceResource(std::string_view type, int id,
                                      std::vector<std::uint8_t> bytes) {
    m_resources[{std::string(type), id}] = std::move(bytes);
}

std::vector<std::string> HeadlessBackend::LogLines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& line : m_log) {
        // rfind from position 0 can only match at the start, so this is a prefix test.
        if (line.rfind(prefix, 0) == 0)
            out.push_back(line);
    }
    return out;
}

}  // namespace platform::headless
