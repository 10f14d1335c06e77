/*
 * Moves, scales, turns, fades, tints and animates nodes over time, and combines actions in
 * sequence, in parallel or in rounds. The simple actions read the target's current value in
 * startWithTarget and write an interpolated one in update, so what they do depends on when they
 * are started. The containers drive their children through startWithTarget, update and stop, never
 * through step, turning their own normalised time into each child's. A callback may stop a
 * container in the middle of its update, which is why the containers hold a reference to
 * themselves and check target_ after running a child.
 */
#include "engine/actions/IntervalActions.h"

#include <cmath>

#include "engine/nodes/Node.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/TextureCache.h"

namespace qe {
namespace {

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// The result is autoreleased: whoever keeps the action must retain it, as the containers below do
// with their children.
template <class T, class... A>
T* make(A&&... args) {
    return createAutoreleased<T>(std::forward<A>(args)...);
}

}  // namespace

DelayTime* DelayTime::create(float d) {
    return make<DelayTime>(d);
}

MoveTo* MoveTo::create(float d, Vec2 p) {
    return make<MoveTo>(d, p);
}
bool MoveTo::init(float d, Vec2 p) {
    end_ = p;
    return initWithDuration(d);
}
void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start, not at creation, so in a Sequence the move begins where the previous
    // action left the target. Later positions are absolute and overwrite what other actions do to
    // it meanwhile.
    start_ = target->getPosition();
}
void MoveTo::update(float t) {
    if (target_) target_->setPosition(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t));
}

MoveBy* MoveBy::create(float d, Vec2 delta) {
    return make<MoveBy>(d, delta);
}
bool MoveBy::init(float d, Vec2 delta) {
    delta_ = delta;
    return initWithDuration(d);
}
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}
void MoveBy::update(float t) {
    if (!target_) return;
    // NOTE: whatever else moved the target since the last step (another MoveBy, a shake
    // over a fall) is kept, so relative moves add up.
    start_ = start_ + (target_->getPosition() - previous_);
    // Example: delta 100 from 0 stands at 50 when t is 0.5. If something else then pushes the
    // target to 60, start_ becomes 10, and at t = 0.6 the target is at 70.
    previous_ = start_ + delta_ * t;
    target_->setPosition(previous_);
}

JumpBy* JumpBy::create(float d, Vec2 delta, float height, int jumps) {
    return make<JumpBy>(d, delta, height, jumps);
}
bool JumpBy::init(float d, Vec2 delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    // At least one jump, since zero would flatten the arc into a plain move.
    jumps_ = std::max(1, jumps);
    return initWithDuration(d);
}
void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}
void JumpBy::update(float t) {
    if (!target_) return;
    // Each jump is a parabola 0 -> height -> 0 over its share of the time.
    float frac = std::fmod(t * jumps_, 1.0f);
    if (t >= 1) frac = 0;
    // 4·f·(1 - f) peaks at 1 when f is 0.5. With two jumps of height 40, t = 0.25 gives f = 0.5
    // and a lift of 40, on top of a quarter of delta_.y.
    float y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
    target_->setPosition(start_.x + delta_.x * t, start_.y + y);
}

ScaleTo* ScaleTo::create(float d, float sx, float sy) {
    return make<ScaleTo>(d, sx, sy);
}
bool ScaleTo::init(float d, float sx, float sy) {
    endX_ = sx;
    endY_ = sy;
    return initWithDuration(d);
}
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}
void ScaleTo::update(float t) {
    if (target_) target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float d, float sx, float sy) {
    return make<ScaleBy>(d, sx, sy);
}
bool ScaleBy::init(float d, float sx, float sy) {
    byX_ = sx;
    byY_ = sy;
    return initWithDuration(d);
}
void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}
// The factors multiply the scale found at the start: from 2, a factor of 1.5 ends at 3.
void ScaleBy::update(float t) {
    if (target_)
        target_->setScale(lerp(startX_, startX_ * byX_, t), lerp(startY_, startY_ * byY_, t));
}

RotateTo* RotateTo::create(float d, float deg) {
    return make<RotateTo>(d, deg);
}
bool RotateTo::init(float d, float deg) {
    end_ = deg;
    return initWithDuration(d);
}
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // Takes the shorter way round, with diff_ ending up within -180..180. From 350 to 10 the
    // difference is -340, which becomes +20, so the target turns through 360 instead of back.
    diff_ = std::fmod(end_ - start_, 360.0f);
    if (diff_ > 180) diff_ -= 360;
    if (diff_ < -180) diff_ += 360;
}
void RotateTo::update(float t) {
    if (!target_) return;
    // Land exactly on the asked angle, so later reads see the value the game set.
    target_->setRotation(t >= 1 ? end_ : start_ + diff_ * t);
}

