#include "games/wheel/FreeCoinsPopup.h"

#include "app/globals.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Menu.h"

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

// Pop-in: from nothing past the resting size and back, the buttons after the panel.
constexpr float kPanelDelay = 0.1f;
constexpr float kButtonsDelay = 0.3f;
constexpr float kPopPeak = 1.1f;
constexpr float kPopGrowSeconds = 0.2f;
constexpr float kPopSettleSeconds = 0.1f;

void popIn(qe::Node* node, float delay) {
    const qe::Vec2 rest{node->getScaleX(), node->getScaleY()};
    node->setScale(0);
    node->runAction(qe::Sequence::create(
        qe::DelayTime::create(delay),
        qe::ScaleTo::create(kPopGrowSeconds, rest.x * kPopPeak, rest.y * kPopPeak),
        qe::ScaleTo::create(kPopSettleSeconds, rest.x, rest.y)));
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
    popIn(panel, kPanelDelay);

    watch_ = makeButton(kWatchImage, kWatchPosition, std::move(def.onWatch));
    close_ = makeButton(kCloseImage, kClosePosition, std::move(def.onClose));
    addChild(qe::Menu::create({watch_, close_}), kButtonsZ);
    popIn(watch_, kButtonsDelay);
    popIn(close_, kButtonsDelay);
    return true;
}

void FreeCoinsPopup::dismiss() {
    setVisible(false);
    runAction(qe::RemoveSelf::create());
}

}  // namespace qm
