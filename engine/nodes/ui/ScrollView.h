#pragma once

#include "engine/nodes/Node.h"

namespace qe::ui {

class Button;

// A vertical scroll view. Its content size is the view size; children go into an inner
// container (`getInnerContainer()`), anchored bottom-left, which moves under the view.
// Scroll positions are percentages of the range: 0 % shows the top of the inner
// container, 100 % the bottom; values outside 0..100 pull past the ends.
class ScrollView : public Node {
  public:
    // A touch that moves farther than this (design units) scrolls instead of pressing.
    static constexpr float kScrollThreshold = 10;
    // Seconds a pulled-past view takes to spring back when bounce is on.
    static constexpr float kBounceBackSeconds = 0.3f;

    static ScrollView* create();
    bool init() override;

    void setViewSize(Size size) { setContentSize(size); }
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const;
    Node* getInnerContainer() const { return inner_; }
    // Children added to the view go into the inner container.
    void addToContainer(Node* child, int z = 0);

    void setBounceEnabled(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }
    void setScrollBarOpacity(uint8_t opacity) { barOpacity_ = opacity; }
    uint8_t getScrollBarOpacity() const { return barOpacity_; }

    void jumpToPercentVertical(float percent);
    // Moves there over `seconds` (easing out), as an automatic scroll.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated = true);
    float getScrolledPercentVertical() const;
    bool isScrolling() const { return autoScrolling_ || dragging_; }

    // The view rectangle in world space (what is visible; hit tests clip to it).
    Rect getViewWorldRect() const;

    // Touches that began on a button inside the view pass through here first.
    void interceptBegan(Button* button, Vec2 worldPoint);
    // Returns true when the view has taken the drag over (the button is cancelled).
    bool interceptMoved(Button* button, Vec2 worldPoint);
    void interceptEnded(Button* button, Vec2 worldPoint);
    // The mouse wheel: the content moves as a drag of `worldDy` design units up would, and
    // springs back at once when that pulled it past an end (bounce on).
    void scrollBy(float worldDy);

    void update(float dt) override;
    void visit(DrawList& list, const AffineTransform& parentToWorld, uint8_t opacity) override;

  private:
    float innerYForPercent(float percent) const;
    float minInnerY() const;
    void dragBy(float dy);
    void startDrag(Vec2 worldPoint);
    void endDrag();

    Node* inner_ = nullptr;
    bool bounce_ = false;
    uint8_t barOpacity_ = 255;
    bool tracking_ = false;  // a touch is down inside the view
    bool dragging_ = false;  // that touch moves the content
    Vec2 touchStart_, lastTouch_;
    bool autoScrolling_ = false;
    float autoFrom_ = 0, autoTo_ = 0, autoSeconds_ = 0, autoElapsed_ = 0;
    bool autoAttenuated_ = true;
};

}  // namespace qe::ui
