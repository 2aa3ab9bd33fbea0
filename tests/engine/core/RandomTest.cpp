/*
 * Checks the engine's shared random source: its range, its repeatability from a seed, and its
 * temporary replacement by scoped sources, which nest. The generator's state outlives a single
 * test, so each test seeds it before drawing from it.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace RandomCases {

TEST(Random, StaysWithinTheRangeProtocolFormulasAssume)
{
    Util::seedRandom(7);
    // Both start at the opposite end of the range, so the first draw replaces them.
    int lowest = Util::kRandomMax, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const int r = Util::random();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, Util::kRandomMax);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_LT(lowest, 100);
    EXPECT_GT(highest, Util::kRandomMax - 100);
}

TEST(Random, SameSeedRepeatsTheSequence)
{
    auto draw = [](std::uint32_t seed) {
        Util::seedRandom(seed);
        std::vector<int> values;
        for (int i = 0; i < 16; ++i)
            values.push_back(Util::random());
        return values;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

TEST(Random, AScopedSourceGivesEveryDrawAndTheOldOneComesBack)
{
    Util::seedRandom(42);
    const int first = Util::random();
    Util::seedRandom(42);
    {
        // The list and counter are captured by reference and must outlive the source. Entry 40000
        // is clamped to the maximum and -3 to 0. The inner source leaves the counter at 3, and 3 %
        // 3 = 0 gives 5 again.
        std::vector<int> draws { 5, 40000, -3 };
        std::size_t next = 0;
        Util::CScopedRandomSource fixed([&] { return draws[next++ % draws.size()]; });
        EXPECT_EQ(Util::random(), 5);
        EXPECT_EQ(Util::random(), Util::kRandomMax); // clamped into the formulas' range
        EXPECT_EQ(Util::random(), 0);
        {
            Util::CScopedRandomSource inner([] { return 7; });
            EXPECT_EQ(Util::random(), 7);
        }
        EXPECT_EQ(Util::random(), 5);
    }
    // The seeded sequence was not drawn from meanwhile.
    EXPECT_EQ(Util::random(), first);
}

} // namespace RandomCases
