// The program's texts in the user's language: its catalogue, and the
// toolkit's own, so that the toolkit's buttons (Yes, No, OK, Cancel) speak
// the same language.
#pragma once

#include <string>
#include <vector>

namespace common {

// Loads, for the user's languages as the toolkit reads them (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG), the program's catalogue `name` from the first
// of `folders` that has one (relative folders from the executable's), and
// the toolkit's catalogue from where the toolkit keeps it. No catalogue for
// the language: the texts stay as the program wrote them. Once a run.
void LoadCatalogues(const std::u16string& name, const std::vector<std::u16string>& folders);

}  // namespace common
