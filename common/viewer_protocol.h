// How the game and the manual's viewer talk. The game starts the viewer as
//   VIEWER [--reader PROGRAM] [--beside X,Y,WIDTH,HEIGHT --menu-bottom Y]
//          [--icon-fd N] [--desktop-file NAME] FILE
// (beside the game's frame, never over its menu bar, wearing the picture
// that descriptor N holds and the game's desktop entry), then speaks in
// lines on the viewer's standard streams. A viewer that exits with status 1
// could not show FILE at all.
#pragma once

namespace common::viewer_protocol {

inline constexpr char kReaderOption[] = "--reader";
inline constexpr char kBesideOption[] = "--beside";
inline constexpr char kMenuBottomOption[] = "--menu-bottom";
inline constexpr char kIconOption[] = "--icon-fd";
inline constexpr char kDesktopFileOption[] = "--desktop-file";

// Game to viewer: back to the first page, brought forward. Answered with
// kShown.
inline constexpr char kShow[] = "show";
// Game to viewer: are you there? Answered with kAnswer by the window's own
// thread, so that a window that does not answer is one that hangs.
inline constexpr char kAsk[] = "ping";

// Viewer to game: "shown X Y WIDTH HEIGHT", the window's frame, each time it
// has been shown.
inline constexpr char kShown[] = "shown";
inline constexpr char kAnswer[] = "pong";

// No line of either is longer than this.
inline constexpr int kLongestLine = 64;

}  // namespace common::viewer_protocol
