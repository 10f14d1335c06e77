// The mouse wheel on the selection screens: the episode list scrolls as a drag would.
#include <gtest/gtest.h>

#include "app/LevelSceneWordConnect.h"
#include "engine/nodes/ui/ScrollView.h"
#include "games/wheel/WheelGameFixture.h"

namespace qm::test {
namespace {

class SelectionMouseWheelTest : public WheelGameFixture {};

TEST_F(SelectionMouseWheelTest, TheEpisodeListScrollsUnderTheWheelAndBouncesAtItsEnds) {
    run(LevelSceneWordConnect::createScene());
    auto* list = dynamic_cast<LevelSceneWordConnect*>(director().getRunningScene()->getMainLayer());
    ASSERT_NE(list, nullptr);
    advance(2);
    qe::ui::ScrollView* view = list->scrollView();
    const qe::Rect box = view->getViewWorldRect();
    const qe::Vec2 middle{box.midX(), box.midY()};
    const float top = view->getScrolledPercentVertical();

    dispatcher().scrolled(middle, 300);  // a wheel turned towards the player: further down
    frames(1);
    const float down = view->getScrolledPercentVertical();
    EXPECT_GT(down, top);

    dispatcher().scrolled(middle, -3000);  // far past the top: pulled, then back at 0 %
    frames(1);
    EXPECT_LT(view->getScrolledPercentVertical(), 0);
    advance(qe::ui::ScrollView::kBounceBackSeconds + 0.1f);
    EXPECT_NEAR(view->getScrolledPercentVertical(), 0, 0.01);
}

}  // namespace
}  // namespace qm::test
