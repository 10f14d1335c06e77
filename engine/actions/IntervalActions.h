/*
 * Declares actions that change a node over a stretch of time, and containers that run other
 * actions in order, together or repeatedly. A static create is paired with an init that takes the
 * settings; the node arrives only later, through startWithTarget. Classes such as MoveTo and
 * FadeTo therefore keep their start value in a field apart from the goal, and startWithTarget has
 * to come before update. Animate, Sequence, Spawn and Repeat carry progress from one update to the
 * next and also override stop.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

namespace qe {

// Durations are simulated seconds; positions design units; angles degrees, clockwise.

class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float duration);
    // Neither startWithTarget nor update is overridden, so this class adds nothing but a length of
    // time, useful as a gap inside a Sequence.
    bool init(float duration) { return initWithDuration(duration); }
};

class MoveTo : public ActionInterval {
  public:
    static MoveTo* create(float duration, Vec2 position);
    bool init(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    // init receives the end point alone, so the start point cannot be known before there is a
    // target.
    Vec2 end_, start_;
};

// Relative moves add up: two MoveBy actions on one node (a shake while it falls) both
// take effect, as does a setPosition made while it runs.
class MoveBy : public ActionInterval {
  public:
    static MoveBy* create(float duration, Vec2 delta);
    bool init(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    // The third point, which MoveTo does without, is there because movement made by others during
    // the run has to be kept.
    Vec2 delta_, start_, previous_;
};

class JumpBy : public ActionInterval {
  public:
    // `jumps` arcs of `height` while moving by `delta`.
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    bool init(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Vec2 delta_, start_;
    float height_ = 0;
    // The arcs share one move: 3 jumps with a delta of (90, 0) cover 90 units in total, not 270.
    int jumps_ = 1;
};

class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float sx, float sy);
    bool init(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float endX_ = 1, endY_ = 1, startX_ = 1, startY_ = 1;
};

class ScaleBy : public ActionInterval {
  public:
    static ScaleBy* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleBy* create(float duration, float sx, float sy);
    bool init(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float byX_ = 1, byY_ = 1, startX_ = 1, startY_ = 1;
};

class RotateTo : public ActionInterval {
  public:
    // Turns the short way round to `degrees`.
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    // The turn is kept apart from the end angle because the two can differ in size: from 350 to 10
    // degrees the short way is +20, not -340.
    float end_ = 0, start_ = 0, diff_ = 0;
};

class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float by_ = 0, start_ = 0;
};

class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    uint8_t end_ = 255, start_ = 255;
};

// Only the goal is fixed here; starting and updating are inherited from FadeTo. The one-argument
// create hides FadeTo's, so an opacity cannot be passed by mistake.
class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
};

class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
};

class TintTo : public ActionInterval {
  public:
    static TintTo* create(float duration, Color3B color);
    bool init(float duration, Color3B color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Color3B end_, start_;
};

// Percentage of a ProgressTimer target, 0..100.
class ProgressFromTo : public ActionInterval {
  public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    bool init(float duration, float fromPercent, float toPercent);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float from_ = 0, to_ = 100;
};

// The starting percentage is no argument here, so it has to wait for the target; hence the
// separate startWithTarget, and from_ being protected in the base class. update is inherited and
// works on the same two fields.
class ProgressTo : public ProgressFromTo {
  public:
    static ProgressTo* create(float duration, float toPercent);
    bool init(float duration, float toPercent);
    void startWithTarget(Node* target) override;
};

// Texture frames shown one after another, `delayPerFrame` seconds each.
struct Animation {
    std::vector<std::string> frames;  // image file names
    float delayPerFrame = 0.1f;
    bool restoreOriginalFrame = false;
};

class Animate : public ActionInterval {
  public:
    static Animate* create(const Animation& animation);
    // Takes no duration, since the frames determine it: 5 frames at the default 0.1 seconds last
    // 0.5 seconds.
    bool init(const Animation& animation);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    // Held by value, so the caller's Animation may go away while the action lives.
    Animation animation_;
    std::vector<TexturePtr> textures_;
    TexturePtr original_;
    // -1 matches no frame index, so frame 0 still counts as a change when it is first due.
    int shown_ = -1;
};

// Runs its actions one after another.
class Sequence : public ActionInterval {
  public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // Lets callers pass pointers to different action classes without braces. Each one is converted
    // to FiniteTimeAction*, so an unrelated type fails to compile.
    template <class... A>
    static Sequence* create(A*... actions) {
        return create(std::initializer_list<FiniteTimeAction*>{actions...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ~Sequence() override;

  private:
    std::vector<FiniteTimeAction*> actions_;
    // Summed in double so that rounding of float durations does not build up over a long list.
    // Durations of 1, 2 and 0.5 give 1, 3 and 3.5, which puts time 2 in the second action.
    std::vector<double> ends_;  // cumulative end time of each action
    size_t current_ = 0;
    // Needed beside current_, because index 0 alone cannot tell whether the first action has
    // begun.
    bool currentStarted_ = false;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
  public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    template <class... A>
    static Spawn* create(A*... actions) {
        return create(std::initializer_list<FiniteTimeAction*>{actions...});
    }
    bool init(std::initializer_list<FiniteTimeAction*> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ~Spawn() override;

  private:
    std::vector<FiniteTimeAction*> actions_;
    // Actions of 1 and 3 seconds make a Spawn of 3 seconds, so the shorter one is done long before
    // the whole and must be remembered as such.
    std::vector<bool> finished_;
};

// Runs its action `times` times.
class Repeat : public ActionInterval {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ~Repeat() override;

  private:
    // A single action object serves every round, so it must be able to start afresh after
    // finishing.
    FiniteTimeAction* inner_ = nullptr;
    unsigned times_ = 1;
    unsigned completed_ = 0;
};

}  // namespace qe
