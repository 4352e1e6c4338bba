#include "app/tavolk_app.h"

#include "platform/program.h"
#include "platform/templates.h"
#include "platform/translate.h"
#include "resources/resources.h"
#include "window/tavolk_dlg.h"

#ifndef TAVOLK_HELP_DIR
#error "TAVOLK_HELP_DIR must name the installed manual's folder"
#endif

namespace {

// Who the game is to the window layer, and what the layer says for it.
platform::ProgramInfo Tavolk() {
    platform::ProgramInfo info;
    info.desktopFileName = TAVOLK_APP_ID;
    info.helpViewer = TAVOLK_HELP_VIEWER_NAME;
    info.helperFolder = TAVOLK_HELPERS_FROM_GAME;
    info.helpFolderFromProgram = TAVOLK_HELP_DIR_FROM_GAME;
    info.helpFolder = TAVOLK_HELP_DIR;
    info.catalogue = TAVOLK_CATALOGUE;
    info.catalogueFolders = {u"translations", TAVOLK_CATALOGUES_FROM_GAME, TAVOLK_CATALOGUES_DIR};
    info.helpFailed = [] { return platform::translate("Tavolk", "Failed to launch help."); };
    info.profileNotStored = [](const std::u16string& where) {
        std::u16string text = platform::translate(
            "Tavolk",
            "Your scores and board size could not be saved to\n%1\n\nThe game goes on, but what "
            "changes now may be lost when it ends. Check that the file and its folder can be "
            "written and that the disk is not full.");
        if (const auto at = text.find(u"%1"); at != std::u16string::npos)
            text.replace(at, 2, where);
        return text;
    };
    info.noProfileFolder = [] {
        return platform::translate("Tavolk",
                                   "Your scores and board size cannot be saved: there is no home "
                                   "folder to keep them in.\n\nThe game goes on, but what "
                                   "changes now will be lost when it ends.");
    };
    return info;
}

}  // namespace

// The window layer builds the program's windows from its templates, finds
// its built-in data through them, and says what it says in the game's words.
CTavolkApp::CTavolkApp() {
    platform::UseResources(resources::Source());
    platform::UseProgram(Tavolk());
}

// Common controls, the help engine, the shell and visual managers and the
// control-bar state have no counterpart here: the toolkit needs no set-up
// for them and keeps no global state to release.
bool CTavolkApp::InitInstance() {
    SetRegistryKey(kOrganisation);

    CTavolkDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();  // OK, Cancel or a failed creation all end the program
    m_pMainWnd = nullptr;

    // No message loop of our own: the program ends with its window.
    return false;
}
