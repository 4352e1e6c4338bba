// The viewer program's run: the command line and requests the game sends
// it (common/viewer_protocol.h), the reader it runs and the catalogues of
// its texts.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QRect>
#include <QSocketNotifier>
#include <string>
#include <vector>

namespace viewer {

class HelpViewer;

// Tells the game the window's frame, each time it has shown.
void SayShown(const QRect& frame);

// Serves the game's requests on standard input for as long as it lives: to
// show the manual again, and to answer, from the window's own thread. The
// end of them ends the program.
class Requests : public QObject {
public:
    explicit Requests(HelpViewer& viewer);

private:
    void Read();
    HelpViewer& m_viewer;
    QSocketNotifier m_input;
    QByteArray m_pending;
};

struct ViewerStart {
    // The help-file reader, looked for beside the viewer when the command
    // line names none.
    std::u16string reader;
    // The program's catalogue: its name, and the folders it may lie in
    // (relative ones from the viewer's own folder).
    std::u16string catalogue;
    std::vector<std::u16string> catalogueFolders;
};

// Runs the viewer with the command line given; returns its exit status: 0
// once its window is closed or the game has gone, 1 when the file cannot be
// shown at all, 2 for a command line it does not understand.
int RunViewer(int argc, char** argv, const ViewerStart& start);

}  // namespace viewer
