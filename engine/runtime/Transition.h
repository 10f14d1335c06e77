#pragma once

#include "engine/nodes/Scene.h"

namespace qe {

// A scene that shows the change from the running scene to another one. The incoming
// scene enters when the transition starts; the outgoing one keeps running until the
// end, then is cleaned up. Touches and keys are ignored meanwhile.
class TransitionScene : public Scene {
  public:
    Scene* getInScene() const { return in_; }
    Scene* getOutScene() const { return out_; }
    // The director hands over the scene being replaced (with its reference).
    void takeOutgoing(Scene* out);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;

  protected:
    bool initWithDuration(float seconds, Scene* in);
    ~TransitionScene() override;
    float progress() const { return duration_ > 0 ? static_cast<float>(elapsed_ / duration_) : 1; }

  private:
    void finish();
    Scene* in_ = nullptr;
    Scene* out_ = nullptr;
    float duration_ = 0;
    double elapsed_ = 0;
    bool finished_ = false;
};

// Fades the outgoing scene to a colour over the first half, then the incoming scene
// in from it over the second half.
class TransitionFade : public TransitionScene {
  public:
    static TransitionFade* create(float seconds, Scene* in, Color3B color = Color3B::kBlack);
    bool init(float seconds, Scene* in, Color3B color);
    void visit(DrawList& list, const AffineTransform& parentToWorld, uint8_t opacity) override;

  private:
    Color3B color_;
};

}  // namespace qe
