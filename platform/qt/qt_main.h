// The program's start on the real toolkit.
#pragma once

namespace platform::qt {

// Starts the toolkit, installs the real backend, names the application after
// its executable and runs the application object's InitInstance. Arguments
// the toolkit does not take end the program with status 2 before any window.
int RunApplication(int argc, char** argv);

}  // namespace platform::qt
