/*
 * Tests the overlay drawn over the game while the simulated ad kit presents a video. The overlay
 * reads its state from the kit: draw() fills a list only during a video, and touches are taken
 * only then. A touch on the close button reaches the kit, which the tests update before looking at
 * the result.
 */
#include "platform/sdl/VideoOverlay.h"

#include <gtest/gtest.h>

#include "engine/plugins/SimulatedKit.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "support/EngineTest.h"

namespace qe {
namespace {

constexpr float kFrame = 1.0f / 60;

class VideoOverlayTest : public test::EngineTest {
  protected:
    void showVideo() {
        // Three seconds far outlast the few frames a test steps, so the video cannot end by
        // itself.
        kit.setVideoSeconds(3);
        kit.adMob().show("rewarded");
        kit.update(kFrame);
        ASSERT_TRUE(kit.isPresenting());
    }
    DrawList drawn() {
        DrawList list;
        overlay.draw(list);
        return list;
    }

    SimulatedKit kit;
    // Bound to the kit, which must be declared first so that it is built before the overlay and
    // destroyed after it.
    VideoOverlay overlay{kit};
};

TEST_F(VideoOverlayTest, AbsentAndTransparentToTouchesWhileNoVideoShows) {
    EXPECT_EQ(drawn().size(), 0u);
    EXPECT_FALSE(overlay.touchBegan(VideoOverlay::kCloseCentre));
}

TEST_F(VideoOverlayTest, CoversTheScreenWithTheVideoAndItsCloseButton) {
    showVideo();
    auto out = OffscreenRenderer::create();
    ASSERT_NE(out, nullptr);
    out->render(drawn());
    Color4B corner = out->pixel(5, 1019);
    EXPECT_LT(corner.r, 40) << "dark panel";
    EXPECT_EQ(corner.a, 255);
    auto bright = [](Color4B c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    // The cross of the close button, at its centre (pixel rows run down).
    Vec2 close = VideoOverlay::kCloseCentre;
    EXPECT_TRUE(bright(out->pixel(int(close.x), 1024 - int(close.y))));
    int lit = 0;
    // Samples every second pixel of a block around the screen's centre.
    for (int y = 380; y < 640; y += 2)
        for (int x = 200; x < 568; x += 2) lit += bright(out->pixel(x, y)) ? 1 : 0;
    EXPECT_GT(lit, 200) << "the word Video and the countdown";
}

TEST_F(VideoOverlayTest, TakesEveryTouchAndTheCloseButtonSkipsTheVideo) {
    showVideo();
    EXPECT_TRUE(overlay.touchBegan({384, 512}));
    kit.update(kFrame);
    EXPECT_TRUE(kit.isPresenting()) << "a touch on the video itself does not close it";

    // The offset shows that the button has an area, not just a centre point.
    EXPECT_TRUE(overlay.touchBegan(VideoOverlay::kCloseCentre + Vec2(20, -20)));
    kit.update(kFrame);
    EXPECT_FALSE(kit.isPresenting());
    EXPECT_EQ(drawn().size(), 0u);
    EXPECT_FALSE(overlay.touchBegan({384, 512}));
}

}  // namespace
}  // namespace qe
