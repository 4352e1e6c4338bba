// The program's entry point: the one application object, the options a
// command-line user expects, and the real window backend.
#include <cstdio>
#include <cstring>

#include "app/tavolk_app.h"
#include "platform/qt/qt_main.h"

namespace {
CTavolkApp theApp;

constexpr char kVersion[] = "Tavolk 1.0\n";
constexpr char kUsage[] =
    "Usage: Tavolk [Qt options]\n"
    "       Tavolk --help | --version\n"
    "\n"
    "A sliding-tile word puzzle. Start it without options to play; everything\n"
    "it does is on its menu bar. Qt's standard options, such as -platform NAME\n"
    "or -style NAME, are taken as Qt takes them.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";
}  // namespace

int main(int argc, char** argv) {
    // Answered before any window is set up, so they work without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs(kVersion, stdout);
            return 0;
        }
    }
    return platform::qt::RunApplication(argc, argv);
}
