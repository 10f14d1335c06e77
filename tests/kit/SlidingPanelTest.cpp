/*
 * Slides a panel in, closes it by its button or the back key, and checks the timing, the clean-up
 * and that closing happens once. A close first waits for its delay, then slides out, then calls
 * onClosed and leaves the scene. The cases cover a panel on a layer and one in a scene of its own,
 * with and without touch dispatch switched off meanwhile. The back key works only while an overlay
 * is held.
 */
#include "kit/SlidingPanel.h"

#include "engine/nodes/Sprite.h"
#include "kit/Overlay.h"
#include "kit/globals.h"
#include "support/GameTest.h"

namespace qm::test {
namespace {

constexpr const char* kOverlay = "ShopScreen";
constexpr qe::Vec2 kCloseAt{384, 512};
constexpr float kSlideInSeconds = 0.5f;

// A panel with a close button in its middle; it counts the taps its listener gets.
class TestPanel : public SlidingPanel {
  public:
    static TestPanel* create(SlidingPanelDef def) {
        return qe::createAutoreleased<TestPanel>(std::move(def));
    }
    using SlidingPanel::init;
    bool init(SlidingPanelDef def) {
        if (!SlidingPanel::init(std::move(def))) return false;
        close_ = qe::Sprite::create("close_button.png");
        close_->setPosition(kCloseAt);
        addChild(close_);
        qe::EventListenerTouchOneByOne touches;
        touches.onTouchBegan = [this](qe::Touch* t) {
            ++taps;
            // The button's box is in the panel's own coordinates, so the touch is converted first.
            // Comparing screen coordinates would miss whenever the panel is not at the origin.
            if (close_->getBoundingBox().containsPoint(convertToNodeSpace(t->getLocation())))
                closeByButton(close_);
            // Every touch is claimed, on the button or not, so taps counts all touches that reach
            // the listener.
            return true;
        };
        touches.swallowTouches = true;
        listenForTouches(std::move(touches));
        return true;
    }
    qe::Sprite* close_ = nullptr;
    int taps = 0;
};

class SlidingPanelTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Scale_XY = 0.76f;
        base = runEmptyScene();
    }
    qe::Scene* base = nullptr;
};

TEST_F(SlidingPanelTest, SlidesInToItsPlaceAndOutOnceItIsClosed) {
    struct Case {
        const char* name;
        bool byBackKey;
        bool ownScene;
        bool silencesTouches;
        float delay;  // seconds from the close to the slide out
    };
    // The delays differ from each other so that a close using the wrong one of the two definition
    // fields would finish at the wrong time.
    const Case cases[] = {
        {"close button, layer", false, false, false, 0.5f},
        {"back key, layer, touches silenced", true, false, true, 1.0f},
        {"close button, own scene, touches silenced", false, true, true, 0.8f},
        {"back key, own scene", true, true, false, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlidingPanelDef def = defaultSlidingPanelDef();
        def.popsScene = c.ownScene;
        def.silencesTouches = c.silencesTouches;
        (c.byBackKey ? def.backKeyCloseDelay : def.buttonCloseDelay) = c.delay;
        int closed = 0;
        qe::Vec2 whereClosed;
        TestPanel* panel = nullptr;
        // Captures the panel variable by reference, because the panel is created only after the
        // definition is complete. The callback may therefore not run before create has returned.
        // It notes the position at that moment, since the panel is taken away afterwards.
        def.onClosed = [&] {
            ++closed;
            whereClosed = panel->getPosition();
            releaseOverlay(kOverlay);
        };
        panel = TestPanel::create(std::move(def));
        // Keeps the panel alive after it has left the scene, for the checks that follow the close.
        qe::RefPtr<TestPanel> keep(panel);
        // The back key is ignored without a held overlay. onClosed releases it, so every case
        // starts with none held.
        holdOverlay(kOverlay);
        if (c.ownScene) {
            qe::Scene* own = qe::Scene::create();
            own->addChild(panel);
            director().pushScene(own);
            // In its own scene the panel is not slid in by the test; it must already be in place
            // after one frame.
            frames(1);
        } else {
            panel->slideIn(base, 100, kSlideInSeconds);
            advance(kSlideInSeconds);
        }
        EXPECT_FLOAT_EQ(panel->getPositionX(), 0);
        EXPECT_FLOAT_EQ(panel->getPositionY(), 113);

        if (c.byBackKey)
            back();
        else
            tapNode(panel->close_);
        EXPECT_TRUE(panel->isClosing());
        EXPECT_EQ(dispatcher().isEnabled(), !c.silencesTouches);
        const int taps = panel->taps;
        // A second tap and a second back press during the close must neither reach the listener
        // nor start another close.
        tapNode(panel->close_);
        back();
        EXPECT_EQ(panel->taps, taps) << "its listeners are off while it closes";

        // Stops 0.1 s before the slide out ends, where onClosed is still too early. The 0.2 s
        // after it crosses the end by 0.1 s.
        advance(c.delay + defaultSlidingPanelDef().slideOutSeconds - 0.1f);
        EXPECT_EQ(closed, 0);
        advance(0.2f);
        EXPECT_EQ(closed, 1);
        EXPECT_FLOAT_EQ(whereClosed.x, kSlideStart.x);
        EXPECT_FLOAT_EQ(whereClosed.y, kSlideStart.y);
        if (!c.ownScene) {
            EXPECT_EQ(panel->getParent(), nullptr);
        }
        EXPECT_EQ(director().getRunningScene(), base);
        EXPECT_EQ(director().getSceneStack().size(), 1u);
        // Touch dispatch is shared by the whole game, so a panel that silenced it must have
        // switched it on again by now.
        EXPECT_TRUE(dispatcher().isEnabled());
        // Leaves time for a late second call of onClosed to show up.
        advance(1);
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(SlidingPanelTest, BackKeyIsLeftAloneWithoutAnOverlayUp) {
    // No overlay is held here, unlike in the cases above, and that alone makes the back key do
    // nothing.
    TestPanel* panel = TestPanel::create(defaultSlidingPanelDef());
    panel->slideIn(base, 100, kSlideInSeconds);
    advance(kSlideInSeconds);
    back();
    EXPECT_FALSE(panel->isClosing());
}

}  // namespace
}  // namespace qm::test
