/*
 * Shows the rating popup over a squeezed, touch-counting game layer and follows each way out of
 * it. An exit is chosen by a tap or the back key, a delay runs, and only then is isRateUsPopup
 * cleared, the popup removed and the closed callback called; ratings also open the store page.
 * Buttons answer only after the intro, so tests wait kIntroSeconds or longer before using one.
 * Between the choice and the removal the popup still takes all input.
 */
#include "app/RateUsPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Application.h"
#include "engine/device/UserDefault.h"
#include "engine/runtime/ScreenRegistry.h"
#include "kit/globals.h"
#include "support/GameTest.h"

namespace qm {
namespace {

// A finished level underneath: a squeezed game layer that counts the touches it gets.
class GameBelow : public qe::Layer {
  public:
    static GameBelow* create() { return qe::createAutoreleased<GameBelow>(); }
    bool init() override {
        qe::Layer::init();
        // The offset and squeeze would shift and shrink anything added inside this layer, which is
        // how a popup attached in the wrong place would be noticed.
        setPosition(0, 113);
        setScale(1, 0.76f);
        qe::EventListenerTouchOneByOne touch;
        touch.onTouchBegan = [this](qe::Touch*) {
            ++touches;
            // Accepts every touch that gets this far, so a count of 0 means something above took
            // them.
            return true;
        };
        addTouchListener(std::move(touch));
        return true;
    }
    int touches = 0;
};

constexpr float kIntroSeconds = 1.6f;  // the buttons pop in last

class RateUsPopupTest : public test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Scale_XY = 0.76f;
        scene = run(qe::Scene::create());
        game = GameBelow::create();
        scene->addChild(game);
        frames(1);
    }

    RateUsPopup* showPopup() {
        RateUsPopup* popup = RateUsPopup::show(game);
        // Counts closings rather than noting one, so a callback that ran twice would be caught.
        popup->setOnClosed([this] { ++closed; });
        frames(1);
        return popup;
    }
    // Picks from the unlit star images in the order findAll() returns them, from 0 to 4. at()
    // throws if there are fewer, instead of reading past the end.
    qe::Sprite* star(int i) const {
        auto stars = findAll([](qe::Node* n) {
            auto* s = dynamic_cast<qe::Sprite*>(n);
            return s && s->getImageName() == "rate_star_2.png";
        });
        return static_cast<qe::Sprite*>(stars.at(static_cast<size_t>(i)));
    }
    // The image alone does not mean a star is lit: it also has to be effectively visible, which
    // hidden ones are not.
    int litStars() const {
        return static_cast<int>(findAll([](qe::Node* n) {
                                    auto* s = dynamic_cast<qe::Sprite*>(n);
                                    return s && s->getImageName() == "rate_star_1.png" &&
                                           s->isEffectivelyVisible();
                                }).size());
    }
    // True while the popup is in the scene at all, so false means it was removed and not just
    // faded out.
    bool popupShown() const { return findByImage("rate_pop.png") != nullptr; }

    enum class Exit { Close, Rate, FirstStar, FifthStar, BackKey };
    void take(Exit exit) {
        switch (exit) {
            case Exit::Close:
                tapNode(findByImage("rate_close_btn.png"));
                break;
            case Exit::Rate:
                tapNode(findByImage("rate_us_button.png"));
                break;
            case Exit::FirstStar:
                tapNode(star(0));
                break;
            case Exit::FifthStar:
                tapNode(star(4));
                break;
            case Exit::BackKey:
                back();
                break;
        }
    }

    qe::Scene* scene = nullptr;
    GameBelow* game = nullptr;
    int closed = 0;
};

