/*
 * Owns the scene stack and drives each frame. Calls that change the stack edit stack_ or outgoing_
 * and set changePending_; at the start of the next frame setNextScene() ends the outgoing scenes
 * and enters the new top. References travel with the pointers: a scene is retained when it joins
 * the stack, moves to outgoing_ with that same reference, and endScene() gives it back.
 */
#include "engine/runtime/Director.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/nodes/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/GameThread.h"
#include "engine/runtime/TextureCache.h"
#include "engine/runtime/Transition.h"

namespace qe {
namespace {

// Lowest priority value: actions move before any game update reads positions.
constexpr int kActionManagerPriority = -1'000'000;

// A plain bool has no destructor, so it can still be read after the static Holder is gone.
bool& alive() {
    static bool flag = false;
    return flag;
}

struct Holder {
    Director* director = nullptr;
    ~Holder() {
        if (!director) return;
        // The scenes end while the director still exists, since their teardown may call it.
        director->reset();
        alive() = false;
        delete director;
    }
};

Holder& holder() {
    static Holder h;
    return h;
}

void endScene(Scene* scene) {
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
    scene->release();
}

}  // namespace

Director& Director::getInstance() {
    Holder& h = holder();
    if (!h.director) {
        alive() = true;
        h.director = new Director();
    }
    return *h.director;
}

bool Director::exists() {
    return alive();
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {
    scheduler_->scheduleUpdate([this](float dt) { actionManager_->update(dt); }, nullptr,
                               kActionManagerPriority, false);
}

Director::~Director() = default;

void Director::runWithScene(Scene* scene) {
    assert(scene);
    if (!stack_.empty()) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    stack_.push_back(scene);
    changePending_ = true;
}

void Director::replaceScene(Scene* scene) {
    assert(scene);
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    scene->retain();
    // With a transition the old scene stays out of outgoing_, so setNextScene() doesn't end it
    // while the transition runs.
    Scene* old = stack_.back();
    stack_.back() = scene;
    if (auto* transition = dynamic_cast<TransitionScene*>(scene))
        transition->takeOutgoing(old);
    else
        outgoing_.push_back(old);
    changePending_ = true;
}

void Director::pushScene(Scene* scene) {
    assert(scene);
    scene->retain();
    stack_.push_back(scene);
    changePending_ = true;
}

void Director::popScene() {
    if (stack_.empty()) return;
    outgoing_.push_back(stack_.back());
    stack_.pop_back();
    changePending_ = true;
}

void Director::popToRootScene() {
    while (stack_.size() > 1) popScene();
}

bool Director::isInTransition() const {
    return dynamic_cast<TransitionScene*>(running_) != nullptr;
}

// The flag and the list are cleared first, so a change requested by a scene's exit or enter code
// is not lost but brings another call next frame. Only the top scene enters: push B and then C
// over A in one frame, and B first enters when C is popped.
void Director::setNextScene() {
    changePending_ = false;
    auto leaving = std::move(outgoing_);
    outgoing_.clear();
    for (Scene* s : leaving) {
        if (s == running_) running_ = nullptr;
        endScene(s);
    }
    // The images only the scenes just ended held are now free to go, down to the budget.
    if (!leaving.empty()) TextureCache::getInstance().trimToBudget();
    Scene* target = stack_.empty() ? nullptr : stack_.back();
    if (target == running_) return;
    // A scene still on the stack is being pushed over: it pauses, keeping its state.
    if (running_ && running_->isRunning() &&
        std::find(stack_.begin(), stack_.end(), running_) != stack_.end())
        running_->onExit();
    running_ = target;
    if (running_ && !running_->isRunning()) running_->onEnter();
}

// Switches running_ directly, without onEnter(); the next setNextScene() finds the top already
// running and only ends the transition. Nothing happens if the transition has left the stack.
void Director::finishTransition(Scene* transition, Scene* incoming) {
    auto it = std::find(stack_.begin(), stack_.end(), transition);
    if (it == stack_.end()) return;
    incoming->retain();
    *it = incoming;
    if (running_ == transition) running_ = incoming;
    // The transition is inside its own update: it is released at the next frame start.
    outgoing_.push_back(transition);
    changePending_ = true;
    eventDispatcher_->setBlocked(false);
}

// With a 1536 x 2048 frame and a 768 x 1024 design, pixel (384, 512) becomes (192, 768). An empty
// frame size returns the pixel unchanged instead of dividing by zero.
Vec2 Director::frameToDesign(Vec2 pixel) const {
    if (frameSize_.width <= 0 || frameSize_.height <= 0) return pixel;
    return {pixel.x * designSize_.width / frameSize_.width,
            (frameSize_.height - pixel.y) * designSize_.height / frameSize_.height};
}

void Director::mainLoop(float dt) {
    if (!animating_) return;
    drainGameThreadQueue();
    if (changePending_) setNextScene();
    if (!paused_) {
        // The flag covers the flush too, so an action started by a timer or by another action's
        // zero step counts as fresh.
        actionManager_->setInFrameUpdate(true);
        scheduler_->update(dt);
        actionManager_->flushFresh();
        actionManager_->setInFrameUpdate(false);
    }
    if (drawList_) drawScene(*drawList_);
    // Drained after drawing, so objects autoreleased during the frame last until it is drawn.
    AutoreleasePool::drain();
    totalTime_ += dt;
    ++frames_;
}

void Director::drawScene(DrawList& list) {
    list.clear();
    if (running_) running_->visit(list, AffineTransform::identity(), 255);
}

// Each scene leaves the stack before it ends. The pool is drained before removeAll(), so nodes
// dying there take out their own listeners first. The scheduler is left alone, which keeps the
// action pass registered.
void Director::reset() {
    auto leaving = std::move(outgoing_);
    outgoing_.clear();
    for (Scene* s : leaving) endScene(s);
    while (!stack_.empty()) {
        Scene* s = stack_.back();
        stack_.pop_back();
        endScene(s);
    }
    running_ = nullptr;
    changePending_ = false;
    AutoreleasePool::drain();
    eventDispatcher_->removeAll();
    eventDispatcher_->setEnabled(true);
    eventDispatcher_->setBlocked(false);
    clearGameThreadQueue();
    paused_ = false;
    animating_ = true;
    totalTime_ = 0;
    frames_ = 0;
    drawList_ = nullptr;
    interval_ = 1.0 / 60;
    designSize_ = {768, 1024};
    frameSize_ = {768, 1024};
}

}  // namespace qe
