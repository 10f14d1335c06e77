#pragma once

#include "engine/base/Ref.h"

namespace qe {

class Node;

// An action changes its target over simulated time. The action manager steps it once
// per frame with the frame's dt; `update(t)` receives the normalised time 0..1.
class Action : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void stop() { target_ = nullptr; }
    virtual void step(float dt) = 0;
    virtual void update(float t) {}
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

  protected:
    Node* target_ = nullptr;
    int tag_ = kInvalidTag;
};

// An action with a known duration in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }

  protected:
    float duration_ = 0;
};

// Completes in the step it first receives.
class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        done_ = false;
    }
    void step(float dt) override {
        update(1);
        done_ = true;
    }
    bool isDone() const override { return done_; }

  private:
    bool done_ = false;
};

// Runs over `duration` seconds; a zero duration completes in its first step.
class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }

  protected:
    bool initWithDuration(float duration);

  private:
    double elapsed_ = 0;
};

// Repeats its inner action until stopped; never done.
class RepeatForever : public Action {
  public:
    static RepeatForever* create(ActionInterval* inner);
    bool init(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    ~RepeatForever() override;

  private:
    ActionInterval* inner_ = nullptr;
};

}  // namespace qe
