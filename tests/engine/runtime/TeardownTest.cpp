/*
 * Builds scenes full of nodes that each hold one endless action and one touch listener, removes
 * some or all of them, and compares the action manager's and the dispatcher's counts with the
 * nodes left. Counts alone could hide a stale callback, so the tests also send a touch and look at
 * who was asked. The touch handlers return false, so no listener claims the touch and it goes on
 * to the next one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Scene.h"
#include "support/EngineTest.h"

namespace qe::test {
namespace {

// Removal marks actions and listeners and sweeps them later: what is left must still run,
// what was removed must never run again, whatever order the nodes go in.
class TeardownTest : public EngineTest {
  protected:
    static constexpr int kNodes = 40;

    // kNodes children, each turning forever and listening for touches that log its index.
    std::vector<Node*> build(Scene* scene) {
        std::vector<Node*> nodes;
        for (int i = 0; i < kNodes; ++i) {
            Node* n = Node::create();
            n->setContentSize({768, 1024});
            // One full turn a second is about 6 degrees a frame at 60 frames a second, so one
            // frame is enough to tell a running action from a stopped one.
            n->runAction(RepeatForever::create(RotateBy::create(1, 360)));
            EventListenerTouchOneByOne l;
            // The index is captured by value, so each listener logs its own node and not the
            // loop's last value.
            l.onTouchBegan = [this, i](Touch*) {
                asked.push_back(i);
                return false;
            };
            n->addTouchListener(std::move(l));
            scene->addChild(n);
            nodes.push_back(n);
        }
        return nodes;
    }
    std::vector<int> asked;
};

TEST_F(TeardownTest, RemovedNodesStopWhileTheRestKeepRunning) {
    struct Case {
        const char* name;
        bool (*removed)(int);
    };
    const Case cases[] = {
        {"every other", [](int i) { return i % 2 == 0; }},
        {"all but the last", [](int i) { return i != kNodes - 1; }},
        {"the first few", [](int i) { return i < 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene* scene = run(Scene::create());
        std::vector<Node*> nodes = build(scene);
        frames(1);
        size_t kept = 0;
        for (int i = kNodes - 1; i >= 0; --i) {
            if (c.removed(i))
                nodes[i]->removeFromParentAndCleanup(true);
            else
                ++kept;
        }
        // No frame has run since the removals, so the counts must leave out marked entries that
        // are not swept yet. The three cases keep 20, 1 and 37 nodes.
        EXPECT_EQ(director().getActionManager().runningActionCount(), kept);
        EXPECT_EQ(dispatcher().touchListenerCount(), kept);
        asked.clear();
        dispatcher().touchBegan({10, 10});
        std::vector<int> expected;
        // Listeners are asked from the node added last to the one added first: 39, 38 and so on
        // down to 3 in the third case.
        for (int i = kNodes - 1; i >= 0; --i)
            if (!c.removed(i)) expected.push_back(i);
        EXPECT_EQ(asked, expected);
        dispatcher().touchEnded({10, 10});
        for (int i = 0; i < kNodes; ++i) {
            // A removed node may already be destroyed, so its pointer must not be used here.
            if (c.removed(i)) continue;
            float before = nodes[i]->getRotation();
            frames(1);
            EXPECT_NE(nodes[i]->getRotation(), before) << "node " << i;
        }
        director().reset();
        EXPECT_EQ(director().getActionManager().runningActionCount(), 0u);
        EXPECT_EQ(dispatcher().touchListenerCount(), 0u);
    }
}

TEST_F(TeardownTest, ASceneLeavingStopsEveryActionAndListener) {
    Scene* first = run(Scene::create());
    build(first);
    frames(1);
    director().replaceScene(Scene::create());
    // The new scene gets one frame to take over before the counts are read.
    frames(1);
    EXPECT_EQ(director().getActionManager().runningActionCount(), 0u);
    EXPECT_EQ(dispatcher().touchListenerCount(), 0u);
    asked.clear();
    dispatcher().touchBegan({10, 10});
    EXPECT_TRUE(asked.empty());
}

TEST_F(TeardownTest, AListenerAddedAgainAfterRemovalIsAskedOnce) {
    Scene* scene = run(Scene::create());
    Node* n = Node::create();
    n->setContentSize({768, 1024});
    scene->addChild(n);
    int asks = 0;
    auto listener = std::make_shared<EventListenerTouchOneByOne>();
    listener->onTouchBegan = [&](Touch*) {
        ++asks;
        return false;
    };
    dispatcher().addTouchListener(listener, n);
    dispatcher().removeListenersForNode(n);
    // The same listener object comes back while its removed entry may still wait for the sweep;
    // the old entry must neither be revived beside the new one nor take the new one with it.
    dispatcher().addTouchListener(listener, n);
    dispatcher().touchBegan({10, 10});
    EXPECT_EQ(asks, 1);
    EXPECT_EQ(dispatcher().touchListenerCount(), 1u);
}

}  // namespace
}  // namespace qe::test
