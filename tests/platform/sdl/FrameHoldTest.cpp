#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/nodes/Sprite.h"
#include "engine/render/DecodedImage.h"
#include "engine/runtime/TextureCache.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "support/EngineTest.h"
#include "support/TestImages.h"

namespace qe {
namespace {

// With the hold on (the window's way), a frame that needs an image still decoding is not
// drawn: the output keeps the last frame until the image is there, then the frame is
// drawn whole. Decodes here wait for the test to let them go.
class FrameHoldTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets.addImage("back.png", 768, 1024, 0x204080FF);
        assets.addImage("late.png", 200, 200, 0xFF0000FF);
        out = OffscreenRenderer::create(192, 256);
        ASSERT_NE(out, nullptr);
        out->renderer().setHoldForImages(true);
        const ImageDecoder real = imageDecoder();
        setImageDecoder([this, real](const std::string& path) {
            if (path.ends_with("late.png")) {
                std::unique_lock lock(mutex);
                // Not for ever: a frame that waits for it fails the test instead of hanging.
                opened.wait_for(lock, std::chrono::seconds(2), [this] { return open; });
            }
            return real(path);
        });
    }
    void TearDown() override {
        letGo();
        TextureCache::getInstance().removeAllTextures();
        out.reset();
        EngineTest::TearDown();
    }
    void letGo() {
        {
            std::lock_guard lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
    bool renderFrame() {
        frames(1);
        DrawList list;
        director().drawScene(list);
        return out->render(list);
    }

    test::TempAssets assets;
    std::unique_ptr<OffscreenRenderer> out;
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
};

TEST_F(FrameHoldTest, AFrameWaitsForItsImagesWithoutWaitingInTheFrame) {
    Scene* scene = run(Scene::create());
    Sprite* back = Sprite::create("back.png");
    back->setPosition(384, 512);
    scene->addChild(back);
    TexturePtr backImage = TextureCache::getInstance().addImage("back.png");
    for (int i = 0; i < 100 && !backImage->decodeReady(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(renderFrame());
    const Color4B before = out->pixel(96, 128);

    Sprite* late = Sprite::create("late.png");
    late->setPosition(384, 512);
    scene->addChild(late);
    EXPECT_FALSE(renderFrame()) << "drawn before its image was decoded";
    EXPECT_EQ(out->pixel(96, 128), before) << "a held frame changed the output";

    letGo();
    TexturePtr lateImage = TextureCache::getInstance().addImage("late.png");
    for (int i = 0; i < 200 && !lateImage->decodeReady(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(renderFrame());
    EXPECT_EQ(out->pixel(96, 128), (Color4B{255, 0, 0, 255}));
}

}  // namespace
}  // namespace qe
