// The program's texts in the user's language: its catalogue, and the
// toolkit's own, so that the toolkit's buttons (Yes, No, OK, Cancel) speak
// the same language.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace common {

// Loads, for the user's languages as the toolkit reads them (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG), the program's catalogue `name` from the first
// of `folders` that has one (relative folders from the executable's), and
// the toolkit's catalogue from where the toolkit keeps it. No catalogue for
// the language: the texts stay as the program wrote them. Once a run.
void LoadCatalogues(const std::u16string& name, const std::vector<std::u16string>& folders);

// Speaks `language` ("de", "pt_BR") from now on: its catalogue `name` from
// `folder` and the toolkit's, in place of any installed before, and the
// application's windows turned the way it is written. False, and the
// program's own English, where `folder` has no catalogue for it. Windows
// made before keep their texts.
bool UseLanguage(const std::u16string& name, const QString& folder, const QString& language);

// The language of the catalogue in use, as its file names it ("de",
// "pt_BR"); empty while the texts are the program's own.
QString CatalogueLanguage();

}  // namespace common
