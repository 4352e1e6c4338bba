// Screen readers: the help viewer's page reads as a document.
#pragma once

namespace viewer {

// Lets assistive technology read a help page as a document, its pictures as
// their text alternatives. Once per run; later calls do nothing.
void InstallHelpAccessibility();

}  // namespace viewer
