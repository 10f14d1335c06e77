/*
 * Turns raw touches into button events and shares each touch with the nearest enclosing
 * ScrollView. The view is told first about moves and ends, and may claim the touch by calling
 * cancelPress(). From then on pressed_ is false, so the button stays silent while still passing
 * the touch on. Every event leaves through fire().
 */
#include "engine/nodes/ui/Button.h"

#include "engine/nodes/ui/ScrollView.h"
#include "engine/runtime/Director.h"

namespace qe::ui {

Button* Button::create(const std::string& normalImage, const std::string& pressedImage) {
    return createAutoreleased<Button>(normalImage, pressedImage);
}

bool Button::init(const std::string& normalImage, const std::string& pressedImage) {
    Sprite::init(normalImage);
    normalImage_ = normalImage;
    pressedImage_ = pressedImage;
    EventListenerTouchOneByOne l;
    l.swallowTouches = true;
    l.onTouchBegan = [this](Touch* t) {
        if (!hitTest(t->getLocation())) return false;
        pressed_ = true;
        setHighlighted(true);
        // The view starts tracking before BEGAN fires, so its state is ready whatever the callback
        // does.
        if (ScrollView* view = enclosingScrollView()) view->interceptBegan(this, t->getLocation());
        fire(TouchEventType::BEGAN);
        return true;
    };
    l.onTouchMoved = [this](Touch* t) {
        // The scroll view sees every move of a touch that began on one of its buttons,
        // also after it has taken the drag over.
        if (ScrollView* view = enclosingScrollView()) {
            // On the move that starts the drag, the view has already sent CANCELED through
            // cancelPress(), so no MOVED may follow.
            if (view->interceptMoved(this, t->getLocation())) return;
        }
        if (!pressed_) return;
        setHighlighted(hitTest(t->getLocation()));
        fire(TouchEventType::MOVED);
    };
    l.onTouchEnded = [this](Touch* t) {
        // Comes before the pressed_ check: a cancelled press still has to end the view's drag, or
        // the view would go on tracking.
        if (ScrollView* view = enclosingScrollView()) view->interceptEnded(this, t->getLocation());
        if (!pressed_) return;
        // Cleared before firing, so a cancelPress() made from the callback does nothing and the
        // press ends just once.
        pressed_ = false;
        setHighlighted(false);
        fire(hitTest(t->getLocation()) ? TouchEventType::ENDED : TouchEventType::CANCELED);
    };
    l.onTouchCancelled = [this](Touch* t) {
        if (ScrollView* view = enclosingScrollView()) view->interceptEnded(this, t->getLocation());
        cancelPress();
    };
    listener_ = addTouchListener(std::move(l));
    return true;
}

void Button::setSwallowTouches(bool on) {
    if (listener_) listener_->swallowTouches = on;
}

bool Button::hitTest(Vec2 worldPoint) const {
    if (!enabled_ || !isEffectivelyVisible()) return false;
    // Checks every ScrollView above the button, not just the nearest, since nested views each
    // clip.
    for (const Node* n = getParent(); n; n = n->getParent()) {
        if (auto* view = dynamic_cast<const ScrollView*>(n)) {
            if (!view->getViewWorldRect().containsPoint(worldPoint)) return false;
        }
    }
    if (!getParent()) return false;
    return getBoundingBox().containsPoint(getParent()->convertToNodeSpace(worldPoint));
}

void Button::cancelPress() {
    if (!pressed_) return;
    pressed_ = false;
    setHighlighted(false);
    fire(TouchEventType::CANCELED);
}

void Button::fire(TouchEventType type) {
    if (!callback_) return;
    // The callback may drop the last other reference to the button or install a new callback; the
    // reference and the copy keep both alive until it returns.
    RefPtr<Button> keep(this);
    auto callback = callback_;
    callback(this, type);
}

void Button::setHighlighted(bool on) {
    if (highlighted_ == on) return;
    highlighted_ = on;
    // The flag is set already, so isHighlighted() works for buttons without a pressed image.
    if (pressedImage_.empty()) return;
    // Swap the picture only; the hit area stays that of the normal image.
    Size size = getContentSize();
    Sprite::setTexture(on ? pressedImage_ : normalImage_);
    setContentSize(size);
}

ScrollView* Button::enclosingScrollView() const {
    for (Node* n = getParent(); n; n = n->getParent()) {
        if (auto* view = dynamic_cast<ScrollView*>(n)) return view;
    }
    return nullptr;
}

}  // namespace qe::ui
