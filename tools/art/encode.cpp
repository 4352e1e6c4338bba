/*
 * Serialises Picture buffers into byte-exact BMP, ICO and PNG files by appending fields one at a
 * time to a Bytes vector. BMP and ICO share the 40-byte info header and the bottom-up BGR row
 * writer, while PNG adds big-endian chunks, per-row adaptive filtering and zlib compression. Each
 * public encoder validates size and buffer lengths before touching pixels. The 8-bit icon palette
 * is built once on first use and shared by the nearest-colour lookup and the ICO writer.
 */
#include "encode.h"

#include <QByteArray>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

namespace art {
namespace {

// Little-endian: low byte first, bits above 16 dropped, so 0x12345 writes 0x45, 0x23.
void put16(Bytes& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t((v >> 8) & 0xFF));
}

void put32(Bytes& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Rows of every BMP-style bitmap are padded to a multiple of four bytes.
std::uint32_t paddedRow(std::uint32_t bytes) {
    // Adding 3 then clearing the two low bits rounds up: 15 becomes 16, and 16 stays 16.
    return (bytes + 3u) & ~3u;
}

// storedHeight is separate because icon entries double it; icons pass pelsPerMeter 0.
void putInfoHeader(Bytes& out, int width, int storedHeight, int bitCount, std::uint32_t imageBytes,
                   std::uint32_t pelsPerMeter) {
    put32(out, 40);                           // biSize
    put32(out, std::uint32_t(width));         // biWidth
    put32(out, std::uint32_t(storedHeight));  // biHeight (positive: bottom-up)
    put16(out, 1);                            // biPlanes
    put16(out, std::uint32_t(bitCount));      // biBitCount
    put32(out, 0);                            // biCompression = BI_RGB
    put32(out, imageBytes);                   // biSizeImage
    put32(out, pelsPerMeter);                 // biXPelsPerMeter
    put32(out, pelsPerMeter);                 // biYPelsPerMeter
    put32(out, 0);                            // biClrUsed (0: all 2^bitCount)
    put32(out, 0);                            // biClrImportant
}

void putRgbRows(Bytes& out, const Picture& p) {
    const std::uint32_t pad = paddedRow(std::uint32_t(p.width) * 3) - std::uint32_t(p.width) * 3;
    // Rows go out last first to match the bottom-up height, in blue, green, red order, with zero
    // pad bytes up to the four-byte boundary (one byte for width 5).
    for (int y = p.height - 1; y >= 0; --y) {
        for (int x = 0; x < p.width; ++x) {
            // A pixel below half coverage is written black, because these formats keep no alpha
            // here.
            const Rgb c = p.isOpaque(x, y) ? p.at(x, y) : Rgb{};
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        out.insert(out.end(), pad, 0);
    }
}

// Validates before any encoder indexes by width and height; the 32768 limit keeps the BMP size,
// 98304 bytes per row times 32768 rows plus 54, within 32 bits.
void checkPicture(const Picture& p, int maxSide) {
    if (p.width < 1 || p.height < 1 || p.width > maxSide || p.height > maxSide ||
        p.pixels.size() != std::size_t(p.width) * p.height ||
        p.alpha.size() != std::size_t(p.width) * p.height) {
        throw std::invalid_argument("picture of " + std::to_string(p.width) + "x" +
                                    std::to_string(p.height) + " cannot be encoded");
    }
}

// 6x6x6 cube first, then ramps along the tile and icon colours so the small
// icons keep their shading, then greys. Built from integers only.
std::array<Rgb, 256> buildPalette() {
    std::array<Rgb, 256> pal{};
    // n is the next free slot; the cube takes indices 0 to 215 in steps of 51, so index 0 is
    // black.
    int n = 0;
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                pal[n++] = Rgb{std::uint8_t(r * 51), std::uint8_t(g * 51), std::uint8_t(b * 51)};
            }
        }
    }
    struct Ramp {
        Rgb from, to;
        int steps;
    };
    // Endpoints match the shading colours in render.cpp closely enough that
    // nearest-colour mapping keeps the bevel visible at 16 and 24 pixels.
    const Ramp ramps[] = {
        {{10, 15, 60}, {30, 60, 200}, 6},     // navy rim to letter blue
        {{30, 60, 200}, {165, 200, 255}, 7},  // letter blue to highlight
        {{96, 0, 0}, {214, 28, 28}, 5},       // dark red to tile red
        {{214, 28, 28}, {255, 130, 120}, 4},  // tile red to light red
        {{255, 255, 205}, {255, 255, 205}, 1},
    };
    for (const Ramp& ramp : ramps) {
        for (int i = 0; i < ramp.steps; ++i) {
            const int d = ramp.steps > 1 ? ramp.steps - 1 : 1;
            // Rounded integer interpolation over d steps, with d set to 1 for a one-step ramp to
            // avoid a zero divisor: for the first ramp d = 5, and red at i = 2 is 10 + 42/5 = 18.
            auto lerp = [&](int a, int b) { return std::uint8_t(a + ((b - a) * i + d / 2) / d); };
            pal[n++] = Rgb{lerp(ramp.from.r, ramp.to.r), lerp(ramp.from.g, ramp.to.g),
                           lerp(ramp.from.b, ramp.to.b)};
        }
    }
    // The remaining entries are evenly spaced greys that the cube lacks.
    const int greys = 256 - n;
    // The ramps add 23 entries, leaving 17 greys that split 0..255 into 18 steps, from 14 to 241,
    // so the cube's black and white are not repeated.
    for (int i = 0; i < greys; ++i) {
        const auto v = std::uint8_t((255 * (i + 1) + (greys + 1) / 2) / (greys + 1));
        pal[n++] = Rgb{v, v, v};
    }
    return pal;
}

}  // namespace

