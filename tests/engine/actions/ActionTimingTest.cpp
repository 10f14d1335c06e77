/*
 * Runs actions on nodes frame by frame and checks on which frame they start, finish and call back,
 * and where they leave the node. The fixture puts a node into a running scene, and each test
 * starts actions on it and moves the clock with frames or advance. The numbers assume 60 frames
 * per second, so 0.1 s is 6 frames. Easing curves are also checked by themselves, as plain
 * functions of time without a scene.
 */
#include <gtest/gtest.h>

#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "support/EngineTest.h"

namespace qe::test {
namespace {

class ActionTimingTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
        node = Node::create();
        // The node has to be in the running scene, because the actions of a node outside it do not
        // move forward.
        scene->addChild(node);
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionTimingTest, DelayMoveCallLandsOnExpectedFrames) {
    int calledOnFrame = -1;
    // Declared outside the loop, since the callback captures it by reference and reads the frame
    // being run.
    int frame = 0;
    node->runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(0.3f, {120, 0}),
                                     CallFunc::create([&] { calledOnFrame = frame; })));
    for (frame = 1; frame <= 60; ++frame) {
        frames(1);
        if (frame == 30) {
            EXPECT_NEAR(node->getPositionX(), 0, 0.01) << "still waiting at 0.5 s";
        }
        // The delay ends on frame 30. Frame 39 is 9 of the move's 18 frames, so x is half of 120,
        // and the callback follows on frame 48.
        if (frame == 39) {
            EXPECT_NEAR(node->getPositionX(), 60, 0.01) << "half way at 0.65 s";
        }
    }
    EXPECT_EQ(calledOnFrame, 48);  // 0.8 s
    EXPECT_FLOAT_EQ(node->getPositionX(), 120);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, ZeroLengthActionsCompleteInTheFrameTheyStart) {
    // Started between frames (as from a touch handler).
    node->runAction(Sequence::create(RotateTo::create(0, 45), ScaleTo::create(0, 1, 250)));
    // Starting an action applies nothing yet: the sequence counts as running until the next frame
    // finishes both of its parts.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_FLOAT_EQ(node->getRotation(), 45);
    EXPECT_FLOAT_EQ(node->getScaleY(), 250);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // Started during a frame, from another action's callback and from a timer.
    Node* other = Node::create();
    scene->addChild(other);
    node->runAction(CallFunc::create([&] { other->runAction(Place::create({7, 8})); }));
    // With a delay of 0 the timer fires in the coming frame, so the rotation it starts must also
    // be finished within that one frame.
    node->scheduleOnce([&](float) { other->runAction(RotateTo::create(0, 90)); }, 0, "late");
    frames(1);
    EXPECT_EQ(other->getPosition(), Vec2(7, 8));
    EXPECT_FLOAT_EQ(other->getRotation(), 90);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, ActionStartedDuringAFrameIsTimedFromThatFrame) {
    int movedOnFrame = -1, frame = 0;
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                                         node->runAction(Sequence::create(
                                             DelayTime::create(0.1f),
                                             CallFunc::create([&] { movedOnFrame = frame; })));
                                     })));
    for (frame = 1; frame <= 20; ++frame) frames(1);
    // The first delay ends on frame 6. The frame that starts the second sequence adds no time to
    // it, otherwise the move would come before frame 12.
    EXPECT_EQ(movedOnFrame, 12);  // 6 frames, then 6 more
}

TEST_F(ActionTimingTest, RepeatForeverKeepsRunningAndKeepsPace) {
    int calls = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++calls; }))));
    // Ten seconds hold 40 rounds of 15 frames. Losing one frame per round would make each round 16
    // frames and give only 37 calls.
    advance(10);
    EXPECT_EQ(calls, 40);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, CompositesRunTheirPartsTheRightNumberOfTimes) {
    int calls = 0;
    node->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })), 3));
    auto* spawn = Spawn::create(MoveBy::create(0.2f, {10, 0}), FadeOut::create(0.5f));
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(spawn);
    // A spawn lasts as long as its longest part. The move ends at 0.2 s while the fade goes on to
    // 0.5 s.
    EXPECT_FLOAT_EQ(spawn->getDuration(), 0.5f);
    advance(0.2f);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(other->getPositionX(), 10);
    EXPECT_GT(other->getOpacity(), 0);
    advance(0.3f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(other->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions() + other->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, JumpByReturnsToItsStartAfterEachJump) {
    node->setPosition(100, 100);
    // Two jumps share the one second, so each takes 0.5 s and peaks at 0.25 s, 10 above the start.
    node->runAction(JumpBy::create(1.0f, {0, 0}, 10, 2));
    advance(0.25f);
    EXPECT_NEAR(node->getPositionY(), 110, 0.01);  // top of the first jump
    advance(0.25f);
    EXPECT_NEAR(node->getPositionY(), 100, 0.01);
    advance(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
}

TEST_F(ActionTimingTest, ActionsOfANodeThatIsNotRunningWaitUntilItEnters) {
    Node* loose = Node::create();
    loose->runAction(MoveTo::create(0.5f, {50, 0}));
    // This second must not count towards the move. Once the node enters the scene, the move still
    // needs its full 0.5 s.
    advance(1);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 0);
    scene->addChild(loose);
    advance(0.5f);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 50);
}

