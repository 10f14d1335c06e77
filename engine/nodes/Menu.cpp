/*
 * Builds a menu whose single touch listener picks the item under the finger and drives it through
 * selected, unselected and activate. Touch handling shares one pointer, selectedItem_: the begin
 * handler sets it, moves retarget it, and end or cancel clears it. Hit testing is redone at each
 * step, so an item hidden or disabled in mid-touch no longer matches. Image items answer the same
 * calls by swapping two child sprites.
 */
#include "engine/nodes/Menu.h"

#include "engine/runtime/Director.h"

namespace qe {

MenuItem* MenuItem::create(Callback callback) {
    return createAutoreleased<MenuItem>(std::move(callback));
}

bool MenuItem::init(Callback callback) {
    setAnchorPoint({0.5f, 0.5f});
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove this item from its menu or replace callback_. The extra reference
    // and the local copy keep both the item and the running function alive until the call returns.
    RefPtr<MenuItem> keep(this);
    auto callback = callback_;
    callback(this);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage,
                                     const std::string& selectedImage, Callback callback) {
    return createAutoreleased<MenuItemImage>(normalImage, selectedImage, std::move(callback));
}

bool MenuItemImage::init(const std::string& normalImage, const std::string& selectedImage,
                         Callback callback) {
    MenuItem::init(std::move(callback));
    normal_ = Sprite::create(normalImage);
    normal_->setAnchorPoint({0, 0});
    addChild(normal_);
    if (!selectedImage.empty()) {
        selected_ = Sprite::create(selectedImage);
        selected_->setAnchorPoint({0, 0});
        selected_->setVisible(false);
        addChild(selected_);
    }
    // The normal image alone sets the hit area, so it does not change while the selected image is
    // shown.
    setContentSize(normal_->getContentSize());
    return true;
}

void MenuItemImage::selected() {
    MenuItem::selected();
    if (!selected_) return;
    selected_->setVisible(true);
    normal_->setVisible(false);
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    if (!selected_) return;
    selected_->setVisible(false);
    normal_->setVisible(true);
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    return createAutoreleased<Menu>(items);
}

bool Menu::init(std::initializer_list<MenuItem*> items) {
    setAnchorPoint({0, 0});
    setContentSize(Director::getInstance().getWinSize());
    for (MenuItem* item : items)
        if (item) addChild(item);
    EventListenerTouchOneByOne l;
    l.swallowTouches = true;
    l.onTouchBegan = [this](Touch* t) {
        // Returning false leaves the touch unclaimed, so it can go on to other listeners.
        if (!enabled_ || !isEffectivelyVisible()) return false;
        selectedItem_ = itemAt(t->getLocation());
        if (!selectedItem_) return false;
        selectedItem_->selected();
        return true;
    };
    l.onTouchMoved = [this](Touch* t) {
        MenuItem* now = itemAt(t->getLocation());
        if (now == selectedItem_) return;
        if (selectedItem_) selectedItem_->unselected();
        selectedItem_ = now;
        if (selectedItem_) selectedItem_->selected();
    };
    l.onTouchEnded = [this](Touch* t) {
        // The pointer is cleared before any callback runs, so the menu holds no selection while
        // activate does its work.
        MenuItem* item = std::exchange(selectedItem_, nullptr);
        if (!item) return;
        item->unselected();
        if (itemAt(t->getLocation()) == item) item->activate();
    };
    l.onTouchCancelled = [this](Touch*) {
        if (MenuItem* item = std::exchange(selectedItem_, nullptr)) item->unselected();
    };
    addTouchListener(std::move(l));
    return true;
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    // Bounding boxes are in the parent's space, so the point must first be brought into the menu's
    // own space.
    Vec2 local = convertToNodeSpace(worldPoint);
    // The item drawn last is on top.
    auto items = sortedChildren();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() &&
            item->getBoundingBox().containsPoint(local))
            return item;
    }
    return nullptr;
}

}  // namespace qe
