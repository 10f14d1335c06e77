/*
 * Registers a Menu screen that leads to Shop, opens it through the registry and looks at what the
 * texture cache holds before and after the game-thread queue is drained. The screen images, the
 * decoder and the texture cache are shared by the whole process. Each test therefore starts from
 * an empty cache, and TearDown takes the decoder and the image table away again.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "engine/render/DecodedImage.h"
#include "engine/runtime/GameThread.h"
#include "engine/runtime/ScreenPrefetch.h"
#include "engine/runtime/ScreenRegistry.h"
#include "engine/runtime/TextureCache.h"
#include "support/EngineTest.h"
#include "support/TestImages.h"

namespace qe::test {
namespace {

// Opening a screen through the registry starts decoding the images of the screens it can
// open, at the next frame, and only where a host decoder is installed.
class ScreenPrefetchTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"menu.png", "shop.png", "shop_button.png"})
            assets.addImage(name, 10, 10);
        TextureCache::getInstance().removeAllTextures();
        setScreenImages({{"Menu", {"menu.png"}, {"Shop"}},
                         {"Shop", {"shop.png", "shop_button.png", "not_an_image.png"}, {}}});
        ScreenEntry entry;
        entry.open = [] {};
        ScreenRegistry::getInstance().add("Menu", entry);
    }
    void TearDown() override {
        // A test's decoder captures a local variable by reference, so it must not stay installed
        // once the test is over.
        setImageDecoder(nullptr);
        setScreenImages({});
        EngineTest::TearDown();
    }
    TempAssets assets;
};

TEST_F(ScreenPrefetchTest, TheNextScreensImagesDecodeOnceTheScreenIsUp) {
    std::atomic<int> decoded{0};
    setImageDecoder([&](const std::string&) {
        ++decoded;
        return std::make_shared<DecodedImage>();
    });
    ScreenRegistry::getInstance().find("Menu")->open();
    EXPECT_EQ(TextureCache::getInstance().size(), 0u) << "not in the frame that opens it";
    drainGameThreadQueue();
    EXPECT_EQ(TextureCache::getInstance().size(), 2u) << "the shop's two images, not the menu's";
    // addImage finds the entry that was made ahead; it still counts as decoding, and takeDecoded
    // hands over the image from the decoder.
    TexturePtr shop = TextureCache::getInstance().addImage("shop.png");
    ASSERT_TRUE(shop && shop->isDecoding());
    EXPECT_NE(shop->takeDecoded(), nullptr);
    EXPECT_TRUE(logLines.empty()) << "a name that is no image is skipped silently";
}

TEST_F(ScreenPrefetchTest, WithoutADecoderNothingIsLoadedAhead) {
    ScreenRegistry::getInstance().find("Menu")->open();
    drainGameThreadQueue();
    EXPECT_EQ(TextureCache::getInstance().size(), 0u);
}

}  // namespace
}  // namespace qe::test
