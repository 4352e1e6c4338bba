// tavolk-help: the game's manual in a window of its own, beside the game, in
// the game's words. The game starts it when help is asked for.
#include "common/standard_streams.h"
#include "viewer/viewer_program.h"

#ifndef TAVOLK_HELP_READER_NAME
#error "TAVOLK_HELP_READER_NAME must name the help-file reader program"
#endif

int main(int argc, char** argv) {
    common::OpenClosedStandardStreams();
    viewer::ViewerStart start;
    start.reader = TAVOLK_HELP_READER_NAME;
    start.catalogue = TAVOLK_CATALOGUE;
    start.catalogueFolders = {u"translations", TAVOLK_CATALOGUES_FROM_VIEWER,
                              TAVOLK_CATALOGUES_DIR};
    return viewer::RunViewer(argc, argv, start);
}
