/*
 * Builds the on-screen keyboard on a running layer and checks where its keys lie, how a press and
 * release animate, and how a reduced variant behaves. Keys are addressed by letter index, 0 for a
 * to 25 for z, and a point that hits no key gives kNoKey. A press shows a preview bubble, plays a
 * sound and pulses the key; a release folds the bubble away over time.
 */
#include "kit/QwertyKeyboard.h"

#include "engine/nodes/Sprite.h"
#include "support/GameTest.h"

namespace qm::test {
namespace {

class QwertyKeyboardTest : public GameTest {
  protected:
    // The scene runs before a test builds the keyboard, so that the animations started by build
    // and press progress when the test advances time.
    void SetUp() override {
        GameTest::SetUp();
        layer = qe::Layer::create();
        scene = qe::Scene::create();
        scene->addChild(layer);
        run(scene);
    }
    qe::Scene* scene = nullptr;
    qe::Layer* layer = nullptr;
    QwertyKeyboard keyboard;
};

TEST_F(QwertyKeyboardTest, EachKeyIsHitOnItsOwnBoxInQwertyRows) {
    keyboard.build(layer);
    const char* rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    float rowY[] = {202, 122, 42};
    for (int r = 0; r < 3; ++r) {
        for (int j = 0; rows[r][j]; ++j) {
            const int letter = rows[r][j] - 'a';
            const qe::Vec2 at = QwertyKeyboard::keyPosition(letter);
            EXPECT_FLOAT_EQ(at.y, rowY[r]) << rows[r][j];
            // The first key of a row has no left neighbour to measure against.
            if (j > 0) {
                EXPECT_FLOAT_EQ(at.x - QwertyKeyboard::keyPosition(rows[r][j - 1] - 'a').x, 75);
            }
            EXPECT_EQ(keyboard.keyAt(at), letter) << rows[r][j];
            // The tag holds the character itself, not the index: for q the tag is 113 while the
            // index is 16.
            EXPECT_EQ(keyboard.key(letter)->getTag(), rows[r][j]);
            // Halfway to the next key is the gap between two 68-unit keys.
            EXPECT_EQ(keyboard.keyAt(at + qe::Vec2(37.5f, 0)), QwertyKeyboard::kNoKey);
        }
    }
    EXPECT_EQ(keyboard.keyAt({384, 600}), QwertyKeyboard::kNoKey);
    EXPECT_NE(findByImage("keyboard_bg1.png"), nullptr);
}

TEST_F(QwertyKeyboardTest, APressShowsThePreviewUntilRelease) {
    keyboard.build(layer);
    advance(3.2f);  // past the entrance
    const int g = 'g' - 'a';
    qe::Sprite* bubble = keyboard.preview(g);
    EXPECT_FALSE(bubble->isVisible());

    keyboard.press(g);
    EXPECT_EQ(keyboard.pressedKey(), g);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_FLOAT_EQ(bubble->getScaleY(), 1);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"letter.mp3"});
    frames(6);
    EXPECT_NEAR(keyboard.key(g)->getScale(), 1.1f, 0.01f);

    keyboard.release();
    EXPECT_EQ(keyboard.pressedKey(), QwertyKeyboard::kNoKey);
    // Long enough for the fold to begin but not to end, which sets up the overlap tested next.
    frames(3);
    // Pressed again while still folding: the bubble stays up.
    keyboard.press(g);
    // If the earlier fold were still running after the second press, the bubble would be flat and
    // hidden by now.
    advance(0.5f);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_FLOAT_EQ(bubble->getScaleY(), 1);
    EXPECT_FLOAT_EQ(keyboard.key(g)->getScale(), 1);

    keyboard.release();
    // Enough for the whole fold this time: the bubble ends at height 0 and is also made invisible.
    advance(0.2f);
    EXPECT_FLOAT_EQ(bubble->getScaleY(), 0);
    EXPECT_FALSE(bubble->isVisible());
    keyboard.release();  // nothing pressed: nothing happens
    EXPECT_EQ(bubble->getNumberOfRunningActions(), 0u);
}

TEST_F(QwertyKeyboardTest, TheTutorialKindHasNoEntranceNoPreviewsAndHoldsTheKey) {
    QwertyKeyboardDef def = defaultQwertyKeyboardDef();
    def.background = "";
    def.bounceIn = false;
    def.previews = false;
    def.holdAfterPulse = 0.5f;
    keyboard.build(layer, def);
    // With no entrance the key is at rest straight after build, so this test has no need to wait
    // before pressing.
    EXPECT_EQ(keyboard.key(0)->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(keyboard.preview(0), nullptr);
    EXPECT_EQ(findByImage("keyboard_bg1.png"), nullptr);

    bool free = false;
    keyboard.press('f' - 'a', [&] { free = true; });
    // The pulse and hold take 0.7 s together. At 0.6 s the callback must not have run; at 0.75 s
    // it must have.
    advance(0.6f);
    EXPECT_FALSE(free);
    advance(0.15f);
    EXPECT_TRUE(free) << "free again after the 0.2 s pulse and the 0.5 s hold";
}

}  // namespace
}  // namespace qm::test
