/*
 * Decodes an icon file into RGBA pictures, top row first. DecodeIcon checks the file header and
 * walks the 16-byte directory entries, skipping edges above `largest` and, when asked, edges
 * already decoded. DecodeEntry has LayoutOf find where each part of an entry lies, then fills rows
 * through ReadPixel. An entry that fails is skipped, not fatal.
 */
#include <algorithm>
#include "platform/little_endian.h"
#include "platform/resources.h"

namespace platform {

namespace {

// Where the parts of one entry lie: a bitmap header, a palette for 8-bit
// pictures, the colour rows bottom-up, then a one-bit mask (1 = see-through),
// also bottom-up.
struct EntryLayout {
    std::size_t width = 0;
    std::size_t height = 0;
    int bits = 0;
    std::size_t colours = 0;
    std::size_t palette = 0;
    std::size_t pixels = 0;
    std::size_t stride = 0;
    std::size_t mask = 0;
    std::size_t maskStride = 0;
    bool hasMask = false;
};

std::optional<EntryLayout> LayoutOf(Bytes e) {
    constexpr std::size_t kHeader = 40;
    // The header length at offset 0 must be at least 40; it also marks where the palette starts.
    if (e.size() < kHeader || Le32(e, 0) < kHeader)
        return std::nullopt;
    const auto width = static_cast<std::int32_t>(Le32(e, 4));
    const auto doubleHeight = static_cast<std::int32_t>(Le32(e, 8));
    EntryLayout l;
    l.bits = Le16(e, 14);
    // Only entries with a zero field at 16 are read. The stored height covers colour rows and mask
    // together, so it must be even.
    if (Le32(e, 16) != 0 || width <= 0 || width > 1024 || doubleHeight <= 0 ||
        doubleHeight > 2048 || doubleHeight % 2 != 0)
        return std::nullopt;
    if (l.bits != 8 && l.bits != 24 && l.bits != 32)
        return std::nullopt;
    l.width = static_cast<std::size_t>(width);
    l.height = static_cast<std::size_t>(doubleHeight / 2);
    if (l.bits == 8) {
        // A count of zero stands for a full 256-colour palette.
        l.colours = Le32(e, 32) ? Le32(e, 32) : 256;
        if (l.colours > 256)
            return std::nullopt;
    }
    l.palette = Le32(e, 0);
    l.pixels = l.palette + l.colours * 4;
    // Rows are padded to 4 bytes: width 10 at 24 bits gives (240 + 31) / 32 * 4 = 32 bytes.
    l.stride = (l.width * l.bits + 31) / 32 * 4;
    // One bit per pixel, also padded: width 10 gives (10 + 31) / 32 * 4 = 4 bytes.
    l.maskStride = (l.width + 31) / 32 * 4;
    l.mask = l.pixels + l.stride * l.height;
    // The colour rows must all be there; the mask may be missing, and then every pixel stays
    // opaque.
    if (e.size() < l.mask)
        return std::nullopt;
    l.hasMask = e.size() >= l.mask + l.maskStride * l.height;
    return l;
}

// Pixel x of stored row `row` as R, G, B and A.
void ReadPixel(Bytes e, const EntryLayout& l, std::size_t row, std::size_t x, std::uint8_t* out) {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    const std::size_t p = l.pixels + row * l.stride;
    if (l.bits == 8) {
        const std::size_t index = e[p + x];
        // An index past the palette stays opaque black.
        if (index < l.colours) {
            b = e[l.palette + index * 4];
            g = e[l.palette + index * 4 + 1];
            r = e[l.palette + index * 4 + 2];
        }
    } else {
        const std::size_t q = p + x * (l.bits / 8);
        b = e[q];
        g = e[q + 1];
        r = e[q + 2];
        if (l.bits == 32)
            a = e[q + 3];
    }
    // A 32-bit entry keeps its own alpha and ignores the mask; within a mask byte the leftmost
    // pixel is the highest bit.
    if (l.hasMask && l.bits != 32 && (e[l.mask + row * l.maskStride + x / 8] >> (7 - x % 8) & 1))
        a = 0;
    out[0] = r;
    out[1] = g;
    out[2] = b;
    out[3] = a;
}

std::optional<IconImage> DecodeEntry(Bytes e) {
    const auto layout = LayoutOf(e);
    if (!layout)
        return std::nullopt;
    const std::size_t w = layout->width, h = layout->height;
    IconImage image;
    image.width = static_cast<int>(w);
    image.height = static_cast<int>(h);
    image.bitCount = layout->bits;
    image.rgba.resize(w * h * 4);
    for (std::size_t y = 0; y < h; ++y)
        for (std::size_t x = 0; x < w; ++x)
            ReadPixel(e, *layout, h - 1 - y, x, &image.rgba[(y * w + x) * 4]);
    return image;
}

}  // namespace

std::vector<IconImage> DecodeIcon(Bytes b, int largest, bool firstOfEachSize) {
    std::vector<IconImage> images;
    if (b.size() < 6 || Le16(b, 0) != 0 || Le16(b, 2) != 1)
        return images;
    const std::size_t count = Le16(b, 4);
    if (b.size() < 6 + 16 * count)
        return images;
    std::vector<int> edges;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * i;
        // The directory gives each picture's edge (0 stands for 256): the
        // ones not wanted are never decoded.
        const int edge = b[entry] ? b[entry] : 256;
        if (edge > largest ||
            (firstOfEachSize && std::find(edges.begin(), edges.end(), edge) != edges.end()))
            continue;
        const std::size_t size = Le32(b, entry + 8);
        const std::size_t offset = Le32(b, entry + 12);
        // Compared this way so that offset + size cannot overflow.
        if (offset > b.size() || size > b.size() - offset)
            continue;
        if (auto image = DecodeEntry(b.subspan(offset, size))) {
            images.push_back(std::move(*image));
            // An edge is recorded only once decoded, so a later entry of the same edge can stand
            // in for a broken one.
            edges.push_back(edge);
        }
    }
    return images;
}

}  // namespace platform
