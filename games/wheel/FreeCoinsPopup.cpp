#include "games/wheel/FreeCoinsPopup.h"

#include "engine/actions/InstantActions.h"
#include "engine/nodes/Menu.h"
#include "kit/PopIn.h"
#include "kit/globals.h"

namespace qm {

namespace {

constexpr qe::Vec2 kCentre{384, 512};
constexpr const char* kBlocker = "bg_blank.png";
constexpr const char* kPanel = "t_watch_video_pop.png";
constexpr qe::Vec2 kPanelPosition{384, 600};
constexpr const char* kWatchImage = "t_watch_video_button.png";
constexpr qe::Vec2 kWatchPosition{384, 440};
constexpr const char* kCloseImage = "close_btn1.png";
constexpr qe::Vec2 kClosePosition{670, 780};
// The buttons sit above the panel, on their own menu.
constexpr int kButtonsZ = 100;

// The panel pops in first, then the buttons.
constexpr float kPanelDelay = 0.1f;
constexpr float kButtonsDelay = 0.3f;

void popInAfter(qe::Node* node, float delay) {
    PopInDef pop = defaultPopInDef();
    pop.delay = delay;
    popIn(node, pop);
}

qe::MenuItem* makeButton(const char* image, qe::Vec2 position, std::function<void()> action) {
    qe::MenuItemImage* item =
        qe::MenuItemImage::create(image, "", [action = std::move(action)](qe::Ref*) {
            if (action) action();
        });
    item->setPosition(position);
    item->setScale(1, Scale_XY);
    return item;
}

}  // namespace

bool FreeCoinsPopup::init(Def def) {
    if (!qe::Node::init()) return false;
    qe::MenuItemImage* blocker = qe::MenuItemImage::create(kBlocker, "", nullptr);
    blocker->setPosition(kCentre);
    addChild(qe::Menu::create({blocker}));

    qe::Sprite* panel = qe::Sprite::create(kPanel);
    panel->setPosition(kPanelPosition);
    panel->setScale(1, Scale_XY);
    addChild(panel);
    popInAfter(panel, kPanelDelay);

    watch_ = makeButton(kWatchImage, kWatchPosition, std::move(def.onWatch));
    close_ = makeButton(kCloseImage, kClosePosition, std::move(def.onClose));
    addChild(qe::Menu::create({watch_, close_}), kButtonsZ);
    popInAfter(watch_, kButtonsDelay);
    popInAfter(close_, kButtonsDelay);
    return true;
}

void FreeCoinsPopup::dismiss() {
    setVisible(false);
    runAction(qe::RemoveSelf::create());
}

}  // namespace qm
