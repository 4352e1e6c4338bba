// The program's entry point: the one application object, the options a
// command-line user expects, and the real window backend.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/tavolk_app.h"
#include "platform/qt/qt_main.h"

namespace {
CTavolkApp theApp;

#ifndef TAVOLK_VERSION
#error "TAVOLK_VERSION must give the version players see"
#endif
constexpr char kVersion[] = "Tavolk " TAVOLK_VERSION "\n";

// Prints `text` whole, or says why it could not (a full disk, a closed pipe).
int Print(const std::string& text) {
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "Tavolk: could not write to standard output: %s\n",
                     std::strerror(errno));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::qt::OpenClosedStandardStreams();
    // Answered before any window is set up, so they work without a display.
    // The usage in the user's language, its options and names as they are.
    const auto translate = [&](const char* context, const char* text) {
        return platform::qt::TranslateBeforeStart(argc, argv, context, text);
    };
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return Print(translate("Tavolk",
                                   "Usage: Tavolk [Qt options]\n"
                                   "       Tavolk --help | --version\n"
                                   "\n"
                                   "A sliding-tile word puzzle. Start it without options to play; "
                                   "everything\n"
                                   "it does is on its menu bar. Qt's standard options, such as "
                                   "-platform NAME\n"
                                   "or -style NAME, are taken as Qt takes them.\n"
                                   "\n"
                                   "  --help     show this text and exit\n"
                                   "  --version  show the version and exit\n"));
        if (std::strcmp(argv[i], "--version") == 0)
            return Print(kVersion);
    }
    return platform::qt::RunApplication(argc, argv);
}
