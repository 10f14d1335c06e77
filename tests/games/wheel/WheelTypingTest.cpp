// The computer keyboard on the wheel: a typed word traces the path a finger would.
#include "games/wheel/WheelTyping.h"

#include <gtest/gtest.h>

#include "engine/device/UserDefault.h"
#include "games/wheel/WheelGameFixture.h"
#include "kit/globals.h"

namespace qm::test {
namespace {

class WheelTypingTest : public WheelGameFixture {
  protected:
    void key(qe::KeyCode k) {
        dispatcher().keyPressed(k);
        dispatcher().keyReleased(k);
        frames(1);
    }
    void type(const std::string& letters) {
        for (char c : letters) key(qe::letterKey(c));
    }
    // What a traced word leaves behind, to hold a typed one against a finger's.
    struct Outcome {
        std::vector<std::string> effects;
        int found, extraWords, wrongStreak, coins;
        std::string preview;
        bool operator==(const Outcome&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Outcome& o) {
            for (const auto& e : o.effects) out << e << " ";
            return out << "found " << o.found << " extra " << o.extraWords << " wrong "
                       << o.wrongStreak << " coins " << o.coins << " preview \"" << o.preview
                       << "\"";
        }
    };
    Outcome outcome() {
        WordConnect* game = screen();
        return {takeEffects(), game->foundCount(),       extraWordCount, game->wrongStreak(),
                coins(),       game->wheel().typedWord()};
    }
};

TEST_F(WheelTypingTest, AWordTypedAndEnteredEndsAsTheSameWordTracedByAFinger) {
    // Two answers, a bonus word, a wrong word.
    for (const char* word : {"TEA", "EAT", "AT", "ATE"}) {
        SCOPED_TRACE(word);
        extraWordCount = 0;
        play(0, 0);
        takeEffects();
        trace(word);
        const Outcome traced = outcome();

        extraWordCount = 0;
        play(0, 0);
        takeEffects();
        type(word);
        EXPECT_EQ(screen()->wheel().typedWord(), word) << "the trace shows as it is typed";
        key(qe::KeyCode::Done);
        advance(1.0f);
        EXPECT_EQ(outcome(), traced);
    }
}

TEST_F(WheelTypingTest, BackspaceTakesBackALetterAndEscCancelsTheTrace) {
    WordConnect* game = play(0, 0);
    type("TA");
    advance(0.7f);  // the chosen letters' pulse: a finger backs up onto a still letter
    key(qe::KeyCode::Eraser);
    EXPECT_EQ(game->wheel().typedWord(), "T");
    type("EA");
    EXPECT_EQ(game->wheel().typedWord(), "TEA");
    key(qe::KeyCode::Back);
    EXPECT_FALSE(game->wheel().isTracing());
    EXPECT_EQ(game->wheel().typedWord(), "");
    EXPECT_EQ(runningScreen(), "WordConnect") << "Esc during a trace cancels, not pauses";
    key(qe::KeyCode::Done);
    EXPECT_EQ(game->foundCount(), 0);

    // Without a trace Backspace is the back key again.
    key(qe::KeyCode::Eraser);
    advance(0.5f);
    EXPECT_NE(runningScreen(), "WordConnect");
}

TEST_F(WheelTypingTest, TypingFollowsTheFingersRules) {
    WordConnect* game = play(0, 0);
    type("Q");  // not on the wheel
    EXPECT_FALSE(game->wheel().isTracing());
    type("TT");  // the only T is chosen already: nothing more
    EXPECT_EQ(game->wheel().typedWord(), "T");
    key(qe::KeyCode::Back);

    // The mouse's own trace goes on undisturbed by typed letters.
    const qe::Rect box = letterButton('A')->getWorldBoundingBox();
    down(box.midX(), box.midY());
    move(box.midX(), box.midY());
    type("T");
    EXPECT_EQ(game->wheel().typedWord(), "A");
    up(box.midX(), box.midY());

    // While the letters fly after a shuffle, touches are off: a typed word traces nothing.
    tapNode(game->wheel().shuffleButton());
    type("TEA");
    EXPECT_FALSE(game->wheel().isTracing());
    key(qe::KeyCode::Done);
    EXPECT_EQ(game->foundCount(), 0);
}

}  // namespace
}  // namespace qm::test
