// The program's texts in the user's language. The function is named as the
// toolkit's own is, so that the toolkit's tools (lupdate) find every text
// handed to it: each call names its context and its English text as string
// literals.
#pragma once

#include <string>

namespace platform {

// `text` (UTF-8) in the user's language, from the program's catalogue for
// it, or as it is. With `n` given, "%n" stands for n, and the catalogue
// picks the plural form n takes.
std::u16string translate(const char* context, const char* text,
                         const char* disambiguation = nullptr, int n = -1);

// "%n" in `text` replaced by n.
std::u16string WithCount(std::u16string text, int n);

}  // namespace platform
