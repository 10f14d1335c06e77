/*
 * Plays Word Cross levels through their buttons, traces and timers and checks the board, the coins
 * and the screen that follows. Most tests lay out a small level on the wheel TEA, trace words or
 * press the hint, then advance the clock to the moment under check. That timing matters, since a
 * word's state, its stamp and the level-complete popup come one after another. The counter in
 * UserDefault, whichCrossLevel and the coins outlive a single screen, so tests compare them before
 * and after a level.
 */
#include "games/wheel/CrossPzl.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "games/wheel/CrossGameFixture.h"
#include "games/wheel/WheelLevelComplete.h"
#include "kit/globals.h"

namespace qm {
namespace {

using test::CrossFixtureWord;
using test::CrossGameFixture;
constexpr CrossDirection A = CrossDirection::Across;
constexpr CrossDirection D = CrossDirection::Down;

// Three across words stacked at the left edge; the down word 3 lies wholly on them.
const std::vector<CrossFixtureWord> kStacked = {
    {"TEA", A, 0, 0}, {"ATE", A, 1, 0}, {"EAT", A, 2, 0}, {"TAE", D, 0, 0}};
// The same with a fifth word of its own, so the level goes on after the down word.
std::vector<CrossFixtureWord> stackedAndApart() {
    std::vector<CrossFixtureWord> words = kStacked;
    words.push_back({"ETA", A, 4, 0});
    return words;
}
// The down word 2 starts with a letter of its own and then lies on words 0 and 1.
const std::vector<CrossFixtureWord> kOwnHead = {
    {"TEA", A, 1, 0}, {"EAT", A, 2, 0}, {"ATE", D, 0, 0}};
// The down word 1: a letter of its own, a cell of word 0, then a cell word 2 shares.
const std::vector<CrossFixtureWord> kMixedTail = {
    {"TEA", A, 1, 0}, {"ATE", D, 0, 0}, {"EAT", A, 2, 0}};

class CrossPzlTest : public CrossGameFixture {
  protected:
    bool played(const std::vector<std::string>& effects, const std::string& file) const {
        return std::find(effects.begin(), effects.end(), file) != effects.end();
    }
    long playedCount(const std::vector<std::string>& effects, const std::string& file) const {
        return std::count(effects.begin(), effects.end(), file);
    }
    // The label's opacity doubles as the letter's state in these tests: 0 is hidden, 1 filled
    // through a crossing with a later word, 3 found with its stamp still to come, 254 shown by a
    // hint, 255 stamped in.
    uint8_t opacity(int word, int letter) const {
        return cross()->board().letter(word, letter)->getOpacity();
    }
    std::string multiplierText() const {
        qe::MenuItem* video = cross()->levelComplete()->videoButton();
        auto* label = dynamic_cast<qe::Label*>(video->getChildren().back());
        return label ? label->getString() : "";
    }
};

TEST_F(CrossPzlTest, LevelZeroShowsItsCellsAndMarksAndOneBackgroundPerSharedCell) {
    CrossPzl* game = playShipped(0);
    ASSERT_NE(game, nullptr);
    const CrossBoard& board = game->board();
    ASSERT_EQ(board.wordCount(), 3);
    const ContentResult<CrossWordLevels> shipped = loadCrossWordLevels();
    ASSERT_TRUE(shipped.ok());
    const std::vector<std::string>& words = shipped.value->levels[0].words;
    // The layout is fixed: word 0 across from (3,2); word 1 down from (2,2), its second letter
    // on word 0's first; word 2 down from (3,4), its first letter on word 0's third. Only the
    // later word of a crossing is marked.
    std::vector<std::vector<int>> marks;
    for (const std::string& word : words) marks.emplace_back(word.size(), 0);
    ASSERT_GE(marks[0].size(), 3u);
    ASSERT_GE(marks[1].size(), 2u);
    marks[1][1] = 1;
    marks[2][0] = 1;
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < static_cast<int>(marks[k].size()); ++i) {
            ASSERT_NE(board.letter(k, i), nullptr) << k << "," << i;
            EXPECT_EQ(board.letter(k, i)->getTag(), marks[k][i]) << k << "," << i;
            // The earlier word already draws the background of a shared cell, so the later word
            // keeps its own invisible.
            EXPECT_EQ(board.emptyCell(k, i)->getOpacity(), marks[k][i] ? 0 : 255) << k << "," << i;
            EXPECT_EQ(board.emptyCell(k, i)->getImageName(), "word_cross_box_big.png");
            EXPECT_EQ(board.filledCell(k, i)->getOpacity(), 0);
            EXPECT_EQ(board.letter(k, i)->getOpacity(), 0);
            EXPECT_EQ(board.letter(k, i)->getFontSize(), 50);
        }
    }
    EXPECT_EQ(board.emptyCell(0, 0)->getPosition(), qe::Vec2(119 + 76 * 2, 913 - 56 * 3));
    EXPECT_EQ(board.emptyCell(1, 1)->getPosition(), board.emptyCell(0, 0)->getPosition());
    EXPECT_EQ(board.emptyCell(2, 0)->getPosition(), board.emptyCell(0, 2)->getPosition());
    EXPECT_EQ(board.letter(1, 0)->getString(), words[1].substr(0, 1)) << "letters in capitals";
    EXPECT_EQ(words[1][1], words[0][0]);
    EXPECT_EQ(words[2][0], words[0][2]);
}

