// Screen readers: the tiles and the client area ask the dialog what to say.
#pragma once

namespace platform::qt {

// Lets assistive technology read the game's tiles and board through the
// dialog's OnGetAccessibleName and OnGetAccessibleDescription. Once per run.
void InstallAccessibility();

}  // namespace platform::qt
