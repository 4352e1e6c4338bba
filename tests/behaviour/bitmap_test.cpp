// Decoding bitmap resources: the formats the program ships, and damaged data.
#include <gtest/gtest.h>

#include <vector>

#include "platform/resources.h"

namespace {

// A 24-bit BMP of w x h pixels; pixel (x, y) is (x, y, x + y).
std::vector<std::uint8_t> MakeBmp(int w, int h, bool topDown = false) {
    // Each row is padded to a multiple of four bytes. For w = 5, the 15 pixel bytes round up to a
    // stride of 16, so the 5 x 3 case tests the padding.
    const int stride = (w * 3 + 3) & ~3;
    // The 54 bytes of headers (14 for the file header, 40 for the info header) come before the
    // pixels, which start right after them.
    std::vector<std::uint8_t> b(54 + static_cast<std::size_t>(stride) * h, 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    // Little-endian BMP fields: total size at 2, pixel offset at 10, info header size at 14, width
    // at 18, height at 22, planes at 26 and bits per pixel at 28. The compression field at 30
    // stays zero.
    put32(2, static_cast<std::uint32_t>(b.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    // A negative height marks top-down row order. Otherwise the last image row is stored first,
    // which is why row is flipped below.
    put32(22, static_cast<std::uint32_t>(topDown ? -h : h));
    b[26] = 1;
    b[28] = 24;
    for (int y = 0; y < h; ++y) {
        const int row = topDown ? y : h - 1 - y;
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &b[54 + static_cast<std::size_t>(row) * stride + x * 3];
            // Bytes are stored blue, green, red, so the decoder must reverse them to put red in
            // the high colour byte.
            p[0] = static_cast<std::uint8_t>(x + y);  // blue
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = static_cast<std::uint8_t>(x);
        }
    }
    return b;
}

TEST(BitmapTest, DecodesBottomUpAndTopDownRowsWithPadding) {
    for (bool topDown : {false, true}) {
        const auto bytes = MakeBmp(5, 3, topDown);
        const platform::Bitmap bmp = platform::Bitmap::FromBmp(bytes);
        ASSERT_FALSE(bmp.IsNull());
        ASSERT_EQ(bmp.Width(), 5);
        ASSERT_EQ(bmp.Height(), 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                const std::uint32_t p = bmp.Pixels()[y * 5 + x];
                // Decoded pixels are opaque 0xAARRGGBB values. Pixel (2, 1), for example, decodes
                // to 0xFF020103.
                EXPECT_EQ(p, 0xFF000000u | static_cast<std::uint32_t>(x << 16 | y << 8 | (x + y)));
            }
        }
    }
}

TEST(BitmapTest, RefusesWhatItCannotReadSafely) {
    const auto good = MakeBmp(4, 4);
    auto truncated = good;
    truncated.resize(good.size() - 1);
    auto paletted = good;
    paletted[28] = 8;
    auto compressed = good;
    compressed[30] = 1;
    auto huge = good;
    huge[21] = 0x7F;  // width near 2^31
    auto offset = good;
    offset[13] = 0xFF;  // pixels far past the end
    auto zeroWidth = good;
    zeroWidth[18] = 0;
    // The first three inputs are empty, header-only and wrongly signed. Each of the others changes
    // one thing in a good 4 x 4 image: one byte missing, 8 bits per pixel, nonzero compression,
    // the high byte of the width or of the pixel offset, or a zero width.
    const std::vector<std::vector<std::uint8_t>> bad = {
        {}, {'B', 'M'}, {'X', 'M', 0, 0}, truncated, paletted, compressed, huge, offset, zeroWidth};
    for (std::size_t i = 0; i < bad.size(); ++i)
        EXPECT_TRUE(platform::Bitmap::FromBmp(bad[i]).IsNull()) << "case " << i;
}

}  // namespace

namespace {}  // namespace