RotateBy* RotateBy::create(float d, float deg) {
    return make<RotateBy>(d, deg);
}
bool RotateBy::init(float d, float deg) {
    by_ = deg;
    return initWithDuration(d);
}
// The angle is not reduced to one turn, so 360 is a full round. Repeated, each round starts from
// the angle the last one reached: four rounds from 0 end at 1440.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}
void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + by_ * t);
}

FadeTo* FadeTo::create(float d, uint8_t o) {
    return make<FadeTo>(d, o);
}
bool FadeTo::init(float d, uint8_t o) {
    end_ = o;
    return initWithDuration(d);
}
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}
void FadeTo::update(float t) {
    if (!target_) return;
    // Rounded to nearest, not cut off: halfway from 255 to 100 is 177.5, which gives 178.
    target_->setOpacity(static_cast<uint8_t>(std::lround(lerp(start_, end_, t))));
}
FadeIn* FadeIn::create(float d) {
    return make<FadeIn>(d);
}
FadeOut* FadeOut::create(float d) {
    return make<FadeOut>(d);
}

TintTo* TintTo::create(float d, Color3B c) {
    return make<TintTo>(d, c);
}
bool TintTo::init(float d, Color3B c) {
    end_ = c;
    return initWithDuration(d);
}
void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}
void TintTo::update(float t) {
    if (!target_) return;
    auto ch = [&](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::lround(lerp(a, b, t)));
    };
    target_->setColor({ch(start_.r, end_.r), ch(start_.g, end_.g), ch(start_.b, end_.b)});
}

ProgressFromTo* ProgressFromTo::create(float d, float from, float to) {
    return make<ProgressFromTo>(d, from, to);
}
bool ProgressFromTo::init(float d, float from, float to) {
    from_ = from;
    to_ = to;
    return initWithDuration(d);
}
void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
}
// On a target that isn't a ProgressTimer this changes nothing but still takes its full time.
void ProgressFromTo::update(float t) {
    if (auto* bar = dynamic_cast<ProgressTimer*>(target_)) bar->setPercentage(lerp(from_, to_, t));
}

ProgressTo* ProgressTo::create(float d, float to) {
    return make<ProgressTo>(d, to);
}
bool ProgressTo::init(float d, float to) {
    return ProgressFromTo::init(d, 0, to);
}
void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // Replaces the 0 that init passed as the starting value, so the bar continues from where it
    // stands.
    if (auto* bar = dynamic_cast<ProgressTimer*>(target)) from_ = bar->getPercentage();
}

