// Where the help window goes beside the game's window, worked out alike by
// the game (which may move its own window aside first) and by the viewer
// (which places itself): the manual never hides the menu bar, and where the
// screen can hold both windows side by side, nothing of the game at all.
#pragma once

#include <QRect>
#include <algorithm>

namespace common {

struct HelpLayout {
    QRect main;  // the game's frame, moved aside where that makes room
    QRect help;  // the help window's frame
};

// The help window's size, the narrowest it reads well at, and the gap
// between the windows.
inline constexpr int kHelpWidth = 560;
inline constexpr int kHelpHeight = 540;
inline constexpr int kHelpNarrowest = 400;
inline constexpr int kHelpGap = 8;

// `screen` is the screen's free area, `main` the game's frame and
// `menuBottom` the last row of the game's menu bar, all in screen pixels.
inline HelpLayout PlaceHelp(const QRect& screen, QRect main, int menuBottom) {
    auto roomLeft = [&] { return main.left() - kHelpGap - screen.left(); };
    auto roomRight = [&] { return screen.right() - (main.right() + kHelpGap); };
    // Not beside the window where it stands, but beside it at one edge of
    // the screen: the game's window moves there, whole.
    if (std::max(roomLeft(), roomRight()) < kHelpNarrowest &&
        screen.width() - main.width() - kHelpGap >= kHelpNarrowest) {
        if (roomLeft() >= roomRight())
            main.moveRight(screen.right());
        else
            main.moveLeft(screen.left());
    }
    const int left = roomLeft(), right = roomRight();
    const bool fits = std::max(left, right) >= kHelpNarrowest;
    const int w =
        std::min({kHelpWidth, screen.width(), fits ? std::max(left, right) : kHelpNarrowest});
    const int x = right >= left ? std::min(main.right() + 1 + kHelpGap, screen.right() + 1 - w)
                                : std::max(main.left() - kHelpGap - w, screen.left());
    // Where the two cannot stand side by side, the help window keeps below
    // the game's menu bar, so that play goes on.
    const int top = fits ? screen.top() : std::min(menuBottom + 1, screen.bottom());
    const int h = std::min(kHelpHeight, screen.bottom() + 1 - top);
    const int y = std::clamp(main.top(), top, std::max(top, screen.bottom() + 1 - h));
    return {main, QRect(x, y, w, h)};
}

}  // namespace common
