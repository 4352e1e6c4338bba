// The random source: known outputs of the 351-word generator, its
// regeneration, and the integers drawn from it.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/random_source.h"

using tavolk::RandomSource;

namespace {

// Each case gives a seed, the first state word Seed must leave, and the outputs that must follow
// it in order.
struct KnownAnswer {
    std::uint32_t seed;
    std::uint32_t state0;
    std::vector<std::uint32_t> first;
};

class KnownAnswerTest : public ::testing::TestWithParam<KnownAnswer> {};

// Outputs of an independent implementation of the same generator.
TEST_P(KnownAnswerTest, FirstOutputsMatch) {
    const KnownAnswer& k = GetParam();
    RandomSource random;
    random.Seed(k.seed);
    // Seeding leaves index at 351, the state's length, so the first Next32 regenerates the state
    // before it gives output one.
    EXPECT_EQ(random.state[0], k.state0);
    EXPECT_EQ(random.index, 351);
    for (std::size_t i = 0; i < k.first.size(); ++i)
        EXPECT_EQ(random.Next32(), k.first[i]) << "output " << i + 1;
}

// The expected state0 fits seed * 29943829 - 1 modulo 2^32 in all three cases: seed 0 wraps to
// 0xFFFFFFFF, and seed 1 gives 29943828, which is 0x01C8E814.
INSTANTIATE_TEST_SUITE_P(
    Seeds, KnownAnswerTest,
    ::testing::Values(
        KnownAnswer{
            0, 0xFFFFFFFFu, {181098056u, 1322118616u, 1109610203u, 2924309234u, 4073715843u}},
        KnownAnswer{
            1, 0x01C8E814u, {1759400553u, 4233392635u, 2180839475u, 4178400341u, 3464416544u}},
        KnownAnswer{5489,
                    5489u * 29943829u - 1u,
                    {1823142402u, 63414200u, 2398975982u, 1330162748u, 3430882019u}}),
    [](const auto& info) { return "Seed" + std::to_string(info.param.seed); });

TEST(RandomSource, StateIsRegeneratedAtTheFirstAnd352ndOutput) {
    RandomSource random;
    random.Seed(1);
    random.Next32();
    // index counts the outputs taken since the last regeneration: 1 after the first, 351 after the
    // 351st.
    EXPECT_EQ(random.index, 1);
    for (int i = 2; i <= 351; ++i)
        random.Next32();
    EXPECT_EQ(random.index, 351);
    EXPECT_EQ(random.Next32(), 3634971888u);  // output 352: a second regeneration
    EXPECT_EQ(random.index, 1);
    // Outputs 353 to 702 are 350 calls, which run index from 1 back up to 351, so that output 703
    // regenerates a third time.
    for (int i = 353; i < 703; ++i)
        random.Next32();
    EXPECT_EQ(random.Next32(), 3809423799u);  // output 703: a third
}

TEST(RandomSource, UnitIsTheOutputOver2To32) {
    RandomSource a, b;
    a.Seed(7);
    b.Seed(7);
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t y = b.Next32();
        const double u = a.NextUnit();
        // Dividing by 2^32 keeps u below 1 even for the largest output, 4294967295.
        ASSERT_EQ(u, y / 4294967296.0);
        ASSERT_LT(u, 1.0);
    }
}

// Each draw takes exactly one output and gives floor((max + 1) * u), or
// INT32_MIN for a negative maximum; the next output is the next of the stream.
TEST(RandomSource, RandomIntTakesOneOutputPerCallWhateverTheMaximum) {
    const std::int32_t maxima[] = {0, 1, 3, 5, 646, 8331, INT_MAX, -1, -7, INT_MIN};
    RandomSource draws, stream;
    draws.Seed(2026);
    stream.Seed(2026);
    for (int round = 0; round < 50; ++round) {
        for (const std::int32_t max : maxima) {
            const double u = stream.NextUnit();
            const std::int32_t r = draws.RandomInt(max);
            if (max < 0) {
                ASSERT_EQ(r, INT32_MIN) << "max " << max;
                continue;
            }
            ASSERT_GE(r, 0);
            ASSERT_LE(r, max);
            // max + 1 is formed in double because for INT_MAX it would overflow int32; with max 5
            // and u 0.5 the draw is 6 * 0.5 truncated, which is 3.
            ASSERT_EQ(r, static_cast<std::int32_t>((static_cast<double>(max) + 1.0) * u))
                << "max " << max;
        }
    }
    // After 500 draws each source has taken 500 outputs, so the next outputs match only if the
    // negative maxima also took one each.
    EXPECT_EQ(draws.Next32(), stream.Next32());
}

TEST(RandomSource, SameSeedSameSequence) {
    RandomSource a, b, c;
    a.Seed(1800000000u);
    b.Seed(1800000000u);
    c.Seed(1800000001u);
    bool differs = false;
    for (int i = 0; i < 2000; ++i) {
        const std::uint32_t x = a.Next32();
        ASSERT_EQ(x, b.Next32());
        // differs stays true once any output of the neighbouring seed differs.
        differs = differs || x != c.Next32();
    }
    EXPECT_TRUE(differs);
}

}  // namespace
