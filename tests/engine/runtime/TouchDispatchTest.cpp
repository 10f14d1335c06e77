/*
 * Checks who receives a touch and where it lands: the order in which listeners are asked, claiming
 * and swallowing, switching listeners or the whole dispatcher off, hit tests through a scaled
 * layer, and menu items. The listener tests use probes that log their name in `asked` when a touch
 * begins and in `ended` when it is lifted, so the two lists show the path a tap took.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "support/EngineTest.h"
#include "support/TestImages.h"

namespace qe::test {
namespace {

class TouchDispatchTest : public EngineTest {
  protected:
    // Adds a node at z with a listener that logs its name and claims when asked to.
    Node* addProbe(Node* parent, const std::string& name, int z, bool claims, bool swallows) {
        Node* n = Node::create();
        parent->addChild(n, z);
        EventListenerTouchOneByOne l;
        l.swallowTouches = swallows;
        // Name and answer are captured by value because the listener outlives this call.
        l.onTouchBegan = [this, name, claims](Touch*) {
            asked.push_back(name);
            return claims;
        };
        l.onTouchEnded = [this, name](Touch*) { ended.push_back(name); };
        listeners[name] = n->addTouchListener(std::move(l));
        return n;
    }
    std::vector<std::string> asked, ended;
    std::map<std::string, TouchListenerPtr> listeners;
};

TEST_F(TouchDispatchTest, LastDrawnIsAskedFirstAndSwallowStopsTheRest) {
    struct Case {
        bool topClaims, topSwallows;
        std::vector<std::string> asked, ended;
    };
    // The middle probe claims and swallows, so the bottom one is not asked in any case. The third
    // case shows that swallowing counts only together with a claim: top declines, and middle is
    // asked although top would swallow.
    const Case cases[] = {
        {true, true, {"top"}, {"top"}},
        {true, false, {"top", "middle"}, {"top", "middle"}},
        {false, true, {"top", "middle"}, {"middle"}},
    };
    for (const auto& c : cases) {
        Scene* scene = run(Scene::create());
        addProbe(scene, "bottom", 0, false, false);
        Node* holder = Node::create();
        scene->addChild(holder, 1);
        addProbe(holder, "middle", 0, true, true);  // child of a later sibling: drawn above
        addProbe(scene, "top", 5, c.topClaims, c.topSwallows);
        asked.clear();
        ended.clear();
        tap(10, 10);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(ended, c.ended);
        director().reset();
    }
}

TEST_F(TouchDispatchTest, DisabledListenersAndTheDispatcherSwitch) {
    Scene* scene = run(Scene::create());
    addProbe(scene, "a", 0, true, false);
    addProbe(scene, "b", 1, true, false);
    int keys = 0;
    scene->addKeyListener({.onKeyReleased = [&](KeyCode k) { keys += k == KeyCode::Back; }});

    // Probe b lies above a and does not swallow, so if it were still enabled the log would read b,
    // a.
    listeners["b"]->enabled = false;
    tap(1, 1);
    EXPECT_EQ(asked, std::vector<std::string>{"a"});

    dispatcher().setEnabled(false);
    tap(1, 1);
    back();
    // The log still holds the one entry from the first tap.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(keys, 0);

    dispatcher().setEnabled(true);
    back();
    EXPECT_EQ(keys, 1);
}

TEST_F(TouchDispatchTest, HitTestThroughThePhoneSqueeze) {
    TempAssets assets;
    assets.addImage("button.png", 100, 50);
    assets.addImage("background.png", 768, 1024);
    Scene* scene = run(Scene::create());
    Layer* layer = Layer::create();
    layer->setPosition(0, 113);
    layer->setScaleY(0.76f);
    scene->addChild(layer);
    Sprite* background = Sprite::create("background.png");
    background->setPosition(384, 512);
    background->setScaleY(1.35f);
    layer->addChild(background);
    Sprite* button = Sprite::create("button.png");
    button->setPosition(384, 600);
    layer->addChild(button);

    // The background is 1024 * 1.35 = 1382.4 high around y 512, so it spans -179.2 to 1203.2 in
    // the layer. Scaled by 0.76 and moved up by 113, that is -23.2 to 1027.4 in the view, enough
    // to cover 0 to 1024.
    Rect cover = background->getWorldBoundingBox();
    EXPECT_LE(cover.minY(), 0);
    EXPECT_GE(cover.maxY(), 1024);
    EXPECT_NEAR(cover.minY(), -23, 1);

    // The button's centre is seen at 600 * 0.76 + 113 = 569 in the view.
    struct Case {
        Vec2 view;
        bool hits;
    };
    // The button spans x 334 to 434 and y 575 to 625 in the layer, which is y 550 to 588 in the
    // view. Its unscaled position, y 600, therefore misses.
    const Case cases[] = {{{384, 569}, true},
                          {{384, 600}, false},
                          {{430, 588}, true},
                          {{440, 569}, false},
                          {{384, 548}, false}};
    for (const auto& c : cases) {
        Vec2 local = layer->convertToNodeSpace(c.view);
        EXPECT_EQ(button->getBoundingBox().containsPoint(local), c.hits)
            << "view point " << c.view.x << "," << c.view.y;
    }
}

TEST_F(TouchDispatchTest, MenuItemsAndAFullWindowItemThatSwallowsTaps) {
    TempAssets assets;
    assets.addImage("item.png", 80, 40);
    Scene* scene = run(Scene::create());
    addProbe(scene, "underneath", 0, true, false);
    int activated = 0;
    auto* item = MenuItemImage::create("item.png", "", [&](Ref*) { ++activated; });
    item->setPosition(200, 200);
    auto* blocker = MenuItem::create();
    blocker->setContentSize(director().getWinSize());
    blocker->setPosition(384, 512);
    // The two items overlap at (200, 200), and the small one, listed last, has to win there.
    Menu* menu = Menu::create({blocker, item});
    scene->addChild(menu, 1);

    tap(200, 200);
    EXPECT_EQ(activated, 1);
    down(200, 200);
    up(600, 600);  // lifted elsewhere: not activated
    EXPECT_EQ(activated, 1);
    tap(700, 900);  // the full-window item takes it
    // The menu lies above the probe and takes the touches both on the small item and elsewhere, so
    // the probe is not asked once.
    EXPECT_TRUE(asked.empty());
}

}  // namespace
}  // namespace qe::test
