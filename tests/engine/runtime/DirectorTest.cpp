/*
 * Checks how the director moves between scenes (push, pop, replace, fade, pop to root), how
 * pausing and stopping affect time, how a scene that never ran is freed, and how window pixels map
 * to design coordinates. The scene-change tests run a ProbeScene, whose poll count, moving node
 * and touch count show whether it is live, and whose optional flag shows when it has been
 * destroyed. After a scene change the tests run at least one frame before they read the outcome.
 * Frames are simulated at 60 per second, so elapsed time can be compared with exact call counts.
 */
#include <gtest/gtest.h>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/runtime/Transition.h"
#include "support/EngineTest.h"

namespace qe::test {
namespace {

// A scene that counts its polls and touches and reports its own destruction.
class ProbeScene : public Scene {
  public:
    // The destructor writes through this pointer, so the flag must outlive the scene; null means
    // that nothing is reported.
    static ProbeScene* create(bool* destroyed = nullptr) {
        auto* s = createAutoreleased<ProbeScene>();
        s->destroyed_ = destroyed;
        return s;
    }
    bool init() override {
        Scene::init();
        schedule([this](float) { ++polls; }, 0, "poll");
        mover = Node::create();
        addChild(mover);
        // 100 units in 10 s is 10 units per second of running time, the figure the pause test
        // measures against.
        mover->runAction(MoveBy::create(10, {100, 0}));
        addTouchListener({.onTouchBegan = [this](Touch*) {
            ++touches;
            return true;
        }});
        return true;
    }
    ~ProbeScene() override {
        if (destroyed_) *destroyed_ = true;
    }
    int polls = 0, touches = 0;
    Node* mover = nullptr;

  private:
    bool* destroyed_ = nullptr;
};

using DirectorTest = EngineTest;

TEST_F(DirectorTest, PushedOverSceneStandsStillAndResumesAfterPop) {
    auto* below = run(ProbeScene::create());
    advance(1);
    int polls = below->polls;
    float x = below->mover->getPositionX();

    director().pushScene(ProbeScene::create());
    advance(2);
    EXPECT_EQ(below->polls, polls);
    EXPECT_FLOAT_EQ(below->mover->getPositionX(), x);
    tap(10, 10);
    EXPECT_EQ(below->touches, 0);

    director().popScene();
    // One frame lets the pop take effect before the baseline is read, so the 60 polls counted next
    // cover one clean second.
    frames(1);
    int resumedPolls = below->polls;
    advance(1);
    EXPECT_EQ(below->polls, resumedPolls + 60);
    tap(10, 10);
    EXPECT_EQ(below->touches, 1);
    EXPECT_EQ(director().getSceneStack().size(), 1u);
}

TEST_F(DirectorTest, ReplaceWithFadeTimingTouchesAndCleanup) {
    bool oldDestroyed = false;
    auto* old = run(ProbeScene::create(&oldDestroyed));
    auto* next = ProbeScene::create();
    director().replaceScene(TransitionFade::create(1.0f, next));
    frames(1);
    EXPECT_TRUE(director().isInTransition());
    EXPECT_TRUE(next->isRunning()) << "the incoming scene starts with the transition";
    EXPECT_TRUE(old->isRunning()) << "the outgoing scene is shown until the end";

    tap(10, 10);
    EXPECT_EQ(next->touches + old->touches, 0) << "touches are ignored during a transition";

    // Together with the frame above this makes 61 frames, just past the end of the 60-frame fade.
    advance(1);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(director().getRunningScene(), next);
    EXPECT_TRUE(oldDestroyed);
    tap(10, 10);
    EXPECT_EQ(next->touches, 1);
}

TEST_F(DirectorTest, CallbackThatReplacesTheRunningSceneIsSafe) {
    bool destroyed = false;
    auto* first = run(ProbeScene::create(&destroyed));
    // The replacement is requested by an action of the very scene being replaced, and the third
    // step still touches its mover. Destroying the scene on the spot would leave that step working
    // on freed memory.
    first->mover->runAction(
        Sequence::create(DelayTime::create(0.1f),
                         CallFunc::create([&] { director().replaceScene(Scene::create()); }),
                         CallFunc::create([&] { first->mover->setPosition(1, 2); })));
    advance(0.5f);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(director().getSceneStack().size(), 1u);
}

TEST_F(DirectorTest, PauseStopsTheClockOfActionsButNotTheFrames) {
    auto* scene = run(ProbeScene::create());
    director().pause();
    advance(1);
    // The tolerance leaves room for one frame of movement, 10 / 60 = 0.17 units.
    EXPECT_NEAR(scene->mover->getPositionX(), 0, 0.2);
    director().resume();
    director().stopAnimation();
    unsigned long frames0 = director().getTotalFrames();
    advance(1);
    EXPECT_EQ(director().getTotalFrames(), frames0) << "background: no frames at all";
    director().startAnimation();
    advance(1);
    // One second of movement gives 10. Had the paused or the stopped second been counted as well,
    // x would be near 20.
    EXPECT_NEAR(scene->mover->getPositionX(), 10, 0.5);
}

TEST_F(DirectorTest, PopToRootLeavesOnlyTheBottomScene) {
    auto* root = run(ProbeScene::create());
    bool a = false, b = false;
    director().pushScene(ProbeScene::create(&a));
    frames(1);
    director().pushScene(ProbeScene::create(&b));
    frames(1);
    director().popToRootScene();
    frames(1);
    // Both the covered middle scene and the top one have to go, not just the one on screen.
    EXPECT_TRUE(a && b);
    EXPECT_EQ(director().getRunningScene(), root);
    EXPECT_TRUE(root->isRunning());
}

TEST_F(DirectorTest, ASceneBuiltAndDroppedWithoutRunningFreesItsAnimatedChildren) {
    bool destroyed = false;
    struct Probe : Node {
        bool* flag = nullptr;
        ~Probe() override { *flag = true; }
    };
    {
        Scene* scene = Scene::create();
        auto* probe = new Probe();
        probe->flag = &destroyed;
        probe->autorelease();
        // An endless action never finishes by itself, so it can only disappear together with its
        // node.
        probe->runAction(RepeatForever::create(RotateBy::create(1, 360)));
        scene->addChild(probe);
    }
    // Draining drops the pool's references; nothing else holds the scene, so it is freed and
    // releases its child.
    AutoreleasePool::drain();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(director().getActionManager().runningActionCount(), 0u);
}

TEST_F(DirectorTest, ExactFitMapsWindowPixelsOntoTheDesignSpace) {
    director().setFrameSize({576, 768});
    // Window y grows downwards and design y upwards, so the window's top left is design (0, 1024).
    // The scale here is 576 / 768 = 0.75 on both axes.
    EXPECT_EQ(director().frameToDesign({0, 0}), Vec2(0, 1024));
    EXPECT_EQ(director().frameToDesign({576, 768}), Vec2(768, 0));
    director().setFrameSize({1000, 500});  // landscape window: stretched, not letterboxed
    EXPECT_EQ(director().frameToDesign({500, 250}), Vec2(384, 512));
    EXPECT_EQ(director().getWinSize(), Size(768, 1024));
}

}  // namespace
}  // namespace qe::test
