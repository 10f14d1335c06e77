#include "app/SubLevelSceneWordConnect.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "app/LevelSceneWordConnect.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "engine/runtime/Transition.h"
#include "games/wheel/WordConnect.h"
#include "games/wheel/WordConnectLevels.h"
#include "kit/ButtonPress.h"
#include "kit/globals.h"

namespace qm {

namespace {

constexpr const char* kFont = "calibrib.ttf";
constexpr float kFadeSeconds = 1.0f;
constexpr qe::Vec2 kCentre{384, 512};
constexpr const char* kBackground = "level_bg.png";
constexpr const char* kFrame = "episode_frame.png";
constexpr qe::Vec2 kFramePosition{384, 930};
constexpr const char* kTitleFormat = "episode_%d.png";
constexpr const char* kBackImage = "back_button.png";
constexpr qe::Vec2 kBackPosition{50, 950};
constexpr int kTopZ = 100;

// Three columns 240 apart from x = 144, four rows.
constexpr int kColumns = 3;
constexpr float kFirstColumnX = 144;
constexpr float kColumnSpacing = 240;
constexpr float kRowY[] = {800, 610, 420, 230};
static_assert(std::size(kRowY) * kColumns == SubLevelSceneWordConnect::kLevels);
constexpr const char* kPlayableImage = "level_btn.png";
constexpr const char* kLockedImage = "level_lock_btn.png";
constexpr float kButtonScale = 1.3f;
constexpr float kNumberSize = 70;
constexpr qe::Vec2 kNumberNudge{-3, -2};  // from the button's centre
constexpr qe::Color3B kPlayableColour{255, 255, 0};
constexpr qe::Color3B kLockedColour{128, 128, 128};

constexpr float kBackSqueeze = 0.9f;
constexpr float kBackStepSeconds = 0.2f;
constexpr float kChosenGrow = 1.1f;
constexpr float kChosenGrowSeconds = 0.2f;
constexpr float kChosenSettleSeconds = 0.1f;
constexpr float kChosenRestSeconds = 2.0f;

void setTouchSystem(bool on) {
    qe::Director::getInstance().getEventDispatcher().setEnabled(on);
}

qe::Sprite* addSprite(qe::Node* parent, const std::string& image, qe::Vec2 position, int z = 0) {
    qe::Sprite* sprite = qe::Sprite::create(image);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

qe::Scene* SubLevelSceneWordConnect::createScene() {
    qe::Scene* scene = qe::Scene::create();
    scene->addChild(create());
    return scene;
}

bool SubLevelSceneWordConnect::init() {
    if (!qe::Layer::init()) return false;
    qe::EventListenerKeyboard keys;
    keys.onKeyReleased = [this](qe::KeyCode key) {
        if (key == qe::KeyCode::Back) onBackKey();
    };
    keys.enabled = false;
    keys_ = addKeyListener(std::move(keys));
    scheduleOnce([this](float) { keyPadEnable(); }, 1.0f, "keyPadEnable");

    addSprite(this, kBackground, kCentre);
    addSprite(this, kFrame, kFramePosition);
    char title[32];
    std::snprintf(title, sizeof title, kTitleFormat, whichLevel + 1);
    addSprite(this, title, kFramePosition, kTopZ);
    back_ = addSprite(this, kBackImage, kBackPosition, kTopZ);

    levelsDone_ = LevelSceneWordConnect::levelsDone(whichLevel);
    for (int j = 0; j < kLevels; ++j) {
        const bool playable = isPlayable(j);
        qe::Sprite* button =
            addSprite(this, playable ? kPlayableImage : kLockedImage,
                      {kFirstColumnX + kColumnSpacing * static_cast<float>(j % kColumns),
                       kRowY[j / kColumns]});
        button->setScale(kButtonScale, kButtonScale * Scale_XY);
        qe::Label* number = qe::Label::createWithTTF(std::to_string(j + 1), kFont, kNumberSize);
        number->setColor(playable ? kPlayableColour : kLockedColour);
        const qe::Size size = button->getContentSize();
        number->setPosition(size.width / 2 + kNumberNudge.x, size.height / 2 + kNumberNudge.y);
        button->addChild(number);
        levels_[static_cast<size_t>(j)] = button;
    }

    qe::EventListenerTouchOneByOne touch;
    touch.onTouchBegan = [this](qe::Touch* t) {
        onTouchDown(convertToNodeSpace(t->getLocation()));
        return true;
    };
    touch.onTouchMoved = [this](qe::Touch* t) { location = convertToNodeSpace(t->getLocation()); };
    touch.onTouchEnded = [this](qe::Touch* t) { location = convertToNodeSpace(t->getLocation()); };
    addTouchListener(std::move(touch));
    return true;
}

void SubLevelSceneWordConnect::onEnter() {
    qe::Layer::onEnter();
    // The episode list switches the touch system off as it leaves for here.
    setTouchSystem(true);
}

void SubLevelSceneWordConnect::onTouchDown(qe::Vec2 point) {
    location = point;
    if (leaving_) return;
    if (back_->getBoundingBox().containsPoint(point) && back_->getNumberOfRunningActions() == 0) {
        leaving_ = true;
        clickedSound();
        back_->runAction(
            qe::Sequence::create(qe::ScaleTo::create(kBackStepSeconds, kBackSqueeze),
                                 qe::ScaleTo::create(kBackStepSeconds, 1),
                                 qe::CallFunc::create([this] { backToEpisodes(true); })));
        return;
    }
    for (int j = 0; j < kLevels; ++j) {
        qe::Sprite* button = levels_[static_cast<size_t>(j)];
        if (!isPlayable(j) || !button->getBoundingBox().containsPoint(point) ||
            button->getNumberOfRunningActions() != 0) {
            continue;
        }
        // A level the file lacks (or that fails its checks) stays on the grid, untappable.
        if (!loadWordConnectLevel(whichLevel, j).ok()) return;
        leaving_ = true;
        clickedSound();
        whichSubLevel = j;
        const float sx = button->getScaleX(), sy = button->getScaleY();
        button->runAction(qe::Sequence::create(
            qe::ScaleTo::create(kChosenGrowSeconds, sx * kChosenGrow, sy * kChosenGrow),
            qe::ScaleTo::create(kChosenSettleSeconds, sx, sy),
            qe::DelayTime::create(kChosenRestSeconds)));
        setTouchSystem(false);
        scheduleOnce([this](float) { playLvl(); }, kLeaveDelay, "playLvl");
        return;
    }
}

void SubLevelSceneWordConnect::playLvl() {
    if (qe::Scene* level = WordConnect::createScene()) {
        qe::Director::getInstance().replaceScene(level);
        return;
    }
    leaving_ = false;
    setTouchSystem(true);
}

void SubLevelSceneWordConnect::onBackKey() {
    if (leaving_) return;
    keys_->enabled = false;
    leaving_ = true;
    backToEpisodes(false);
}

void SubLevelSceneWordConnect::backToEpisodes(bool fade) {
    qe::Scene* episodes = LevelSceneWordConnect::createScene();
    qe::Director::getInstance().replaceScene(
        fade ? qe::TransitionFade::create(kFadeSeconds, episodes) : episodes);
}

void SubLevelSceneWordConnect::keyPadEnable() {
    keys_->enabled = true;
}

void SubLevelSceneWordConnect::clickedSound() {
    qm::clickedSound();
}

void registerSubLevelSceneWordConnect() {
    qe::ScreenEntry entry;
    entry.open = qe::replaceWith(&SubLevelSceneWordConnect::createScene, kFadeSeconds);
    qe::ScreenRegistry::getInstance().add("SubLevelSceneWordConnect", std::move(entry));
}

}  // namespace qm
