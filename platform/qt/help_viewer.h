// The help viewer program's run: what it shows in its own words, and the
// reader it runs. Free of the toolkit, so that a program's entry point can
// hand these down.
#pragma once

#include <string>

namespace platform::qt {

struct HelpViewerSetup {
    // The buttons above the page.
    std::u16string back;
    std::u16string forward;
    std::u16string contents;
    // The window's title when the help file names none.
    std::u16string title;
    // Shown in place of a page that cannot be shown.
    std::u16string pageNotShown;
    // The help-file reader, looked for beside the viewer when the command
    // line names none.
    std::u16string reader;
};

// Runs the viewer with the command line given (see help_viewer.cpp); returns
// its exit status.
int RunHelpViewer(int argc, char** argv, const HelpViewerSetup& setup);

}  // namespace platform::qt
