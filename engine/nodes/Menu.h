#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/nodes/Sprite.h"

namespace qe {

// A tappable item of a Menu. Content size decides its hit area (its bounding box in
// the menu's space). An item without a callback still takes part: a full-window
// item swallows every tap that reaches its menu.
class MenuItem : public Node {
  public:
    using Callback = std::function<void(Ref* sender)>;
    static MenuItem* create(Callback callback = nullptr);
    bool init(Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void activate();

  private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// An item drawn with one image, and another while the finger is on it.
class MenuItemImage : public MenuItem {
  public:
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 Callback callback);
    bool init(const std::string& normalImage, const std::string& selectedImage, Callback callback);
    void selected() override;
    void unselected() override;
    Sprite* getNormalImage() const { return normal_; }

  private:
    Sprite* normal_ = nullptr;
    Sprite* selected_ = nullptr;
};

// Holds items and routes taps to them: the item under the finger when it goes down is
// activated if the finger comes up on it too. Swallows the touches it claims.
// Anchor (0, 0) at (0, 0) with the window's size, so items are placed in design units.
class Menu : public Node {
  public:
    static Menu* create(std::initializer_list<MenuItem*> items = {});
    bool init(std::initializer_list<MenuItem*> items);
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

  private:
    MenuItem* itemAt(Vec2 worldPoint) const;
    bool enabled_ = true;
    MenuItem* selectedItem_ = nullptr;
};

}  // namespace qe
