// The program's start on the real toolkit.
#pragma once

#include <string>

namespace platform::qt {

// First thing of all: standard streams the program was started without
// read and write nothing, rather than whichever file it opens next.
void OpenClosedStandardStreams();

// Starts the toolkit, installs the real backend, names the application after
// its executable and runs the application object's InitInstance. Arguments
// the toolkit does not take end the program with status 2 before any window.
int RunApplication(int argc, char** argv);

// `text` in the user's language, for what the program says before the
// toolkit's windows start (its --help): the program's catalogue is read
// without a display. UTF-8, in the terminal's encoding.
std::string TranslateBeforeStart(int argc, char** argv, const char* context, const char* text);

}  // namespace platform::qt