TEST_F(CrossPzlTest, FromIndexOneHundredTheGridHasThirteenColumnsOfSmallCells) {
    CrossPzl* game = playShipped(100);
    ASSERT_NE(game, nullptr);
    const CrossBoard& board = game->board();
    EXPECT_EQ(board.look().columns, 13);
    EXPECT_EQ(board.emptyCell(0, 0)->getImageName(), "box.png");
    EXPECT_EQ(board.filledCell(0, 0)->getImageName(), "box_2.png");
    EXPECT_EQ(board.letter(0, 0)->getFontSize(), 40);
    // Word 0 starts at (0, 4), giving x = 53 + 220 = 273, and word 6 at (0, 8), giving x = 53 +
    // 440 = 493; row 0 leaves y at 870.
    EXPECT_EQ(board.emptyCell(0, 0)->getPosition(), qe::Vec2(53 + 55 * 4, 870));
    EXPECT_EQ(board.emptyCell(6, 0)->getPosition(), qe::Vec2(53 + 55 * 8, 870));
}

TEST_F(CrossPzlTest, ADownWordLyingOnFoundAcrossWordsIsFoundAndTracingItAgainOnlyPulses) {
    CrossPzl* game = playCross(4, "TEA", stackedAndApart());
    trace("TEA");
    EXPECT_EQ(opacity(0, 0), 255) << "the stamp has played";
    trace("ATE");
    // TEA put T and ATE put A on the down word TAE: two of its three cells are filled, and EAT's E
    // will be the third.
    EXPECT_EQ(game->board().crossFill(3), 2);
    EXPECT_FALSE(game->board().isFound(3));
    trace("EAT");
    EXPECT_TRUE(game->board().isFound(3));
    EXPECT_EQ(game->foundCount(), 4);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(opacity(3, i), 0) << "its own labels stay hidden";

    // this-> is needed because the local of the same name hides the method.
    const int coins = this->coins();
    takeEffects();
    // TAE was completed by crossings and TEA by tracing; both start on (0, 0), so word 0's letter
    // there must pulse for either.
    for (const char* again : {"TAE", "TEA"}) {
        trace(again, 0);
        EXPECT_EQ(game->foundCount(), 4) << again;
        EXPECT_EQ(game->wrongStreak(), 0) << again << " is not a wrong word";
        EXPECT_GT(game->board().letter(0, 0)->getNumberOfRunningActions(), 0u)
            << again << ": the letters showing on its cells pulse";
        advance(1.2f);
    }
    EXPECT_FALSE(played(takeEffects(), "tap_dumbbell.mp3"));
    EXPECT_EQ(this->coins(), coins);
    trace("ETA", 0);
    EXPECT_EQ(game->foundCount(), 5);
    EXPECT_EQ(whichCrossLevel, 5);
}

