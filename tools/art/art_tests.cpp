// Checks for the pieces whose faults would not show in a quick look at the
// pictures: the distance transform, the exact file layouts, the match rules of
// the regeneration check, and that the generated files show one drawing: the
// 2x letter strip the same as the 1x one, the theme icons the same as the
// icon file.

#include "artwork.h"
#include "compare.h"
#include "encode.h"
#include "render.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

int failures = 0;

void expect(bool ok, const std::string& what) {
    if (!ok) {
        std::printf("FAILED: %s\n", what.c_str());
        ++failures;
    }
}

std::uint32_t u16(const art::Bytes& b, std::size_t at) {
    return b.at(at) | (b.at(at + 1) << 8);
}
std::uint32_t u32(const art::Bytes& b, std::size_t at) {
    return u16(b, at) | (u16(b, at + 2) << 16);
}

// The feature transform must agree with brute force on distance (ties may
// pick either site).
void testNearestSites() {
    struct Case {
        const char* name;
        int width, height;
        std::vector<const char*> rows;
    };
    const Case cases[] = {
        {"single site", 5, 4, {".....", "...#.", ".....", "....."}},
        {"no site", 3, 2, {"...", "..."}},
        {"all sites", 3, 2, {"###", "###"}},
        {"corners", 7, 5, {"#.....#", ".......", ".......", ".......", "#.....#"}},
        {"ring", 6, 6, {"######", "#....#", "#....#", "#....#", "#....#", "######"}},
        {"scatter", 9, 4, {"#...#....", "......#..", "..#......", "........#"}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> flags;
        for (const char* row : c.rows) {
            for (int x = 0; x < c.width; ++x) {
                flags.push_back(row[x] == '#' ? 1 : 0);
            }
        }
        const auto nearest = art::nearestSites(flags, c.width, c.height);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                long best = -1;
                for (int i = 0; i < c.width * c.height; ++i) {
                    if (flags[std::size_t(i)]) {
                        const long dx = i % c.width - x;
                        const long dy = i / c.width - y;
                        if (best < 0 || dx * dx + dy * dy < best) {
                            best = dx * dx + dy * dy;
                        }
                    }
                }
                const std::int32_t got = nearest[std::size_t(y * c.width + x)];
                long gotDist = -1;
                if (got >= 0) {
                    const long dx = got % c.width - x;
                    const long dy = got / c.width - y;
                    gotDist = flags[std::size_t(got)] ? dx * dx + dy * dy : -2;
                }
                expect(gotDist == best, std::string(c.name) + ": nearest site at (" +
                                            std::to_string(x) + "," + std::to_string(y) + ")");
            }
        }
    }
}

void testBmpLayout() {
    art::Picture p(3, 2);  // 9 bytes per row, padded to 12
    p.at(0, 0) = {1, 2, 3};
    p.at(2, 1) = {4, 5, 6};
    const art::Bytes b = art::encodeBmp24(p);
    expect(b.size() == 54 + 2 * 12, "BMP size");
    expect(b[0] == 'B' && b[1] == 'M' && u32(b, 2) == b.size(), "BMP file header");
    expect(u32(b, 10) == 54 && u32(b, 14) == 40, "BMP offsets");
    expect(u32(b, 18) == 3 && u32(b, 22) == 2 && u16(b, 26) == 1 && u16(b, 28) == 24,
           "BMP dimensions, planes and depth");
    expect(u32(b, 30) == 0 && u32(b, 34) == 24 && u32(b, 46) == 0, "BMP compression and sizes");
    // Bottom-up, blue first: the last picture row comes first in the file.
    expect(b[54 + 6] == 6 && b[54 + 7] == 5 && b[54 + 8] == 4, "BMP bottom row pixel order");
    expect(b[54 + 9] == 0 && b[54 + 11] == 0, "BMP row padding");
    expect(b[66] == 3 && b[67] == 2 && b[68] == 1, "BMP top row pixel order");
}

