// Plain pixel buffers shared by the renderer and the file encoders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A top-down 24-bit picture with a per-pixel coverage (0 transparent, 255
// fully covered). The colour is not premultiplied: a half-covered pixel holds
// the colour of its covered part. PNG icons keep the coverage as their alpha;
// an ICO's 1-bit AND mask keeps the pixels that are at least half covered.
// The letter strip is covered everywhere.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
    std::vector<std::uint8_t> alpha;

    Picture() = default;
    Picture(int w, int h)
        : width(w), height(h), pixels(std::size_t(w) * h), alpha(std::size_t(w) * h, 255) {}

    Rgb& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Rgb& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    std::uint8_t alphaAt(int x, int y) const { return alpha[std::size_t(y) * width + x]; }
    bool isOpaque(int x, int y) const { return alphaAt(x, y) >= 128; }
};

}  // namespace art