TEST_F(CrossPzlTest, TheLastAnswerAndTheCrossingFillInOneCheckEndTheLevelOnce) {
    qe::UserDefault::getInstance().setIntegerForKey("globleLevelWordCross", 4);
    CrossPzl* game = playCross(4, "TEA", kStacked);
    trace("TEA");
    trace("ATE");
    takeEffects();
    // EAT is the third traced word and also fills the last cell of TAE, so the count goes from 2
    // to 4 in one check. Ending the level once per word would advance it twice and play the sounds
    // twice.
    trace("EAT", 0);
    EXPECT_EQ(game->foundCount(), 4) << "never more than the words";
    EXPECT_EQ(whichCrossLevel, 5) << "advanced once";
    EXPECT_EQ(counter(), 5);
    advance(CrossPzl::kLevelCompleteDelay + 0.1f);
    ASSERT_TRUE(game->levelComplete()->isShowing());
    const auto effects = takeEffects();
    EXPECT_EQ(playedCount(effects, "lvl_com.mp3"), 1);
    EXPECT_EQ(playedCount(effects, "level_complete.mp3"), 1);
    const auto banners = findAll([](qe::Node* n) {
        auto* s = dynamic_cast<qe::Sprite*>(n);
        return s && s->getImageName().rfind("level_clear_ani", 0) == 0;
    });
    EXPECT_EQ(banners.size(), 1u);
    EXPECT_NE(findByText("8"), nullptr) << "2 coins a word";
}

TEST_F(CrossPzlTest, HintsNeverShowASharedCellOfALaterWordAndCompleteWordsByTheirTails) {
    const int before = coins();
    CrossPzl* game = playCross(4, "TEA", kOwnHead);
    struct Step {
        int foundAfter;  // words found after this press
    };
    // TEA's letters, the last completing it; EAT's likewise; ATE's own head completes it,
    // the rest lying on TEA and EAT.
    const Step steps[] = {{0}, {0}, {1}, {1}, {1}, {2}, {3}};
    int press = 0;
    for (const Step& step : steps) {
        hint();
        ++press;
        EXPECT_EQ(game->foundCount(), step.foundAfter) << "press " << press;
        // Letter 0 is ATE's own head and may take a hint; letters 1 and 2 lie on TEA and EAT, so
        // state 254 there would mean that a hint was spent on a cell an earlier word shows.
        for (int i = 1; i < 3; ++i)
            EXPECT_NE(opacity(2, i), 254) << "press " << press << ": shared cell " << i;
    }
    EXPECT_EQ(coins(), before - 7 * CrossPzl::kHintCost);
    EXPECT_EQ(whichCrossLevel, 5);
}

TEST_F(CrossPzlTest, AHintWithNoHiddenLetterOfItsOwnLeftCompletesTheFirstWordNotFound) {
    const int before = coins();
    CrossPzl* game = playCross(4, "TEA", kMixedTail);
    // Finding word 2 first makes the tail mixed: ATE's middle cell belongs to the earlier TEA,
    // while its last is ATE's own but already filled by EAT.
    trace("EAT");
    EXPECT_EQ(opacity(1, 2), 1) << "ATE's last cell is filled by the later EAT";
    for (int i = 0; i < 4; ++i) hint();  // TEA, then ATE's own head
    EXPECT_EQ(opacity(1, 0), 254);
    EXPECT_FALSE(game->board().isFound(1)) << "a mixed tail does not complete the word";
    EXPECT_EQ(coins(), before - 4 * CrossPzl::kHintCost);
    // ATE's letters are now hinted, on a shared cell or filled by a crossing, so this press has
    // nothing to reveal. It completes the word instead, at the usual price, and with that ends the
    // level.
    hint();
    EXPECT_TRUE(game->board().isFound(1));
    EXPECT_EQ(coins(), before - 5 * CrossPzl::kHintCost);
    EXPECT_EQ(whichCrossLevel, 5);
}

