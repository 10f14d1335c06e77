/*
 * Builds the main menu from tables of images, positions and animations, then turns touches into
 * screen changes, toggles or the shop overlay. buildElements fills buttons_, indexed by Button;
 * onTouchDown searches it for a hit, which it hands to press. Two things stop further presses:
 * leaving_, raised when a button leads to another screen, and an overlay being up. A screen that
 * fails to open clears leaving_, so the menu answers again. Sound and music state live in the
 * globals SFX and MUSIC, from which a rebuilt menu picks its images.
 */
#include "app/MainScreen.h"

#include <iterator>
#include <optional>

#include "engine/actions/Action.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/device/AudioEngine.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "kit/ButtonPress.h"
#include "kit/Overlay.h"
#include "kit/PhoneSqueeze.h"
#include "kit/ScreenLinks.h"
#include "kit/ScreenNames.h"
#include "kit/StretchToWindow.h"
#include "kit/globals.h"
#include "services/PluginBridge.h"

namespace qm {

namespace {

using Button = MainScreen::Button;

// The breathing each element does while the menu waits: grow to (growX, growY) times
// its resting scale in `seconds`, shrink back in `seconds`, rest `pause`, forever.
enum class Idle { Title, GameButton, Toggle, SmallButton, Count };
struct IdleDef {
    float growX, growY, seconds, pause;
};
// Rows follow the order of Idle, since runIdle indexes with it. GameButton, for example, takes 3 s
// to reach 1.02 by 1.05 of its resting scale, 3 s to return and 1 s to rest, a cycle of 7 s.
constexpr IdleDef kIdles[] = {
    {1.05f, 1.05f, 1.0f, 1.0f},  // Title
    {1.02f, 1.05f, 3.0f, 1.0f},  // GameButton
    {1, 1.05f, 1.0f, 0},         // Toggle
    {1.05f, 1.05f, 1.0f, 0},     // SmallButton
};
static_assert(std::size(kIdles) == static_cast<size_t>(Idle::Count));

// button stays empty for an element that cannot be pressed, such as the title; offImage is read
// just for Sound and Music, so the other rows leave it null.
struct ElementDef {
    const char* image;
    const char* offImage;  // a toggle's image while it is switched off
    qe::Vec2 position;
    Idle idle;
    std::optional<Button> button;
};
// After the background and the title box, in draw order.
constexpr ElementDef kElements[] = {
    {"sound_on_button.png", "sound_off_button.png", {715, 455}, Idle::Toggle, Button::Sound},
    {"music_on_button.png", "music_off_button.png", {715, 380}, Idle::Toggle, Button::Music},
    {"title.png", nullptr, {384, 930}, Idle::Title, std::nullopt},
    {"word_connect_btn.png", nullptr, {384, 740}, Idle::GameButton, Button::WordConnect},
    {"word_cross_btn.png", nullptr, {384, 555}, Idle::GameButton, Button::WordCross},
    {"word_battle_play.png", nullptr, {384, 375}, Idle::GameButton, Button::WordBattle},
    {"word_search_btn.png", nullptr, {384, 190}, Idle::GameButton, Button::WordSearch},
    {"store_button.png", nullptr, {715, 230}, Idle::SmallButton, Button::Store},
    {"more_game_button.png", nullptr, {715, 305}, Idle::SmallButton, Button::MoreGames},
    {"rateus_button.png", nullptr, {715, 155}, Idle::SmallButton, Button::RateUs},
};

constexpr const char* kBackground = "main_bg.png";
constexpr qe::Vec2 kCentre{384, 512};
constexpr const char* kTitleBox = "title_box.png";
constexpr qe::Vec2 kTitleBoxPosition{384, 1024};
// The anchor sits at four fifths of the box's height and is placed on the design space's top edge,
// y = 1024, so the upper fifth lies above that space.
constexpr qe::Vec2 kTitleBoxAnchor{0.5f, 0.8f};
constexpr const char* kLeaf = "main_leaf.png";
constexpr float kLeafDrop = 40;  // below the title box's top edge

// The "play" badges hop on their buttons (button space).
struct BadgeDef {
    const char* image;
    Button on;
};
constexpr BadgeDef kBadges[] = {
    {"word_connect_play.png", Button::WordConnect},
    {"word_cross_play.png", Button::WordCross},
    {"word_connect_play.png", Button::WordSearch},
};
// Measured from the button's lower left corner, as the badge is its child; it therefore scales
// along with the button's breathing.
constexpr qe::Vec2 kBadgeOffset{340, 65};
constexpr float kBadgeJumpHeight = 10;
constexpr int kBadgeJumps = 2;
constexpr float kBadgeJumpSeconds = 1.0f;
constexpr float kBadgePause = 1.0f;

// "New" marks beside the newer games, each a tag with a label on top.
struct NewMarkDef {
    const char* label;
    Button beside;
};
constexpr NewMarkDef kNewMarks[] = {
    {"m_new_tag_0.png", Button::WordCross},
    {"m_new_tag_1.png", Button::WordSearch},
};
constexpr const char* kNewTag = "m_tag_ani.png";
constexpr float kNewMarkX = 65;
constexpr float kNewMarkDelay = 0.3f;
constexpr float kNewTagGrowSeconds = 1.0f;
constexpr float kNewLabelSqueeze = 0.9f;
constexpr float kNewLabelSeconds = 1.0f;
constexpr float kNewLabelPause = 1.0f;

// The selection screens the game buttons lead to, by button.
constexpr const char* kGameScreens[] = {
    screen::kWordConnectEpisodes,  // Button::WordConnect
    screen::kWordCrossLevels,      // Button::WordCross
    screen::kWordBattleLevels,     // Button::WordBattle
    screen::kWordSearchEpisodes,   // Button::WordSearch
};
// Both game tables are indexed by Button, so their order has to follow WordConnect, WordCross,
// WordBattle, WordSearch from 0. The checks below compare lengths and would not notice swapped
// rows.
constexpr void (MainScreen::*kGameActions[])() = {&MainScreen::newGame, &MainScreen::newGame1,
                                                  &MainScreen::newGame2, &MainScreen::newGame3};
static_assert(std::size(kGameScreens) == static_cast<size_t>(Button::WordSearch) + 1);
static_assert(std::size(kGameActions) == std::size(kGameScreens));

void runIdle(qe::Node* node, Idle idle) {
    const IdleDef& d = kIdles[static_cast<size_t>(idle)];
    // Growth is relative to standardScale, the same scale buildElements gives the sprite, so the
    // loop starts and ends at rest without a jump.
    qe::Vec2 rest = standardScale();
    node->runAction(qe::RepeatForever::create(qe::Sequence::create(
        qe::ScaleTo::create(d.seconds, rest.x * d.growX, rest.y * d.growY),
        qe::ScaleTo::create(d.seconds, rest.x, rest.y), qe::DelayTime::create(d.pause))));
}

}  // namespace

qe::Scene* MainScreen::createScene() {
    qe::Scene* scene = qe::Scene::create();
    scene->addChild(MainScreen::create());
    return scene;
}

bool MainScreen::init() {
    if (!qe::Layer::init()) return false;
    // Overlay state and the game flags are globals that outlive a screen, so the menu resets them
    // each time it is built. isWordBattle, for one, also picks the panel InfoClass shows.
    clearOverlays();
    isWordBattle = false;
    isWordCross = false;
    isWordConnect = false;
    isWordSearch = false;
    isRateUsPopup = false;

    buildElements();

    qe::EventListenerTouchOneByOne touch;
    touch.onTouchBegan = [this](qe::Touch* t) {
        onTouchDown(convertToNodeSpace(t->getLocation()));
        return true;
    };
    touch.onTouchMoved = [this](qe::Touch* t) { location = convertToNodeSpace(t->getLocation()); };
    // A lift is treated like a move: it updates location and nothing more, since buttons act on
    // touch down.
    touch.onTouchEnded = touch.onTouchMoved;
    addTouchListener(std::move(touch));

    qe::EventListenerKeyboard keys;
    keys.onKeyReleased = [](qe::KeyCode key) {
        // With an overlay up the key is ignored here, so it does not quit the game from under the
        // shop.
        if (key == qe::KeyCode::Back && !overlayIsUp()) PluginBridge::exitGame();
    };
    addKeyListener(std::move(keys));
    return true;
}

void MainScreen::onEnter() {
    qe::Layer::onEnter();
    // NOTE: screens that lead back here (the Word Battle and Word Search selection
    // screens) switch the whole touch system off as they leave; the hub must answer.
    qe::Director::getInstance().getEventDispatcher().setEnabled(true);
}

void MainScreen::buildElements() {
    qe::Sprite* background = qe::Sprite::create(kBackground);
    background->setPosition(kCentre);
    stretchToWindow(background);
    addChild(background);

    qe::Sprite* titleBox = qe::Sprite::create(kTitleBox);
    titleBox->setAnchorPoint(kTitleBoxAnchor);
    titleBox->setPosition(kTitleBoxPosition);
    titleBox->setScale(standardScale().x, standardScale().y);
    addChild(titleBox);
    qe::Sprite* leaf = qe::Sprite::create(kLeaf);
    // The leaf is a child of the box, so it is placed within the box's own unscaled size and
    // inherits its scale.
    leaf->setAnchorPoint({0.5f, 1.0f});
    qe::Size box = titleBox->getContentSize();
    leaf->setPosition(box.width / 2, box.height - kLeafDrop);
    titleBox->addChild(leaf);

    for (const ElementDef& e : kElements) {
        // The image follows the current setting, so a menu built while sound is off shows the off
        // image at once.
        bool off = (e.button == Button::Sound && !SFX) || (e.button == Button::Music && !MUSIC);
        qe::Sprite* sprite = qe::Sprite::create(off ? e.offImage : e.image);
        sprite->setPosition(e.position);
        sprite->setScale(standardScale().x, standardScale().y);
        addChild(sprite);
        runIdle(sprite, e.idle);
        if (e.button) buttons_[static_cast<size_t>(*e.button)] = sprite;
    }

    for (const BadgeDef& b : kBadges) {
        qe::Sprite* badge = qe::Sprite::create(b.image);
        badge->setPosition(kBadgeOffset);
        button(b.on)->addChild(badge);
        // The jump has no net displacement, so repeating it does not let the badge drift: two hops
        // of 10 units in 1 s, then 1 s still.
        badge->runAction(qe::RepeatForever::create(qe::Sequence::create(
            qe::JumpBy::create(kBadgeJumpSeconds, {0, 0}, kBadgeJumpHeight, kBadgeJumps),
            qe::DelayTime::create(kBadgePause))));
    }

    const qe::Vec2 full = standardScale();
    for (const NewMarkDef& m : kNewMarks) {
        // The mark takes its height from the button but is added to the layer, so the button's
        // breathing does not scale it.
        qe::Vec2 at{kNewMarkX, button(m.beside)->getPositionY()};
        qe::Sprite* tag = qe::Sprite::create(kNewTag);
        tag->setPosition(at);
        tag->setScale(0);
        addChild(tag);
        tag->runAction(
            qe::Sequence::create(qe::DelayTime::create(kNewMarkDelay),
                                 qe::ScaleTo::create(kNewTagGrowSeconds, full.x, full.y)));

        qe::Sprite* label = qe::Sprite::create(m.label);
        label->setPosition(at);
        label->setScale(0);
        addChild(label);
        // An endless action has no place inside a Sequence, so the delay ends in a callback that
        // starts the loop. The label starts at scale 0, which makes its first squeeze its
        // appearance: up to 0.9, then to full size.
        label->runAction(qe::Sequence::create(
            qe::DelayTime::create(kNewMarkDelay), qe::CallFunc::create([label, full] {
                label->runAction(qe::RepeatForever::create(qe::Sequence::create(
                    qe::ScaleTo::create(kNewLabelSeconds, full.x * kNewLabelSqueeze,
                                        full.y * kNewLabelSqueeze),
                    qe::ScaleTo::create(kNewLabelSeconds, full.x, full.y),
                    qe::DelayTime::create(kNewLabelPause))));
            })));
    }
}

void MainScreen::onTouchDown(qe::Vec2 point) {
    location = point;
    // An overlay (the shop) is on top, or a button is already leading away.
    if (overlayIsUp() || leaving_) return;
    // Goes through the buttons in Button order, not draw order, and stops at the first hit, so one
    // touch presses at most one button.
    for (size_t i = 0; i < buttons_.size(); ++i) {
        qe::Sprite* b = buttons_[i];
        if (isArmed(b) && b->getBoundingBox().containsPoint(point)) {
            press(static_cast<Button>(i));
            return;
        }
    }
}

void MainScreen::press(Button which) {
    qe::Sprite* b = button(which);
    switch (which) {
        case Button::WordConnect:
        case Button::WordCross:
        case Button::WordBattle:
        case Button::WordSearch: {
            // Raised before the delay so that no other button answers while the press plays; the
            // scheduled action clears it if the screen does not open.
            leaving_ = true;
            clickedSound();
            playPress(b);
            auto action = kGameActions[static_cast<size_t>(which)];
            scheduleOnce([this, action](float) { (this->*action)(); }, kGameButtonDelay, "newGame");
            break;
        }
        case Button::Store: {
            // The overlay is held now, though openShop runs after the press. leaving_ stays clear,
            // because the menu remains beneath the shop.
            holdOverlay(screen::kShop);
            clickedSound();
            PressDef def = defaultPressDef();
            def.afterPress = [this] { openShop(); };
            playPress(b, def);
            break;
        }
        case Button::Sound:
            playPress(b);
            toggleSound();
            break;
        case Button::Music:
            playPress(b);
            toggleMusic();
            break;
        case Button::MoreGames: {
            leaving_ = true;
            clickedSound();
            PressDef def = defaultPressDef();
            def.afterPress = [this] {
                if (!openScreen(screen::kMoreApp)) leaving_ = false;
            };
            playPress(b, def);
            break;
        }
        case Button::RateUs:
            clickedSound();
            playPress(b);
            PluginBridge::RateUs();
            break;
        case Button::Count:
            break;
    }
}

// Keeps three things in step: the button's image, the SFX flag and the effects volume. A change to
// one branch needs its counterpart in the other.
void MainScreen::toggleSound() {
    qe::Sprite* b = button(Button::Sound);
    if (SFX) {
        b->setTexture("sound_off_button.png");
        SFX = false;
        qe::AudioEngine::setEffectsVolume(kEffectsOff);
    } else {
        clickedSound();
        b->setTexture("sound_on_button.png");
        SFX = true;
        qe::AudioEngine::setEffectsVolume(kEffectsOn);
    }
}

void MainScreen::toggleMusic() {
    qe::Sprite* b = button(Button::Music);
    if (MUSIC) {
        b->setTexture("music_off_button.png");
        MUSIC = false;
        qe::AudioEngine::setBackgroundMusicVolume(kMusicOff);
    } else {
        clickedSound();
        b->setTexture("music_on_button.png");
        MUSIC = true;
        qe::AudioEngine::setBackgroundMusicVolume(kMusicOn);
    }
}

void MainScreen::openShop() {
    // The shop's layer entry places it at (-768, 113) and slides it in over the menu; the
    // menu reads the flag on each touch, so it needs no poll.
    OverlayDef def = defaultOverlayDef();
    def.way = OverlayWay::Layer;
    openOverlay(screen::kShop, std::move(def));
}

bool MainScreen::openRegistered(const char* screen) {
    if (openScreen(screen)) return true;
    // The menu would stay dead without this, as onTouchDown returns early while leaving_ is set.
    leaving_ = false;
    return false;
}

// The index matches the button's value. The result is ignored, since openRegistered has already
// made the menu usable again on failure.
void MainScreen::newGame() {
    openRegistered(kGameScreens[0]);
}
void MainScreen::newGame1() {
    openRegistered(kGameScreens[1]);
}
void MainScreen::newGame2() {
    openRegistered(kGameScreens[2]);
}
void MainScreen::newGame3() {
    openRegistered(kGameScreens[3]);
}

void MainScreen::clickedSound() {
    qm::clickedSound();
}

void registerMainScreen() {
    qe::ScreenEntry entry;
    // No fade length is given here; the level lists choose their own through openScreenFaded.
    entry.open = qe::replaceWith(&MainScreen::createScene);
    qe::ScreenRegistry::getInstance().add(screen::kMain, std::move(entry));
}

}  // namespace qm
