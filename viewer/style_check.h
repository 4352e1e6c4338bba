// The style a page asks for, checked before the layout engine applies it:
// in its elements' style attributes, its own style sheets and those it
// links or imports. Every length is read as the engine's style parser
// reads it (whitespace, comments, escapes, units), and none may ask for a
// size that the layout cannot hold. Qt Core only, so that it can be fuzzed
// on its own.
#pragma once

#include <QStringView>
#include <QtGlobal>

namespace viewer {

// Beyond this a width, height or other length is no layout but an attack on
// the painter, in pixels.
inline constexpr double kLongestLength = 4096;
// A page is at most as wide as itself.
inline constexpr double kMostPercent = 100;

// Whether the declarations of a style attribute ("width: 10px; ...") fit;
// `tallest` becomes the tallest height they ask for, in pixels.
bool DeclarationsFit(QStringView declarations, qint64* tallest = nullptr);
// Whether every declaration of a style sheet fits, whatever it selects.
bool StyleSheetFits(QStringView sheet);

}  // namespace viewer
