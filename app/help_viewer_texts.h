// What the game's help viewer says.
#pragma once

#include "platform/qt/help_viewer.h"

inline platform::qt::HelpViewerSetup HelpViewerTexts() {
    platform::qt::HelpViewerSetup setup;
    setup.back = u"Back";
    setup.forward = u"Forward";
    setup.contents = u"Contents";
    setup.title = u"Help";
    setup.pageNotShown = u"This page of the manual cannot be shown.";
    return setup;
}
