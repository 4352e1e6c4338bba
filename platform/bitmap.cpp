#include <bit>
#include <cstring>

#include "platform/little_endian.h"
#include "platform/resources.h"

namespace platform {

namespace {

// A word read from little-endian bytes, whatever the machine's order.
std::uint32_t LittleEndian(std::uint32_t v) {
    if constexpr (std::endian::native == std::endian::big)
        return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
    return v;
}

}  // namespace

Bitmap Bitmap::FromBmp(Bytes b) {
    constexpr std::size_t kFileHeader = 14;
    constexpr std::size_t kInfoHeader = 40;
    if (b.size() < kFileHeader + kInfoHeader || b[0] != 'B' || b[1] != 'M')
        return {};
    const std::uint32_t offBits = Le32(b, 10);
    const std::uint32_t infoSize = Le32(b, 14);
    const auto width = static_cast<std::int32_t>(Le32(b, 18));
    const auto rawHeight = static_cast<std::int32_t>(Le32(b, 22));
    const std::uint16_t bitCount = Le16(b, 28);
    const std::uint32_t compression = Le32(b, 30);
    if (infoSize < kInfoHeader || bitCount != 24 || compression != 0)
        return {};
    // Limits keep the size arithmetic far from overflow.
    constexpr std::int32_t kMaxEdge = 1 << 15;
    if (width <= 0 || width > kMaxEdge || rawHeight == 0 || rawHeight < -kMaxEdge ||
        rawHeight > kMaxEdge)
        return {};
    const bool bottomUp = rawHeight > 0;
    const std::int32_t height = bottomUp ? rawHeight : -rawHeight;
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    if (offBits > b.size() || b.size() - offBits < stride * static_cast<std::size_t>(height))
        return {};

    Bitmap bmp;
    bmp.m_data = std::make_shared<Data>();
    bmp.m_data->width = width;
    bmp.m_data->height = height;
    bmp.m_data->pixels.resize(static_cast<std::size_t>(width) * height);
    for (std::int32_t y = 0; y < height; ++y) {
        const std::size_t srcRow = bottomUp ? static_cast<std::size_t>(height - 1 - y) : y;
        const std::uint8_t* src = b.data() + offBits + srcRow * stride;
        std::uint32_t* dst = bmp.m_data->pixels.data() + static_cast<std::size_t>(y) * width;
        // Stored blue, green, red: read as a little-endian word, the three
        // bytes are 0x00RRGGBB already. The last pixel of the file has no
        // fourth byte after it, so it is put together by hand.
        const bool lastRowOfFile = offBits + (srcRow + 1) * stride >= b.size();
        const std::int32_t wordsSafe = lastRowOfFile ? width - 1 : width;
        for (std::int32_t x = 0; x < wordsSafe; ++x) {
            std::uint32_t v;
            std::memcpy(&v, src + x * 3, sizeof v);
            dst[x] = 0xFF000000u | (LittleEndian(v) & 0x00FFFFFFu);
        }
        for (std::int32_t x = wordsSafe; x < width; ++x)
            dst[x] = 0xFF000000u | std::uint32_t{src[x * 3 + 2]} << 16 |
                     std::uint32_t{src[x * 3 + 1]} << 8 | src[x * 3];
    }
    return bmp;
}

}  // namespace platform
