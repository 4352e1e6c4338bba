// The game's help viewer: the manual in a window of its own, beside the
// game, in the game's words.
#include "app/help_viewer_texts.h"
#include "platform/qt/help_viewer.h"

#ifndef TAVOLK_HELP_READER_NAME
#error "TAVOLK_HELP_READER_NAME must name the help-file reader program"
#endif

int main(int argc, char** argv) {
    platform::qt::HelpViewerStart start;
    start.reader = TAVOLK_HELP_READER_NAME;
    start.catalogue = TAVOLK_CATALOGUE;
    start.catalogueFolders = {u"translations", TAVOLK_CATALOGUES_FROM_VIEWER,
                              TAVOLK_CATALOGUES_DIR};
    start.texts = HelpViewerTexts;
    return platform::qt::RunHelpViewer(argc, argv, start);
}
