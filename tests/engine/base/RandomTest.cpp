/*
 * Checks the engine's random sources against the C library's own lrand48, against pinned draws and
 * against themselves under the same seed. The generators are shared state, so each test seeds or
 * resets them before it draws and resets them at its end, which keeps one test's draws from
 * shifting another's.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <vector>

#include "engine/base/Random.h"

namespace qe {
namespace {

TEST(RandomTest, SeededLrand48MatchesTheCLibraryAfterSrand48) {
    // srand48 uses only the low 32 bits of its seed, so 4294967295 is the largest one it takes
    // whole.
    for (long seed : {0L, 1L, 12345L, 4294967295L}) {
        seedRandomSources(static_cast<uint64_t>(seed));
        ::srand48(seed);
        for (int i = 0; i < 100; ++i) ASSERT_EQ(qe::lrand48(), ::lrand48()) << "seed " << seed;
    }
    resetRandomSources();
}

TEST(RandomTest, UnseededLrand48StartsWhereTheCLibrarysUnseededOneStarts) {
    resetRandomSources();
    // The first draws of the C library's lrand48 in a process that never seeded it.
    EXPECT_EQ(qe::lrand48(), 0);
    EXPECT_EQ(qe::lrand48(), 2116118);
    EXPECT_EQ(qe::lrand48(), 89401895);
    resetRandomSources();
}

TEST(RandomTest, ARunOfDrawsContinuesTheSameStream) {
    seedRandomSources(99);
    std::vector<long> plain;
    for (int i = 0; i < 10; ++i) plain.push_back(qe::lrand48());
    // The same seed again: 3 single draws, 1 + 3 through the run and 3 single ones make 10, which
    // equal `plain` only if the run hands the stream back where it stopped.
    seedRandomSources(99);
    std::vector<long> mixed;
    for (int i = 0; i < 3; ++i) mixed.push_back(qe::lrand48());
    {
        Lrand48Run run;
        mixed.push_back(run.next());
        long peeked[3];
        run.peek(peeked);
        run.peek(peeked);  // looking takes nothing
        run.skip(3);
        mixed.insert(mixed.end(), std::begin(peeked), std::end(peeked));
    }
    for (int i = 0; i < 3; ++i) mixed.push_back(qe::lrand48());
    EXPECT_EQ(mixed, plain);
    resetRandomSources();
}

TEST(RandomTest, SeededArc4randomRepeatsAndDiffersBySeed) {
    auto draw = [](uint64_t seed) {
        seedRandomSources(seed);
        std::vector<uint32_t> v;
        for (int i = 0; i < 8; ++i) v.push_back(qe::arc4random());
        return v;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
    // Pinned so a change of generator (which would change every seeded replay) is noticed.
    EXPECT_EQ(draw(1)[0], 0x910a2decu) << "actual: 0x" << std::hex << draw(1)[0];
    resetRandomSources();
}

}  // namespace
}  // namespace qe
