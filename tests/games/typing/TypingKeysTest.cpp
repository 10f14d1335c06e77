/*
 * Drives the typing game through the key dispatcher instead of taps and checks that both follow
 * the same rules. The tests first let tile 0 fall until it can be typed, then send key presses and
 * releases, each followed by one frame. They read the outcome from the on-screen keyboard, the
 * target tile and the score.
 */
#include "engine/nodes/Sprite.h"
#include "games/typing/Typing.h"
#include "games/typing/TypingFixture.h"

namespace qm::test {
namespace {

// Time to fall 200 units when the whole distance takes 20 s. That brings tile 0 below the top
// line, where a letter can target it.
constexpr float kFallToTyping = 200.0f / Typing::kFallDistance * 20;

// The computer keyboard in the typing game: a typed letter presses its on-screen key.
class TypingKeysTest : public TypingFixture {
  protected:
    void keyDown(char c) {
        dispatcher().keyPressed(qe::letterKey(c));
        frames(1);
    }
    void keyUp(char c) {
        dispatcher().keyReleased(qe::letterKey(c));
        frames(1);
    }
    void typeKey(char c) {
        keyDown(c);
        keyUp(c);
    }
};

TEST_F(TypingKeysTest, TypedLettersPressTheirKeysAndScoreAsTapsDo) {
    advance(kFallToTyping);
    const std::string word = typing->tileWord(0);
    keyDown(word[0]);
    const int letter = word[0] - 'a';
    EXPECT_EQ(typing->keyboard().pressedKey(), letter);
    EXPECT_TRUE(typing->keyboard().preview(letter)->isVisible());
    EXPECT_TRUE(played(takeEffects(), "letter.mp3"));
    EXPECT_EQ(typing->targetTile(), 0);
    keyUp(word[0]);
    EXPECT_EQ(typing->keyboard().pressedKey(), QwertyKeyboard::kNoKey);

    for (char c : word.substr(1)) {
        advance(0.25f);  // the key's pulse
        typeKey(c);
    }
    EXPECT_EQ(typing->tile(0)->getOpacity(), Typing::kTypedOut);
    // The point is added 1 s after the word is finished, so the wait is slightly longer.
    advance(1.1f);
    EXPECT_EQ(SCORE, 1);
}

TEST_F(TypingKeysTest, ATypedKeyFollowsTheTapRules) {
    advance(kFallToTyping);
    const std::string word = typing->tileWord(0);
    struct Case {
        const char* what;
        std::function<void()> before, after;
    };
    // Each case sets up something that blocks typing and then undoes it. The held key is q, or z
    // when the word itself starts with q, so it always differs from the letter typed next.
    const Case cases[] = {
        // A second key while the first is held is not pressed.
        {"held key", [&] { keyDown(word[0] == 'q' ? 'z' : 'q'); },
         [&] { keyUp(word[0] == 'q' ? 'z' : 'q'); }},
        // A finger on a key holds the keyboard too.
        {"finger down", [&] { down(60, 800); }, [&] { up(60, 800); }},
        // Nothing is typed under an overlay (the pause popup).
        {"pause up",
         [&] {
             back();
             advance(0.3f);
         },
         [&] {
             back();
             advance(0.3f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        // Read after the blocker is in place, because the blocker may itself press a key. The
        // typed letter must then leave both values as they are.
        const int held = typing->keyboard().pressedKey();
        const int target = typing->targetTile();
        typeKey(word[0]);
        EXPECT_EQ(typing->keyboard().pressedKey(), held);
        EXPECT_EQ(typing->targetTile(), target);
        c.after();
        advance(0.3f);
    }
    // The same letter that was refused in each case now finds its target, which shows that the
    // blockers caused the refusals and not the letter.
    typeKey(word[0]);
    EXPECT_EQ(typing->targetTile(), 0) << "and after them the key types again";
}

TEST_F(TypingKeysTest, BackspaceIsTheBackKeyWithoutAnEraser) {
    dispatcher().keyPressed(qe::KeyCode::Eraser);
    dispatcher().keyReleased(qe::KeyCode::Eraser);
    advance(0.3f);
    EXPECT_EQ(runningScreen(), "PauseGame");
}

}  // namespace
}  // namespace qm::test
