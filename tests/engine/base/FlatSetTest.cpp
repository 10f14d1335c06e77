#include "engine/base/FlatSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

namespace qe {
namespace {

// Removal moves later entries of a run back into the hole; a wrong move loses a member
// or leaves one where no look-up reaches it. A long random mix of inserts and removals
// over a few distinct keys makes long runs, runs that wrap past the table's end (often
// in the small tables of the small key counts) and removals from their middle, and
// every answer is checked against std::set.
template <typename Key>
void expectSameAsReference(const std::vector<Key>& keys) {
    FlatSet<Key> set;
    std::set<Key> reference;
    std::mt19937 random(7);
    std::uniform_int_distribution<size_t> pick(0, keys.size() - 1);
    for (int step = 0; step < 20000; ++step) {
        const Key k = keys[pick(random)];
        if (random() % 3 == 0) {
            ASSERT_EQ(set.erase(k), reference.erase(k) == 1) << "step " << step;
        } else {
            ASSERT_EQ(set.insert(k), reference.insert(k).second) << "step " << step;
        }
        ASSERT_EQ(set.size(), reference.size()) << "step " << step;
        if (step % 97 == 0) {
            for (Key probe : keys)
                ASSERT_EQ(set.contains(probe), reference.count(probe) == 1) << "step " << step;
        }
    }
}

TEST(FlatSet, AgreesWithAReferenceSetThroughInsertsAndRemovals) {
    // Addresses the way nodes have them: one block, a fixed stride apart.
    static char block[300 * 48];
    for (size_t count : {10, 40, 300}) {
        SCOPED_TRACE(count);
        std::vector<uint64_t> numbers;
        std::vector<const void*> addresses;
        for (size_t i = 0; i < count; ++i) {
            numbers.push_back(i + 1);
            addresses.push_back(block + i * 48);
        }
        expectSameAsReference(numbers);
        expectSameAsReference(addresses);
    }
}

TEST(FlatSet, EmptyKeyIsNeverAMemberAndClearEmptiesTheSet) {
    FlatSet<uint64_t> set;
    EXPECT_FALSE(set.contains(0));
    EXPECT_FALSE(set.erase(0));
    for (uint64_t i = 1; i <= 100; ++i) set.insert(i);
    set.clear();
    EXPECT_TRUE(set.empty());
    for (uint64_t i = 1; i <= 100; ++i) EXPECT_FALSE(set.contains(i)) << i;
    EXPECT_TRUE(set.insert(5));
    EXPECT_TRUE(set.contains(5));
}

}  // namespace
}  // namespace qe
