// The random numbers behind every new puzzle: a Mersenne Twister of 351
// words. Each operation that needs random numbers makes an instance, seeds
// it, draws from it and drops it.
#pragma once

#include <cstdint>

namespace tavolk {

class RandomSource {
public:
    static constexpr int kStateWords = 351;

    // Fills the state from `seed`; the first output regenerates it.
    void Seed(std::uint32_t seed);
    std::uint32_t Next32();
    // The next output as y / 2^32: a double in [0, 1).
    double NextUnit();
    // A uniform integer from 0 to `max`, both included; INT32_MIN when `max`
    // is negative. Every call takes exactly one output.
    std::int32_t RandomInt(std::int32_t max);

    std::uint32_t state[kStateWords]{};
    // The next word to temper; kStateWords means the state is used up.
    std::int32_t index = kStateWords;

private:
    void Regenerate();
};

}  // namespace tavolk