const std::array<Rgb, 256>& iconPalette() {
    static const std::array<Rgb, 256> palette = buildPalette();
    return palette;
}

// The strict comparison keeps the earlier index on ties; the largest possible distance, 3 * 255 *
// 255, is far below the starting bound.
int nearestPaletteIndex(Rgb c) {
    const auto& pal = iconPalette();
    int best = 0;
    int bestDist = 1 << 30;
    for (int i = 0; i < 256; ++i) {
        const int dr = int(pal[i].r) - c.r;
        const int dg = int(pal[i].g) - c.g;
        const int db = int(pal[i].b) - c.b;
        const int dist = dr * dr + dg * dg + db * db;
        if (dist < bestDist) {
            bestDist = dist;
            best = i;
        }
    }
    return best;
}

Bytes encodeBmp24(const Picture& picture) {
    checkPicture(picture, 1 << 15);
    const std::uint32_t rowBytes = paddedRow(std::uint32_t(picture.width) * 3);
    const std::uint32_t imageBytes = rowBytes * std::uint32_t(picture.height);
    // With no palette the pixels start right after the 14- and 40-byte headers, so bfOffBits is
    // 54.
    const std::uint32_t headerBytes = 14 + 40;

    Bytes out;
    out.reserve(headerBytes + imageBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, headerBytes + imageBytes);  // bfSize
    put32(out, 0);                         // bfReserved1, bfReserved2
    put32(out, headerBytes);               // bfOffBits
    putInfoHeader(out, picture.width, picture.height, 24, imageBytes, 2835);
    putRgbRows(out, picture);
    return out;
}

