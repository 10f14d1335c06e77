#pragma once

#include "engine/nodes/Scene.h"

namespace qm::test {

// The screen under an overlay or a popup: a layer that claims and counts every touch that
// reaches it.
class TouchCounter : public qe::Layer {
  public:
    static TouchCounter* create() { return qe::createAutoreleased<TouchCounter>(); }
    bool init() override {
        if (!qe::Layer::init()) return false;
        qe::EventListenerTouchOneByOne listener;
        listener.onTouchBegan = [this](qe::Touch*) { return ++touches, true; };
        addTouchListener(std::move(listener));
        return true;
    }
    int touches = 0;
};

}  // namespace qm::test
