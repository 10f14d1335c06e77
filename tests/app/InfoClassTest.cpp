/*
 * Checks the rules popup pushed over a running scene: which image it shows for the current game,
 * and how the back key and a touch close it. Each test starts from one empty scene, so a stack
 * size of 1 afterwards means that only the popup was popped.
 */
#include "app/InfoClass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "kit/globals.h"
#include "support/GameTest.h"

namespace qm {
namespace {

class InfoClassTest : public test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Scale_XY = 0.76f;
        run(qe::Scene::create());
    }
    // Set isWordBattle before calling this, because the popup is built here. One frame is run
    // before the running screen is checked.
    void pushInfo() {
        director().pushScene(InfoClass::createScene());
        frames(1);
        ASSERT_EQ(runningScreen(), "InfoClass");
    }
    size_t stackSize() { return director().getSceneStack().size(); }
};

TEST_F(InfoClassTest, ShowsWordBattleRulesOnlyInWordBattle) {
    struct Case {
        bool wordBattle;
        const char* shown;
        const char* hidden;
    };
    const Case cases[] = {
        {true, "t_info_pop.png", "info_pop.png"},
        {false, "info_pop.png", "t_info_pop.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        isWordBattle = c.wordBattle;
        pushInfo();
        EXPECT_NE(findByImage(c.shown), nullptr);
        EXPECT_EQ(findByImage(c.hidden), nullptr);
        director().popScene();
        frames(1);
    }
}

TEST_F(InfoClassTest, BackKeyVibratesAndPopsOnlyThePopup) {
    pushInfo();
    // A touch within the same frame must not pop the game underneath as well.
    dispatcher().keyPressed(qe::KeyCode::Back);
    dispatcher().keyReleased(qe::KeyCode::Back);
    dispatcher().touchBegan({384, 512});
    dispatcher().touchEnded({384, 512});
    frames(2);
    EXPECT_EQ(qe::Device::recorded(), std::vector<float>{InfoClass::kBackVibration});
    // The scene from SetUp and the popup make 2, so one pop leaves 1; a second pop, from the
    // touch, would take the scene underneath too.
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_TRUE(takeEffects().empty());
}

TEST_F(InfoClassTest, AnyTouchClicksAndPops) {
    pushInfo();
    tap(40, 40);
    frames(1);
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"button_common.mp3"});
    EXPECT_TRUE(qe::Device::recorded().empty());
}

}  // namespace
}  // namespace qm