void testIcoLayout() {
    art::Picture small(3, 2);
    small.at(1, 0) = {255, 255, 205};
    small.alpha[0] = 127;  // top-left less than half covered: transparent
    small.alpha[2] = 128;  // top-right half covered: kept
    const art::Picture big(256, 256);
    const art::Bytes b =
        art::encodeIco({{small, art::IconDepth::Indexed8}, {big, art::IconDepth::Rgb24}});
    expect(u16(b, 0) == 0 && u16(b, 2) == 1 && u16(b, 4) == 2, "ICO directory");

    const std::size_t e0 = 6;
    const std::size_t e1 = 22;
    expect(b[e0] == 3 && b[e0 + 1] == 2 && b[e0 + 2] == 0 && u16(b, e0 + 4) == 1 &&
               u16(b, e0 + 6) == 8,
           "ICO entry for the 8-bit image");
    expect(b[e1] == 0 && b[e1 + 1] == 0 && u16(b, e1 + 6) == 24, "ICO entry for 256 pixels");
    const std::uint32_t off0 = u32(b, e0 + 12);
    const std::uint32_t off1 = u32(b, e1 + 12);
    // header 40 + palette 1024 + XOR 2 rows * 4 + AND 2 rows * 4
    expect(off0 == 38 && u32(b, e0 + 8) == 40 + 1024 + 8 + 8, "ICO 8-bit image size");
    expect(off1 == off0 + u32(b, e0 + 8) && off1 + u32(b, e1 + 8) == b.size(), "ICO offsets");
    expect(u32(b, e1 + 8) == 40 + 256 * 768 + 256 * 32, "ICO 24-bit image size");

    expect(u32(b, off0) == 40 && u32(b, off0 + 4) == 3 && u32(b, off0 + 8) == 4,
           "ICO info header stores twice the height");
    const std::size_t xorRows = off0 + 40 + 1024;
    const auto& pal = art::iconPalette();
    const std::uint8_t ground = b[xorRows + 4 + 1];  // top row, second pixel
    expect(pal[ground] == art::Rgb{255, 255, 205}, "ICO palette holds the tile ground exactly");
    const std::size_t andRows = xorRows + 8;
    expect(b[andRows] == 0 && b[andRows + 4] == 0x80, "ICO AND mask marks the transparent pixel");
}

void testPalette() {
    const auto& pal = art::iconPalette();
    for (int i = 0; i < 256; ++i) {
        const int found = art::nearestPaletteIndex(pal[std::size_t(i)]);
        expect(pal[std::size_t(found)] == pal[std::size_t(i)] && found <= i,
               "palette lookup of entry " + std::to_string(i));
    }
}

std::uint32_t bigEndian32(const art::Bytes& b, std::size_t at) {
    return (std::uint32_t(b.at(at)) << 24) | (std::uint32_t(b.at(at + 1)) << 16) |
           (std::uint32_t(b.at(at + 2)) << 8) | b.at(at + 3);
}

// Bit by bit, unlike the encoder's table, so the two cannot share a mistake.
std::uint32_t slowCrc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k) {
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
    }
    return ~c;
}

