/*
 * Checks nodes that draw images by what can be read back from them: sizes, image names, the draw
 * command sent out, and counts of textures, log lines and label renders. The fixture supplies two
 * images of different shape, 120x40 and 30x90, so a swap shows in the size as well as in the name.
 * Tests add their nodes to the fixture's scene, then move time with advance or draw with drawScene
 * before looking at the result.
 */
#include <gtest/gtest.h>

#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/TextureCache.h"
#include "support/EngineTest.h"
#include "support/TestImages.h"

namespace qe::test {
namespace {

class SpriteTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets.addImage("wide.png", 120, 40);
        assets.addImage("tall.png", 30, 90);
        scene = runEmptyScene();
    }
    TempAssets assets;
    Scene* scene = nullptr;
};

TEST_F(SpriteTest, ContentSizeFollowsTheImageAcrossTextureSwaps) {
    Sprite* s = Sprite::create("wide.png");
    scene->addChild(s);
    EXPECT_EQ(s->getContentSize(), Size(120, 40));
    s->setTexture("tall.png");
    EXPECT_EQ(s->getContentSize(), Size(30, 90));
    EXPECT_EQ(s->getImageName(), "tall.png");
    s->setPosition(100, 100);
    s->setScale(2, 0.5f);
    // The box uses the swapped image's size times the scale: 30 * 2 = 60 wide and 90 * 0.5 = 45
    // high.
    EXPECT_EQ(s->getBoundingBox().size, Size(60, 45));
}

TEST_F(SpriteTest, MissingImageGivesAZeroSizedSpriteAndOneLogLine) {
    Sprite* a = Sprite::create("no_such.png");
    Sprite* b = Sprite::create("no_such.png");
    scene->addChild(a);
    scene->addChild(b);
    EXPECT_EQ(a->getContentSize(), Size());
    // Two sprites ask for the same missing image, yet one line is logged: the second request must
    // not report it again.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("no_such.png"), std::string::npos);
}

TEST_F(SpriteTest, TextureCacheLoadsOnceAndDropsUnused) {
    auto& cache = TextureCache::getInstance();
    Sprite* s = Sprite::create("wide.png");
    scene->addChild(s);
    EXPECT_EQ(cache.addImage("wide.png"), s->getTexture());
    cache.addImage("tall.png");
    EXPECT_EQ(cache.size(), 2u);
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.size(), 1u) << "the sprite still holds wide.png";
}

TEST_F(SpriteTest, AnimateSwapsFramesOnTime) {
    Sprite* s = Sprite::create("wide.png");
    scene->addChild(s);
    // Three frames of 0.1 s: 0.05 s falls in the first, 0.15 s in the second, and 0.35 s is past
    // the end at 0.3 s, where the last frame stays and the action is gone.
    s->runAction(Animate::create({{"tall.png", "wide.png", "tall.png"}, 0.1f}));
    advance(0.05f);
    EXPECT_EQ(s->getImageName(), "tall.png");
    advance(0.1f);
    EXPECT_EQ(s->getImageName(), "wide.png");
    advance(0.2f);
    EXPECT_EQ(s->getImageName(), "tall.png");
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
}

TEST_F(SpriteTest, ProgressBarShowsTheLeftPart) {
    auto* bar = ProgressTimer::create(Sprite::create("wide.png"));
    bar->setPosition(100, 100);
    scene->addChild(bar);
    bar->runAction(ProgressFromTo::create(1, 0, 50));
    advance(1);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 50);
    DrawList list;
    director().drawScene(list);
    ASSERT_EQ(list.size(), 1u);
    const DrawCommand& c = list.commands()[0];
    EXPECT_EQ(c.size, Size(60, 40));
    EXPECT_FLOAT_EQ(c.uv.size.width, 0.5f);
    // Centred at (100, 100), the full 120x40 bar starts at 100 - 60 = 40 and 100 - 20 = 80; half
    // filled, it is 60 wide from the same corner.
    EXPECT_EQ(c.transform.apply({0, 0}), Vec2(40, 80)) << "left edge stays put";
}

TEST_F(SpriteTest, LabelRendersOnlyWhenItsLookChanges) {
    Label* label = Label::createWithTTF("HELLO", "fonts/Carlito-Bold.ttf", 40);
    scene->addChild(label);
    EXPECT_EQ(label->getStringLength(), 5);
    Size before = label->getContentSize();
    EXPECT_GT(before.width, 0);
    DrawList list;
    unsigned long renders = Label::renderCount();
    director().drawScene(list);
    director().drawScene(list);
    EXPECT_EQ(Label::renderCount(), renders + 1);

    label->setOpacity(128);  // applied when drawing: no new image
    label->runAction(MoveBy::create(0.1f, {5, 0}));
    advance(0.1f);
    director().drawScene(list);
    EXPECT_EQ(Label::renderCount(), renders + 1);

    label->setLetterColor(4, {255, 0, 0});
    label->setLetterOpacity(9, 0);  // out of range: ignored
    director().drawScene(list);
    // Index 4 is the last letter of HELLO and index 9 has no letter, so the two calls add one
    // render.
    EXPECT_EQ(Label::renderCount(), renders + 2);
    EXPECT_EQ(label->getLetterColor(4), Color3B(255, 0, 0));

    label->setString("HELLO WORLD");
    EXPECT_GT(label->getContentSize().width, before.width);
    EXPECT_FLOAT_EQ(label->getContentSize().height, before.height);
}

}  // namespace
}  // namespace qe::test
