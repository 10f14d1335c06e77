/*
 * Shows the result of a finished typing game and pays its coins on the way out. init() builds the
 * popup from the global SCORE and listens for touches and the back key. Both ways out go through
 * payOnce(), so a touch and a key press close together cannot pay twice. The next button is a
 * plain picture, so onTouchBegan() does its hit test and decides when it may be pressed. The
 * registry entry does not build the popup itself but ends the running game, which then adds it.
 */
#include "games/typing/LevelComplete.h"

#include <iterator>
#include <string>

#include "engine/base/Log.h"
#include "engine/device/AudioEngine.h"
#include "engine/device/Device.h"
#include "engine/device/UserDefault.h"
#include "engine/plugins/PluginKit.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "games/typing/Typing.h"
#include "kit/ButtonPress.h"
#include "kit/Overlay.h"
#include "kit/PhoneSqueeze.h"
#include "kit/Popup.h"
#include "kit/ScreenLinks.h"
#include "kit/ScreenNames.h"
#include "kit/Wallet.h"
#include "kit/globals.h"
#include "services/PluginBridge.h"

namespace qm {
namespace {

struct LabelAt {
    qe::Vec2 position;
    bool hundreds;  // the score is shown as hundreds, the coins as they are
};
// With SCORE 12 the two labels read "1200" and "12"; with SCORE 0 they read "000" and "0".
constexpr LabelAt kLabels[] = {{{410, 556}, true}, {{410, 411}, false}};
constexpr qe::Vec2 kPanelAt{384, 560}, kNextAt{384, 304};
// The backdrop is stretched so it still covers the window inside the squeezed layer.
constexpr float kBackdropStretch = 1.7f;
constexpr float kLabelFontSize = 40;
constexpr qe::Color3B kYellow{255, 255, 0};
constexpr float kVibrate = 0.1f;

// The next button comes down from three times the standard scale to its own.
PopInDef nextButtonPop() {
    PopInDef pop = defaultPopInDef();
    // With no time to grow, the button begins at its peak and only the 0.1 s shrink to the
    // standard scale is seen.
    pop.growSeconds = 0;
    pop.settleSeconds = LevelComplete::kNextPopIn;
    const qe::Vec2 standard = standardScale();
    pop.peakScale = qe::Vec2(standard.x * LevelComplete::kNextStartScale,
                             standard.y * LevelComplete::kNextStartScale);
    return pop;
}

}  // namespace

bool LevelComplete::init() {
    if (!qe::Layer::init()) return false;
    qe::AudioEngine::stopAllEffects();
    qe::EventListenerKeyboard keys;
    keys.onKeyReleased = [this](qe::KeyCode key) {
        if (key == qe::KeyCode::Back) onBackKey();
    };
    addKeyListener(keys);
    // The score's coins are the player's once the popup shows them, with the best score.
    wallet::promise(SCORE, [] {
        auto& store = qe::UserDefault::getInstance();
        // Written only when the new score is higher, so an equal or lower one leaves the stored
        // best alone.
        if (store.getIntegerForKey("globleScore") < SCORE)
            store.setIntegerForKey("globleScore", SCORE);
    });

    PopupDef popup = defaultPopupDef();
    popup.blocker->swallows = false;
    popup.blocker->stretch = qe::Vec2(1, kBackdropStretch);
    popup.panel = PopupPicture{"t_lvl_fail_pop.png", kPanelAt};
    for (const LabelAt& at : kLabels) {
        std::string text = std::to_string(SCORE) + (at.hundreds ? "00" : "");
        popup.parts.emplace_back(
            PopupLabel{{std::move(text), at.position, kLabelFontSize, kYellow}});
    }
    popup.parts.emplace_back(PopupPicture{"lvl_fail_next_button.png", kNextAt, kNextDelay});
    popup.scale = qe::Vec2(1, 1);  // the typing layer carries the squeeze
    popup.pop = nextButtonPop();
    popup_ = Popup::open(this, std::move(popup));
    // Parts are numbered in the order they were added: the labels are 0 and 1, the button 2. A
    // part added between them would break this lookup.
    nextButton_ = popup_.part(std::size(kLabels));

    auto& adMob = qe::pluginKit().adMob();
    if (!adMob.isAvailable(PluginBridge::kAdMobRewarded)) adMob.cache(PluginBridge::kAdMobRewarded);

    qe::EventListenerTouchOneByOne touches;
    auto track = [this](qe::Touch* t) { location = convertToNodeSpace(t->getLocation()); };
    touches.onTouchBegan = [this](qe::Touch* t) { return onTouchBegan(t); };
    touches.onTouchMoved = track;
    touches.onTouchEnded = track;
    addTouchListener(touches);
    qe::Director::getInstance().getEventDispatcher().setEnabled(true);
    return true;
}

// Returns true for a miss as well, so this listener claims each touch that reaches it. A press
// counts only once the button's pop-in has ended, the button is armed and no rate-us popup is up.
bool LevelComplete::onTouchBegan(qe::Touch* touch) {
    location = convertToNodeSpace(touch->getLocation());
    if (isRateUsPopup || !nextButton_->getBoundingBox().containsPoint(location) ||
        nextButton_->getNumberOfRunningActions() != 0 || !isArmed(nextButton_))
        return true;
    if (!payOnce()) return true;
    clickedSound();
    playPress(nextButton_, unsqueezedPressDef());
    // Both overlay names held by the typing game are given back before its scene is popped.
    releaseOverlay(screen::kTypingGameOver);
    releaseOverlay(screen::kTyping);
    qe::Director::getInstance().popScene();
    return true;
}

void LevelComplete::onBackKey() {
    // The payment must come before the new game opens, because Typing::init() sets SCORE back to
    // 0.
    if (!payOnce()) return;
    qe::Device::vibrate(kVibrate);
    openScreen(screen::kTyping);
}

bool LevelComplete::payOnce() {
    if (paid_) return false;
    // Set before the coins are collected, so a second way out finds the flag already up.
    paid_ = true;
    wallet::collect(SCORE, SCORE);
    return true;
}

void LevelComplete::clickedSound() {
    // The qm:: is needed: without it the method would call itself without end.
    qm::clickedSound();
}

void registerLevelComplete() {
    qe::ScreenEntry entry;
    entry.layer = [] {
        qe::Scene* scene = qe::Director::getInstance().getRunningScene();
        // Null both when no scene is running and when the main layer is something other than a
        // typing game.
        auto* typing = scene ? dynamic_cast<Typing*>(scene->getMainLayer()) : nullptr;
        if (!typing) {
            qe::logWarning("LevelComplete: shown only over a running typing game");
            return;
        }
        typing->gameOver();
    };
    qe::ScreenRegistry::getInstance().add(screen::kTypingGameOver, std::move(entry));
}

}  // namespace qm
