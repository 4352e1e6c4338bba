// The style the push buttons and radio buttons of dialogs and boxes wear:
// radio circles and focus rings a user sees under any palette.
#pragma once

class QStyle;

namespace platform::qt {

// One for every dialog and box, ended with the application.
QStyle* SharedControlStyle();

}  // namespace platform::qt