namespace {

Bytes encodeIconImage(const IconImage& image) {
    const Picture& p = image.picture;
    const bool indexed = image.depth == IconDepth::Indexed8;
    // XOR rows take one index or three colour bytes per pixel and the AND mask takes one bit per
    // pixel, each padded to four bytes: a 16-pixel 24-bit entry takes (48 + 4) * 16 = 832 bytes.
    const std::uint32_t xorRow = paddedRow(std::uint32_t(p.width) * (indexed ? 1 : 3));
    const std::uint32_t andRow = paddedRow((std::uint32_t(p.width) + 7) / 8);
    const std::uint32_t pixelBytes = (xorRow + andRow) * std::uint32_t(p.height);

    Bytes out;
    // The stored height covers the XOR and the AND bitmaps stacked together.
    putInfoHeader(out, p.width, 2 * p.height, indexed ? 8 : 24, pixelBytes, 0);
    if (indexed) {
        // Palette entries are blue, green, red and a zero byte, with all 256 present, as biClrUsed
        // 0 implies.
        for (const Rgb& c : iconPalette()) {
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
            out.push_back(0);
        }
        for (int y = p.height - 1; y >= 0; --y) {
            for (int x = 0; x < p.width; ++x) {
                // Transparent pixels point at black (index 0) as the mask
                // convention expects for the XOR part.
                out.push_back(p.isOpaque(x, y) ? std::uint8_t(nearestPaletteIndex(p.at(x, y))) : 0);
            }
            out.insert(out.end(), xorRow - std::uint32_t(p.width), 0);
        }
    } else {
        putRgbRows(out, p);
    }
    // The AND mask follows, also bottom-up; a set bit marks transparency, most significant bit
    // first, so pixel 9 sets 0x40 in byte 1.
    for (int y = p.height - 1; y >= 0; --y) {
        Bytes row(andRow, 0);
        for (int x = 0; x < p.width; ++x) {
            if (!p.isOpaque(x, y)) {
                row[std::size_t(x) / 8] |= std::uint8_t(0x80u >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace

Bytes encodeIco(const std::vector<IconImage>& images) {
    if (images.empty() || images.size() > 0xFFFF) {
        throw std::invalid_argument("an icon file needs between 1 and 65535 images");
    }
    std::vector<Bytes> bodies;
    // All images are checked and encoded first, so a bad one throws before any output is built and
    // every body size is known for the directory.
    for (const IconImage& image : images) {
        checkPicture(image.picture, 256);
        bodies.push_back(encodeIconImage(image));
    }

    Bytes out;
    put16(out, 0);  // reserved
    put16(out, 1);  // type: icon
    put16(out, std::uint32_t(images.size()));
    // Bodies start after the 6-byte header and one 16-byte entry per image, so two images put the
    // first body at 38; each entry then advances the offset by its own body's size.
    std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Picture& p = images[i].picture;
        out.push_back(std::uint8_t(p.width & 0xFF));  // 256 is stored as 0
        out.push_back(std::uint8_t(p.height & 0xFF));
        out.push_back(0);  // colour count: 0 for 256 colours or more
        out.push_back(0);  // reserved
        put16(out, 1);     // planes
        put16(out, images[i].depth == IconDepth::Indexed8 ? 8 : 24);
        put32(out, std::uint32_t(bodies[i].size()));
        put32(out, offset);
        offset += std::uint32_t(bodies[i].size());
    }
    for (const Bytes& body : bodies) {
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

namespace {

void putBigEndian32(Bytes& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v >> 24));
    out.push_back(std::uint8_t((v >> 16) & 0xFF));
    out.push_back(std::uint8_t((v >> 8) & 0xFF));
    out.push_back(std::uint8_t(v & 0xFF));
}

// Table-driven CRC-32 as PNG chunks require; the table is built once on the first call.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        c = table[(c ^ data[i]) & 0xFFu] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

// The CRC covers type and data but not the length, which is why typeAt is recorded.
void putChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
    putBigEndian32(out, std::uint32_t(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBigEndian32(out, crc32(out.data() + typeAt, out.size() - typeAt));
}

// Returns whichever of a, b and c is closest to a + b - c, preferring a and then b on ties: a=10,
// b=20, c=15 gives the estimate 15, so c wins.
std::uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) {
        return std::uint8_t(a);
    }
    return std::uint8_t(pb <= pc ? b : c);
}

// The five PNG filters of one row; `prior` is the unfiltered row above (all
// zeros for the first row), `bpp` the bytes per pixel.
Bytes filterRow(int type, const Bytes& row, const Bytes& prior, std::size_t bpp) {
    Bytes out(row.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        // Bytes before the first pixel read as zero for left and upper-left.
        const int left = i >= bpp ? row[i - bpp] : 0;
        const int up = prior[i];
        const int upLeft = i >= bpp ? prior[i - bpp] : 0;
        int predicted = 0;
        switch (type) {
            case 1:
                predicted = left;
                break;
            case 2:
                predicted = up;
                break;
            case 3:
                predicted = (left + up) / 2;
                break;
            case 4:
                predicted = paeth(left, up, upLeft);
                break;
            default:
                break;
        }
        // Residual modulo 256: byte 5 with a prediction of 10 stores 251.
        out[i] = std::uint8_t((row[i] - predicted) & 0xFF);
    }
    return out;
}

// Reads each byte as signed and sums the magnitudes, so 3 and 253 both cost 3.
long filterCost(const Bytes& filtered) {
    long sum = 0;
    for (const std::uint8_t b : filtered) {
        sum += b < 128 ? b : 256 - b;
    }
    return sum;
}

}  // namespace

Bytes encodePng(const Picture& picture) {
    checkPicture(picture, 1 << 15);
    constexpr std::size_t bpp = 4;
    const std::size_t rowBytes = std::size_t(picture.width) * bpp;

    Bytes raw;
    // Each scanline is one filter-type byte plus the filtered row.
    raw.reserve((rowBytes + 1) * std::size_t(picture.height));
    Bytes prior(rowBytes, 0);
    Bytes row(rowBytes);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t a = picture.alphaAt(x, y);
            // A transparent pixel's colour is never seen; zeros compress best.
            const Rgb c = a == 0 ? Rgb{} : picture.at(x, y);
            std::uint8_t* px = &row[std::size_t(x) * bpp];
            px[0] = c.r;
            px[1] = c.g;
            px[2] = c.b;
            px[3] = a;
        }
        // Tries no filter first, then types 1 to 4; the strict comparison keeps the lowest type on
        // equal cost.
        int bestType = 0;
        Bytes best = filterRow(0, row, prior, bpp);
        long bestCost = filterCost(best);
        for (int type = 1; type <= 4; ++type) {
            Bytes candidate = filterRow(type, row, prior, bpp);
            const long cost = filterCost(candidate);
            if (cost < bestCost) {
                bestType = type;
                bestCost = cost;
                best = std::move(candidate);
            }
        }
        raw.push_back(std::uint8_t(bestType));
        raw.insert(raw.end(), best.begin(), best.end());
        // Filters read the unfiltered row above, so the raw row becomes prior; the old buffer is
        // fully overwritten on the next row.
        prior.swap(row);
    }

    // qCompress gives a zlib stream behind a 4-byte length of its own.
    const QByteArray packed = qCompress(raw.data(), qsizetype(raw.size()), 9);
    if (packed.size() <= 4) {
        throw std::runtime_error("cannot compress the PNG image data");
    }
    // Dropping the qCompress length prefix leaves the zlib stream that IDAT carries.
    const Bytes idat(packed.begin() + 4, packed.end());

    Bytes header;
    putBigEndian32(header, std::uint32_t(picture.width));
    putBigEndian32(header, std::uint32_t(picture.height));
    header.push_back(8);  // bits per sample
    header.push_back(6);  // colour type: RGB with alpha
    header.push_back(0);  // compression: deflate
    header.push_back(0);  // filter method: adaptive
    header.push_back(0);  // no interlace

    // Signature, then IHDR with its 13 header bytes, one IDAT and an empty IEND.
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", idat);
    putChunk(out, "IEND", {});
    return out;
}

}  // namespace art