TEST_F(CrossPzlTest, EveryLetterOfALongWordSparklesAlsoPastTheTenth) {
    // Index 120 uses the wide grid: twelve letters from column 0 reach column 11, which fits 13
    // columns but not 8.
    CrossPzl* game = playCross(120, "TEA", {{"TEATEATEATEA", A, 0, 0}});
    for (int i = 0; i < 11; ++i) hint();
    // The twelfth press taps the button directly, since hint() would advance 1.5 s and pass the
    // moment at which the sparkles are checked.
    tapNode(game->hud().part(HudPart::Hint));
    ASSERT_TRUE(game->board().isFound(0));
    advance(CrossBoard::kFoundDelay + 0.05f);
    const auto& sparkles = game->board().sparkles();
    ASSERT_EQ(sparkles.size(), 12u);
    for (size_t i = 0; i < sparkles.size(); ++i) {
        EXPECT_TRUE(sparkles[i]->isActive()) << i;
        EXPECT_EQ(sparkles[i]->getPosition(),
                  game->board().filledCell(0, static_cast<int>(i))->getPosition())
            << i;
    }
}

TEST_F(CrossPzlTest, SevenWordsShowFourteenCoinsAndTwoXAndEachWayOutPaysOnce) {
    struct Case {
        const char* what;
        qe::VideoOutcome outcome;
        bool pressVideo;
        int paid;
    };
    // Seven words at 2 coins make 14, and 42 is 14 + 2 x 14, expected only when the video was
    // watched to its end; a skipped video still pays the 14.
    const Case cases[] = {
        {"video watched", qe::VideoOutcome::Completed, true, 42},
        {"video skipped", qe::VideoOutcome::Skipped, true, 14},
        {"continue", qe::VideoOutcome::Completed, false, 14},
    };
    // Three letters have only six orders, so the seventh word is TE. Each word has a row of its
    // own, so no word completes another.
    const std::vector<CrossFixtureWord> seven = {
        {"TEA", A, 0, 0}, {"TAE", A, 1, 0}, {"ETA", A, 2, 0}, {"EAT", A, 3, 0},
        {"ATE", A, 4, 0}, {"AET", A, 5, 0}, {"TE", A, 6, 0}};
    for (const Case& c : cases) {
        kit->setVideoAvailable(true);
        kit->setNextOutcome(c.outcome);
        CrossPzl* game = playCross(10, "TEA", seven);
        for (const CrossFixtureWord& w : seven) trace(w.word);
        advance(CrossPzl::kLevelCompleteDelay);
        ASSERT_TRUE(game->levelComplete()->isShowing()) << c.what;
        EXPECT_NE(findByText("14"), nullptr) << c.what;
        EXPECT_EQ(multiplierText(), "2X") << c.what;
        const int before = coins();
        qe::MenuItem* pressed = c.pressVideo ? game->levelComplete()->videoButton()
                                             : game->levelComplete()->continueButton();
        // The second tap and the tap on continue try to collect again. The coins are compared once
        // after the video's length has passed and once 2 s later, so a late second payment fails
        // too.
        tapNode(pressed);
        tapNode(pressed);
        tapNode(game->levelComplete()->continueButton());
        advance(qe::SimulatedKit::kDefaultVideoSeconds + 0.2f);
        EXPECT_EQ(coins(), before + c.paid) << c.what;
        advance(2.0f);
        EXPECT_EQ(coins(), before + c.paid) << c.what;
        ASSERT_EQ(runningScreen(), "CrossPzl") << c.what;
        EXPECT_EQ(cross()->levelIndex(), 11) << c.what << ": the next level";
    }
}

