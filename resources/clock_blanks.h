// The clock's blank texts. The clock's menu item and the clock text are
// blank whenever no time is shown, and players have always seen three
// different blanks; each stays exactly as it is, for its own reason.
#pragma once

// The clock's item as the menu is made: about as wide as a time in the
// menu's font, so that the bar keeps its width until the first time shows.
inline constexpr char16_t kClockBlankInMenu[] = u"           ";  // eleven spaces
// The clock text before the first tick of a window: a puzzle solved before
// its first tick reports this as its time.
inline constexpr char16_t kClockNeverTicked[] = u"     ";  // five spaces
// The clock's item once a puzzle is given up, until the next puzzle starts
// the clock at "00:00:00"; after a solve the final time stays instead.
inline constexpr char16_t kClockBlankAfterStop[] = u"      ";  // six spaces
