#include "engine/random_source.h"

#include <bit>

namespace tavolk {

namespace {

constexpr int kShift = 175;  // distance to the word combined with each pair
constexpr std::uint32_t kUpperMask = 0xFFF80000u;
constexpr std::uint32_t kLowerMask = 0x0007FFFFu;
constexpr std::uint32_t kTwist = 0xEABD75F5u;
constexpr std::uint32_t kSeedMultiplier = 29943829u;

constexpr std::uint32_t Twist(std::uint32_t far, std::uint32_t y) {
    return far ^ (y >> 1) ^ ((y & 1u) ? kTwist : 0u);
}

}  // namespace

void RandomSource::Seed(std::uint32_t seed) {
    std::uint32_t x = seed;
    for (std::uint32_t& word : state) {
        x = x * kSeedMultiplier - 1u;
        word = x;
    }
    index = kStateWords;
}

// In place: from i = 176 on, the far word read is one this pass already
// renewed, and the last word pairs with the renewed state[0] and state[174].
void RandomSource::Regenerate() {
    constexpr int n = kStateWords;
    for (int i = 0; i < n - 1; ++i) {
        const std::uint32_t y = (state[i] & kUpperMask) | (state[i + 1] & kLowerMask);
        state[i] = Twist(state[(i + kShift) % n], y);
    }
    const std::uint32_t y = (state[n - 1] & kUpperMask) | (state[0] & kLowerMask);
    state[n - 1] = Twist(state[kShift - 1], y);
    index = 0;
}

std::uint32_t RandomSource::Next32() {
    if (index >= kStateWords)
        Regenerate();
    std::uint32_t y = state[index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x655E5280u;
    y ^= (y << 15) & 0xFFD58000u;
    y ^= y >> 17;
    return y;
}

double RandomSource::NextUnit() {
    const std::uint32_t y = Next32();
    // The double 1 + y / 2^32, built from its bits, then moved down to [0, 1).
    const std::uint64_t high = 0x3FF00000u | (y >> 12);
    const std::uint64_t low = static_cast<std::uint32_t>(y << 20);
    return std::bit_cast<double>((high << 32) | low) - 1.0;
}

std::int32_t RandomSource::RandomInt(std::int32_t max) {
    const double u = NextUnit();
    // max + 1 is formed in double precision, so the largest maximum does not
    // overflow; the product always fits before it is truncated toward zero.
    std::int32_t r = static_cast<std::int32_t>((static_cast<double>(max) + 1.0) * u);
    if (r > max)
        r = max;
    if (max < 0)
        r = INT32_MIN;
    return r;
}

}  // namespace tavolk
