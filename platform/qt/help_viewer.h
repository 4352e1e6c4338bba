// The help viewer program's run: what it shows in its own words, and the
// reader it runs. Free of the toolkit, so that a program's entry point can
// hand these down.
#pragma once

#include <string>
#include <vector>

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
};

// A text of the program's in the user's language.
using Translator = std::u16string (*)(const char* context, const char* text);

struct HelpViewerStart {
    // The help-file reader, looked for beside the viewer when the command
    // line names none.
    std::u16string reader;
    // The program's catalogue: its name, and the folders it may lie in
    // (relative ones from the viewer's own folder).
    std::u16string catalogue;
    std::vector<std::u16string> catalogueFolders;
    // The viewer's texts, asked for once the catalogues are loaded.
    HelpViewerSetup (*texts)(Translator translate) = nullptr;
};

// Runs the viewer with the command line given (see help_viewer.cpp); returns
// its exit status.
int RunHelpViewer(int argc, char** argv, const HelpViewerStart& start);

}  // namespace platform::qt
