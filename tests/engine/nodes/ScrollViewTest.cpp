#include <gtest/gtest.h>

#include <vector>

#include "engine/nodes/ui/Button.h"
#include "engine/nodes/ui/ScrollView.h"
#include "support/EngineTest.h"
#include "support/TestImages.h"

namespace qe::test {
namespace {

class ScrollViewTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets.addImage("tile.png", 200, 100);
        Scene* scene = run(Scene::create());
        view = ui::ScrollView::create();
        view->setViewSize({768, 400});
        view->setPosition(0, 300);
        view->setInnerContainerSize({768, 1200});
        scene->addChild(view);
        for (int i = 0; i < 10; ++i) {
            auto* b = ui::Button::create("tile.png");
            b->setPosition(384, 1150 - 110.0f * i);
            b->setTag(i);
            b->addTouchEventListener([this](Ref* sender, ui::TouchEventType type) {
                events.push_back({static_cast<Node*>(sender)->getTag(), type});
            });
            view->addToContainer(b);
        }
    }
    TempAssets assets;
    ui::ScrollView* view = nullptr;
    std::vector<std::pair<int, ui::TouchEventType>> events;
};

TEST_F(ScrollViewTest, PercentZeroShowsTheTopAndValuesPastTheEndsPullPast) {
    // A new view shows the top of its container: tile 0 (y 1150 in the container).
    EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionY(), 400 - 1200);
    view->jumpToPercentVertical(100);
    EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionY(), 0);
    view->jumpToPercentVertical(-30);
    EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionY(), -800 * 1.3f);
    view->scrollToPercentVertical(50, 0.5f);
    advance(0.5f);
    EXPECT_NEAR(view->getScrolledPercentVertical(), 50, 0.01);
}

TEST_F(ScrollViewTest, ATapPressesTheButtonAndADragScrollsInstead) {
    // Tile 0 is at container y 1150 -> view y 350 -> world y 650.
    tap(384, 650);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], std::make_pair(0, ui::TouchEventType::BEGAN));
    EXPECT_EQ(events[1], std::make_pair(0, ui::TouchEventType::ENDED));

    events.clear();
    float before = view->getInnerContainer()->getPositionY();
    down(384, 650);
    move(384, 655);  // within the threshold: still a press
    move(384, 700);
    move(384, 750);
    up(384, 750);
    EXPECT_NEAR(view->getInnerContainer()->getPositionY(), before + 100, 0.01);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().second, ui::TouchEventType::CANCELED);
    for (auto& e : events) EXPECT_NE(e.second, ui::TouchEventType::ENDED);
}

TEST_F(ScrollViewTest, ButtonsOutsideTheViewCannotBeHit) {
    // Tile 9 sits at container y 160 -> world y -340: scrolled out of view, but move the
    // view so its world box would be on screen at y 100 (below the view's bottom at 300).
    view->jumpToPercentVertical(40);  // inner y = -480 -> tile 9 at world 160 - 480 + 300 = -20
    view->jumpToPercentVertical(0);
    view->getInnerContainer()->setPositionY(-360);  // tile 9 at world 100
    tap(384, 100);
    EXPECT_TRUE(events.empty());
}

TEST_F(ScrollViewTest, BounceBringsAPulledViewBack) {
    view->setBounceEnabled(true);
    down(384, 500);
    move(384, 450);
    move(384, 400);
    up(384, 400);  // dragged down past the top end
    EXPECT_LT(view->getInnerContainer()->getPositionY(), -800);
    advance(ui::ScrollView::kBounceBackSeconds + 0.05f);
    EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionY(), -800);
}

TEST_F(ScrollViewTest, TheMouseWheelMovesTheContentAsTheSameDragWould) {
    struct Case {
        bool bounce;
        float start;  // inner y before
        float amount;
    };
    const Case cases[] = {
        {false, -800, 150},   // inside the range
        {false, -800, -150},  // past the top end: stops there
        {false, -50, 200},    // past the bottom end
        {true, -800, -150},   // pulled past with resistance, then springs back
        {true, -50, 200},
    };
    auto inner = [this] { return view->getInnerContainer()->getPositionY(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bounce << " " << c.start << " " << c.amount);
        view->setBounceEnabled(c.bounce);
        view->getInnerContainer()->setPositionY(c.start);
        down(384, 500);
        move(384, 500 + c.amount);
        up(384, 500 + c.amount);
        const float dragged = inner();
        advance(ui::ScrollView::kBounceBackSeconds + 0.05f);
        const float settled = inner();
        events.clear();

        view->getInnerContainer()->setPositionY(c.start);
        dispatcher().scrolled({384, 500}, c.amount);
        frames(1);  // as the touch helpers run one frame per event
        EXPECT_FLOAT_EQ(inner(), dragged);
        advance(ui::ScrollView::kBounceBackSeconds + 0.05f);
        EXPECT_FLOAT_EQ(inner(), settled);
        EXPECT_TRUE(events.empty()) << "a wheel presses no button";
    }
}

TEST_F(ScrollViewTest, TheMouseWheelOutsideTheViewOrDuringATouchDoesNothing) {
    const float before = view->getInnerContainer()->getPositionY();
    dispatcher().scrolled({384, 100}, 150);  // below the view
    EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionY(), before);
    down(384, 500);
    dispatcher().scrolled({384, 500}, 150);
    up(384, 500);
    EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionY(), before);
    view->setVisible(false);
    dispatcher().scrolled({384, 500}, 150);
    EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionY(), before);
}

}  // namespace
}  // namespace qe::test
