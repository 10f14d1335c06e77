#include "games/wheel/BonusJarPopup.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ProgressTimer.h"
#include "kit/globals.h"

namespace qm {

namespace {

constexpr const char* kFont = "calibrib.ttf";
constexpr qe::Vec2 kCentre{384, 512};
constexpr const char* kBlocker = "bg_blank.png";
constexpr const char* kPanel = "extra_word_pop.png";
constexpr qe::Vec2 kPanelPosition{384, 570};
// The coins plate sits in the panel's upper half, under its caption.
constexpr const char* kCoinsPlate = "get_coin_pop.png";
constexpr qe::Vec2 kCoinsPlatePosition{384, 650};
constexpr qe::Vec2 kCoinsTextPosition{142, 100};  // in the plate
constexpr float kCoinsTextSize = 38;
constexpr const char* kBarFrame = "progress_bar.png";
constexpr const char* kBarFill = "progress.png";
constexpr qe::Vec2 kBarPosition{384, 505};
constexpr qe::Vec2 kCountPosition{384, 440};
constexpr float kCountTextSize = 30;
constexpr const char* kCollectImage = "collect_button.png";
constexpr const char* kCloseImage = "close_button1.png";
constexpr qe::Vec2 kButtonPosition{384, 320};
constexpr const char* kCornerCloseImage = "close_button.png";
constexpr qe::Vec2 kCornerClosePosition{693, 830};

qe::Vec2 standardScale() {
    return {1, Scale_XY};
}

qe::Sprite* addSprite(qe::Node* parent, const char* image, qe::Vec2 position) {
    qe::Sprite* sprite = qe::Sprite::create(image);
    sprite->setPosition(position);
    sprite->setScale(standardScale().x, standardScale().y);
    parent->addChild(sprite);
    return sprite;
}

qe::MenuItem* makeButton(const char* image, qe::Vec2 position, std::function<void()> action) {
    qe::MenuItemImage* item =
        qe::MenuItemImage::create(image, "", [action = std::move(action)](qe::Ref*) {
            if (action) action();
        });
    item->setPosition(position);
    item->setScale(standardScale().x, standardScale().y);
    return item;
}

}  // namespace

bool BonusJarPopup::init(const Def& def) {
    if (!qe::Node::init()) return false;
    qe::MenuItemImage* blocker = qe::MenuItemImage::create(kBlocker, "", nullptr);
    blocker->setPosition(kCentre);
    addChild(qe::Menu::create({blocker}));

    addSprite(this, kPanel, kPanelPosition);
    qe::Sprite* plate = addSprite(this, kCoinsPlate, kCoinsPlatePosition);
    char text[64];
    std::snprintf(text, sizeof text, "GET %d COINS", def.target * kCoinsPerTargetWord);
    qe::Label* coins = qe::Label::createWithTTF(text, kFont, kCoinsTextSize);
    coins->setColor(qe::Color3B::kRed);
    coins->setPosition(kCoinsTextPosition);
    plate->addChild(coins);

    addSprite(this, kBarFrame, kBarPosition);
    bar_ = qe::ProgressTimer::create(qe::Sprite::create(kBarFill));
    bar_->setMidpoint({0, 0.5f});
    bar_->setBarChangeRate({1, 0});
    bar_->setPercentage(0);
    bar_->setPosition(kBarPosition);
    bar_->setScale(standardScale().x, standardScale().y);
    addChild(bar_);
    if (def.found > 0) {
        const float full = std::min(
            100.0f, 100.0f / static_cast<float>(def.target) * static_cast<float>(def.found));
        bar_->runAction(qe::ProgressTo::create(kFillSeconds, full));
    }

    std::snprintf(text, sizeof text, "EXTRA WORD COLLECTED :  %d/%d", def.found, def.target);
    qe::Label* count = qe::Label::createWithTTF(text, kFont, kCountTextSize);
    count->setColor(qe::Color3B::kWhite);
    count->setPosition(kCountPosition);
    count->setScale(standardScale().x, standardScale().y);
    addChild(count);

    collect_ = makeButton(kCollectImage, kButtonPosition, def.onCollect);
    close_ = makeButton(kCloseImage, kButtonPosition, def.onClose);
    cornerClose_ = makeButton(kCornerCloseImage, kCornerClosePosition, def.onClose);
    // One of the two buttons at the same place shows: collect once the jar is full. The
    // other is also hidden, since a zero-sized item would still take a tap on its centre.
    qe::MenuItem* unused = def.found < def.target ? collect_ : close_;
    unused->setScale(0);
    unused->setVisible(false);
    addChild(qe::Menu::create({collect_, close_, cornerClose_}), 1);
    return true;
}

void BonusJarPopup::dismiss() {
    setVisible(false);
    runAction(qe::RemoveSelf::create());
}

}  // namespace qm
