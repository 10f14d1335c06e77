/*
 * Shows the word search categories as tiles in a scroll view and lets the player enter or unlock
 * them. init reads progress and unlock flags from UserDefault, opens the category after each
 * finished one, and only then builds the tiles from those arrays. A tap on an open tile leads to
 * the levels screen after a short pulse, while a locked one opens a popup that offers a rewarded
 * video. pendingCategory carries the chosen tile from that tap to the reward, and the frame's
 * leaving flag together with popup_ keeps further taps out meanwhile.
 */
#include "games/search/LevelSceneWordSearch.h"

#include <string>

#include "engine/actions/IntervalActions.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/ui/Button.h"
#include "engine/nodes/ui/ScrollView.h"
#include "engine/runtime/ScreenRegistry.h"
#include "games/search/SearchActions.h"
#include "games/search/WordSearchLevel.h"
#include "kit/ButtonPress.h"
#include "kit/ScreenLinks.h"
#include "kit/ScreenNames.h"
#include "kit/globals.h"
#include "services/RewardedVideo.h"

namespace qm {

namespace {

using search::setTouchSystem;

constexpr float kFadeSeconds = 1.0f;
constexpr qe::Vec2 kBackPosition{95, 1133};
constexpr const char* kHeader = "select_c_tex.png";
constexpr const char* kFont = "calibrib.ttf";
// The stored keys number categories from 0, while the tile pictures below count from 1: category 2
// uses key number 2 and picture number 3.
constexpr const char* kUnlockedKeyFormat = "globleIsLevelWordSearch_%d";
constexpr const char* kProgressKeyFormat = "globleLevelWordSearch_%d";

constexpr qe::Vec2 kViewCentre{384, 600};
constexpr qe::Size kViewSize{768, 800};
constexpr float kInnerHeightInTiles = 3.5f;
constexpr uint8_t kBarOpacity = 10;
constexpr int kScrollZ = 10;
// Pulled past the top at first, then settling at the top.
constexpr float kJumpPercent = -30;
constexpr float kSettleDelay = 1.0f;
constexpr float kSettleSeconds = 0.5f;

// The board, in the inner container: categories row by row.
constexpr float kColumnX[] = {130, 386, 642};
// The first row is the highest, as y grows upwards. Category 4 sits in column 4 % 3 = 1 and row 4
// / 3 = 1, which is (386, 420). The two tables hold places for nine tiles.
constexpr float kRowY[] = {670, 420, 170};
constexpr const char* kHitArea = "word_s_level_1.png";
constexpr const char* kOpenFormat = "word_s_level_%d.png";
constexpr const char* kLockedFormat = "word_s_level_lock_%d.png";
constexpr float kProgressSize = 25;
constexpr float kProgressAboveBottom = 35;
constexpr qe::Color3B kOpenColour{0, 99, 156};
constexpr qe::Color3B kLockedColour{98, 85, 55};

// The unlock popup.
constexpr int kPopupZ = 150;
constexpr int kPopupButtonsZ = 250;
constexpr float kBlockerHeight = 1.5f;
constexpr float kPanelPop = 0.0f;
constexpr float kButtonsPop = 0.2f;
constexpr float kPopDelay = 0.1f;
constexpr float kPopGrowSeconds = 0.1f;
constexpr float kPopSettleSeconds = 0.2f;
// These are indices into the button list that funHintPopup builds, so both must keep the same
// order.
enum PopupButtons { kUnlock, kCancel };

}  // namespace

qe::Scene* LevelSceneWordSearch::createScene() {
    qe::Scene* scene = qe::Scene::create();
    scene->addChild(create());
    return scene;
}

bool LevelSceneWordSearch::init() {
    if (!qe::Layer::init()) return false;
    frame_.build(this, kBackPosition, screen::kMain);
    qe::Sprite* header = qe::Sprite::create(kHeader);
    header->setPosition({384, kBackPosition.y});
    addChild(header);

    scroll_ = qe::ui::ScrollView::create();
    scroll_->setViewSize(kViewSize);
    scroll_->setAnchorPoint({0.5f, 0.5f});
    scroll_->setPosition(kViewCentre);
    scroll_->setBounceEnabled(true);
    scroll_->setScrollBarOpacity(kBarOpacity);
    addChild(scroll_, kScrollZ);

    qe::UserDefault& store = qe::UserDefault::getInstance();
    for (int i = 0; i < kCategories; ++i) {
        completed[static_cast<size_t>(i)] =
            store.getIntegerForKey(formatted(kProgressKeyFormat, i));
        // The first kAlwaysOpen categories are open whatever the store says.
        unlocked[static_cast<size_t>(i)] =
            i < kAlwaysOpen || store.getBoolForKey(formatted(kUnlockedKeyFormat, i));
    }
    // A finished category opens the next one before that one is drawn.
    for (int i = 0; i + 1 < kCategories; ++i) {
        // Finishing category 2 opens category 3 and no further. The flag goes to the store for
        // later visits and to unlocked for the tiles drawn below.
        if (completed[static_cast<size_t>(i)] != kCategoryLevels) continue;
        store.setBoolForKey(formatted(kUnlockedKeyFormat, i + 1), true);
        unlocked[static_cast<size_t>(i) + 1] = true;
    }
    // This sprite serves only to measure the tile picture; it is not added to the scene.
    const float tileHeight = qe::Sprite::create(kHitArea)->getContentSize().height;
    for (int i = 0; i < kCategories; ++i) buildTile(i, tileHeight);
    scroll_->setInnerContainerSize({kViewSize.width, tileHeight * kInnerHeightInTiles});
    // The list starts pulled 30 percent past its top and, one second later, glides back to 0
    // within half a second.
    scroll_->jumpToPercentVertical(kJumpPercent);
    scheduleOnce([this](float) { scroll_->scrollToPercentVertical(0, kSettleSeconds); },
                 kSettleDelay, "settleScroll");

    // The frame gets a function and not a value, so it can ask for the popup's state at the moment
    // it matters.
    frame_.finish([this] { return popup_.isOpen(); });
    return true;
}

void LevelSceneWordSearch::onEnter() {
    qe::Layer::onEnter();
    // The screens that lead here switch the touch system off as they leave.
    setTouchSystem(true);
}

// Builds a tile from three nodes at one place: a button that takes the touch, the picture, and the
// progress label. Their pointers are kept by category so that showUnlocked can change them later.
void LevelSceneWordSearch::buildTile(int category, float tileHeight) {
    const auto k = static_cast<size_t>(category);
    const qe::Vec2 at{kColumnX[category % 3], kRowY[category / 3]};
    qe::ui::Button* button = qe::ui::Button::create(kHitArea);
    // Transparent but still touchable; what the player sees is the picture added after it.
    button->setOpacity(0);
    button->setTag(category);
    button->setPosition(at);
    button->addTouchEventListener([this, category](qe::Ref*, qe::ui::TouchEventType type) {
        if (type == qe::ui::TouchEventType::ENDED) onButtonClick(category);
    });
    scroll_->getInnerContainer()->addChild(button);
    buttons_[k] = button;

    qe::Sprite* picture =
        qe::Sprite::create(formatted(unlocked[k] ? kOpenFormat : kLockedFormat, category + 1));
    picture->setPosition(at);
    scroll_->getInnerContainer()->addChild(picture);
    tiles_[k] = picture;

    const std::string progress =
        std::to_string(completed[k]) + "/" + std::to_string(levelCount(category));
    qe::Label* label = qe::Label::createWithTTF(progress, kFont, kProgressSize);
    label->setColor(unlocked[k] ? kOpenColour : kLockedColour);
    // Measured from the tile's lower edge: half a tile down from its centre, then 35 units up.
    label->setPosition({at.x, at.y - tileHeight / 2 + kProgressAboveBottom});
    scroll_->getInnerContainer()->addChild(label);
    labels_[k] = label;
}

// Taps are ignored while the screen is leaving, while the popup is open, or while the tapped
// picture still has an action running. whichLevel is set before the lock is checked, so it changes
// for a locked category too.
void LevelSceneWordSearch::onButtonClick(int category) {
    if (frame_.leaving() || popup_.isOpen()) return;
    whichLevel = category;
    qe::Sprite* picture = tile(category);
    if (picture->getNumberOfRunningActions() != 0) return;
    PressDef press = plainPulseDef();
    press.restScale = qe::Vec2(1, 1);
    if (isUnlocked(category)) {
        // Set before the delay starts, so that a tap on another tile cannot schedule a second
        // change of screen.
        frame_.setLeaving(true);
        press.holdSeconds = kLeaveDelay;
        pulse(picture, std::move(press));
        clickedSound();
        setTouchSystem(false);
        scheduleOnce([this](float) { playLvl(); }, kLeaveDelay, "playLvl");
        return;
    }
    // Kept in a member because the reward arrives after this call has returned and the popup is
    // gone.
    pendingCategory = category;
    clickedSound();
    // The popup opens through the pulse's callback, so the press is seen first.
    press.afterPress = [this] { funHintPopup(); };
    press.holdSeconds = kLeaveDelay;
    pulse(picture, std::move(press));
}

void LevelSceneWordSearch::playLvl() {
    openScreenFaded(screen::kWordSearchLevels, kFadeSeconds);
}

// Offers the video for the category in pendingCategory. Both button handlers clear the leaving
// flag that is set at the end here; without that the tiles would stay dead after the popup closes.
void LevelSceneWordSearch::funHintPopup() {
    if (popup_.isOpen()) return;
    PopupDef def = defaultPopupDef();
    def.blocker->stretch = {1, kBlockerHeight};
    def.blocker->z = kPopupZ;
    def.panel = PopupPicture{"word_s_watch_video_pop.png", {384, 600}, kPanelPop};
    def.buttons = {
        {"word_s_unlock_button.png", {384, 465}, [this] { ResumeBtnClicked(); }, kButtonsPop},
        {"word_s_cancel_button.png", {384, 350}, [this] { cancleBtnClicked(); }, kButtonsPop},
    };
    def.scale = {1, 1};  // the layer carries the squeeze
    def.z = kPopupZ;
    def.buttonsZ = kPopupButtonsZ;
    def.pop.delay = kPopDelay;
    def.pop.growSeconds = kPopGrowSeconds;
    def.pop.settleSeconds = kPopSettleSeconds;
    popup_ = Popup::open(this, std::move(def));
    frame_.setLeaving(true);  // the back button and key wait for the popup
}

// Null while the popup is closed, so callers have to check.
qe::MenuItem* LevelSceneWordSearch::unlockButton() const {
    return popup_.isOpen() ? popup_.button(kUnlock) : nullptr;
}

qe::MenuItem* LevelSceneWordSearch::cancelButton() const {
    return popup_.isOpen() ? popup_.button(kCancel) : nullptr;
}

void LevelSceneWordSearch::cancleBtnClicked() {
    if (!popup_.isOpen()) return;
    clickedSound();
    popup_.dismiss();
    frame_.setLeaving(false);
    setTouchSystem(true);
}

// The popup is dismissed and the leaving flag cleared before the request goes out, so the screen
// is usable again whether or not a reward follows. Both outcomes end in getReward, told apart by
// its argument.
void LevelSceneWordSearch::ResumeBtnClicked() {
    if (!popup_.isOpen()) return;
    clickedSound();
    popup_.dismiss();
    frame_.setLeaving(false);
    RewardedVideoRequest request;
    request.pollKey = "getReward";
    request.onReward = [this] { getReward(true); };
    request.onNoReward = [this] { getReward(false); };
    requestRewardedVideo(this, std::move(request));
}

void LevelSceneWordSearch::getReward(bool watched) {
    // Without a reward the category stays locked and nothing is written. A negative
    // pendingCategory means that no locked tile has been chosen.
    if (!watched || pendingCategory < 0) return;
    // Has to be stored before showUnlocked runs, because that method reads the flag back from the
    // store to set unlocked.
    qe::UserDefault::getInstance().setBoolForKey(formatted(kUnlockedKeyFormat, pendingCategory),
                                                 true);
    showUnlocked(pendingCategory);
}

// Turns the existing tile into its open form in place, so the board need not be rebuilt and keeps
// its scroll position.
void LevelSceneWordSearch::showUnlocked(int category) {
    const auto k = static_cast<size_t>(category);
    tiles_[k]->setTexture(formatted(kOpenFormat, category + 1));
    labels_[k]->setColor(kOpenColour);
    unlocked[k] =
        qe::UserDefault::getInstance().getBoolForKey(formatted(kUnlockedKeyFormat, category));
}

void LevelSceneWordSearch::clickedSound() {
    // The qm:: prefix picks the free function; without it the method would call itself without
    // end.
    qm::clickedSound();
}

// Ties the screen name to createScene, so that other screens can open this one by name, with a
// one-second fade.
void registerLevelSceneWordSearch() {
    qe::ScreenEntry entry;
    entry.open = qe::replaceWith(&LevelSceneWordSearch::createScene, kFadeSeconds);
    qe::ScreenRegistry::getInstance().add(screen::kWordSearchEpisodes, std::move(entry));
}

}  // namespace qm
