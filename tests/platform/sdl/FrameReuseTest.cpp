#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "support/EngineTest.h"
#include "support/TestImages.h"

namespace qe {
namespace {

// The off-screen renderer draws a frame again only where its commands differ from the
// frame before, over what that frame left, draws scaled images through copies of their
// drawn size, skips what an opaque full-window image covers and copies opaque images
// without blending. Every frame must still equal what a renderer that has drawn nothing
// before makes of the same commands.
class FrameReuseTest : public test::EngineTest {
  protected:
    static constexpr int kWidth = 192, kHeight = 256;  // a quarter of the design size

    void SetUp() override {
        EngineTest::SetUp();
        assets.addImage("opaque.png", 768, 1024, 0x203040FF);
        assets.addImage("glass.png", 300, 300, 0xFFFFFF80);
        assets.addImage("dot.png", 60, 60, 0xFF0000FF);
        reused = OffscreenRenderer::create(kWidth, kHeight);
        ASSERT_NE(reused, nullptr);
    }
    void TearDown() override {
        reused.reset();
        EngineTest::TearDown();
    }
    // One frame into `reused`, and the first row where a fresh renderer disagrees (-1: none).
    int frameDiffers() {
        frames(1);
        DrawList list;
        director().drawScene(list);
        reused->render(list);
        auto fresh = OffscreenRenderer::create(kWidth, kHeight);
        fresh->render(list);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                Color4B a = reused->pixel(x, y), b = fresh->pixel(x, y);
                if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) return y;
            }
        return -1;
    }
    test::TempAssets assets;
    std::unique_ptr<OffscreenRenderer> reused;
};

TEST_F(FrameReuseTest, EveryFrameEqualsAFreshDrawing) {
    Scene* scene = run(Scene::create());
    Sprite* back = Sprite::create("glass.png");  // translucent: what is under it shows
    back->setPosition(384, 512);
    back->setScale(3);
    scene->addChild(back);
    Sprite* still = Sprite::create("dot.png");
    still->setPosition(200, 700);
    scene->addChild(still);
    Label* count = Label::createWithTTF("0", "calibrib.ttf", 80);
    count->setPosition(384, 300);
    scene->addChild(count);
    Sprite* turning = Sprite::create("dot.png");
    turning->setPosition(500, 500);
    turning->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    scene->addChild(turning);

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    Sprite* cover = nullptr;
    const Step steps[] = {
        {"only the top turns", [] {}},
        {"a label below the turning sprite changes", [&] { count->setString("12"); }},
        {"a sprite at the bottom moves", [&] { still->setPosition(220, 650); }},
        {"the bottom fades", [&] { back->setOpacity(100); }},
        {"an opaque window-sized image covers everything",
         [&] {
             cover = Sprite::create("opaque.png");
             cover->setPosition(384, 512);
             scene->addChild(cover);
         }},
        {"the cover goes again", [&] { cover->removeFromParent(); }},
        {"the top stops turning", [&] { turning->stopAllActions(); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(frameDiffers(), -1) << "frame " << i;
    }
}

}  // namespace
}  // namespace qe
