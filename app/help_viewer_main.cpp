// The game's help viewer: the manual in a window of its own, beside the
// game, in the game's words.
#include "app/help_viewer_texts.h"
#include "platform/qt/help_viewer.h"

#ifndef TAVOLK_HELP_READER_NAME
#error "TAVOLK_HELP_READER_NAME must name the help-file reader program"
#endif

int main(int argc, char** argv) {
    platform::qt::HelpViewerSetup setup = HelpViewerTexts();
    setup.reader = TAVOLK_HELP_READER_NAME;
    return platform::qt::RunHelpViewer(argc, argv, setup);
}
