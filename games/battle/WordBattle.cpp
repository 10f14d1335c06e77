/*
 * Runs a match turn by turn, with touches and computer keys ending in the same typing, erasing and
 * done methods. A finished word goes from tryDone to doneCall, which rejects it or passes it to
 * acceptPlayerWord; that scores it and lets opponentReply answer in the same call. Labels and
 * boxes only catch up after delays, so the fields are ahead of what the screen shows. startLetter
 * and wordIndex carry the game from turn to turn, and the turn timer calls funAutoComp when it
 * runs out. Once a side reaches the target or passes pile up, scheduleEnd blocks input and lvlDone
 * follows.
 */
#include "games/battle/WordBattle.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Random.h"
#include "engine/device/AudioEngine.h"
#include "engine/device/Device.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "games/battle/WordBattleParts.h"
#include "kit/ButtonPress.h"
#include "kit/Listeners.h"
#include "kit/Overlay.h"
#include "kit/ScreenLinks.h"
#include "kit/ScreenNames.h"
#include "kit/TypedKeys.h"
#include "kit/Wallet.h"
#include "kit/globals.h"

namespace qm {

using namespace battle;

namespace {

constexpr float kTop = BattleStage::kTop;
constexpr qe::Vec2 kPanel = BattleStage::kTypingPanel;
constexpr qe::Color3B kDarkInk{21, 21, 21};

constexpr qe::Vec2 kCoinButton{686, kTop + 55};
constexpr qe::Vec2 kCoinText{83, 25};
constexpr qe::Vec2 kCoinPlus{50, 0};  // "+" at the button's right end
constexpr qe::Vec2 kTargetLabel{384, kTop + 55};
constexpr qe::Vec2 kOppScore{284, kTop - 10}, kMyScore{484, kTop - 10};
constexpr qe::Vec2 kEraser{700, 42};
constexpr qe::Vec2 kTimer{384, kPanel.y - 42};
// Behind the typing panel until they slide up.
constexpr float kMessageY = kPanel.y - 3;
constexpr qe::Vec2 kUsedPopup{45, kPanel.y + 16};
constexpr qe::Vec2 kCountdown{384, kPanel.y + 400};
constexpr int kHiddenZ = 0, kBarZ = 1, kTopZ = 3, kButtonZ = 4, kLabelZ = 10, kCountdownZ = 2000;

constexpr float kStartSlide = 0.25f, kLengthSlide = 0.5f, kLengthHold = 1.0f;
constexpr float kUsedPop = 0.1f, kUsedHold = 1.6f;
constexpr float kBlink = 0.3f;
constexpr unsigned kBlinks = 3;
constexpr float kPlayerScoreDelay = 0.5f;
constexpr float kPlayerBoxDelay = 0.3f;
// Row 0's word shows 1 s into the match (3 s under the first match's countdown).
constexpr float kOpeningDelay = 1.0f, kCountdownOpeningDelay = 3.0f, kCountdownTimerWait = 4.0f;
constexpr const char* kCountdownTexts[] = {"3", "2", "1", "Go"};
constexpr float kPauseDelay = 0.1f, kPauseHold = 0.5f;
constexpr float kEraserStep = 0.03f;
constexpr float kDoneRest = 1.0f;
constexpr float kCoinPulse = 1.1f;

qe::Sprite* addSprite(qe::Node* parent, const char* image, qe::Vec2 at, int z) {
    qe::Sprite* sprite = qe::Sprite::create(image);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

qe::Label* addLabel(qe::Node* parent, const std::string& text, float size, qe::Vec2 at, int z,
                    qe::Color3B colour = qe::Color3B::kWhite) {
    qe::Label* label = qe::Label::createWithTTF(text, kFont, size);
    label->setColor(colour);
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

// Running actions serve as the busy flag: a node that is pulsing, sliding or blinking is not
// still, and callers then refuse to start another action on it.
bool still(const qe::Node* node) {
    return node->getNumberOfRunningActions() == 0;
}

// A press of a button inside this layer, which carries the squeeze itself.
PressDef layerPress() {
    PressDef press = defaultPressDef();
    press.restScale = qe::Vec2(1, 1);
    return press;
}

}  // namespace

qe::Scene* WordBattle::createScene() {
    qe::Scene* scene = qe::Scene::create();
    scene->addChild(WordBattle::create());
    return scene;
}

bool WordBattle::init() {
    if (!qe::Layer::init()) return false;
    // whichLevelWB must be set before the scene is created: index 0 asks for 50 points, index 10
    // for 100.
    targetScore = BattleWords::targetFor(whichLevelWB);
    words_ = std::make_unique<BattleWords>(lvlData, whichLevelWB);
    wordIndex = oppScore = myScore = 0;
    // inputBlocked refuses play while an overlay is up, so a match has to begin with none.
    clearOverlays();
    isWordBattle = true;
    isWordConnect = isWordCross = isTyping = isWordSearch = isRateUsPopup = false;

    // A computer keyboard's letters, Backspace and Enter do what the on-screen keys do.
    TypedKeysDef typed;
    // typeKey does not look at overlays or the end of the match itself, so the check has to happen
    // here, as onTouchBegan does for touches.
    typed.letterDown = [this](int letter) {
        if (!inputBlocked()) typeKey(letter);
    };
    typed.letterUp = [this](int) {
        // As a finger lifting off the key.
        if (!isRateUsPopup && !overlayIsUp()) stage_.keyboard.release();
    };
    typed.eraser = [this] {
        if (!inputBlocked()) tryEraser();
    };
    typed.done = [this] {
        if (!inputBlocked()) tryDone();
    };
    typedKeys_ = listenForTypedKeys(this, std::move(typed));
    keys_ = listenForBackKey(this, [this] { onBackKey(); });
    keyPadOn();

    // A target of 50 gives 50 / 3 + 2 = 18 rows. Seventeen player words of the minimum 3 letters
    // already make 51 points, so only turns in which the player scores nothing can need more, and
    // opponentReply adds those.
    rowCount = targetScore / 3 + 2;
    oppWords.assign(static_cast<size_t>(rowCount), "");
    myWords.assign(static_cast<size_t>(rowCount), "");
    buildScreen();
    DefinitionBubbleDef definition = defaultDefinitionBubbleDef();
    // Taken in world units from the top band, so buildScreen must have created and squeezed it
    // first.
    definition.ceiling = stage_.topBand->getWorldBoundingBox().minY();
    definition_.attach(this, kDefinitionZ, std::move(definition));
    // Writes oppWords[0], so the lists must be sized before it, and start shows the word it picks.
    openingWord();
    buildHint();

    qe::EventListenerTouchOneByOne touch;
    touch.onTouchBegan = [this](qe::Touch* t) { return onTouchBegan(t); };
    touch.onTouchMoved = [this](qe::Touch* t) { location = convertToNodeSpace(t->getLocation()); };
    touch.onTouchEnded = [this](qe::Touch* t) { onTouchEnded(t); };
    addTouchListener(std::move(touch));
    // The level list leaves touch dispatch off when it opens a match; without this line no touch
    // would arrive.
    qe::Director::getInstance().getEventDispatcher().setEnabled(true);
    start();
    return true;
}

void WordBattle::buildScreen() {
    stage_.build(this);
    addSprite(this, "up_tex_panel.png", kTargetLabel, kTopZ);
    char target[48];
    std::snprintf(target, sizeof target, "GET %d POINTS TO WIN.", targetScore);
    targetLabel_ = addLabel(this, target, 30, kTargetLabel, kLabelZ, kDarkInk);
    oppScoreLabel_ = addLabel(this, "0", 70, kOppScore, kLabelZ);
    myScoreLabel_ = addLabel(this, "0", 70, kMyScore, kLabelZ);

    coinButton_ = addSprite(this, "tb_coin_btn.png", kCoinButton, kButtonZ);
    coinLabel_ = addLabel(coinButton_, "", 30, kCoinText, 0);
    wallet::show(coinLabel_);
    const qe::Size coinSize = coinButton_->getContentSize();
    // kCoinPlus.x is halved, so the plus is placed 25 units in from the button's right edge.
    addSprite(coinButton_, "tb_plus_button.png",
              {coinSize.width - kCoinPlus.x / 2, coinSize.height / 2 + kCoinPlus.y}, 0);

    eraser_ = addSprite(this, "tex_eraser_button.png", kEraser, QwertyKeyboard::kZ);

    qe::Sprite* bar = qe::Sprite::create("t_loading.png");
    timer_ = qe::ProgressTimer::create(bar);
    // With the midpoint at x 0 and change along x only, the bar keeps its left end and shortens
    // from the right.
    timer_->setMidpoint({0, 0});
    timer_->setBarChangeRate({1, 0});
    timer_->setPosition(kTimer);
    timer_->setPercentage(100);
    addChild(timer_, kBarZ);

    lengthMessage_ = addSprite(this, "up_tex_panel1.png", {kPanel.x, kMessageY}, kHiddenZ);
    const qe::Size messageSize = lengthMessage_->getContentSize();
    addLabel(lengthMessage_, "Make Word Between 3 to 9 Letters.", 37,
             {messageSize.width / 2, messageSize.height / 2}, 0, kDarkInk);
    startMessage_ = addSprite(this, "up_tex_panel1.png", {kPanel.x, kMessageY}, kHiddenZ);
    // Both messages use the same image, so the first one's size serves to place this text as well.
    startMessageText_ = addLabel(startMessage_, "", 40,
                                 {messageSize.width / 2, messageSize.height / 2 - 5}, 0, kDarkInk);

    usedPopup_ = addSprite(this, "oh_no_pop.png", kUsedPopup, kBarZ);
    // The corner anchor makes the popup grow up and to the right out of its position, just above
    // the typing panel's centre line.
    usedPopup_->setAnchorPoint({0, 0});
    usedPopup_->setScale(0);

    countdown_ = addLabel(this, kCountdownTexts[0], 250, kCountdown, kCountdownZ);
    countdown_->enableShadow({0, 0, 0, 255}, {2, -2});
    countdown_->setScale(0);

    rows_.build(this, rowCount);
}

void WordBattle::openingWord() {
    // From a random letter on, the first letter whose table gives a word.
    const int first = static_cast<int>(qe::arc4random() % 26);
    // Starting at 24 it tries y, z, a, b and so on. wordGenrate draws for startLetter, so the
    // letter is set before each call.
    for (int i = 0; i < 26; ++i) {
        startLetter = static_cast<char>('a' + (first + i) % 26);
        if (wordGenrate()) break;
    }
    // Reached with no word only after all 26 letters failed; the player then begins with the
    // random letter, and row 0 stays without a word.
    if (oppWord.empty()) startLetter = static_cast<char>('a' + first);
    oppLen = static_cast<int>(oppWord.size());
    oppWords[0] = oppWord;
    words_->markPlayed(oppWord);
    // The player continues from the last letter, so an opening "apple" asks for e. The opening
    // word adds nothing to oppScore.
    if (!oppWord.empty()) startLetter = oppWord.back();
    myLetter = startLetter;
}

void WordBattle::start() {
    auto& store = qe::UserDefault::getInstance();
    if (whichLevel != 0 || store.getBoolForKey("WordBattleHint")) {
        rows_.fill(BattleRows::kOpponent, 0, oppWord, kOpeningDelay, "correct_1.mp3", false);
        startTimer(kStartTimerWait);
        return;
    }
    // Stored before the countdown runs, so leaving the match halfway does not bring the countdown
    // back.
    store.setBoolForKey("WordBattleHint", true);
    std::vector<qe::FiniteTimeAction*> steps;
    // Each text takes 0.1 + 0.3 + 0.1 + 0.2 = 0.7 s, all four 2.8 s. The opening word therefore
    // appears at 3 s, after "Go" has gone, and the timer starts to fall at 4 s.
    for (const char* text : kCountdownTexts) {
        steps.push_back(qe::CallFunc::create([this, text] { countdown_->setString(text); }));
        steps.push_back(qe::ScaleTo::create(0.1f, 1));
        steps.push_back(qe::DelayTime::create(0.3f));
        steps.push_back(qe::ScaleTo::create(0.1f, 0));
        steps.push_back(qe::DelayTime::create(0.2f));
    }
    countdown_->runAction(qe::Sequence::create(steps));
    rows_.fill(BattleRows::kOpponent, 0, oppWord, kCountdownOpeningDelay, "correct_1.mp3", false);
    startTimer(kCountdownTimerWait);
}

// Compares with location, which is in this layer's space; it suits direct children only and needs
// location updated first.
bool WordBattle::hits(const qe::Node* node) const {
    return node->getBoundingBox().containsPoint(location);
}

// over_ closes the gap between the deciding word and lvlDone, when no overlay is up yet but play
// must not go on.
bool WordBattle::inputBlocked() const {
    return isRateUsPopup || overlayIsUp() || popup_.isOpen() || over_;
}

// The first area hit takes the touch, so the order of the tests settles overlaps. It returns true
// even when blocked, so that onTouchEnded still arrives and can release a held key.
bool WordBattle::onTouchBegan(qe::Touch* touch) {
    location = convertToNodeSpace(touch->getLocation());
    if (inputBlocked()) return true;
    if (hits(stage_.pauseButton) && still(stage_.pauseButton)) {
        clickedSound();
        PressDef press = plainPulseDef();
        press.restScale = qe::Vec2(1, 1);
        press.holdSeconds = kPauseDelay + kPauseHold;
        press.afterPress = [this] {
            scheduleOnce([this](float) { openPause(); }, kPauseDelay, "openPause");
        };
        pulse(stage_.pauseButton, std::move(press));
        return true;
    }
    if (hits(stage_.infoButton) && still(stage_.infoButton)) {
        clickedSound();
        PressDef press = plainPulseDef();
        press.restScale = qe::Vec2(1, 1);
        press.afterPress = [] { pushScreen(screen::kInfo); };
        pulse(stage_.infoButton, std::move(press));
        return true;
    }
    if (hits(hintButton_)) {
        onHintButton();
        return true;
    }
    if (hits(stage_.doneButton)) {
        tryDone();
        return true;
    }
    if (hits(eraser_)) {
        tryEraser();
        return true;
    }
    if (hits(coinButton_)) {
        // A touch on a button that is not armed still ends here and does not fall through to the
        // keys.
        if (isArmed(coinButton_)) openShop();
        return true;
    }
    const int letter = stage_.keyboard.keyAt(location);
    if (letter != QwertyKeyboard::kNoKey) {
        typeKey(letter);
        return true;
    }
    // The hint labels are children of the panel, so the touch is converted to the panel's space;
    // location would not match their boxes.
    for (int i = 0; i < BattleWords::kHintChoices; ++i) {
        qe::Label* label = hintLabels_[i];
        if (label->getBoundingBox().containsPoint(
                hintPanel_->convertToNodeSpace(touch->getLocation()))) {
            pickHint(i);
            return true;
        }
    }
    showDefinitionAt(touch->getLocation());
    return true;
}

// Uses the same touch in two spaces: location, in the layer, is compared with the band, while the
// rows and the bubble take the world point. The caller must have set location from this touch.
void WordBattle::showDefinitionAt(qe::Vec2 world) {
    // Rows scrolled up under the top band are out of sight.
    if (location.y >= stage_.topBand->getBoundingBox().minY()) return;
    if (std::optional<std::string> word = rows_.wordAt(world)) definition_.show(*word, world);
}

void WordBattle::onTouchEnded(qe::Touch* touch) {
    location = convertToNodeSpace(touch->getLocation());
    if (isRateUsPopup || overlayIsUp()) return;
    stage_.keyboard.release();
}

// keyPad_ goes off with the first press and returns through hintUpdate or a failed openPause, so
// repeated presses do not stack up pauses.
void WordBattle::onBackKey() {
    if (!keyPad_ || overlayIsUp()) return;
    keyPadOff();
    qe::Device::vibrate(kVibrate);
    scheduleOnce([this](float) { openPause(); }, kPauseDelay, "openPause");
}

void WordBattle::typeKey(int letter) {
    const char c = static_cast<char>('a' + letter);
    // A letter is dropped while the input blinks, while the hint button is not at its ready
    // opacity, while another key is down, or once kMaxTyped letters stand.
    if (!still(stage_.input) || hintButton_->getOpacity() != kHintReady ||
        stage_.keyboard.pressedKey() != QwertyKeyboard::kNoKey ||
        static_cast<int>(typedWord.size()) >= kMaxTyped)
        return;
    // Only the first letter is tied to startLetter. A wrong one raises the message and is not
    // added, so the word stays empty.
    if (typedWord.empty() && c != startLetter) {
        qe::Device::vibrate(kVibrate);
        showStartMessage();
        return;
    }
    hideStartMessage();
    stage_.keyboard.press(letter);
    typedWord += c;
    shownWord = typedWord;
    showInput();
}

void WordBattle::tryEraser() {
    if (!isArmed(eraser_) || typedWord.empty()) return;
    qe::AudioEngine::playEffect("click.mp3");
    PressDef press = layerPress();
    // A short step and no rearm delay let the player erase several letters in quick succession.
    press.stepSeconds = kEraserStep;
    press.rearmDelay = 0;
    playPress(eraser_, std::move(press));
    typedWord.pop_back();
    shownWord = typedWord;
    showInput();
}

void WordBattle::tryDone() {
    // showLengthMessage moves by an offset, so it must not start while an earlier slide runs;
    // waiting for stillness here ensures that.
    if (!isArmed(stage_.doneButton) || typedWord.empty() || !still(lengthMessage_)) return;
    PressDef press = layerPress();
    press.rearmDelay = kDoneRest;
    playPress(stage_.doneButton, std::move(press));
    const int letters = static_cast<int>(typedWord.size());
    // The typed word is kept on a wrong length, so the player can go on from "at" to "ate" without
    // starting over.
    if (letters < kLetterDictionaryMinLength || letters > kLetterDictionaryMaxLength) {
        qe::Device::vibrate(kVibrate);
        showLengthMessage();
        return;
    }
    if (typedWord.front() != startLetter) return;
    clickedSound();
    doneCall();
}

void WordBattle::showInput() {
    stage_.input->setString(shownWord);
}

void WordBattle::showStartMessage() {
    // The slide is relative, so starting it twice or in mid-motion would leave the panel at the
    // wrong height. startShown_ records which way it may move next.
    if (startShown_ || !still(startMessage_)) return;
    char text[64];
    // The letter is shown as a capital: 'e' − 'a' + 'A' is 'E'.
    std::snprintf(text, sizeof text, "You need to start word with letter %c",
                  static_cast<char>(startLetter - 'a' + 'A'));
    startMessageText_->setString(text);
    startShown_ = true;
    startMessage_->runAction(qe::Sequence::create(qe::MoveBy::create(kStartSlide, {0, kSlide}),
                                                  qe::DelayTime::create(kStartSlide)));
}

void WordBattle::hideStartMessage() {
    if (!startShown_ || !still(startMessage_)) return;
    startShown_ = false;
    // The trailing delay keeps the message busy for 0.5 s in all. A letter typed in that time does
    // not hide it, but the next accepted one can.
    startMessage_->runAction(qe::Sequence::create(qe::MoveBy::create(kStartSlide, {0, -kSlide}),
                                                  qe::DelayTime::create(kStartSlide)));
}

void WordBattle::showLengthMessage() {
    // Goes up and back by the same distance, so it ends where it began. The whole run is 0.5 + 1 +
    // 0.5 + 0.5 = 2.5 s, and tryDone refuses words during it.
    lengthMessage_->runAction(qe::Sequence::create(
        qe::MoveBy::create(kLengthSlide, {0, kSlide}), qe::DelayTime::create(kLengthHold),
        qe::MoveBy::create(kLengthSlide, {0, -kSlide}), qe::DelayTime::create(kLengthSlide)));
}

void WordBattle::blinkInput() {
    // Three rounds of 0.6 s make 1.8 s, during which typeKey takes no letters. Each round ends
    // with the fade in, so the text is left visible, and the rejected word stays for editing.
    stage_.input->runAction(qe::Repeat::create(
        qe::Sequence::create(qe::FadeOut::create(kBlink), qe::FadeIn::create(kBlink)), kBlinks));
    qe::Device::vibrate(kVibrate);
    qe::AudioEngine::playEffect("wrong.mp3");
}

void WordBattle::rejectUsed() {
    // ScaleTo aims at absolute sizes, so the popup can restart from any point. Its 0.1 + 1.6 + 0.1
    // s match the 1.8 s of the blink.
    usedPopup_->stopAllActions();
    usedPopup_->runAction(qe::Sequence::create(qe::ScaleTo::create(kUsedPop, 1),
                                               qe::DelayTime::create(kUsedHold),
                                               qe::ScaleTo::create(kUsedPop, 0)));
    blinkInput();
}

void WordBattle::rejectUnknown() {
    blinkInput();
}

bool WordBattle::wordGenrate() {
    // An empty oppWord stands for a pass from here on: it has length 0, scores 0 and is ignored by
    // markPlayed.
    oppWord = words_->opponentWord(startLetter).value_or("");
    return !oppWord.empty();
}

void WordBattle::doneCall() {
    wordFound = false;
    shownWord = typedWord;
    // Tested before the dictionary, so a repeated word gets the popup and not just the blink.
    // Neither rejection touches the timer, so the turn keeps running down.
    if (words_->isPlayed(shownWord)) {
        rejectUsed();
        return;
    }
    // On the way through tryDone this changes nothing, since the first letter was compared there.
    startLetter = shownWord.front();
    if (!words_->inDictionary(shownWord)) {
        rejectUnknown();
        return;
    }
    acceptPlayerWord(shownWord);
}

// Expects a word that is in the dictionary and not yet played; doneCall checks both. The order
// matters: the word is marked and scored before the end is tested, and the opponent draws only if
// the match goes on.
void WordBattle::acceptPlayerWord(const std::string& word) {
    wordFound = true;
    myWords[static_cast<size_t>(wordIndex)] = word;
    myLen = static_cast<int>(word.size());
    words_->markPlayed(word);
    rows_.fill(BattleRows::kPlayer, wordIndex, word, kPlayerBoxDelay, "correct_2.mp3");
    myScore += myLen;
    // The text is copied into the action, so after 0.5 s the label shows this turn's score
    // whatever myScore is by then.
    const std::string score = std::to_string(myScore);
    myScoreLabel_->runAction(qe::Sequence::create(
        qe::DelayTime::create(kPlayerScoreDelay),
        qe::CallFunc::create([this, score] { myScoreLabel_->setString(score); })));
    // Stops the countdown of the turn just answered, so funAutoComp cannot fire for it. If the
    // match ends here, the bar stays full.
    resetTimer();
    if (targetReached()) {
        scheduleEnd();
        return;
    }
    // Must be set before opponentReply, which draws for this letter: after "table" the opponent
    // needs a word with e.
    startLetter = word.back();
    rows_.darkenLast(BattleRows::kOpponent, wordIndex);
    opponentReply(kReplyDelay);
}

// Moves the match to the next row and plays the opponent's side of it. The word, the score and the
// next letter are settled immediately; revealDelay only postpones the box.
void WordBattle::opponentReply(float revealDelay) {
    ++wordIndex;
    // Missed turns and passes can outlast the starting rows, so both lists grow together and stay
    // indexable by wordIndex.
    if (static_cast<int>(oppWords.size()) <= wordIndex) {
        oppWords.resize(static_cast<size_t>(wordIndex) + 1);
        myWords.resize(static_cast<size_t>(wordIndex) + 1);
    }
    const bool answered = wordGenrate();
    oppWords[static_cast<size_t>(wordIndex)] = oppWord;
    oppLen = static_cast<int>(oppWord.size());
    // The word has to be marked after the draw and before the next one, or either side could use
    // it again.
    words_->markPlayed(oppWord);
    startTimer(kReplyTimerWait);
    rows_.fill(BattleRows::kOpponent, wordIndex, oppWord, revealDelay,
               answered ? "correct_1.mp3" : "failure.mp3");
    oppScore += oppLen;
    const std::string score = std::to_string(oppScore);
    oppScoreLabel_->runAction(qe::Sequence::create(
        qe::DelayTime::create(kReplyScoreDelay),
        qe::CallFunc::create([this, score] { oppScoreLabel_->setString(score); })));
    if (answered) {
        // Only passes in a row count towards the end; one answer starts the count afresh.
        passes_ = 0;
        rows_.darkenLast(BattleRows::kPlayer, wordIndex - 1, kReplyScoreDelay);
        startLetter = oppWord.back();
    } else {
        // NOTE: a pass leaves startLetter as it was: the player answers the same letter,
        // the last of their own word (or of the opponent's, after a missed turn).
        ++passes_;
    }
    myLetter = startLetter;
    typedWord = shownWord = "";
    showInput();
    if (wordIndex >= BattleRows::kFirstScrollingRow) rows_.scrollUp(kEndDelay);
    // Keeps one row ready beyond the current one. It follows the scroll so that a new row is
    // placed by the updated position.
    rows_.ensure(wordIndex + 1);
    if (targetReached() || passes_ >= kPassesToEnd) {
        // The new turn's timer was started above, so it must be stopped here, or funAutoComp could
        // run after the match has ended.
        timer_->stopAllActions();
        scheduleEnd();
    }
}

// Either side's score ends the match. acceptPlayerWord asks before the opponent replies, so a
// player who reaches the target first gets no answer.
bool WordBattle::targetReached() const {
    return oppScore >= targetScore || myScore >= targetScore;
}

void WordBattle::scheduleEnd() {
    // Nothing more is played once the match has ended; the panel follows.
    over_ = true;
    // inputBlocked is true from now on, so a key still held down is let go here instead of waiting
    // for the finger.
    stage_.keyboard.release();
    scheduleOnce([this](float) { lvlDone(); }, kEndDelay, "lvlDone");
}

void WordBattle::startTimer(float wait) {
    // Lifts an earlier pauseTimer, without which the new sequence would stand still. The bar stays
    // at 100 for the wait, then falls evenly to 0 over kTurnSeconds before funAutoComp is called.
    timer_->resume();
    timer_->stopAllActions();
    timer_->setPercentage(100);
    timer_->runAction(qe::Sequence::create(qe::DelayTime::create(wait),
                                           qe::ProgressFromTo::create(kTurnSeconds, 100, 0),
                                           qe::CallFunc::create([this] { funAutoComp(); })));
}

void WordBattle::resetTimer() {
    timer_->resume();
    timer_->stopAllActions();
    timer_->setPercentage(100);
}

// Keeps the elapsed part of the turn, so resumeTimer continues from the same percentage;
// resetTimer discards it.
void WordBattle::pauseTimer() {
    timer_->pause();
}

void WordBattle::resumeTimer() {
    timer_->resume();
}

void WordBattle::openPause() {
    OverlayDef pause = defaultOverlayDef();
    pause.owner = this;
    pause.pollKey = kHintUpdateKey;
    pause.onClosed = [this] { hintUpdate(); };
    // If the overlay does not open, onClosed brings no hintUpdate, so the back key is enabled
    // here; otherwise onBackKey would stay off.
    if (!openOverlay(screen::kPause, std::move(pause))) keyPadOn();
}

void WordBattle::openShop() {
    clickedSound();
    // Up from the press on; the shop is pushed once the press has played.
    holdOverlay(screen::kShop);
    // Registered before the press plays, so that hintUpdate is already set to run when the shop
    // opened by afterPress closes.
    waitForOverlay(screen::kShop, this, kHintUpdateKey, [this] { hintUpdate(); });
    PressDef press = layerPress();
    press.squeeze = kCoinPulse;
    press.afterPress = [] { openOverlay(screen::kShop, defaultOverlayDef()); };
    playPress(coinButton_, std::move(press));
}

// Runs after the pause or the shop closes, when the balance may have changed, and so refreshes the
// coin text. The hint frames are only switched on here; a balance below kHintCost leaves them as
// they are.
void WordBattle::hintUpdate() {
    keyPadOn();
    wallet::show(coinLabel_);
    if (wallet::balance() >= kHintCost) setHintFrames(true);
}

void WordBattle::clickedSound() {
    qm::clickedSound();
}

void WordBattle::keyPadOn() {
    keyPad_ = true;
}

void WordBattle::keyPadOff() {
    keyPad_ = false;
}

// Ties the screen name used by the level list to createScene, so it has to run before a match is
// opened by that name.
void registerWordBattle() {
    qe::ScreenEntry entry;
    entry.open = qe::replaceWith(&WordBattle::createScene);
    qe::ScreenRegistry::getInstance().add(screen::kWordBattle, std::move(entry));
}

}  // namespace qm