TEST_F(RateUsPopupTest, EveryExitClearsTheFlagAndOnlyRatingsOpenTheStorePage) {
    using enum Exit;
    struct Case {
        const char* name;
        Exit exit;
        float delay;  // seconds from the tap (or key) to the exit
        bool clicks;
        bool opensStore;
        int lit;
    };
    const Case cases[] = {
        {"close", Close, 0.8f, true, false, 0},
        {"rate", Rate, 0.8f, true, true, 0},
        {"first star", FirstStar, 1.0f, true, true, 1},
        {"fifth star", FifthStar, 1.0f, true, true, 5},
        {"back key", BackKey, 0.5f, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Addresses opened in earlier rows are forgotten, as each row compares the whole list.
        qe::Application::clear();
        closed = 0;
        // A level end may leave the touch system off; the popup must still be answerable.
        dispatcher().setEnabled(false);
        showPopup();
        EXPECT_TRUE(isRateUsPopup);
        advance(kIntroSeconds);
        takeEffects();

        take(c.exit);
        // The buttons and stars click once; the back key is silent.
        EXPECT_EQ(takeEffects().size(), c.clicks ? 1u : 0u);
        advance(0.4f);
        EXPECT_EQ(litStars(), c.lit);
        // Stops 0.1 s before the exit is due, and the later step of 0.15 s ends 0.05 s after it.
        // For a star with a delay of 1.0 s the popup is checked at 0.9 s and again at 1.05 s.
        advance(c.delay - 0.4f - 0.1f);
        EXPECT_TRUE(isRateUsPopup);
        EXPECT_TRUE(popupShown());

        advance(0.15f);
        EXPECT_FALSE(isRateUsPopup);
        EXPECT_FALSE(popupShown());
        EXPECT_EQ(closed, 1);
        std::vector<std::string> expected;
        if (c.opensStore) expected.push_back(RateUsPopup::kStoreAddress);
        EXPECT_EQ(qe::Application::recorded(), expected);
    }
    EXPECT_TRUE(qe::Application::isOpenableURL(RateUsPopup::kStoreAddress));
}

TEST_F(RateUsPopupTest, CoversTheGameUntilItHasClosed) {
    showPopup();
    EXPECT_TRUE(qe::UserDefault::getInstance().getBoolForKey(RateUsPopup::kShownKey));
    EXPECT_EQ(findByImage("rate_pop.png")->getParent()->getParent(), scene)
        << "the popup sits on the scene, not inside the squeezed game layer";
    qe::Rect dimmed = findByImage("bg_blank.png")->getWorldBoundingBox();
    // The window is 1024 high. Inside the squeezed layer a backdrop of that height would start at
    // 113 and leave the bottom uncovered.
    EXPECT_LE(dimmed.minY(), 0);
    EXPECT_GE(dimmed.maxY(), 1024);

    // During the intro nothing answers, and the game below gets nothing either.
    advance(0.6f);
    tapNode(star(2));
    // A star takes 1.0 s to close the popup, so a tap accepted at 0.6 s would have closed it by
    // 1.6 s, well before this wait ends at 2.6 s.
    advance(2.0f);
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(litStars(), 0);
    EXPECT_EQ(game->touches, 0);

    // Once an exit is chosen, a second one does not open the store again.
    tapNode(star(0));
    tapNode(star(4));
    back();
    // Longer than the 1.0 s of a star exit, so the popup is gone and the lone store page and
    // closing are final.
    advance(1.2f);
    EXPECT_EQ(qe::Application::recorded().size(), 1u);
    EXPECT_EQ(closed, 1);

    // With the popup gone, touches reach the game again.
    tap(384, 300);
    EXPECT_EQ(game->touches, 1);
}

TEST_F(RateUsPopupTest, HeadlessLayerShowsItOnTheRunningScene) {
    registerRateUsPopup();
    const qe::ScreenEntry* entry = qe::ScreenRegistry::getInstance().find("RateUsPopup");
    ASSERT_TRUE(entry && entry->layer);
    // The callback gets no parent node, so the popup has to find the running scene by itself.
    entry->layer();
    frames(1);
    EXPECT_TRUE(popupShown());
    EXPECT_TRUE(isRateUsPopup);
    EXPECT_TRUE(qe::UserDefault::getInstance().getBoolForKey(RateUsPopup::kShownKey));
}

}  // namespace
}  // namespace qm