TEST_F(CrossPzlTest, FinishingTheLastListedLevelStoresItsCountAndReturnsToTheList) {
    struct Case {
        int index, counterBefore, levelAfter, counterAfter;
    };
    // Past the list the counter stays where it is.
    for (const Case c : {Case{202, 202, 203, 203}, Case{205, 203, 205, 203}}) {
        // Index 202 is the last of the 203 listed levels, so 202 becomes 203 in both places; index
        // 205 lies past the list, and neither whichCrossLevel nor the stored 203 moves.
        qe::UserDefault::getInstance().setIntegerForKey("globleLevelWordCross", c.counterBefore);
        CrossPzl* game = playCross(c.index, "TEA", {{"TEA", A, 0, 0}});
        trace("TEA");
        EXPECT_EQ(whichCrossLevel, c.levelAfter) << c.index;
        EXPECT_EQ(counter(), c.counterAfter) << c.index;
        advance(CrossPzl::kLevelCompleteDelay);
        tapNode(game->levelComplete()->continueButton());
        advance(WheelLevelComplete::kLeaveDelay + 1.2f);
        EXPECT_EQ(runningScreen(), "LevelScreenWordCross") << c.index;
    }
}

TEST_F(CrossPzlTest, RateUsComesOnceEverAfterAMultipleOfThreeAndTheGameGoesOn) {
    // The stored flag is cleared so that the popup is due; index 2 is the third level, the first
    // multiple of three.
    qe::UserDefault::getInstance().setBoolForKey("FirstTimeRateUs", false);
    CrossPzl* game = playCross(2, "TEA", {{"TEA", A, 0, 0}});
    trace("TEA");
    advance(CrossPzl::kLevelCompleteDelay);
    tapNode(game->levelComplete()->continueButton());
    advance(WheelLevelComplete::kLeaveDelay + WheelLevelComplete::kRateUsDelay + 0.1f);
    EXPECT_EQ(standIns.count("RateUsPopup"), 1);
    // Clearing the flag plays the part of the popup being closed, after which the game goes on to
    // the next level.
    isRateUsPopup = false;
    advance(0.1f);
    ASSERT_EQ(runningScreen(), "CrossPzl");
    EXPECT_EQ(cross()->levelIndex(), 3) << "on to the next level";

    // Index 5 is level 6, again a multiple of three, so only the popup's earlier showing can hold
    // it back. The wait leaves out kRateUsDelay because the next level must come without it.
    game = playCross(5, "TEA", {{"TEA", A, 0, 0}});
    trace("TEA");
    advance(CrossPzl::kLevelCompleteDelay);
    tapNode(game->levelComplete()->continueButton());
    advance(WheelLevelComplete::kLeaveDelay + 0.1f);
    EXPECT_EQ(standIns.count("RateUsPopup"), 1) << "not a second time";
    ASSERT_EQ(runningScreen(), "CrossPzl");
    EXPECT_EQ(cross()->levelIndex(), 6);
}

