/*
 * Assembles the jar popup in one pass of init and afterwards only forwards dismiss to the shared
 * Popup. The progress bar is made first because it is handed over as one of the popup's parts.
 * Once Popup::open has returned, the three buttons are fetched back by index, and the found and
 * target counts decide which of the two large ones stays usable.
 */
#include "games/wheel/BonusJarPopup.h"

#include <algorithm>
#include <string>

#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ProgressTimer.h"
#include "kit/PhoneSqueeze.h"

namespace qm {

namespace {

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
constexpr int kButtonsZ = 1;

// These values index popup.buttons in init, so both lists must keep the same order.
enum Button { kCollect, kClose, kCornerClose };

}  // namespace

bool BonusJarPopup::init(const Def& def) {
    if (!qe::Node::init()) return false;
    bar_ = qe::ProgressTimer::create(qe::Sprite::create(kBarFill));
    // The fill is anchored at the left edge and changes along x only, so the bar grows rightwards.
    bar_->setMidpoint({0, 0.5f});
    bar_->setBarChangeRate({1, 0});
    bar_->setPercentage(0);
    bar_->setPosition(kBarPosition);
    bar_->setScale(standardScale().x, standardScale().y);

    PopupDef popup = defaultPopupDef();
    popup.panel = PopupPicture{kPanel, kPanelPosition};
    // The default target of 5 gives "GET 50 COINS".
    const PopupText coins{"GET " + std::to_string(def.target * kCoinsPerTargetWord) + " COINS",
                          kCoinsTextPosition, kCoinsTextSize, qe::Color3B::kRed};
    const PopupText count{
        "EXTRA WORD COLLECTED :  " + std::to_string(def.found) + "/" + std::to_string(def.target),
        kCountPosition, kCountTextSize};
    popup.parts = {
        PopupPicture{kCoinsPlate, kCoinsPlatePosition, {}, coins},
        PopupPicture{kBarFrame, kBarPosition},
        bar_,
        PopupLabel{count},
    };
    popup.buttons = {
        {kCollectImage, kButtonPosition, def.onCollect},
        {kCloseImage, kButtonPosition, def.onClose},
        {kCornerCloseImage, kCornerClosePosition, def.onClose},
    };
    popup.buttonsZ = kButtonsZ;
    popup.dismiss = PopupDismiss::HideThenRemoveHost;
    popup_ = Popup::open(this, std::move(popup));
    collect_ = popup_.button(kCollect);
    close_ = popup_.button(kClose);
    cornerClose_ = popup_.button(kCornerClose);

    if (def.found > 0) {
        // With 2 of 5 words the bar runs to 40; 7 of 5 would give 140 and is held at 100. An empty
        // jar starts no action and stays at the 0 set above.
        const float full = std::min(
            100.0f, 100.0f / static_cast<float>(def.target) * static_cast<float>(def.found));
        bar_->runAction(qe::ProgressTo::create(kFillSeconds, full));
    }
    // One of the two buttons at the same place shows: collect once the jar is full. The
    // other is also hidden, since a zero-sized item would still take a tap on its centre.
    qe::MenuItem* unused = def.found < def.target ? collect_ : close_;
    unused->setScale(0);
    unused->setVisible(false);
    return true;
}

void BonusJarPopup::dismiss() {
    popup_.dismiss();
}

}  // namespace qm
