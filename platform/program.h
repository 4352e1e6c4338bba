// What the window layer says, shows and looks for on the program's behalf.
// The program hands it down once, before its first window opens; the layer
// names no program and writes no text a player reads but what the toolkit
// says of itself (its Yes, No and OK).
#pragma once

#include <string>
#include <vector>

namespace platform {

struct ProgramInfo {
    // The name desktops know the program's menu entry by, which they match
    // its windows to ("org.example.Program").
    std::u16string desktopFileName;

    // The help viewer: a program looked for beside the executable, then in
    // `helperFolder`, relative to the executable's folder.
    std::u16string helpViewer;
    std::u16string helperFolder;
    // Where an installation keeps the manual when it is not beside the
    // executable: relative to the executable's folder, then absolute.
    std::u16string helpFolderFromProgram;
    std::u16string helpFolder;

    // The program's catalogue of texts in other languages: its name, and the
    // folders it may lie in (relative ones from the executable's folder).
    std::u16string catalogue;
    std::vector<std::u16string> catalogueFolders;

    // The texts, each asked for when it is shown, so that it comes in the
    // user's language. Shown in a message box when the help cannot be shown:
    std::u16string (*helpFailed)() = nullptr;
    // Shown the first time a profile value cannot be stored: the message for
    // the profile kept at `where`, or, with nowhere to keep a profile, the
    // message for that.
    std::u16string (*profileNotStored)(const std::u16string& where) = nullptr;
    std::u16string (*noProfileFolder)() = nullptr;
};

void UseProgram(ProgramInfo info);
// What the program handed down; empty texts and names before it has.
const ProgramInfo& Program();

}  // namespace platform