TEST_F(CrossPzlTest, AFoundWordStampsInThroughTheFoundStates) {
    CrossPzl* game = playCross(4, "TEA", kMixedTail);
    takeEffects();
    // No time is advanced, to catch the state between the find and the stamp, when the label is
    // already raised to kFoundZ.
    trace("TEA", 0);
    EXPECT_EQ(opacity(0, 0), 3) << "found, its stamp still to come";
    EXPECT_EQ(game->board().letter(0, 0)->getLocalZOrder(), CrossBoard::kFoundZ);
    advance(1.0f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(opacity(0, i), 255) << i;
    EXPECT_EQ(game->board().filledCell(0, 0)->getOpacity(), 255);
    EXPECT_FLOAT_EQ(game->board().filledCell(0, 0)->getScaleY(), Scale_XY);
    const auto effects = takeEffects();
    EXPECT_TRUE(played(effects, "tap_dumbbell.mp3"));
    EXPECT_TRUE(played(effects, "particle_SFX.mp3"));
    EXPECT_EQ(opacity(1, 1), 0) << "ATE's cell on TEA stays hidden: TEA's letter shows there";
}

TEST_F(CrossPzlTest, ALevelWithoutALayoutShowsNoCellsAndStillPlays) {
    // playCross would attach a layout, so the level is built by hand with its layout left unset;
    // the start lock then has to be waited out here as well.
    CrossPzlLevel level;
    level.index = 371;
    level.words = {"TEA", {"TEA", "ATE"}};
    whichCrossLevel = 371;
    run(CrossPzl::createScene(std::move(level)));
    advance(CrossPzl::kStartLockSeconds + 0.1f);
    ASSERT_NE(cross(), nullptr);
    EXPECT_EQ(findByImage("box.png"), nullptr);
    trace("TEA");
    // A word without cells must not count as covered by crossings, or finding TEA would complete
    // ATE too.
    EXPECT_EQ(cross()->foundCount(), 1) << "no cell is shared";
    hint();
    EXPECT_EQ(cross()->foundCount(), 2) << "the hint completes the word it cannot show";
}

TEST_F(CrossPzlTest, TheSharedPlayServesWordCross) {
    CrossPzl* game = playCross(4, "TEA", kMixedTail);
    EXPECT_TRUE(isWordCross);
    EXPECT_FALSE(isWordConnect);
    EXPECT_EQ(game->hud().levelLabel()->getString(), "Level 5");
    EXPECT_EQ(game->hud().title(), nullptr);
    EXPECT_EQ(game->hud().part(HudPart::Jar), nullptr);
    // TA can be traced on the wheel but is no word of the level; three such misses bring out the
    // typing shortcut.
    for (int i = 0; i < 3; ++i) trace("TA", 1.2f);
    advance(0.2f);
    EXPECT_EQ(game->hud().part(HudPart::TypingShortcut)->getPositionX(), kTypingOut.x);
    tapNode(game->hud().part(HudPart::CoinCounter));
    advance(1.0f);
    EXPECT_EQ(standIns.count("ShopScreen"), 1);
    isPushScene = 0;
    advance(0.1f);
    back();
    frames(1);
    EXPECT_EQ(standIns.count("PauseGame"), 1);
    EXPECT_EQ(whichCrossLevel, 4);
}

TEST_F(CrossPzlTest, TheTypingGameAndTheSpinWheelOpenedFromHereRefreshTheCoinsOnReturn) {
    CrossPzl* game = playCross(4, "TEA", kMixedTail);
    for (int i = 0; i < 3; ++i) trace("TA", 1.2f);
    advance(0.2f);
    tapNode(game->hud().part(HudPart::TypingShortcut));
    EXPECT_TRUE(isTyping);
    advance(1.0f + 0.4f + 0.3f);
    ASSERT_EQ(standIns.count("Typing"), 1);
    // The coins change while the other screen is up, so the label can show 1234 only if the game
    // reads them again on return.
    setCoins(1234);
    isTyping = false;
    director().popScene();
    frames(2);
    EXPECT_EQ(game->hud().coinLabel()->getString(), "1234");

    advance(WheelShortcuts::kOutSeconds);
    for (int i = 0; i < 3; ++i) trace("TA", 1.2f);
    advance(0.2f);
    ASSERT_EQ(game->hud().part(HudPart::SpinShortcut)->getPositionX(), kSpinOut.x);
    tapNode(game->hud().part(HudPart::SpinShortcut));
    advance(0.4f + 1.0f + 0.6f);
    ASSERT_EQ(standIns.count("SpinView"), 1);
    setCoins(1300);
    // The typing game was left by popping its scene; here clearing the flag alone must be enough
    // to refresh the label.
    isPushScene = 0;
    frames(2);
    EXPECT_EQ(game->hud().coinLabel()->getString(), "1300");
}

}  // namespace
}  // namespace qm
