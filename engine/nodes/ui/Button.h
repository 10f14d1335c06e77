#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Sprite.h"

namespace qe::ui {

class ScrollView;

enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };

// An image button. The finger going down on it gives BEGAN, each move MOVED, lifting
// it on the button ENDED, lifting it elsewhere (or a scroll view taking the drag over)
// CANCELED. Inside a ScrollView only the part within the view can be hit.
class Button : public Sprite {
  public:
    using Callback = std::function<void(Ref* sender, TouchEventType type)>;

    static Button* create(const std::string& normalImage, const std::string& pressedImage = "");
    bool init(const std::string& normalImage, const std::string& pressedImage);

    void addTouchEventListener(Callback callback) { callback_ = std::move(callback); }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    void setSwallowTouches(bool on);
    bool isHighlighted() const { return highlighted_; }
    // True when the world point hits the button (visible, enabled, inside any clip).
    bool hitTest(Vec2 worldPoint) const;

    // A scroll view took over the drag: the press ends as CANCELED.
    void cancelPress();

  private:
    void fire(TouchEventType type);
    void setHighlighted(bool on);
    ScrollView* enclosingScrollView() const;

    Callback callback_;
    std::string normalImage_, pressedImage_;
    TouchListenerPtr listener_;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool pressed_ = false;
};

}  // namespace qe::ui
