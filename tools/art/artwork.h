// The two pieces of artwork: the 26-letter tile strip and the window icon.
#pragma once

#include "encode.h"
#include "image.h"

#include <QRawFont>
#include <QString>

#include <array>
#include <string>
#include <vector>

namespace art {

inline constexpr int kCellSize = 68;
inline constexpr int kLetterCount = 26;

inline constexpr Rgb kGround{255, 255, 205};

// Loads the outline font; throws std::runtime_error with a readable message
// when the file is missing or not a usable font.
QRawFont loadFont(const QString& path);

// One 68 x 68 cell per letter A..Z, left to right. With `scale` 2 (or 4)
// every length is doubled (quadrupled): 136 x 136 cells of the same drawing
// for high-density screens, sampled on the same grid as the 1x strip.
Picture renderLetterStrip(const QRawFont& font, int scale = 1);

// The icon entries in file order: 48, 32 (24-bit), 24, 16 (8-bit), three
// times each, then 256 (24-bit).
std::vector<IconImage> renderIconImages(const QRawFont& font);

// Single icon picture at `size` pixels, covered only inside the rounded square.
Picture renderIcon(const QRawFont& font, int size);

// Sizes of the icon drawn for the desktop's icon theme, one PNG each.
inline constexpr std::array<int, 7> kIconThemeSizes{16, 24, 32, 48, 64, 128, 256};

// One generated file: its path under the output directory ('/' separated)
// and its contents.
struct OutputFile {
    std::string name;
    Bytes bytes;
};

// Every file the generator writes, in the order renderAll() gives them:
// letters.bmp, letters-2x.png, tavolk.ico, icons/tavolk-N.png.
std::vector<std::string> outputNames();

// Renders and encodes every file. Throws std::runtime_error on failure.
std::vector<OutputFile> renderAll(const QRawFont& font);

}  // namespace art
