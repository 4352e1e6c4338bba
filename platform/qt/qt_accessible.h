// Screen readers: owner-drawn buttons and the client area ask the dialog what to say.
#pragma once

namespace platform::qt {

// Lets assistive technology read owner-drawn buttons and client areas through the
// dialog's OnGetAccessibleName and OnGetAccessibleDescription. Once per run.
void InstallAccessibility();

}  // namespace platform::qt