Animate* Animate::create(const Animation& a) {
    return make<Animate>(a);
}
// Textures are requested here, so playing needs no cache lookups. Without frames the duration is 0
// and update does nothing.
bool Animate::init(const Animation& a) {
    animation_ = a;
    for (const auto& name : a.frames)
        textures_.push_back(TextureCache::getInstance().addImage(name));
    return initWithDuration(a.delayPerFrame * static_cast<float>(a.frames.size()));
}
void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame has this index, so the first update sets a texture even when the animation is
    // replayed.
    shown_ = -1;
    if (auto* sprite = dynamic_cast<Sprite*>(target)) original_ = sprite->getTexture();
}
void Animate::stop() {
    // Must come before ActionInterval::stop, which clears target_.
    if (animation_.restoreOriginalFrame && original_) {
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setTexture(original_);
    }
    ActionInterval::stop();
}
void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || textures_.empty()) return;
    int n = static_cast<int>(textures_.size());
    // Frame k shows during [k, k+1) * delay; the last frame stays at the end.
    int frame = std::min(n - 1, static_cast<int>(t * static_cast<float>(n) + 1e-4f));
    if (frame == shown_) return;
    shown_ = frame;
    // A frame without a texture leaves the previous picture up for its share of the time.
    if (textures_[frame]) sprite->setTexture(textures_[frame]);
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return make<Sequence>(std::vector<FiniteTimeAction*>(actions));
}
Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return make<Sequence>(actions);
}
bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0;
    for (auto* a : actions) {
        // Null entries are skipped and take no time.
        if (!a) continue;
        a->retain();
        actions_.push_back(a);
        total += a->getDuration();
        // Running totals, in seconds from the start: durations 1, 4, 1, 0.5 and 0 give ends 1, 5,
        // 6, 6.5 and 6.5.
        ends_.push_back(total);
    }
    return initWithDuration(static_cast<float>(total));
}
Sequence::~Sequence() {
    for (auto* a : actions_) a->release();
}
// Starts no child yet. Each one is started by update when its turn comes, so it reads the values
// its predecessors left behind.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}
void Sequence::stop() {
    // Earlier children were stopped when they finished and later ones never started, so only the
    // current one may need it.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    ActionInterval::stop();
}
void Sequence::update(float t) {
    double now = t * static_cast<double>(duration_);
    // Finish every action whose end has been passed (instant actions end where they start),
    // keeping `this` alive in case a callback removes the target's actions.
    RefPtr<Sequence> keep(this);
    Node* target = target_;
    // After a long frame several children can be overdue; they finish here in order, each brought
    // to its end value, so no callback is skipped. The small tolerance absorbs rounding in t.
    while (current_ < actions_.size() && (t >= 1 || now + 1e-6 >= ends_[current_])) {
        FiniteTimeAction* a = actions_[current_];
        if (!currentStarted_) a->startWithTarget(target);
        a->update(1);
        a->stop();
        ++current_;
        currentStarted_ = false;
        if (!target_) return;  // stopped from inside a callback
    }
    if (current_ >= actions_.size()) return;
    FiniteTimeAction* a = actions_[current_];
    if (!currentStarted_) {
        a->startWithTarget(target);
        currentStarted_ = true;
    }
    double begin = current_ == 0 ? 0 : ends_[current_ - 1];
    double len = ends_[current_] - begin;
    // The child's own normalised time: for a child lasting from 1 s to 5 s, now = 2 gives (2 - 1)
    // / 4 = 0.25.
    a->update(len > 0 ? static_cast<float>((now - begin) / len) : 1.0f);
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return make<Spawn>(actions);
}
bool Spawn::init(std::initializer_list<FiniteTimeAction*> actions) {
    float longest = 0;
    for (auto* a : actions) {
        if (!a) continue;
        a->retain();
        actions_.push_back(a);
        // The whole lasts as long as its longest child; shorter ones end early and wait.
        longest = std::max(longest, a->getDuration());
    }
    finished_.assign(actions_.size(), false);
    return initWithDuration(longest);
}
Spawn::~Spawn() {
    for (auto* a : actions_) a->release();
}
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Unlike in a Sequence, the children start together, so they read the target's values before
    // any of them has changed it through update.
    for (auto* a : actions_) a->startWithTarget(target);
    finished_.assign(actions_.size(), false);
}
void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) actions_[i]->stop();
    }
    ActionInterval::stop();
}
void Spawn::update(float t) {
    RefPtr<Spawn> keep(this);
    double now = t * static_cast<double>(duration_);
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        double d = actions_[i]->getDuration();
        // In a Spawn of 2 s, a child of 0.5 s reaches 1 when t is 0.25 and is then marked
        // finished, so it is not updated again. Instant children complete in the first update.
        float local = (d <= 0 || t >= 1) ? 1.0f : static_cast<float>(std::min(1.0, now / d));
        actions_[i]->update(local);
        if (local >= 1) {
            actions_[i]->stop();
            finished_[i] = true;
        }
        if (!target_) return;
    }
}

Repeat* Repeat::create(FiniteTimeAction* a, unsigned times) {
    return make<Repeat>(a, times);
}
bool Repeat::init(FiniteTimeAction* a, unsigned times) {
    if (!a) return false;
    inner_ = a;
    inner_->retain();
    // Zero times counts as one.
    times_ = std::max(1u, times);
    return initWithDuration(a->getDuration() * static_cast<float>(times_));
}
Repeat::~Repeat() {
    if (inner_) inner_->release();
}
void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    inner_->startWithTarget(target);
}
void Repeat::stop() {
    // After the last round the inner action is already stopped.
    if (completed_ < times_) inner_->stop();
    ActionInterval::stop();
}
void Repeat::update(float t) {
    RefPtr<Repeat> keep(this);
    Node* target = target_;
    double d = inner_->getDuration();
    // Rounds due so far, with a fraction for the current one. With 4 times and t = 0.625 it is
    // 2.5: two rounds are completed and the third is shown at 0.5. An inner action of zero
    // duration runs all its rounds in one update.
    double rounds = (t >= 1 || d <= 0) ? times_ : t * static_cast<double>(times_) + 1e-6;
    while (completed_ < times_ && completed_ + 1 <= rounds) {
        inner_->update(1);
        inner_->stop();
        ++completed_;
        if (!target_) return;
        // Restarting makes the inner action read its starting values afresh, so relative actions
        // add up from round to round.
        if (completed_ < times_) inner_->startWithTarget(target);
    }
    if (completed_ < times_) inner_->update(static_cast<float>(rounds - completed_));
}

}  // namespace qe
