#pragma once

#include "support/GameTest.h"
#include "support/TouchCounter.h"

namespace qm::test {

// A running scene for a piece drawn over a screen: `below` stands for the screen and counts
// the touches that reach it, `host` is the empty node above it to build the piece on.
class OverlayStageTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = qe::Scene::create();
        below = TouchCounter::create();
        scene->addChild(below);
        host = qe::Node::create();
        scene->addChild(host);
        run(scene);
    }
    qe::Scene* scene = nullptr;
    TouchCounter* below = nullptr;
    qe::Node* host = nullptr;
};

}  // namespace qm::test