TEST_F(ActionTimingTest, CallbackThatRemovesItsOwnTargetIsSafe) {
    node->runAction(Sequence::create(DelayTime::create(0.1f),
                                     CallFunc::create([&] { node->removeFromParent(); }),
                                     MoveTo::create(1, {10, 10})));
    advance(0.5f);
    // Asks the scene and not the node, since removing the node may have released it.
    EXPECT_TRUE(scene->getChildren().empty());
}

struct EaseCase {
    EaseCurve curve;
    float rate, t, expected;
};

TEST(EasingTest, CurvesAtSamplePoints) {
    // In raises t to the rate, so 0.5 with rate 3 gives 0.125; Out uses the inverse power, so 0.25
    // with rate 2 gives 0.5. BounceIn mirrors BounceOut: 1 - 0.765625 = 0.234375 at the middle.
    const EaseCase cases[] = {
        {EaseCurve::In, 2, 0.5f, 0.25f},
        {EaseCurve::In, 3, 0.5f, 0.125f},
        {EaseCurve::Out, 2, 0.25f, 0.5f},
        {EaseCurve::InOut, 2, 0.25f, 0.125f},
        {EaseCurve::InOut, 2, 0.75f, 0.875f},
        {EaseCurve::BounceOut, 0, 1 / 2.75f, 1.0f},
        {EaseCurve::BounceOut, 0, 0.5f, 0.765625f},
        {EaseCurve::BounceIn, 0, 0.5f, 0.234375f},
        {EaseCurve::BounceIn, 0, 0.0f, 0.0f},
        {EaseCurve::BounceIn, 0, 1.0f, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(easeValue(c.curve, c.t, c.rate), c.expected, 1e-5)
            << "curve " << static_cast<int>(c.curve) << " at t=" << c.t;
}

TEST_F(ActionTimingTest, EasedMoveFollowsItsCurve) {
    node->runAction(EaseIn(MoveTo::create(1, {100, 0}), 2));
    advance(0.5f);
    // Half the time squared is 0.25, so the move has covered 25 of its 100 units.
    EXPECT_NEAR(node->getPositionX(), 25, 0.01);
    advance(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
}

TEST_F(ActionTimingTest, RelativeMovesAddUp) {
    // A shake (there and back, 0.2 s) over a 1 s fall: the fall keeps its pace and the
    // shake leaves no trace.
    node->setPosition(100, 600);
    node->runAction(MoveBy::create(1, {0, -600}));
    node->runAction(Sequence::create(MoveBy::create(0.05f, {-5, 0}), MoveBy::create(0.1f, {10, 0}),
                                     MoveBy::create(0.05f, {-5, 0})));
    // Three frames are 0.05 s: the shake has moved x by -5 to 95, and the fall has covered 600 *
    // 0.05 = 30, down to 570.
    frames(3);
    EXPECT_NEAR(node->getPositionX(), 95, 0.01);
    EXPECT_NEAR(node->getPositionY(), 570, 0.01);
    frames(57);
    EXPECT_NEAR(node->getPositionX(), 100, 0.01);
    EXPECT_NEAR(node->getPositionY(), 0, 0.01);

    // A jump made while a move runs is kept; MoveTo still goes to its end point.
    node->runAction(MoveBy::create(1, {60, 0}));
    frames(30);
    // Passes x back unchanged, so only y jumps. The move goes on from about 130 to 160 and must
    // not pull y back to its old value.
    node->setPosition(node->getPositionX(), 200);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 160, 0.01);
    EXPECT_NEAR(node->getPositionY(), 200, 0.01);
}

}  // namespace
}  // namespace qe::test
