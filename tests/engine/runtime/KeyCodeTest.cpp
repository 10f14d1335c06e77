/*
 * Checks that letterKey and keyLetter undo each other for a to z and that capitals share the small
 * letters' keys.
 */
#include <gtest/gtest.h>

#include "engine/runtime/EventDispatcher.h"

namespace qe {
namespace {

TEST(KeyCodeTest, LettersMapBothWaysAndNothingElseIsALetter) {
    for (char c = 'a'; c <= 'z'; ++c) {
        EXPECT_EQ(keyLetter(letterKey(c)), c);
        EXPECT_EQ(letterKey(static_cast<char>(c - 'a' + 'A')), letterKey(c)) << c;
    }
    EXPECT_EQ(letterKey('a'), KeyCode::A);
    EXPECT_EQ(letterKey('z'), KeyCode::Z);
    // The first four are the ASCII neighbours of A, Z, a and z.
    for (char c : {'@', '[', '`', '{', '0', ' ', '\0'}) EXPECT_EQ(letterKey(c), KeyCode::Other);
    for (KeyCode key : {KeyCode::Back, KeyCode::Other, KeyCode::Eraser, KeyCode::Done})
        EXPECT_EQ(keyLetter(key), 0);
}

}  // namespace
}  // namespace qe
