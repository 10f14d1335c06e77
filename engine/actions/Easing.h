#pragma once

#include <array>
#include <cstddef>

#include "engine/actions/Action.h"

namespace qe {

enum class EaseCurve { In, Out, InOut, BounceIn, BounceOut, Count };

// The curve value at normalised time t (0..1); `rate` is the exponent of In/Out/InOut.
float easeValue(EaseCurve curve, float t, float rate);

// Runs its inner action with time reshaped by a curve.
class EaseAction : public ActionInterval {
  public:
    static EaseAction* create(ActionInterval* inner, EaseCurve curve, float rate = 2);
    bool init(ActionInterval* inner, EaseCurve curve, float rate);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ~EaseAction() override;

  private:
    ActionInterval* inner_ = nullptr;
    EaseCurve curve_ = EaseCurve::In;
    float rate_ = 2;
};

// The names the game uses.
inline EaseAction* EaseIn(ActionInterval* a, float rate) {
    return EaseAction::create(a, EaseCurve::In, rate);
}
inline EaseAction* EaseOut(ActionInterval* a, float rate) {
    return EaseAction::create(a, EaseCurve::Out, rate);
}
inline EaseAction* EaseInOut(ActionInterval* a, float rate) {
    return EaseAction::create(a, EaseCurve::InOut, rate);
}
inline EaseAction* EaseBounceIn(ActionInterval* a) {
    return EaseAction::create(a, EaseCurve::BounceIn);
}
inline EaseAction* EaseBounceOut(ActionInterval* a) {
    return EaseAction::create(a, EaseCurve::BounceOut);
}

}  // namespace qe
