/*
 * Moves a tall inner container vertically under a fixed, clipped window. Touches arrive either
 * from the view's own listener or from a button inside it, and both go through the same began,
 * moved and ended calls, which turn a press into a drag once the finger has gone far enough. Timed
 * scrolls and the spring back share one animation, which update() advances. The container's y is
 * the single record of the scroll position: 0 shows its bottom, and the negative value from
 * minInnerY() shows its top.
 */
#include "engine/nodes/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/ui/Button.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Director.h"

namespace qe::ui {
namespace {
// Width of the scroll bar drawn along the right edge, design units.
constexpr float kBarWidth = 6;
// Pulled past an end, the content follows the finger at this fraction.
constexpr float kPastEndResistance = 0.5f;
}  // namespace

ScrollView* ScrollView::create() {
    return createAutoreleased<ScrollView>();
}

bool ScrollView::init() {
    setAnchorPoint({0, 0});
    inner_ = Node::create();
    inner_->setAnchorPoint({0, 0});
    Node::addChild(inner_);
    EventListenerTouchOneByOne l;
    l.onTouchBegan = [this](Touch* t) {
        if (!isEffectivelyVisible() || !getViewWorldRect().containsPoint(t->getLocation()))
            return false;
        interceptBegan(nullptr, t->getLocation());
        return true;
    };
    l.onTouchMoved = [this](Touch* t) { interceptMoved(nullptr, t->getLocation()); };
    l.onTouchEnded = [this](Touch* t) { interceptEnded(nullptr, t->getLocation()); };
    // A cancelled touch ends the drag like a lifted finger, so content pulled past an end still
    // springs back.
    l.onTouchCancelled = [this](Touch* t) { interceptEnded(nullptr, t->getLocation()); };
    l.onScroll = [this](Vec2 location, float amount) {
        if (!isEffectivelyVisible() || !getViewWorldRect().containsPoint(location)) return false;
        scrollBy(amount);
        return true;
    };
    addTouchListener(std::move(l));
    scheduleUpdate();
    return true;
}

// The view size must be set before this call, since the minimum is taken from it here. The
// percentage is read before the resize because the range changes with it: with a view of 400, a
// container of 1000 at 50 % has y = -300, and growing it to 1400 moves y to -500.
void ScrollView::setInnerContainerSize(Size size) {
    // Never smaller than the view: a short list sits at the top.
    size.height = std::max(size.height, getContentSize().height);
    size.width = std::max(size.width, getContentSize().width);
    // Keep the place the view shows; a container that could not scroll yet shows its top.
    bool couldScroll = inner_->getContentSize().height > getContentSize().height;
    float percent = couldScroll ? std::clamp(getScrolledPercentVertical(), 0.0f, 100.0f) : 0;
    inner_->setContentSize(size);
    jumpToPercentVertical(percent);
}

Size ScrollView::getInnerContainerSize() const {
    return inner_->getContentSize();
}

void ScrollView::addToContainer(Node* child, int z) {
    inner_->addChild(child, z);
}

// The y that lines up the tops of container and view: 400 - 1000 = -600. It is 0 when both are
// equally tall.
float ScrollView::minInnerY() const {
    return getContentSize().height - inner_->getContentSize().height;
}

// With a range of -600, 25 % gives -600 * 0.75 = -450. The percentage is not clamped, so -10 %
// gives -660, past the top.
float ScrollView::innerYForPercent(float percent) const {
    return minInnerY() * (1 - percent / 100);
}

float ScrollView::getScrolledPercentVertical() const {
    float range = minInnerY();
    // Nothing to scroll: this avoids dividing by zero and reports the top.
    if (range == 0) return 0;
    return (1 - inner_->getPositionY() / range) * 100;
}

void ScrollView::jumpToPercentVertical(float percent) {
    autoScrolling_ = false;
    inner_->setPositionY(innerYForPercent(percent));
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    autoFrom_ = inner_->getPositionY();
    autoTo_ = innerYForPercent(percent);
    autoSeconds_ = std::max(0.0f, seconds);
    autoElapsed_ = 0;
    autoAttenuated_ = attenuated;
    autoScrolling_ = true;
    // With no time to spend, the move finishes inside this call instead of at the next frame.
    if (autoSeconds_ == 0) update(0);
}

Rect ScrollView::getViewWorldRect() const {
    return getWorldBoundingBox();
}

// Only notes the touch. An automatic scroll keeps running under the finger until startDrag() stops
// it, so a plain tap does not interrupt it.
void ScrollView::interceptBegan(Button*, Vec2 worldPoint) {
    tracking_ = true;
    dragging_ = false;
    touchStart_ = lastTouch_ = worldPoint;
}

bool ScrollView::interceptMoved(Button* button, Vec2 worldPoint) {
    if (!tracking_) return false;
    if (!dragging_) {
        // Each axis is tested by itself and exactly 10 is still a press. Sideways movement can
        // start the drag too, though only the y part moves the content.
        if (std::fabs(worldPoint.y - touchStart_.y) <= kScrollThreshold &&
            std::fabs(worldPoint.x - touchStart_.x) <= kScrollThreshold)
            return false;
        startDrag(worldPoint);
        if (button) button->cancelPress();
    }
    // World movement to the container's parent space (the view's own space).
    Vec2 a = convertToNodeSpace(lastTouch_), b = convertToNodeSpace(worldPoint);
    dragBy(b.y - a.y);
    lastTouch_ = worldPoint;
    return true;
}

void ScrollView::interceptEnded(Button*, Vec2) {
    if (!tracking_) return;
    tracking_ = false;
    if (dragging_) endDrag();
}

void ScrollView::scrollBy(float worldDy) {
    // While a finger is down the wheel is ignored, so the two do not move the content at the same
    // time.
    if (tracking_) return;
    // A drag of that length, released at once: the same ends, resistance and spring back.
    autoScrolling_ = false;
    // Subtracting the converted origin leaves only the length in the view's own units, without the
    // view's position.
    dragBy(convertToNodeSpace({0, worldDy}).y - convertToNodeSpace({0, 0}).y);
    endDrag();
}

void ScrollView::startDrag(Vec2 worldPoint) {
    dragging_ = true;
    autoScrolling_ = false;
    // The first step is measured from where the finger went down, so the threshold distance is not
    // lost: a move of 12 that starts the drag shifts the content by 12.
    lastTouch_ = touchStart_;
}

void ScrollView::dragBy(float dy) {
    float y = inner_->getPositionY();
    float lo = minInnerY(), hi = 0;
    // One step that would cross an end is treated as past it as a whole. From y = -4, a step of 10
    // ends at 0 without bounce, and at -4 + 5 = 1 with it.
    bool past = (y + dy > hi) || (y + dy < lo);
    if (past && !bounce_) {
        inner_->setPositionY(std::clamp(y + dy, lo, hi));
        return;
    }
    inner_->setPositionY(y + (past ? dy * kPastEndResistance : dy));
}

void ScrollView::endDrag() {
    dragging_ = false;
    float y = inner_->getPositionY();
    float clamped = std::clamp(y, minInnerY(), 0.0f);
    // Content within its ends stays where it was released; only a pulled-past position starts the
    // spring back.
    if (clamped == y) return;
    autoFrom_ = y;
    autoTo_ = clamped;
    autoSeconds_ = kBounceBackSeconds;
    autoElapsed_ = 0;
    autoAttenuated_ = true;
    autoScrolling_ = true;
}

void ScrollView::update(float dt) {
    if (!autoScrolling_) return;
    autoElapsed_ += dt;
    // Capped at 1 so a long frame lands on the target and does not overshoot. With easing, half
    // the time covers 1 - 0.125 = 87.5 % of the way.
    float t = autoSeconds_ > 0 ? std::min(1.0f, autoElapsed_ / autoSeconds_) : 1;
    // Ease out: quick start, gentle stop.
    float eased = autoAttenuated_ ? 1 - (1 - t) * (1 - t) * (1 - t) : t;
    inner_->setPositionY(autoFrom_ + (autoTo_ - autoFrom_) * eased);
    if (t >= 1) autoScrolling_ = false;
}

void ScrollView::visit(DrawList& list, const AffineTransform& parentToWorld, uint8_t opacity) {
    // Leaves before the clip is pushed, so each push in the list keeps its matching pop. The bar
    // is added after the children, to lie on top of them, but still inside the clip.
    if (!isVisible()) return;
    DrawCommand push;
    push.kind = DrawCommand::Kind::PushClip;
    AffineTransform world = parentToWorld * getNodeToParentTransform();
    Size view = getContentSize();
    push.clip = world.applyToRect({0, 0, view.width, view.height});
    list.add(push);
    Node::visit(list, parentToWorld, opacity);
    float innerH = inner_->getContentSize().height;
    if (barOpacity_ > 0 && innerH > view.height) {
        // The bar takes the share of the view that the view takes of the container: 400 * 400 /
        // 1000 = 160. At y = -150 `shown` is 150 / 600 = 0.25, which puts its lower edge at 0.25 *
        // 240 = 60. The clamp holds the bar inside the view while the content is pulled past an
        // end.
        float barH = view.height * view.height / innerH;
        float shown = std::clamp(-inner_->getPositionY() / (innerH - view.height), 0.0f, 1.0f);
        DrawCommand bar;
        bar.kind = DrawCommand::Kind::Solid;
        AffineTransform at;
        at.tx = view.width - kBarWidth;
        at.ty = shown * (view.height - barH);
        bar.transform = world * at;
        bar.size = {kBarWidth, barH};
        bar.color = {80, 80, 80, barOpacity_};
        list.add(bar);
    }
    DrawCommand pop;
    pop.kind = DrawCommand::Kind::PopClip;
    list.add(pop);
}

}  // namespace qe::ui
