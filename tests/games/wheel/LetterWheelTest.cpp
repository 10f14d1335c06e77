/*
 * Drives the letter wheel with simulated touches on a running Word Connect level and checks the
 * typed word, its preview, the joining segments and what the game makes of the result. The fixture
 * tests open a level with play(), then use trace() for a whole gesture or downOn(), moveOn() and
 * upOn() to look at the state between steps. A letter is chosen by a move over it, so a gesture
 * needs down, move and up in that order. Two plain tests check the angle mapping and the slot
 * tables without a running game.
 */
#include "games/wheel/LetterWheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "games/wheel/WheelGameFixture.h"
#include "games/wheel/WheelLevelComplete.h"
#include "kit/globals.h"

namespace qm {
namespace {

using test::WheelGameFixture;

class LetterWheelTest : public WheelGameFixture {
  protected:
    // Uses the world box, so the point is right for a touch whatever parents the node sits under.
    // It is read afresh on each call and follows a letter that has moved.
    qe::Vec2 centre(const qe::Node* node) const {
        const qe::Rect box = node->getWorldBoundingBox();
        return {box.midX(), box.midY()};
    }
    void downOn(const qe::Node* n) { down(centre(n).x, centre(n).y); }
    void moveOn(const qe::Node* n) { move(centre(n).x, centre(n).y); }
    void upOn(const qe::Node* n) { up(centre(n).x, centre(n).y); }
    LetterWheel& wheel() { return screen()->wheel(); }
    // A chosen letter pulses for 0.6 s and cannot be backed onto meanwhile.
    void letPulsesEnd() { advance(0.7f); }
};

TEST_F(LetterWheelTest, TracingShowsTheWordAndTheSegmentsWhileTheFingerMoves) {
    play(0, 0);  // "TAE"
    qe::Sprite* t = letterButton('T');
    qe::Sprite* e = letterButton('E');
    downOn(t);
    EXPECT_TRUE(wheel().isTracing());
    EXPECT_EQ(wheel().typedWord(), "") << "the letter is chosen by the first move, not by down";
    moveOn(t);
    moveOn(e);
    EXPECT_EQ(wheel().typedWord(), "TE");
    EXPECT_EQ(wheel().previewLabel()->getString(), "TE");
    // The number in the picture's name follows the count of chosen letters: 2 for TE, and 1 once a
    // word is backed up to a single letter.
    EXPECT_EQ(wheel().previewBox()->getImageName(), "word_type_box_2.png");
    EXPECT_TRUE(wheel().previewBox()->isVisible());
    EXPECT_EQ(wheel().segmentCount(), 1);
    // 254 marks a chosen letter and 255 a free one, a difference the eye does not notice but a
    // test can read.
    EXPECT_EQ(t->getOpacity(), 254);
    EXPECT_EQ(e->getOpacity(), 254);
    EXPECT_EQ(letterButton('A')->getOpacity(), 255);
    upOn(e);
    EXPECT_FALSE(wheel().isTracing());
    EXPECT_EQ(wheel().previewLabel()->getString(), "");
    EXPECT_FALSE(wheel().previewBox()->isVisible());
    EXPECT_EQ(wheel().segmentCount(), 0);
    for (qe::Sprite* letter : letters()) EXPECT_EQ(letter->getOpacity(), 255);
}

TEST_F(LetterWheelTest, SpellingAnAnswerFillsItsRowAndPaysNothingUntilTheLevelEnds) {
    WordConnect* game = play(0, 0);  // TEA, ATE
    const int before = coins();
    // The result is dropped so that the later call reports what the trace itself played.
    takeEffects();
    trace("TEA");
    EXPECT_TRUE(game->isFound(0));
    EXPECT_FALSE(game->isFound(1));
    // trace() has already let one second pass, so the letters of row 0 are at their final opacity
    // and scale, while row 1 is still hidden.
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(game->answerLetter(0, j)->getOpacity(), 255) << j;
        EXPECT_FLOAT_EQ(game->answerLetter(0, j)->getScaleY(), Scale_XY) << j;
        EXPECT_EQ(game->answerLetter(1, j)->getOpacity(), 0) << j;
    }
    const auto effects = takeEffects();
    EXPECT_NE(std::find(effects.begin(), effects.end(), "tap_dumbbell.mp3"), effects.end());
    EXPECT_EQ(coins(), before);
    // ATE is the last answer, so the longer wait leaves time for the level-complete popup to come
    // up.
    trace("ATE", 4.0f);
    ASSERT_NE(game->levelComplete(), nullptr);
    EXPECT_TRUE(game->levelComplete()->isShowing());
    EXPECT_EQ(coins(), before) << "the level pays through its popup only";
}

TEST_F(LetterWheelTest, BackingUpRemovesOnlyTheLastLetterAndOnlyOntoThePreviousOne) {
    play(0, 2);  // "WTAH"
    qe::Sprite* w = letterButton('W');
    qe::Sprite* h = letterButton('H');
    qe::Sprite* a = letterButton('A');
    // The typed word goes from WHA, unchanged over W, to WH over H, to W over W, and then to WA
    // when A is chosen anew.
    downOn(w);
    moveOn(w);
    moveOn(h);
    moveOn(a);
    letPulsesEnd();
    ASSERT_EQ(wheel().typedWord(), "WHA");
    moveOn(w);
    EXPECT_EQ(wheel().typedWord(), "WHA") << "only the letter before the last one backs up";
    moveOn(h);
    EXPECT_EQ(wheel().typedWord(), "WH");
    EXPECT_EQ(a->getOpacity(), 255);
    EXPECT_EQ(h->getOpacity(), 254);
    EXPECT_EQ(wheel().segmentCount(), 1);
    EXPECT_EQ(wheel().previewBox()->getImageName(), "word_type_box_2.png");
    letPulsesEnd();
    moveOn(w);
    EXPECT_EQ(wheel().typedWord(), "W");
    EXPECT_EQ(wheel().previewLabel()->getString(), "W");
    EXPECT_EQ(wheel().previewBox()->getImageName(), "word_type_box_1.png");
    EXPECT_EQ(wheel().segmentCount(), 0);
    moveOn(a);
    EXPECT_EQ(wheel().typedWord(), "WA") << "a backed-off letter can be chosen again";
    upOn(a);
}

TEST_F(LetterWheelTest, ALetterOccurringTwiceIsTwoButtonsBothChosenInOneTrace) {
    WordConnect* game = play(0, 1);  // "DEEG": GEE, EDGE
    int es = 0;
    for (qe::Sprite* letter : letters()) {
        auto* label = static_cast<qe::Label*>(letter->getChildren().front());
        es += label->getString() == "E";
    }
    EXPECT_EQ(es, 2);
    // trace() does not use a button twice, so the second E of GEE has to come from the other E
    // button.
    trace("GEE");
    EXPECT_TRUE(game->isFound(0));
}

TEST_F(LetterWheelTest, ATapWithoutAMoveIsAWrongWord) {
    WordConnect* game = play(0, 0);
    takeEffects();
    qe::Sprite* t = letterButton('T');
    // Without a move no letter is chosen, yet the release still counts as a wrong try and raises
    // the streak to 1.
    downOn(t);
    upOn(t);
    EXPECT_EQ(game->wrongStreak(), 1);
    EXPECT_EQ(game->foundCount(), 0);
    const auto effects = takeEffects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "wrong_item.mp3"), 3);
    // Checked straight after the release, with no time advanced, while the letters' reaction is
    // still running.
    for (qe::Sprite* letter : letters()) EXPECT_GT(letter->getNumberOfRunningActions(), 0u);
}

