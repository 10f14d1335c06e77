/*
 * Applies one-off changes to the target in update, which ActionInstant::step or an enclosing
 * Sequence, Spawn or Repeat calls with 1, so the time argument is ignored.
 */
#include "engine/actions/InstantActions.h"

#include "engine/nodes/Node.h"

namespace qe {

Show* Show::create() {
    return createAutoreleased<Show>();
}
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    return createAutoreleased<Hide>();
}
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

Place* Place::create(Vec2 p) {
    return createAutoreleased<Place>(p);
}
void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

CallFunc* CallFunc::create(std::function<void()> fn) {
    return createAutoreleased<CallFunc>(std::move(fn));
}
void CallFunc::update(float) {
    // An empty function makes this a step that does nothing.
    if (!fn_) return;
    // The callback may destroy whatever holds this action; keep it alive meanwhile.
    RefPtr<CallFunc> keep(this);
    auto fn = fn_;
    fn();
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createAutoreleased<RemoveSelf>(cleanup);
}
void RemoveSelf::update(float) {
    // Removal may free the target, so it must not be touched after this call.
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace qe
