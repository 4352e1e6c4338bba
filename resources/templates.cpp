// The program's dialog and menu templates.
#include <map>
#include <string>

#include "platform/translate.h"
#include "platform/types.h"
#include "resources/clock_blanks.h"
#include "resources/resource_ids.h"
#include "resources/resources.h"

namespace resources {

using namespace platform;

namespace {

std::u16string Ascii(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}

#ifndef TAVOLK_VERSION
#error "TAVOLK_VERSION must give the version players see"
#endif

// The About box's line of name and version: the version comes from the
// build, into the place the translation keeps for it.
std::u16string NameAndVersion() {
    std::u16string text = translate("Tavolk", "Tavolk, Version %1");
    if (const auto at = text.find(u"%1"); at != std::u16string::npos)
        text.replace(at, 2, TAVOLK_VERSION);
    return text;
}

DialogTemplate MainDialog() {
    DialogTemplate t;
    t.id = IDD_TAVOLK_DIALOG;
    t.caption = u"Tavolk";  // the program's name, the same in every language
    t.style = WS_VISIBLE | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
    t.cx = 371;
    t.cy = 365;
    t.menuId = IDR_MENU;
    t.fontPointSize = 8;
    // Their template positions do not matter: the window places every tile.
    for (int id = IDC_FIRST_TILE; id <= IDC_LAST_TILE; ++id) {
        const int n = id - IDC_FIRST_TILE + 1;
        t.controls.push_back({id, ControlKind::OwnerDrawButton, Ascii("Button" + std::to_string(n)),
                              WS_VISIBLE | WS_TABSTOP, 0, 0, 10, 10, 0});
    }
    return t;
}

// A small fixed-size modal dialog in the usual dialog font.
DialogTemplate ModalDialog(int id, std::u16string caption, int cx, int cy,
                           std::vector<ControlTemplate> controls) {
    DialogTemplate t;
    t.id = id;
    t.caption = std::move(caption);
    t.style = WS_SYSMENU;
    t.cx = cx;
    t.cy = cy;
    t.fontPointSize = 8;
    t.controls = std::move(controls);
    return t;
}

constexpr std::uint32_t kChild = WS_VISIBLE;

DialogTemplate SizeDialog() {
    return ModalDialog(IDD_SIZE_DIALOG, translate("Tavolk", "Tavolk Puzzle Size"), 119, 108,
                       {
                           {IDOK, ControlKind::DefPushButton, translate("Tavolk", "OK"),
                            kChild | WS_TABSTOP, 7, 87, 50, 14, 0},
                           {IDCANCEL, ControlKind::PushButton, translate("Tavolk", "Cancel"),
                            kChild | WS_TABSTOP, 61, 87, 50, 14, 0},
                           {IDC_SIZE4, ControlKind::AutoRadioButton, translate("Tavolk", "4 x 4"),
                            kChild | WS_GROUP | WS_TABSTOP, 43, 30, 32, 10, 0},
                           {IDC_SIZE5, ControlKind::AutoRadioButton, translate("Tavolk", "5 x 5"),
                            kChild, 43, 46, 32, 10, 0},
                           {IDC_SIZE6, ControlKind::AutoRadioButton, translate("Tavolk", "6 x 6"),
                            kChild, 43, 62, 32, 10, 0},
                           {-1, ControlKind::GroupBox, translate("Tavolk", "Puzzle Size"), kChild,
                            31, 18, 54, 60, 0},
                       });
}

DialogTemplate AboutDialog() {
    return ModalDialog(
        IDD_ABOUTBOX, translate("Tavolk", "About Tavolk"), 170, 62,
        {
            {-1, ControlKind::StaticIcon, u"", kChild, 14, 14, 20, 20, IDR_MAINFRAME},
            {-1, ControlKind::Static, NameAndVersion(), kChild | WS_GROUP, 42, 14, 114, 8, 0},
            {-1, ControlKind::Static, translate("Tavolk", "Copyright (C) 2026 Quenmore"),
             kChild | WS_GROUP, 42, 26, 114, 8, 0},
            {IDOK, ControlKind::DefPushButton, translate("Tavolk", "OK"),
             kChild | WS_GROUP | WS_TABSTOP, 113, 41, 50, 14, 0},
            {-1, ControlKind::Static, translate("Tavolk", "Made by Quenmore"), kChild | WS_GROUP,
             27, 38, 84, 8, 0},
        });
}

MenuTemplate MainMenu() {
    MenuTemplate m;
    m.id = IDR_MENU;
    m.items = {
        {translate("Tavolk", "Start Puzzle"), ID_START_PUZZLE, {}},
        {translate("Tavolk", "Settings"), ID_SETTINGS, {}},
        {translate("Tavolk", "Check for word"), ID_CHECK_FOR_WORD, {}},
        {translate("Tavolk", "Help"),
         0,
         {{translate("Tavolk", "About Tavolk"), IDM_ABOUTBOX, {}},
          {translate("Tavolk", "Help"), ID_SHOW_HELP, {}, false, false, u"F1"}}},
        {translate("Tavolk", "Exit"), ID_EXIT, {}, true},
        {kClockBlankInMenu,
         ID_CLOCK,
         {},
         false,
         true,
         {},
         translate("Tavolk", "Elapsed time") + u" "},
        {u" ", ID_CLOCK, {}, false, true},
    };
    return m;
}

}  // namespace

// Each template is made anew whenever a window asks for it, in the language
// of that moment: a catalogue installed during the run (another language)
// reaches every window opened after it. The window copies what it needs as
// it is made, so the one kept per ID may change afterwards.
const DialogTemplate* FindDialogTemplate(int id) {
    static std::map<int, DialogTemplate> made;
    for (DialogTemplate (*make)() : {MainDialog, SizeDialog, AboutDialog}) {
        DialogTemplate t = make();
        if (t.id == id)
            return &(made[id] = std::move(t));
    }
    return nullptr;
}

const MenuTemplate* FindMenuTemplate(int id) {
    static MenuTemplate made;
    MenuTemplate menu = MainMenu();
    return id == menu.id ? &(made = std::move(menu)) : nullptr;
}

}  // namespace resources