TEST_F(LetterWheelTest, TheRubberBandRunsFromTheLetterToTheFinger) {
    play(0, 0);
    // Points away from every 3-letter slot, in all four quadrants around the letter.
    const qe::Vec2 fingers[] = {{384, 330}, {60, 700}, {700, 120}, {384, 700}, {60, 150}};
    qe::Sprite* t = letterButton('T');
    downOn(t);
    for (qe::Vec2 finger : fingers) {
        move(finger.x, finger.y);
        qe::Sprite* band = wheel().band();
        // The far end of the band is the middle of its bottom edge in its own space. Converting
        // that point to world space takes in the band's position, rotation and stretch together,
        // so an error in one of them moves the tip off the finger.
        const qe::Vec2 tip = band->convertToWorldSpace({band->getContentSize().width / 2, 0});
        EXPECT_NEAR(tip.x, finger.x, 0.5f) << finger.x << "," << finger.y;
        EXPECT_NEAR(tip.y, finger.y, 0.5f) << finger.x << "," << finger.y;
    }
    up(60, 150);
}

TEST(LetterWheelAngles, MapIntoZeroTo360) {
    // Negative angles gain a full turn, so -90 becomes 270 and -0.5 becomes 359.5, while 0 to 180
    // stay as they are.
    const std::pair<float, float> cases[] = {{0, 0},     {90, 90},    {180, 180},
                                             {-90, 270}, {-180, 180}, {-0.5f, 359.5f}};
    for (auto [in, out] : cases)
        EXPECT_FLOAT_EQ(LetterWheel::changingAngleAccordingToCoordinateSystem({}, {}, in), out)
            << in;
}

