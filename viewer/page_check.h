// Each page of a help file is checked before it reaches the layout engine,
// so that whatever it holds, it lays out and paints at once. Plain data and
// Qt Core only, so that it can be fuzzed on its own.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>

namespace viewer {

// The most style sheets one page may use, its own links and imports and
// those the sheets import, and their bytes together.
inline constexpr int kMostStyleSheets = 8;
inline constexpr qsizetype kMostStyleSheetBytes = 256 * 1024;

// The size a picture named by a page really has, from its header; empty when
// there is no such picture.
using PictureSize = std::function<QSize(const QString& source)>;

// Whether a page can be laid out at once whatever it holds, read as the
// layout engine reads it: not too large, elements not nested too deeply
// (tables least of all, whose layout time doubles with each level), not too
// many table cells, no size asked for in its attributes or style that the
// layout cannot hold, pictures and sizes that add up to a page of bounded
// height, few style sheets, and no word too long to break.
bool PageIsSafe(const QByteArray& html, const PictureSize& pictureSize = {});

// Whether a picture of this size is decoded at all.
bool PictureFits(qint64 width, qint64 height);

}  // namespace viewer
