/*
 * Runs a timed change between two scenes and draws it as a fade. The transition owns one reference
 * to each scene, blocks input on entering and counts time in update() until finish() retires the
 * outgoing scene and passes the incoming one to the director. If it ends early, onExit() and
 * cleanup() shut down both scenes instead.
 */
#include "engine/runtime/Transition.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/runtime/Director.h"

namespace qe {
namespace {
constexpr double kTimeEpsilon = 1e-5;
}

bool TransitionScene::initWithDuration(float seconds, Scene* in) {
    if (!in || !Scene::init()) return false;
    in_ = in;
    in_->retain();
    duration_ = std::max(0.0f, seconds);
    return true;
}

TransitionScene::~TransitionScene() {
    if (in_) in_->release();
    if (out_) out_->release();
}

void TransitionScene::takeOutgoing(Scene* out) {
    if (out_) out_->release();
    // No retain here, because the caller's reference is taken over.
    out_ = out;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::getInstance().getEventDispatcher().setBlocked(true);
    if (!in_->isRunning()) in_->onEnter();
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    if (elapsed_ + kTimeEpsilon >= duration_) finish();
}

void TransitionScene::finish() {
    // Once this is set, onExit() and cleanup() leave the incoming scene alone, so it keeps running
    // after the transition goes.
    finished_ = true;
    unscheduleUpdate();
    if (out_) {
        // Clearing out_ first keeps the destructor from releasing the scene a second time.
        Scene* out = std::exchange(out_, nullptr);
        if (out->isRunning()) out->onExit();
        out->cleanup();
        out->release();
    }
    Director::getInstance().finishTransition(this, in_);
}

void TransitionScene::onExit() {
    Scene::onExit();
    // Ended before it finished (replaced again, or the director reset): the scenes it
    // holds end with it.
    if (!finished_) {
        if (in_->isRunning()) in_->onExit();
        if (out_ && out_->isRunning()) out_->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (!finished_) {
        in_->cleanup();
        if (out_) out_->cleanup();
    }
    Director::getInstance().getEventDispatcher().setBlocked(false);
}

TransitionFade* TransitionFade::create(float seconds, Scene* in, Color3B color) {
    return createAutoreleased<TransitionFade>(seconds, in, color);
}

bool TransitionFade::init(float seconds, Scene* in, Color3B color) {
    color_ = color;
    return initWithDuration(seconds, in);
}

void TransitionFade::visit(DrawList& list, const AffineTransform& parentToWorld, uint8_t) {
    float p = progress();
    Scene* shown = p < 0.5f ? getOutScene() : getInScene();
    if (shown) shown->visit(list, parentToWorld, 255);
    // The cover peaks at the midpoint, where the scenes swap: progress 0.25 shows the outgoing
    // scene under alpha 128, 0.75 the incoming one under the same. Progress past 1 gives a
    // negative cover, which is clamped to 0.
    float cover = p < 0.5f ? p * 2 : (1 - p) * 2;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Solid;
    c.transform = parentToWorld;
    c.size = getContentSize();
    c.color = {color_.r, color_.g, color_.b,
               static_cast<uint8_t>(std::lround(std::clamp(cover, 0.0f, 1.0f) * 255))};
    list.add(std::move(c));
}

}  // namespace qe
