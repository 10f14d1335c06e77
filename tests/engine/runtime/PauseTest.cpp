#include <gtest/gtest.h>

#include "engine/nodes/Scene.h"
#include "support/EngineTest.h"

namespace qe::test {
namespace {

// A node's pause marks live on the node and are set whether or not it has anything
// scheduled or listening yet: what it gets while paused stands still too, until resume.
// Its neighbour, never paused, runs throughout.
class PauseTest : public EngineTest {
  protected:
    struct Counted {
        Node* node;
        int frames = 0;
        int touches = 0;
    };

    void watch(Counted& c) {
        c.node->schedule([&c](float) { ++c.frames; }, 0, "count");
        EventListenerTouchOneByOne l;
        l.onTouchBegan = [&c](Touch*) {
            ++c.touches;
            return false;
        };
        c.node->addTouchListener(std::move(l));
    }

    Counted add(Scene* scene) {
        Node* n = Node::create();
        n->setContentSize({768, 1024});
        scene->addChild(n);
        return {n};
    }
};

TEST_F(PauseTest, WhatAPausedNodeGetsWaitsForItsResume) {
    Scene* scene = runEmptyScene();
    Counted paused = add(scene);
    Counted neighbour = add(scene);
    paused.node->pause();
    watch(paused);
    watch(neighbour);

    // Each phase runs three frames and a tap (two more frames); totals so far.
    struct Phase {
        bool resumeFirst;
        int pausedFrames, pausedTouches, neighbourFrames, neighbourTouches;
    };
    constexpr Phase kPhases[] = {{false, 0, 0, 5, 1}, {true, 5, 1, 10, 2}};
    for (const Phase& p : kPhases) {
        SCOPED_TRACE(p.resumeFirst ? "resumed" : "paused");
        if (p.resumeFirst) paused.node->resume();
        frames(3);
        tap(10, 10);
        EXPECT_EQ(paused.frames, p.pausedFrames);
        EXPECT_EQ(paused.touches, p.pausedTouches);
        EXPECT_EQ(neighbour.frames, p.neighbourFrames);
        EXPECT_EQ(neighbour.touches, p.neighbourTouches);
    }
}

}  // namespace
}  // namespace qe::test
