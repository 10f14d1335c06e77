/*
 * Shows a grid of icons that open store pages and leads back to the main menu. init builds the
 * picture and registers a touch and a back-key listener, both disabled, which a one-shot timer
 * enables through keyBackStart. From then on onTouchDown tests the close button before the icons,
 * and an icon opens its link without starting a scene change. Both ways out switch the two
 * listeners off first, so that only one scene change is started.
 */
#include "app/MoreApp.h"

#include <cassert>
#include <iterator>

#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "kit/ButtonPress.h"
#include "kit/Listeners.h"
#include "kit/PhoneSqueeze.h"
#include "kit/ScreenLinks.h"
#include "kit/ScreenNames.h"
#include "kit/globals.h"
#include "services/PluginBridge.h"

namespace qm {

namespace {

struct EntryDef {
    const char* icon;
    qe::Vec2 position;
    const char* address;
};
// Two rows of three, 256 apart: the publisher's catalogue (captions ABC, XO, FIND, VS,
// TYPE, QUIZ).
constexpr EntryDef kEntries[] = {
    {"game_1.png", {128, 820}, "https://quillmere.app/store/abc"},
    {"game_2.png", {384, 820}, "https://quillmere.app/store/xo"},
    {"game_3.png", {640, 820}, "https://quillmere.app/store/find"},
    {"game_4.png", {128, 430}, "https://quillmere.app/store/vs"},
    {"game_5.png", {384, 430}, "https://quillmere.app/store/type"},
    {"game_6.png", {640, 430}, "https://quillmere.app/store/quiz"},
};
// address and init index the table with 0 to kEntryCount - 1, so a row added or dropped without
// changing the constant stops the build.
static_assert(std::size(kEntries) == MoreApp::kEntryCount);

constexpr const char* kBackground = "more_game_bg.png";
constexpr qe::Vec2 kCentre{384, 512};
constexpr const char* kTitle = "more_tex.png";
constexpr qe::Vec2 kTitlePosition{384, 1130};  // level with the close button
constexpr const char* kClose = "m_close_btn.png";
constexpr qe::Vec2 kClosePosition{718, 1130};
constexpr float kCloseSqueeze = 0.9f;
constexpr float kCloseStepSeconds = 0.2f;

}  // namespace

qe::Scene* MoreApp::createScene() {
    qe::Scene* scene = qe::Scene::create();
    scene->addChild(MoreApp::create());
    return scene;
}

const char* MoreApp::address(int entry) {
    // The range is checked by assert alone, which NDEBUG removes, so the caller has to keep it.
    assert(entry >= 0 && entry < kEntryCount);
    return kEntries[entry].address;
}

bool MoreApp::init() {
    if (!qe::Layer::init()) return false;

    qe::Sprite* background = qe::Sprite::create(kBackground);
    background->setPosition(kCentre);
    addChild(background);
    qe::Sprite* title = qe::Sprite::create(kTitle);
    title->setPosition(kTitlePosition);
    addChild(title);
    close_ = qe::Sprite::create(kClose);
    close_->setPosition(kClosePosition);
    addChild(close_);
    for (int i = 0; i < kEntryCount; ++i) {
        entries_[i] = qe::Sprite::create(kEntries[i].icon);
        entries_[i]->setPosition(kEntries[i].position);
        addChild(entries_[i]);
    }
    applyPhoneSqueeze(this, background);

    // Both start switched off: keyBackStart switches them on after the first second.
    qe::EventListenerTouchOneByOne touch;
    // Returning true claims the touch whether or not it hit a button.
    touch.onTouchBegan = [this](qe::Touch* t) {
        onTouchDown(convertToNodeSpace(t->getLocation()));
        return true;
    };
    touch.onTouchMoved = [this](qe::Touch* t) { location = convertToNodeSpace(t->getLocation()); };
    touch.swallowTouches = true;
    touch.enabled = false;
    touch_ = addTouchListener(std::move(touch));

    key_ = listenForBackKey(
        this, [this] { backToMenu(); }, false);
    scheduleOnce([this](float) { keyBackStart(); }, kQuietSeconds, "keyBackStart");
    return true;
}

void MoreApp::keyBackStart() {
    touch_->enabled = true;
    key_->enabled = true;
}

void MoreApp::onTouchDown(qe::Vec2 point) {
    location = point;
    // While the close button still runs an action it is skipped, and the touch goes on to the
    // icons.
    if (close_->getNumberOfRunningActions() == 0 && close_->getBoundingBox().containsPoint(point)) {
        clickedSound();
        // Leaving: nothing else may start a second scene change meanwhile.
        touch_->enabled = false;
        key_->enabled = false;
        // The scene change hangs on afterPress, so it follows the pulse instead of cutting it off.
        PressDef press = plainPulseDef();
        press.squeeze = kCloseSqueeze;
        press.stepSeconds = kCloseStepSeconds;
        press.restScale = qe::Vec2(1, 1);
        press.afterPress = [] { openScreen(screen::kMain); };
        pulse(close_, std::move(press));
        return;
    }
    // Unlike the close button, an icon leaves the listeners on, so another one can be tapped
    // afterwards.
    for (int i = 0; i < kEntryCount; ++i) {
        if (entries_[i]->getBoundingBox().containsPoint(point)) {
            clickedSound();
            PluginBridge::MoreGameLink(kEntries[i].address);
            return;
        }
    }
}

// There is no button to animate here, so the main menu opens at once.
void MoreApp::backToMenu() {
    key_->enabled = false;
    touch_->enabled = false;
    openScreen(screen::kMain);
}

void registerMoreApp() {
    qe::ScreenEntry entry;
    entry.open = qe::replaceWith(&MoreApp::createScene);
    qe::ScreenRegistry::getInstance().add(screen::kMoreApp, std::move(entry));
}

}  // namespace qm
