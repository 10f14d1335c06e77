/*
 * Exercises a map that keeps its insertion order and the variant value type stored in it. The map
 * tests look up every key again after growth, copies and moves. The value tests cover containers
 * shared between copies, equality by type and content, and the process stopping when a value is
 * read as the wrong type.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace qe {
namespace {

std::vector<std::string> keysOf(const ValueMap& m) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : m) keys.push_back(k);
    return keys;
}

// Enough short keys to make the entry vector grow several times: short keys live inside
// the string objects, so an index not rebuilt after a move of the entries points at
// stale bytes.
ValueMap numberedMap(int n) {
    ValueMap m;
    for (int i = 0; i < n; ++i) m.set(std::to_string(i), Value(i));
    return m;
}

// Each value equals the number in its key, so a lookup that lands on the wrong entry shows as a
// wrong integer. A failed ASSERT leaves only this helper; the calling test goes on.
void expectNumbered(const ValueMap& m, int n) {
    ASSERT_EQ(m.size(), static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const Value* v = m.find(std::to_string(i));
        ASSERT_NE(v, nullptr) << "key " << i;
        EXPECT_EQ(v->asInteger(), i);
    }
    EXPECT_EQ(m.find("missing"), nullptr);
}

TEST(ValueMap, KeepsInsertionOrderAndReplacesInPlace) {
    ValueMap m;
    m.set("z", Value(1));
    m.set("a", Value(2));
    m.set("m", Value(3));
    // The value changes type here, yet "a" keeps its place between "z" and "m".
    m.set("a", Value("again"));
    m["m"] = Value(4);
    // operator[] on an absent key appends a null entry, which is why "new" comes last below.
    EXPECT_TRUE(m["new"].isNull());
    EXPECT_EQ(keysOf(m), (std::vector<std::string>{"z", "a", "m", "new"}));
    EXPECT_EQ(m.find("m")->asInteger(), 4);
    EXPECT_EQ(m.find("a")->asString(), "again");
    EXPECT_TRUE(m.contains("m"));
    EXPECT_FALSE(m.contains("b"));
}

TEST(ValueMap, LookUpSurvivesGrowthCopiesAndMoves) {
    constexpr int kCount = 1000;
    ValueMap grown = numberedMap(kCount);
    expectNumbered(grown, kCount);

    ValueMap copy = grown;
    ValueMap assigned;
    // The target is not empty, so the assignment has to drop "old"; the exact size check would
    // count it.
    assigned.set("old", Value(true));
    assigned = copy;
    // Clearing and refilling the source shows that the copies do not depend on its entries.
    grown.clear();
    grown.set("reused", Value(0));
    expectNumbered(copy, kCount);
    expectNumbered(assigned, kCount);

    ValueMap moved = std::move(copy);
    ValueMap moveAssigned;
    moveAssigned = std::move(assigned);
    expectNumbered(moved, kCount);
    expectNumbered(moveAssigned, kCount);

    ValueMap reserved = numberedMap(3);
    // Reserving may move the three entries with no insertion after it, so the index has to be
    // right again straight away.
    reserved.reserve(kCount);
    expectNumbered(reserved, 3);
}

TEST(Value, CopiesShareContainersUntilOneIsChanged) {
    ValueMap inner;
    inner.set("x", Value(1));
    Value original(ValueVector{Value(std::move(inner)), Value("word")});
    Value copy = original;
    // as_const selects the read-only accessor; the mutable one would give the copy its own array
    // and the addresses would differ.
    EXPECT_EQ(&std::as_const(copy).asArray(), &std::as_const(original).asArray());

    // Both the array and the map inside it are shared, so both must be separated before the write:
    // x becomes 2 in the copy and stays 1 in the original.
    copy.asArray()[0].asDictionary().set("x", Value(2));
    copy.asArray().push_back(Value(3));

    EXPECT_EQ(original.asArray().size(), 2u);
    EXPECT_EQ(std::as_const(original).asArray()[0].asDictionary().find("x")->asInteger(), 1);
    EXPECT_EQ(copy.asArray()[0].asDictionary().find("x")->asInteger(), 2);

    // An unshared container is changed in place, not copied again.
    ValueVector* before = &copy.asArray();
    EXPECT_EQ(&copy.asArray(), before);
}

TEST(Value, ComparesTypeAndContents) {
    ValueMap ab;
    ab.set("a", Value(1));
    ab.set("b", Value(2));
    ValueMap ba;
    ba.set("b", Value(2));
    ba.set("a", Value(1));
    struct Case {
        Value a, b;
        bool equal;
    };
    // Nothing is converted, so integer 1 differs from 1.0 and from true. Order counts as content:
    // ab and ba hold the same pairs but are unequal.
    const Case cases[] = {
        {Value(1), Value(1), true},
        {Value(1), Value(1.0), false},
        {Value(true), Value(1), false},
        {Value("1"), Value(1), false},
        {Value(Value::Date{"2026-01-01T00:00:00Z"}), Value("2026-01-01T00:00:00Z"), false},
        {Value(Value::Data{1, 2}), Value(Value::Data{1, 2}), true},
        {Value(ab), Value(ab), true},
        {Value(ab), Value(ba), false},
        {Value(ValueVector{Value(ab)}), Value(ValueVector{Value(ab)}), true},
        {Value(ValueVector{}), Value(ValueMap{}), false},
        {Value(), Value(), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << typeName(c.a.type()) << " vs " << typeName(c.b.type());
    }
}

TEST(ValueDeathTest, WrongTypeAccessStopsWithTheFix) {
    const Value number(7);
    // EXPECT_DEATH runs the call in a child process and matches a regular expression against its
    // stderr, hence the escaped parentheses.
    EXPECT_DEATH(number.asString(),
                 "asString\\(\\) on a value of type Integer; test it with "
                 "isString\\(\\)");
    Value text("seven");
    EXPECT_DEATH(text.asDictionary(), "asDictionary\\(\\) on a value of type String");
}

}  // namespace
}  // namespace qe
