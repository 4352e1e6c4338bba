// Dialog and menu templates: the data a backend needs to build a window, its
// controls and its menu bar. Sizes are in dialog units of the template's font.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources.h"

namespace platform {

// The window styles the backends honour.
enum WindowStyle : std::uint32_t {
    WS_VISIBLE = 0x10000000u,
    WS_SYSMENU = 0x00080000u,
    WS_THICKFRAME = 0x00040000u,
    WS_GROUP = 0x00020000u,
    WS_MINIMIZEBOX = 0x00020000u,
    WS_TABSTOP = 0x00010000u,
};

enum class ControlKind {
    OwnerDrawButton,  // painted by the owner through OnDrawItem
    PushButton,
    DefPushButton,
    AutoRadioButton,
    GroupBox,
    Static,     // left-aligned text
    StaticIcon  // an icon resource
};

struct ControlTemplate {
    int id = -1;
    ControlKind kind = ControlKind::Static;
    std::u16string text;
    std::uint32_t style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    int iconId = 0;                    // StaticIcon only
};

struct DialogTemplate {
    int id = 0;
    std::u16string caption;
    std::uint32_t style = 0;
    int cx = 0, cy = 0;  // dialog units
    int menuId = 0;      // 0: no menu bar
    int fontPointSize = 8;
    std::vector<ControlTemplate> controls;
};

struct MenuItemTemplate {
    std::u16string text;
    int id = 0;  // command ID; 0 for a pop-up
    std::vector<MenuItemTemplate> popup;
    // The command asks the window to close. It is the one command kept while
    // the game cannot take input: it arrives as a close request afterwards.
    bool closesWindow = false;
    // The item only shows something (the clock): no stop for the keyboard,
    // nothing for a screen reader to press.
    bool displayOnly = false;
    // The key that gives the same command, shown beside the text ("F1");
    // showing it adds no key of its own.
    std::u16string keyLabel = {};
    // Said by a screen reader before what a display-only item shows.
    std::u16string spokenBefore = {};
};

struct MenuTemplate {
    int id = 0;
    std::vector<MenuItemTemplate> items;  // top-level items, left to right
};

// Where the program's templates and built-in data come from. The program
// hands them to the window layer once, before its first window opens; the
// layer itself holds none.
struct ResourceSource {
    const DialogTemplate* (*dialog)(int id) = nullptr;
    const MenuTemplate* (*menu)(int id) = nullptr;
    std::optional<Bytes> (*data)(std::string_view type, int id) = nullptr;
    // Told of bytes `data` gave that their user has decoded and keeps no
    // more, so that their memory can go back to the system; it must leave
    // alone any bytes it did not give.
    void (*done)(Bytes bytes) = nullptr;
};
void UseResources(const ResourceSource& source);

// The program's templates and data, found by ID; null or nothing when
// there is none.
const DialogTemplate* FindDialogTemplate(int id);
// Tells the program's source of data that `bytes` are decoded and kept no
// more: their memory may go back to the system, the bytes reading the same
// should they be asked for again.
void DoneWithResource(Bytes bytes);
const MenuTemplate* FindMenuTemplate(int id);
std::optional<Bytes> FindProgramResource(std::string_view type, int id);

}  // namespace platform
