// The menu bar's changing texts, and the clock that shows the time of the
// puzzle in play.
#include <cinttypes>
#include <cstdio>

#include "platform/app.h"
#include "platform/translate.h"
#include "window/tavolk_dlg.h"

using namespace platform;

namespace {
constexpr char16_t kClockZero[] = u"00:00:00";
constexpr unsigned kClockPeriodMs = 1000;
}  // namespace

std::u16string Decimal(std::int64_t value) {
    const std::string text = std::to_string(value);
    return std::u16string(text.begin(), text.end());
}

std::u16string Fill(std::u16string text, std::initializer_list<std::u16string> values) {
    // From the last, so that "%1" never takes the start of "%10".
    for (std::size_t k = values.size(); k >= 1; --k) {
        const std::u16string wide = u'%' + Decimal(static_cast<std::int64_t>(k));
        const std::u16string& value = *(values.begin() + (k - 1));
        for (std::size_t at = 0; (at = text.find(wide, at)) != std::u16string::npos;) {
            text.replace(at, wide.size(), value);
            at += value.size();
        }
    }
    return text;
}

// Hours within the day, minutes and seconds, each at least two digits. Whole
// days are dropped; a negative span gives negative fields ("00:-1:-5").
std::u16string FormatElapsed(std::int64_t s) {
    const std::int64_t hours = s / 3600 - (s / 86400) * 24;
    const std::int64_t minutes = s / 60 - (s / 3600) * 60;
    const std::int64_t seconds = s - (s / 60) * 60;
    char text[64];
    std::snprintf(text, sizeof text, "%02" PRId64 ":%02" PRId64 ":%02" PRId64, hours, minutes,
                  seconds);
    const std::string narrow(text);
    return std::u16string(narrow.begin(), narrow.end());
}

// Items are addressed by position through their command ID. Items 5 and 6
// share one ID, and the change reaches the first of them, so 6 never changes.
void CTavolkDlg::SetMenuText(int position, const std::u16string& text) {
    ModifyMenu(GetMenuItemID(position), text);
}

void CTavolkDlg::StartClock() {
    m_tStart = Time();
    SetMenuText(kStartStopItem, translate("Tavolk", "Stop Puzzle"));
    SetMenuText(kClockItem, kClockZero);
    DrawMenuBar();
    SetTimer(kClockTimer, kClockPeriodMs);
}

// Each tick works the time out afresh from the calendar clock, so late or
// lost ticks never make the clock drift.
void CTavolkDlg::OnTimer(std::uintptr_t id) {
    Dialog::OnTimer(id);
    if (m_bRunning == 0)
        return;
    m_strClock = FormatElapsed(Time() - m_tStart);
    SetMenuText(kClockItem, m_strClock);
    DrawMenuBar();
}
