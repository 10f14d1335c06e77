/*
 * Builds a small test layer and registers it by name so that it can be opened, pushed or laid over
 * the running scene. A touch goes from the listener set up in init through a hit test on the
 * counter label to taps_, whose new value is written back to the label.
 */
#include "platform/common/SandboxScene.h"

#include "engine/actions/IntervalActions.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"

namespace qm::host {

qe::Scene* SandboxScene::createScene() {
    qe::Scene* scene = qe::Scene::create();
    scene->addChild(SandboxScene::create());
    return scene;
}

bool SandboxScene::init() {
    qe::Layer::init();
    addChild(qe::LayerColor::create({250, 240, 222, 255}), -1);

    auto* title = qe::Label::createWithTTF("Quillmere", "calibrib.ttf", 72);
    title->setColor({113, 4, 4});
    title->setPosition(384, 820);
    addChild(title);

    counter_ = qe::Label::createWithTTF("taps: 0", "calibrib.ttf", 40);
    counter_->setColor({60, 60, 60});
    counter_->setPosition(384, 512);
    counter_->setName("counter");
    addChild(counter_);

    auto* marker = qe::DrawNode::create();
    marker->drawSegment({-60, 0}, {60, 0}, 8, {0.85f, 0.45f, 0.1f, 1});
    marker->setPosition(384, 300);
    // A full turn every 2 s ends at the angle where the next begins, so the loop shows no jump.
    marker->runAction(qe::RepeatForever::create(qe::RotateBy::create(2, 360)));
    addChild(marker);

    addTouchListener({.onTouchBegan = [this](qe::Touch* t) {
        // The label's box is in this layer's coordinates, so the touch is converted to them before
        // the test.
        if (!counter_->getBoundingBox().containsPoint(convertToNodeSpace(t->getLocation())))
            return false;
        counter_->setString("taps: " + std::to_string(++taps_));
        return true;
    }});
    return true;
}

void registerSandboxScreen() {
    qe::ScreenRegistry::getInstance().add(
        "SandboxScene",
        {.open = [] { qe::Director::getInstance().replaceScene(SandboxScene::createScene()); },
         .push = [] { qe::Director::getInstance().pushScene(SandboxScene::createScene()); },
         .layer =
             [] {
                 // With no running scene there is nothing to lay it over, and the call does
                 // nothing.
                 if (auto* scene = qe::Director::getInstance().getRunningScene())
                     scene->addChild(SandboxScene::create(), 10);
             }});
}

}  // namespace qm::host