TEST(LetterWheelSlots, SevenLettersFollowTheirRowsAndWordCrossSitsFiveAndSevenLower) {
    for (WheelGame game : {WheelGame::WordConnect, WheelGame::WordCross}) {
        const WheelSlots& s = wheelSlots(game, 7);
        for (int k = 0; k < 2; ++k) EXPECT_EQ(s[k].x, 300 + 150 * k);
        // Gives x 170 and 585 for the second row. The next formula gives 190 and 565 for the
        // third, and slot 6 stands alone at 375.
        for (int k = 2; k < 4; ++k) EXPECT_EQ(s[k].x, 415 * k - 660);
        for (int k = 4; k < 6; ++k) EXPECT_EQ(s[k].x, 375 * k - 1310);
        EXPECT_EQ(s[6].x, 375);
    }
    for (int n = 3; n <= 7; ++n) {
        // The two games share their x values for every count from 3 to 7. Their y values differ by
        // 10 at five and seven letters and are equal at three, four and six.
        const float drop = (n == 5 || n == 7) ? 10 : 0;
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(wheelSlots(WheelGame::WordCross, n)[k].x,
                      wheelSlots(WheelGame::WordConnect, n)[k].x);
            EXPECT_EQ(wheelSlots(WheelGame::WordCross, n)[k].y,
                      wheelSlots(WheelGame::WordConnect, n)[k].y - drop)
                << n << " letters, slot " << k;
        }
    }
}

TEST_F(LetterWheelTest, LettersFlyOutToDistinctSlotsAndAShuffleIgnoresTouchesForASecond) {
    play(0, 2);  // 4 letters
    // A set drops duplicates, so a size of 4 means that no two letters landed on the same slot.
    std::set<std::pair<float, float>> places;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(letters()[i]->getPosition(), wheel().slotOf(i));
        places.insert({letters()[i]->getPositionX(), letters()[i]->getPositionY()});
    }
    EXPECT_EQ(places.size(), 4u);

    tapNode(wheel().shuffleButton());
    qe::Sprite* w = letterButton('W');
    downOn(w);
    EXPECT_FALSE(wheel().isTracing()) << "touches are off for a second after a shuffle";
    upOn(w);
    // Every letter passes through the centre on its way to its new slot.
    std::vector<float> closest(4, 1e9f);
    // Stepped one frame at a time, because the pass through the centre happens midway and would
    // not show in the end positions. By the end of the loop the letters have landed and touches
    // are on again.
    for (int frame = 0; frame < 72; ++frame) {
        frames(1);
        for (int i = 0; i < 4; ++i)
            closest[i] =
                std::min(closest[i], letters()[i]->getPosition().distance(LetterWheel::kCentre));
    }
    for (int i = 0; i < 4; ++i) EXPECT_LT(closest[i], 1) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(letters()[i]->getPosition(), wheel().slotOf(i));
    downOn(w);
    EXPECT_TRUE(wheel().isTracing());
    upOn(w);
}

}  // namespace
}  // namespace qm
