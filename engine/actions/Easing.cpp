/*
 * Reshapes the time of an inner action: the wrapper's normalised time goes through easeValue, and
 * the result is handed to the inner action's update. The inner action is started and stopped with
 * the wrapper but never stepped, so only the wrapper's clock counts.
 */
#include "engine/actions/Easing.h"

#include <cmath>

namespace qe {
namespace {

float bounceOut(float t) {
    // Four arcs of a ball dropped onto the floor, each lower (the usual 7.5625 / 2.75 curve).
    constexpr float k = 7.5625f, d = 2.75f;
    // Neighbouring arcs meet at height 1: at t = 1/2.75 this one gives 7.5625 / 7.5625 = 1 and the
    // next gives 0.25 + 0.75.
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

using CurveFn = float (*)(float t, float rate);

// Indexed by EaseCurve, so the order must follow the enum. A rate below 1 makes In start fast:
// with 0.3 it is already near 0.81 at t = 0.5.
constexpr std::array<CurveFn, static_cast<size_t>(EaseCurve::Count)> kCurves = {
    [](float t, float rate) { return std::pow(t, rate); },
    [](float t, float rate) { return std::pow(t, 1 / rate); },
    [](float t, float rate) {
        t *= 2;
        return t < 1 ? 0.5f * std::pow(t, rate) : 1 - 0.5f * std::pow(2 - t, rate);
    },
    [](float t, float) { return 1 - bounceOut(1 - t); },
    [](float t, float) { return bounceOut(t); },
};
static_assert(kCurves.size() == static_cast<size_t>(EaseCurve::Count));

}  // namespace

float easeValue(EaseCurve curve, float t, float rate) {
    // Both ends are exact whatever the curve, so rounding can't leave the target short.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return kCurves[static_cast<size_t>(curve)](t, rate);
}

EaseAction* EaseAction::create(ActionInterval* inner, EaseCurve curve, float rate) {
    return createAutoreleased<EaseAction>(inner, curve, rate);
}

bool EaseAction::init(ActionInterval* inner, EaseCurve curve, float rate) {
    if (!inner) return false;
    inner_ = inner;
    inner_->retain();
    curve_ = curve;
    rate_ = rate;
    return initWithDuration(inner->getDuration());
}

EaseAction::~EaseAction() {
    if (inner_) inner_->release();
}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void EaseAction::update(float t) {
    inner_->update(easeValue(curve_, t, rate_));
}

}  // namespace qe