QByteArray toQt(const art::Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

// Rows built so that each of the five PNG filters is the best one for some
// row: the round trip then covers every filter.
art::Picture filterFixture() {
    constexpr int w = 8;
    art::Picture p(w, 6);
    auto set = [&](int x, int y, int r, int g, int b, int a) {
        p.at(x, y) = {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
        p.alpha[std::size_t(y) * w + x] = std::uint8_t(a);
    };
    for (int x = 0; x < w; ++x) {
        set(x, 0, 9, 9, 9, 0);                           // transparent, stored as zeros: None
        set(x, 1, 200, 100, 50, 255);                    // one colour along the row: Sub
        set(x, 2, 200, 100, 50, 255);                    // the row above again: Up
        set(x, 5, 30 * x, 255 - 30 * x, 7, 1 + 36 * x);  // partial alpha
    }
    // Each byte the mean of its left and upper neighbours: Average.
    int left[4] = {0, 0, 0, 0};
    const int up[4] = {200, 100, 50, 255};
    for (int x = 0; x < w; ++x) {
        for (int c = 0; c < 4; ++c) {
            left[c] = (left[c] + up[c]) / 2;
        }
        set(x, 3, left[0], left[1], left[2], left[3]);
    }
    // Left half repeats the row above, right half is flat: only Paeth
    // predicts both.
    for (int x = 0; x < w; ++x) {
        if (x < w / 2) {
            set(x, 4, p.at(x, 3).r, p.at(x, 3).g, p.at(x, 3).b, p.alphaAt(x, 3));
        } else {
            set(x, 4, 20, 20, 20, 20);
        }
    }
    return p;
}

void testPngLayout() {
    const art::Picture p = filterFixture();
    const art::Bytes b = art::encodePng(p);
    const art::Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    expect(b.size() > 8 && std::equal(signature.begin(), signature.end(), b.begin()),
           "PNG signature");

    // Exactly IHDR, IDAT, IEND, each with a correct CRC.
    std::vector<std::string> chunks;
    art::Bytes idat;
    std::size_t at = 8;
    while (at + 12 <= b.size()) {
        const std::uint32_t length = bigEndian32(b, at);
        if (at + 12 + length > b.size()) {
            break;
        }
        const std::string type(b.begin() + long(at) + 4, b.begin() + long(at) + 8);
        chunks.push_back(type);
        expect(bigEndian32(b, at + 8 + length) == slowCrc32(&b[at + 4], length + 4),
               "PNG CRC of " + type);
        if (type == "IHDR") {
            expect(length == 13 && bigEndian32(b, at + 8) == 8 && bigEndian32(b, at + 12) == 6,
                   "PNG header size");
            expect(b[at + 16] == 8 && b[at + 17] == 6 && b[at + 18] == 0 && b[at + 19] == 0 &&
                       b[at + 20] == 0,
                   "PNG header: 8-bit RGBA, deflate, adaptive filters, not interlaced");
        }
        if (type == "IDAT") {
            idat.insert(idat.end(), b.begin() + long(at) + 8, b.begin() + long(at) + 8 + length);
        }
        at += 12 + length;
    }
    expect(at == b.size() && chunks == std::vector<std::string>{"IHDR", "IDAT", "IEND"},
           "PNG chunks are IHDR, IDAT, IEND and nothing else");

    // qUncompress wants the raw size in front, as qCompress writes it.
    const std::uint32_t rawSize = 6 * (1 + 8 * 4);
    QByteArray packed;
    for (const int shift : {24, 16, 8, 0}) {
        packed.append(char((rawSize >> shift) & 0xFF));
    }
    packed.append(toQt(idat));
    const QByteArray raw = qUncompress(packed);
    std::set<int> filters;
    for (int y = 0; y < 6 && raw.size() == qsizetype(rawSize); ++y) {
        filters.insert(raw[y * (1 + 8 * 4)]);
    }
    expect(raw.size() == qsizetype(rawSize) && filters == std::set<int>{0, 1, 2, 3, 4},
           "PNG rows of the fixture use all five filters");
    expect(raw.size() == qsizetype(rawSize) && raw.left(1 + 8 * 4).count('\0') == 1 + 8 * 4,
           "PNG stores transparent pixels as zeros");

    // Qt's reader, which the desktop's toolkits resemble, sees every pixel as
    // drawn, with straight (not premultiplied) colour.
    const QImage image = QImage::fromData(toQt(b), "PNG");
    expect(!image.isNull() && image.format() == QImage::Format_ARGB32 && image.width() == 8 &&
               image.height() == 6,
           "PNG decodes as 8x6 with alpha");
    for (int y = 0; y < image.height() && y < p.height; ++y) {
        for (int x = 0; x < image.width() && x < p.width; ++x) {
            const int a = p.alphaAt(x, y);
            const art::Rgb c = a == 0 ? art::Rgb{} : p.at(x, y);
            expect(image.pixel(x, y) == qRgba(c.r, c.g, c.b, a),
                   "PNG pixel (" + std::to_string(x) + "," + std::to_string(y) + ")");
        }
    }
}

// The regeneration check: PNG files by pixels, everything else by bytes.
void testMatchRules() {
    art::Picture p(4, 3);
    p.at(1, 1) = {10, 20, 30};
    p.alpha[5] = 99;
    const QByteArray png = toQt(art::encodePng(p));
    QImage image = QImage::fromData(png, "PNG");

    auto saved = [](const QImage& i, int quality) {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        i.save(&buffer, "PNG", quality);
        return out;
    };
    const QByteArray otherBytes = saved(image, 0);  // other compression, same pixels
    QImage changed = image;
    changed.setPixel(2, 2, qRgba(0, 0, 1, 255));
    // Without any transparent pixel only the pixel format tells them apart.
    art::Picture opaque(4, 3);
    opaque.at(3, 2) = {1, 2, 3};
    const QByteArray opaquePng = toQt(art::encodePng(opaque));
    const QByteArray noAlpha =
        saved(QImage::fromData(opaquePng, "PNG").convertToFormat(QImage::Format_RGB32), 100);
    const QByteArray bmp = toQt(art::encodeBmp24(p));
    QByteArray bmpChanged = bmp;
    bmpChanged[bmpChanged.size() - 1] = char(bmpChanged.back() ^ 1);

    struct Case {
        const char* what;
        const char* name;
        QByteArray generated;
        QByteArray committed;
        bool same;
    };
    const Case cases[] = {
        {"PNG, the same bytes", "a.png", png, png, true},
        {"PNG, other bytes, the same pixels", "a.png", png, otherBytes, true},
        {"PNG, one pixel changed", "a.png", png, saved(changed, 100), false},
        {"PNG without an alpha channel", "a.png", opaquePng, noAlpha, false},
        // libpng prints "libpng error: Read Error" for this one; expected.
        {"PNG damaged", "a.png", png, png.left(png.size() / 2), false},
        {"not an image", "a.png", png, QByteArray("hello"), false},
        {"BMP, the same bytes", "a.bmp", bmp, bmp, true},
        {"BMP, last byte changed", "a.bmp", bmp, bmpChanged, false},
    };
    expect(otherBytes != png, "match rules fixture: re-saved PNG has other bytes");
    for (const Case& c : cases) {
        QString why;
        const bool same =
            art::sameContent(QString::fromLatin1(c.name), c.generated, c.committed, &why);
        expect(same == c.same, std::string("match rules: ") + c.what);
        expect(same == why.isEmpty(), std::string("match rules give a reason: ") + c.what);
    }
}

std::map<std::string, QByteArray> renderFiles(const QRawFont& font) {
    std::map<std::string, QByteArray> files;
    std::vector<std::string> names;
    for (const art::OutputFile& f : art::renderAll(font)) {
        names.push_back(f.name);
        files[f.name] = toQt(f.bytes);
    }
    expect(names == art::outputNames(), "renderAll gives the files outputNames lists");
    return files;
}

int channel(QRgb c, int k) {
    return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c);
}

// First and last rows of a cell that hold anything but the ground colour.
std::pair<int, int> inkRows(const QImage& strip, int left, int cell) {
    const QRgb ground = qRgb(255, 255, 205);
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < cell; ++y) {
        for (int x = left; x < left + cell; ++x) {
            if (strip.pixel(x, y) != ground) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

void testDoubleStrip(const std::map<std::string, QByteArray>& files) {
    const QImage small = QImage::fromData(files.at("letters.bmp"), "BMP");
    const QImage large = QImage::fromData(files.at("letters-2x.png"), "PNG");
    // Kept compressed: the executable carries it, and only dense screens use it.
    expect(files.at("letters-2x.png").size() < 400 * 1024, "2x strip: compressed");
    bool opaque = true;
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x)
            opaque = opaque && qAlpha(large.pixel(x, y)) == 255;
    expect(opaque, "2x strip: opaque");
    if (small.size() != QSize(1768, 68) || large.size() != QSize(3536, 136)) {
        expect(false, "2x strip: both strips load at their sizes");
        return;
    }
    const QRgb ground = qRgb(255, 255, 205);
    // Letters whose ink (outline included) fills rows 11..56 of the 1x cell
    // exactly: flat tops and feet, no overshoot, no tail.
    const std::string flat = "ABDEFHIKLMNPRTVWXYZ";
    int worst = 0;
    double total = 0;
    for (int k = 0; k < art::kLetterCount; ++k) {
        const std::string letter(1, char('A' + k));
        const int left = k * 136;
        bool edgesClear = true;
        for (int i = 0; i < 136; ++i) {
            edgesClear = edgesClear && large.pixel(left + i, 0) == ground &&
                         large.pixel(left + i, 135) == ground && large.pixel(left, i) == ground &&
                         large.pixel(left + 135, i) == ground;
        }
        expect(edgesClear, "2x strip: the edges of cell " + letter + " are plain ground");

        // Both strips shade the same samples: 16 x 16 per 1x pixel, 8 x 8 per
        // 2x pixel. A 1x byte is the rounded mean of its 256 samples, each 2x
        // byte the rounded mean of 64 of them; the mean of the four 2x bytes
        // is within 0.5 of the exact mean and so is the 1x byte, so they
        // differ by at most 1. More means the drawing itself differs: a
        // length not doubled (glyph, outline, bevel), a letter moved.
        int cellWorst = 0;
        for (int y = 0; y < 68; ++y) {
            for (int x = 0; x < 68; ++x) {
                for (int c = 0; c < 3; ++c) {
                    int sum = 0;
                    for (int d = 0; d < 4; ++d) {
                        sum += channel(large.pixel(left + 2 * x + d % 2, 2 * y + d / 2), c);
                    }
                    const double diff =
                        std::fabs(sum / 4.0 - channel(small.pixel(k * 68 + x, y), c));
                    total += diff;
                    cellWorst = std::max(cellWorst, int(std::ceil(diff)));
                }
            }
        }
        worst = std::max(worst, cellWorst);
        expect(cellWorst <= 1, "2x strip: cell " + letter + " averaged to 68 x 68 differs by " +
                                   std::to_string(cellWorst) + " from the 1x cell");

        // The ink spans twice the rows. A 1x pixel barely touched by ink can
        // round to plain ground where its 2x quarter does not, hence +-1.
        const auto [top1, bottom1] = inkRows(small, k * 68, 68);
        const auto [top2, bottom2] = inkRows(large, left, 136);
        expect(std::abs(top2 - 2 * top1) <= 1 && std::abs(bottom2 - (2 * bottom1 + 1)) <= 1,
               "2x strip: ink of " + letter + " in rows " + std::to_string(top2) + ".." +
                   std::to_string(bottom2) + ", 1x rows " + std::to_string(top1) + ".." +
                   std::to_string(bottom1));
        if (flat.find(letter) != std::string::npos) {
            expect(top1 == 11 && bottom1 == 56 && top2 == 22 && bottom2 == 113,
                   "2x strip: flat capital " + letter + " in rows 22..113 (1x: 11..56)");
        }
    }
    std::printf("2x strip averaged to 1x: largest difference %d, mean %.3f per channel\n", worst,
                total / (26.0 * 68 * 68 * 3));
}

// The AND mask of each entry of an icon file, by size (first of each):
// true where the pixel is transparent. Read from the bytes because Qt's
// reader ignores the mask of 24-bit entries (the game decodes its icon itself
// for that reason).
std::map<int, std::vector<bool>> icoMasks(const QByteArray& ico) {
    const art::Bytes b(ico.begin(), ico.end());
    std::map<int, std::vector<bool>> masks;
    for (std::uint32_t i = 0; i < u16(b, 4); ++i) {
        const std::size_t entry = 6 + 16 * std::size_t(i);
        const int n = b.at(entry) == 0 ? 256 : b.at(entry);
        const std::uint32_t depth = u16(b, entry + 6);
        const std::size_t xorRow = (std::size_t(n) * depth / 8 + 3) / 4 * 4;
        const std::size_t andRow = (std::size_t(n + 7) / 8 + 3) / 4 * 4;
        const std::size_t mask =
            u32(b, entry + 12) + 40 + (depth == 8 ? 1024 : 0) + xorRow * std::size_t(n);
        std::vector<bool> transparent(std::size_t(n) * n);
        for (int y = 0; y < n; ++y) {
            const std::size_t row = mask + andRow * std::size_t(n - 1 - y);
            for (int x = 0; x < n; ++x) {
                transparent[std::size_t(y) * n + x] = (b.at(row + x / 8) & (0x80 >> (x % 8))) != 0;
            }
        }
        masks.emplace(n, std::move(transparent));
    }
    return masks;
}

void testIconTheme(const std::map<std::string, QByteArray>& files) {
    // The icon file's entries as Qt reads them, by size (first of each).
    std::map<int, QImage> icoEntries;
    QByteArray ico = files.at("tavolk.ico");
    QBuffer icoBuffer(&ico);
    QImageReader icoReader(&icoBuffer, "ico");
    for (int i = 0; i < icoReader.imageCount(); ++i) {
        if (icoReader.jumpToImage(i)) {
            const QImage entry = icoReader.read();
            icoEntries.emplace(entry.width(), entry.convertToFormat(QImage::Format_RGB32));
        }
    }
    const auto masks = icoMasks(ico);
    expect(icoEntries.size() == 5 && masks.size() == 5, "icon file entries load");

    for (const int n : art::kIconThemeSizes) {
        const std::string name = "icons/tavolk-" + std::to_string(n) + ".png";
        const QImage png = QImage::fromData(files.at(name), "PNG");
        if (png.isNull() || png.size() != QSize(n, n) || png.format() != QImage::Format_ARGB32) {
            expect(false, name + " loads as " + std::to_string(n) + " x " + std::to_string(n) +
                              " with alpha");
            continue;
        }
        int partial = 0;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const int a = qAlpha(png.pixel(x, y));
                partial += a > 0 && a < 255 ? 1 : 0;
            }
        }
        const int last = n - 1;
        expect(qAlpha(png.pixel(0, 0)) == 0 && qAlpha(png.pixel(last, 0)) == 0 &&
                   qAlpha(png.pixel(0, last)) == 0 && qAlpha(png.pixel(last, last)) == 0,
               name + ": transparent outside the rounded corners");
        expect(qAlpha(png.pixel(n / 2, n / 2)) == 255 && qAlpha(png.pixel(n / 2, n / 8)) == 255,
               name + ": the tile and the letter are opaque");
        expect(partial > 0, name + ": the tile's edge is smooth (partial alpha)");

        // The same drawing as the icon file: the same pixels kept by its
        // mask, the same colours (through its palette for 16 and 24).
        const auto entry = icoEntries.find(n);
        const auto mask = masks.find(n);
        if (entry == icoEntries.end() || mask == masks.end()) {
            continue;
        }
        const bool indexed = n <= 24;
        int mismatches = 0;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const QRgb p = png.pixel(x, y);
                const bool kept = qAlpha(p) >= 128;
                QRgb want = p;
                if (indexed) {
                    const art::Rgb c = art::iconPalette()[std::size_t(art::nearestPaletteIndex(
                        {std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)), std::uint8_t(qBlue(p))}))];
                    want = qRgb(c.r, c.g, c.b);
                }
                const bool same =
                    kept != mask->second[std::size_t(y) * n + x] &&
                    (!kept || (entry->second.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF));
                mismatches += same ? 0 : 1;
            }
        }
        expect(mismatches == 0, name + ": the same drawing as the icon file's " +
                                    std::to_string(n) + "-pixel entry (" +
                                    std::to_string(mismatches) + " pixels differ)");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The font needs an application object; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);

    testNearestSites();
    testBmpLayout();
    testIcoLayout();
    testPalette();
    testPngLayout();
    testMatchRules();
    try {
        const auto files = renderFiles(
            art::loadFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf")));
        testDoubleStrip(files);
        testIconTheme(files);
    } catch (const std::exception& e) {
        expect(false, std::string("rendering the artwork: ") + e.what());
    }
    std::printf(failures == 0 ? "all checks passed\n" : "%d check(s) failed\n", failures);
    return failures == 0 ? 0 : 1;
}
