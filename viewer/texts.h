// What the viewer says, in the player's language: `translate` gives each
// text as the catalogues loaded at its start have it.
#pragma once

#include <QString>

namespace viewer {

struct Texts {
    // The buttons above the page.
    QString back;
    QString forward;
    QString contents;
    // The window's title when the help file names none.
    QString title;
    // Shown in place of a page that cannot be shown.
    QString pageNotShown;
};

using Translator = QString (*)(const char* context, const char* text);

inline Texts ViewerTexts(Translator translate) {
    Texts texts;
    texts.back = translate("HelpViewer", "Back");
    texts.forward = translate("HelpViewer", "Forward");
    texts.contents = translate("HelpViewer", "Contents");
    texts.title = translate("HelpViewer", "Help");
    texts.pageNotShown = translate("HelpViewer", "This page of the manual cannot be shown.");
    return texts;
}

}  // namespace viewer
