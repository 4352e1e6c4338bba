// What the game's help viewer says, in the player's language: `translate`
// gives each text as the viewer's catalogue has it.
#pragma once

#include "platform/qt/help_viewer.h"

inline platform::qt::HelpViewerSetup HelpViewerTexts(platform::qt::Translator translate) {
    platform::qt::HelpViewerSetup setup;
    setup.back = translate("HelpViewer", "Back");
    setup.forward = translate("HelpViewer", "Forward");
    setup.contents = translate("HelpViewer", "Contents");
    setup.title = translate("HelpViewer", "Help");
    setup.pageNotShown = translate("HelpViewer", "This page of the manual cannot be shown.");
    return setup;
}
