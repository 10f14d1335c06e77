/*
 * Builds a scrolling list of episode buttons from the progress counts in the store and sends the
 * player on to a level grid or back to the main menu. init creates the buttons in order, and the
 * count of levels done decides each one's bar and stamp. A tap stores its episode in whichLevel,
 * which is how the choice leaves this class. The ways out use leaving_ to shut out a second
 * choice, and after a failed screen change the flag is clear again, so the list stays usable.
 */
#include "app/LevelSceneWordConnect.h"

#include <cstdio>
#include <string>

#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/ui/ScrollView.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "kit/ButtonPress.h"
#include "kit/Listeners.h"
#include "kit/PhoneSqueeze.h"
#include "kit/ScreenLinks.h"
#include "kit/ScreenNames.h"
#include "kit/globals.h"

namespace qm {

namespace {

constexpr const char* kFont = "calibrib.ttf";
// Keys count episodes from 0 while the image names below count from 1: the first episode reads
// globleLevelWordConnect_0 and shows episode_select_1.png.
constexpr const char* kProgressKeyFormat = "globleLevelWordConnect_%d";
constexpr int kLevelsPerEpisode = 12;
constexpr float kFadeSeconds = 1.0f;

constexpr qe::Vec2 kCentre{384, 512};
constexpr const char* kBackground = "bg_episode_select.png";
constexpr const char* kHomeImage = "home_button.png";
constexpr qe::Vec2 kHomePosition{50, 1120};
constexpr int kHomeZ = 100;
constexpr const char* kHeaderImage = "select_episode.png";
constexpr qe::Vec2 kHeaderPosition{384, 1130};
constexpr qe::Size kViewSize{768, 1000};
constexpr int kScrollZ = 10;

// The column, in heights h of an episode button: the first button's centre stands
// 24.8 h above the container's bottom, the container is 25.3 h tall, buttons are 135
// apart.
constexpr float kFirstButtonHeights = 24.8f;
// The 0.5 h between this and the first button's centre is half a button, so the first button's top
// edge meets the container's top.
constexpr float kContainerHeights = 25.3f;
constexpr float kButtonSpacing = 135;
constexpr float kButtonX = 384;
constexpr const char* kButtonFormat = "episode_select_%d.png";
constexpr const char* kLockedButtonFormat = "episode_select_lock_%d.png";
// On a button: bar and percentage at x = 550, the bar at 1/2.5 of its height and the
// label at 1/1.5; the stamp at (450, half its height).
constexpr float kProgressX = 550;
constexpr float kBarHeightDivisor = 2.5f;
constexpr float kLabelHeightDivisor = 1.5f;
constexpr const char* kBarFrame = "level_progress_bar.png";
constexpr const char* kBarFill = "level_progress.png";
constexpr float kPercentSize = 40;
constexpr const char* kStamp = "episode_completed_stamp.png";
constexpr float kStampX = 450;
constexpr float kStampScale = 0.9f;

constexpr float kPressSqueeze = 0.9f;
constexpr float kPressStepSeconds = 0.2f;
constexpr float kPressRestSeconds = 1.0f;

std::string formatted(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Switches the director's one dispatcher, not this layer's listeners alone, so each false needs a
// matching true after a failed exit or in the onEnter of a later screen.
void setTouchSystem(bool on) {
    qe::Director::getInstance().getEventDispatcher().setEnabled(on);
}

}  // namespace

qe::Scene* LevelSceneWordConnect::createScene() {
    qe::Scene* scene = qe::Scene::create();
    scene->addChild(create());
    return scene;
}

int LevelSceneWordConnect::levelsDone(int episode) {
    return qe::UserDefault::getInstance().getIntegerForKey(formatted(kProgressKeyFormat, episode));
}

// Depends on the previous episode alone: episode 3 opens once episode 2 has 11 levels done,
// whatever episodes 0 and 1 hold.
bool LevelSceneWordConnect::isUnlocked(int episode) {
    return episode == 0 || isCompleted(episode - 1);
}

bool LevelSceneWordConnect::isCompleted(int episode) {
    return levelsDone(episode) >= kLevelsToComplete;
}

bool LevelSceneWordConnect::init() {
    if (!qe::Layer::init()) return false;
    keys_ = listenForBackKey(
        this, [this] { onBackKey(); }, false);
    // The back key is switched on after 1 second, as long as the fade with which this screen is
    // registered to open.
    scheduleOnce([this](float) { keyPadEnable(); }, 1.0f, "keyPadEnable");

    qe::Sprite* background = qe::Sprite::create(kBackground);
    background->setPosition(kCentre);
    addChild(background);
    home_ = qe::Sprite::create(kHomeImage);
    home_->setPosition(kHomePosition);
    addChild(home_, kHomeZ);
    qe::Sprite* header = qe::Sprite::create(kHeaderImage);
    header->setPosition(kHeaderPosition);
    addChild(header);

    scroll_ = qe::ui::ScrollView::create();
    scroll_->setViewSize(kViewSize);
    scroll_->setAnchorPoint({0.5f, 0.5f});
    scroll_->setPosition(kCentre);
    scroll_->setBounceEnabled(true);
    scroll_->setScrollBarOpacity(255);
    addChild(scroll_, kScrollZ);

    // A throwaway sprite of the first image gives the height used for each button; it is not added
    // to the scene.
    const float h = qe::Sprite::create(formatted(kButtonFormat, 1))->getContentSize().height;
    // Stays 0 both when no episode is complete and when just the first one is; the view settles at
    // the top in either case.
    int lastCompleted = 0;
    for (int i = 0; i < kEpisodes; ++i) {
        buildEpisode(i, h);
        if (isCompleted(i)) lastCompleted = i;
    }
    scroll_->setInnerContainerSize({kViewSize.width, h * kContainerHeights});
    // Two episodes past the last completed one, then back to it.
    if (lastCompleted <= kEpisodes - 2) {
        // With episode 5 the last one completed, the view jumps to 7 x 4.34 = 30.38 % and later
        // settles at 5 x 4.34 = 21.7 %. The limit above keeps the jump in range: at most 23 x 4.34
        // = 99.82 %.
        scroll_->jumpToPercentVertical(static_cast<float>(lastCompleted + 2) *
                                       kScrollPercentPerEpisode);
        scheduleOnce(
            [this, lastCompleted](float) {
                scroll_->scrollToPercentVertical(
                    static_cast<float>(lastCompleted) * kScrollPercentPerEpisode, kScrollSeconds);
            },
            kScrollDelay, "scrollToLastCompleted");
    }

    listenForTouchDown(this, [this](qe::Vec2 point) { onTouchDown(point); });
    applyPhoneSqueeze(this, background);
    return true;
}

void LevelSceneWordConnect::onEnter() {
    qe::Layer::onEnter();
    // The level grid and the games switch the touch system off as they leave for here.
    setTouchSystem(true);
}

void LevelSceneWordConnect::buildEpisode(int episode, float h) {
    const int done = levelsDone(episode);
    const bool unlocked = isUnlocked(episode);
    qe::ui::Button* button = qe::ui::Button::create(
        formatted(unlocked ? kButtonFormat : kLockedButtonFormat, episode + 1));
    // onButtonClick gets just the sender, so the tag carries the episode back to it.
    button->setTag(episode);
    button->setPosition(kButtonX, h * kFirstButtonHeights - kButtonSpacing * episode);
    button->addTouchEventListener(
        [this](qe::Ref* sender, qe::ui::TouchEventType type) { onButtonClick(sender, type); });
    scroll_->addToContainer(button);
    // episodeButton indexes this vector by episode, which holds because init builds the episodes
    // in ascending order from 0.
    buttons_.push_back(button);

    // Six levels done give 600 / 12 = 50 %. Eleven give 91.67, which the completed case below
    // replaces by 100.
    const float percent = static_cast<float>(done) * 100 / kLevelsPerEpisode;
    qe::Sprite* frame = qe::Sprite::create(kBarFrame);
    frame->setPosition(kProgressX, h / kBarHeightDivisor);
    button->addChild(frame);
    qe::ProgressTimer* bar = qe::ProgressTimer::create(qe::Sprite::create(kBarFill));
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(kProgressX, h / kBarHeightDivisor);
    bar->setPercentage(percent);
    button->addChild(bar);
    char text[32];
    std::snprintf(text, sizeof text, "%.0f %%", percent);
    qe::Label* label = qe::Label::createWithTTF(text, kFont, kPercentSize);
    label->setColor(qe::Color3B::kWhite);
    label->setPosition(kProgressX, h / kLabelHeightDivisor);
    button->addChild(label);
    const bool started = done >= 1;
    frame->setVisible(started);
    bar->setVisible(started);
    label->setVisible(started);

    qe::Sprite* stamp = qe::Sprite::create(kStamp);
    stamp->setPosition(kStampX, h / 2);
    stamp->setScale(0);
    button->addChild(stamp);
    if (isCompleted(episode)) {
        stamp->setScale(kStampScale);
        bar->setPercentage(100);
        label->setString("100%");
    }
}

void LevelSceneWordConnect::onButtonClick(qe::Ref* sender, qe::ui::TouchEventType type) {
    if (type != qe::ui::TouchEventType::ENDED || leaving_) return;
    const int episode = static_cast<qe::Node*>(sender)->getTag();
    whichLevel = episode;
    // whichLevel has been set by now, so a tap on a locked episode changes it too, though nothing
    // opens.
    if (!isUnlocked(episode)) return;
    leaving_ = true;
    clickedSound();
    setTouchSystem(false);
    scheduleOnce([this](float) { playLvl(); }, kLeaveDelay, "playLvl");
}

void LevelSceneWordConnect::playLvl() {
    // On success leaving_ stays set and touch stays off, since this scene is being replaced.
    if (openScreen(screen::kWordConnectLevels)) return;
    leaving_ = false;
    setTouchSystem(true);
}

void LevelSceneWordConnect::onTouchDown(qe::Vec2 point) {
    location = point;
    if (leaving_ || !home_->getBoundingBox().containsPoint(point) ||
        home_->getNumberOfRunningActions() != 0) {
        return;
    }
    leaving_ = true;
    clickedSound();
    setTouchSystem(false);
    PressDef press = plainPulseDef();
    press.squeeze = kPressSqueeze;
    press.stepSeconds = kPressStepSeconds;
    press.restScale = qe::Vec2(1, 1);
    press.holdSeconds = kPressRestSeconds;
    press.afterPress = [this] {
        if (!openScreenFaded(screen::kMain, kFadeSeconds)) {
            leaving_ = false;
            setTouchSystem(true);
        }
    };
    pulse(home_, std::move(press));
}

void LevelSceneWordConnect::onBackKey() {
    if (leaving_) return;
    // Disabled before the open call, so a second release cannot start another change; a failure
    // turns the key back on.
    keys_->enabled = false;
    if (openScreen(screen::kMain)) {
        leaving_ = true;
    } else {
        keys_->enabled = true;
    }
}

void LevelSceneWordConnect::keyPadEnable() {
    keys_->enabled = true;
}

void LevelSceneWordConnect::clickedSound() {
    // The qm:: prefix picks the free function; without it the member would call itself.
    qm::clickedSound();
}

void registerLevelSceneWordConnect() {
    qe::ScreenEntry entry;
    entry.open = qe::replaceWith(&LevelSceneWordConnect::createScene, kFadeSeconds);
    qe::ScreenRegistry::getInstance().add(screen::kWordConnectEpisodes, std::move(entry));
}

}  // namespace qm
