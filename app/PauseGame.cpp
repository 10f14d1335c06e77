/*
 * Runs the pause popup as a scene of its own, pushed on top of the paused game. onTouchBegan picks
 * a button and press carries it out: the switches and the free video act at once, while the
 * navigation buttons go through pressThen, which runs their step after the press and a further
 * delay. These steps and the back key share leaving_, claimed through beginLeaving, so only the
 * first of them changes the scene stack. The switches write the global SFX and MUSIC flags, from
 * which init chooses the pictures when the popup is next built.
 */
#include "app/PauseGame.h"

#include <iterator>
#include <utility>

#include "engine/base/Log.h"
#include "engine/device/AudioEngine.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "kit/ButtonPress.h"
#include "kit/Listeners.h"
#include "kit/Overlay.h"
#include "kit/PhoneSqueeze.h"
#include "kit/ScreenLinks.h"
#include "kit/ScreenNames.h"
#include "kit/Wallet.h"
#include "kit/globals.h"
#include "services/RewardedVideo.h"

namespace qm {
namespace {

constexpr float kCentreX = 384;
constexpr float kCentreY = 512;
constexpr float kPanelY = 590;

// `alternate` replaces `image` while the button's state says so (sound off, music off,
// inside the typing game).
struct ButtonSlot {
    // Also the picture that toggleSound and toggleMusic put back when their switch goes on.
    const char* image;
    // Null for a button with a single picture; showsAlternate must then return false for it, or
    // init would hand the null to Sprite::create.
    const char* alternate;
    float y;
    int z;
};
// Indexed by PauseGame::Button, so the rows must stay in the order of that enum. The assert below
// compares only the number of rows, not their order.
constexpr ButtonSlot kButtonSlots[] = {
    {"resume_button.png", nullptr, 780, 100},
    {"pause_sound_on_button.png", "pause_sound_off_button.png", 660, 0},
    {"pause_music_on_button.png", "pause_music_off_button.png", 540, 0},
    {"pause_level_button.png", "p_back_button.png", 420, 0},
    {"pause_home_button.png", nullptr, 300, 100},
    {"t_free_hint_btn.png", nullptr, 145, 0},
};
static_assert(std::size(kButtonSlots) == PauseGame::kButtonCount);

// The level list of each game, by the flag the running game sets; first match wins.
struct Route {
    // The address of the flag, not its value: goToLevelList reads it at the moment it runs, so the
    // table needs no update when another game starts.
    const bool* game;
    const char* screen;
};
constexpr Route kLevelLists[] = {
    {&isWordBattle, screen::kWordBattleLevels},
    {&isWordCross, screen::kWordCrossLevels},
    {&isWordConnect, screen::kWordConnectLevels},
    {&isWordSearch, screen::kWordSearchLevels},
};

// Used both to request the video and to cancel it in onBackKey, so the two calls have to name the
// same key.
constexpr const char* kRewardPollKey = "reward";
constexpr const char* kStepKey = "buttonStep";

// True when the switch is off, since the alternate pictures are the "off" ones; for the level list
// it is true inside the typing game.
bool showsAlternate(PauseGame::Button button) {
    switch (button) {
        case PauseGame::kSound:
            return !SFX;
        case PauseGame::kMusic:
            return !MUSIC;
        case PauseGame::kLevelList:
            return isTyping;
        default:
            return false;
    }
}

// Scales a full-window image to `size` design units (a missing image stays empty).
void stretch(qe::Sprite* sprite, qe::Size size) {
    // Width and height are scaled separately, so the proportions may change: a 384 x 1024 image
    // stretched to 768 x 1024 gets the scales 2 and 1. The test for an empty size keeps the
    // division from dividing by zero.
    qe::Size image = sprite->getContentSize();
    if (image.width <= 0 || image.height <= 0) return;
    sprite->setScale(size.width / image.width, size.height / image.height);
}

}  // namespace

qe::Scene* PauseGame::createScene() {
    qe::Scene* scene = qe::Scene::create();
    scene->addChild(PauseGame::create());
    return scene;
}

bool PauseGame::init() {
    if (!qe::Layer::init()) return false;
    holdOverlay(screen::kPause);
    qe::Size win = qe::Director::getInstance().getWinSize();

    auto* background = qe::Sprite::create("bg.png");
    background->setPosition(kCentreX, kCentreY);
    stretch(background, win);
    addChild(background);

    auto* dimming = qe::Sprite::create("bg_blank.png");
    dimming->setPosition(kCentreX, kCentreY);
    // Twice the window height around the centre, so the dimming reaches a full window height above
    // and below kCentreY, in the layer's own units.
    stretch(dimming, {win.width, 2 * win.height});
    addChild(dimming);

    auto* panel = qe::Sprite::create("pause_pop.png");
    panel->setPosition(kCentreX, kPanelY);
    addChild(panel);

    for (int i = 0; i < kButtonCount; ++i) {
        const ButtonSlot& slot = kButtonSlots[i];
        auto* button = qe::Sprite::create(showsAlternate(Button(i)) ? slot.alternate : slot.image);
        button->setPosition(kCentreX, slot.y);
        button->setScale(1, Scale_XY);
        addChild(button, slot.z);
        buttons_[i] = button;
    }

    qe::EventListenerTouchOneByOne touches;
    touches.onTouchBegan = [this](qe::Touch* t) { return onTouchBegan(t); };
    touches.swallowTouches = true;
    addTouchListener(std::move(touches));
    listenForBackKey(this, [this] { onBackKey(); });
    applyPhoneSqueeze(this, background);
    return true;
}

bool PauseGame::onTouchBegan(qe::Touch* touch) {
    // The point is converted to the layer's space because the buttons' bounding boxes are in it,
    // whatever scale or position the layer has.
    location = convertToNodeSpace(touch->getLocation());
    for (int i = 0; i < kButtonCount; ++i) {
        qe::Sprite* button = buttons_[i];
        if (!button->getBoundingBox().containsPoint(location)) continue;
        bool idle = button->getNumberOfRunningActions() == 0;
        // The switches and the free video ask isArmed, the navigation buttons only whether an
        // action is running. The free video must also be visible, because reward hides its button
        // and a hidden one would still have a bounding box.
        bool ready = i == kSound || i == kMusic ? isArmed(button)
                     : i == kFreeHint           ? isArmed(button) && button->isVisible()
                                                : idle;
        if (!ready) continue;
        press(Button(i));
        break;
    }
    // Claimed and swallowed whatever it hit: the paused game never sees a touch.
    return true;
}

void PauseGame::press(Button button) {
    switch (button) {
        // The navigation cases release the overlay at the press, well before their step runs.
        case kResume:
            releaseOverlay(screen::kPause);
            clickedSound();
            pressThen(button, &PauseGame::resumeGame);
            break;
        case kSound:
            // toggleSound plays the click itself, and only when switching on, so none is played
            // here; toggleMusic does the same.
            playPress(buttons_[button]);
            toggleSound();
            break;
        case kMusic:
            playPress(buttons_[button]);
            toggleMusic();
            break;
        case kLevelList:
            releaseOverlay(screen::kPause);
            clickedSound();
            pressThen(button, &PauseGame::goToLevelList);
            break;
        case kHome:
            releaseOverlay(screen::kPause);
            clickedSound();
            pressThen(button, &PauseGame::goToMainMenu);
            break;
        case kFreeHint:
            clickedSound();
            playPress(buttons_[button]);
            askForFreeVideo();
            break;
        case kButtonCount:
            break;
    }
}

void PauseGame::pressThen(Button button, void (PauseGame::*step)()) {
    // The step starts kStepDelay after afterPress is called, not after the touch. With a delay of
    // 1 s the re-arm delay is 2 s. The timer carries kStepKey so that onBackKey can cancel a step
    // still waiting.
    PressDef def = defaultPressDef();
    // Wait, act, wait as long again before the button re-arms.
    def.rearmDelay = 2 * kStepDelay;
    def.afterPress = [this, step] {
        scheduleOnce([this, step](float) { (this->*step)(); }, kStepDelay, kStepKey);
    };
    playPress(buttons_[button], def);
}

void PauseGame::toggleSound() {
    qe::Sprite* button = buttons_[kSound];
    const ButtonSlot& slot = kButtonSlots[kSound];
    if (SFX) {
        button->setTexture(slot.alternate);
        SFX = false;
        qe::AudioEngine::setEffectsVolume(kSoundOffVolume);
    } else {
        button->setTexture(slot.image);
        SFX = true;
        // NOTE: the volume goes up before the click, so the click that confirms "on" is heard.
        qe::AudioEngine::setEffectsVolume(kSoundOnVolume);
        clickedSound();
    }
}

void PauseGame::toggleMusic() {
    qe::Sprite* button = buttons_[kMusic];
    const ButtonSlot& slot = kButtonSlots[kMusic];
    if (MUSIC) {
        button->setTexture(slot.alternate);
        MUSIC = false;
        qe::AudioEngine::setBackgroundMusicVolume(kMusicOffVolume);
    } else {
        // The click is an effect and does not depend on the music volume, so unlike in toggleSound
        // it can come before the change.
        clickedSound();
        button->setTexture(slot.image);
        MUSIC = true;
        qe::AudioEngine::setBackgroundMusicVolume(kMusicOnVolume);
    }
}

void PauseGame::askForFreeVideo() {
    // Without a video the button has only animated; it stays for another try.
    RewardedVideoRequest request;
    // The coins are paid from this callback only, never from the tap itself.
    request.onReward = [this] { reward(); };
    request.pollKey = kRewardPollKey;
    requestRewardedVideo(this, std::move(request));
}

void PauseGame::reward() {
    buttons_[kFreeHint]->setVisible(false);
    qe::AudioEngine::playEffect("collect.mp3");
    wallet::add(kFreeVideoCoins);
}

void PauseGame::clickedSound() {
    qm::clickedSound();
}

bool PauseGame::beginLeaving() {
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

void PauseGame::resumeGame() {
    if (!beginLeaving()) return;
    qe::Director::getInstance().getEventDispatcher().setEnabled(true);
    qe::Director::getInstance().popScene();
}

void PauseGame::goToLevelList() {
    // Tested before the table, so typing wins even if another game's flag is set as well. This
    // branch pops just the popup and keeps the scene below, whereas leaveFor cuts the stack down
    // to its root.
    if (isTyping) {
        // The typing game sees the flag when it runs again and ends itself (no coins).
        if (!beginLeaving()) return;
        isTypingPop = true;
        qe::Director::getInstance().popScene();
        return;
    }
    for (const Route& route : kLevelLists) {
        if (*route.game) {
            leaveFor(route.screen);
            return;
        }
    }
}

void PauseGame::goToMainMenu() {
    leaveFor(screen::kMain);
}

// Checks that a target exists before claiming the exit, so leaving_ stays false when nothing can
// be opened. If list is missing but the main menu is registered, target becomes the menu and one
// warning is logged. When list is itself the menu, only the second warning can apply.
void PauseGame::leaveFor(const std::string& list) {
    const std::string menu = screen::kMain;
    const bool listThere = canOpenScreen(list);
    const std::string target = listThere ? list : menu;
    const bool targetThere = listThere || canOpenScreen(target);
    if (!listThere && list != menu) {
        qe::logWarning(
            "PauseGame: no screen \"" + list + "\"" +
            (targetThere ? "; going to the main menu" : " nor \"" + menu + "\"; staying here"));
    } else if (!targetThere) {
        qe::logWarning("PauseGame: no screen \"" + menu + "\"; staying here");
    }
    if (!targetThere || !beginLeaving()) return;
    // The game under the popup goes too: the new screen replaces the root of the stack.
    qe::Director::getInstance().popToRootScene();
    openScreen(target);
}

void PauseGame::onBackKey() {
    // Claimed before anything else, so a second back key in the same frame cannot pop the game's
    // scene too. A step that still fires later finds leaving_ set and returns.
    if (!beginLeaving()) return;
    releaseOverlay(screen::kPause);
    // A video that ends after this pays nothing here; the next consumer clears the signal.
    cancelRewardedVideo(this, kRewardPollKey);
    unschedule(kStepKey);
    qe::AudioEngine::stopAllEffects();
    qe::Director::getInstance().getEventDispatcher().setEnabled(true);
    qe::Director::getInstance().popScene();
}

void registerPauseGame() {
    qe::ScreenEntry entry;
    entry.push = [] {
        // init holds the overlay as well, so a popup built through createScene alone is also
        // marked.
        holdOverlay(screen::kPause);
        qe::Director::getInstance().pushScene(PauseGame::createScene());
    };
    qe::ScreenRegistry::getInstance().add(screen::kPause, std::move(entry));
}

}  // namespace qm
