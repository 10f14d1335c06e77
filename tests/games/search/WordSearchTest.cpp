/*
 * Plays whole Word Search levels through touches and simulated time. A test starts a level with
 * play(), drags words or taps buttons, lets time pass and then reads the game's selection, timer,
 * coins and popups. The game is replaced when a level ends, so tests fetch the new one with game()
 * afterwards. Coins and store flags outlive a level, which is why payments are measured as
 * differences. Most tests end the tutorial first, because the tutorial runs without a timer or
 * paid hints.
 */
#include "games/search/WordSearch.h"

#include <gtest/gtest.h>

#include "engine/nodes/Menu.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "games/search/WordSearchFixture.h"
#include "games/search/WordSearchTimeUp.h"
#include "games/search/WordSearchWords.h"
#include "games/wheel/WheelLevelComplete.h"

namespace qm {
namespace {

using test::WordSearchFixture;

// Both helpers ask for the running game at each call, so they follow a change of level but need a
// WordSearch on screen; under a pushed popup game() is null.
class WordSearchTest : public WordSearchFixture {
  protected:
    int found() const { return game()->found(); }
    bool struck(int w) const { return game()->listLabel(w)->isStrikeThrough(); }
};

TEST_F(WordSearchTest, ShowsTheWordsHiddenInTheGridOfItsLevel) {
    endTutorial();
    struct Case {
        int category, level, grid;
    };
    // One level for each grid size, 6 to 9.
    for (const Case& c : {Case{0, 0, 6}, Case{5, 7, 7}, Case{3, 12, 8}, Case{7, 22, 9}}) {
        WordSearch* ws = play(c.category, c.level);
        ASSERT_NE(ws, nullptr);
        EXPECT_EQ(ws->gridSize(), c.grid);
        EXPECT_EQ(GRID_SIZE, c.grid);
        for (int w = 0; w < ws->wordCount(); ++w) {
            EXPECT_EQ(ws->listLabel(w)->getString(), ws->word(w));
            // px holds the row and py the column of letter i of word w, so this checks that the
            // grid really spells the word at its recorded place.
            for (size_t i = 0; i < ws->word(w).size(); ++i)
                EXPECT_EQ(ws->letter(px[w][i], py[w][i])->getString(),
                          std::string(1, ws->word(w)[i]));
        }
        EXPECT_NE(findByText(categoryTitle(c.category)), nullptr);
        EXPECT_NE(findByText("Level " + std::to_string(c.level + 1)), nullptr);
    }
}

TEST_F(WordSearchTest, AWordIsFoundOnlyInTheOrderOfItsLetters) {
    endTutorial();
    for (int level : {0, 20}) {
        play(1, level);
        // A word that reads the same both ways would count as found when dragged backwards.
        const int w = oneWayWord();
        std::vector<Cell> backwards = cellsOf(w);
        std::reverse(backwards.begin(), backwards.end());
        // Drops the sounds played so far, so the list read below belongs to the wrong drag.
        takeEffects();
        drag(backwards);
        EXPECT_EQ(found(), 0);
        EXPECT_FALSE(struck(w));
        const std::vector<std::string> effects = takeEffects();
        EXPECT_NE(std::find(effects.begin(), effects.end(), "wrong_item.mp3"), effects.end());
        // The wrong word blocks touches for 0.3 s.
        dragWord(w);
        EXPECT_EQ(found(), 0);
        advance(WordSearch::kWrongBlockSeconds);
        dragWord(w);
        EXPECT_EQ(found(), 1);
        EXPECT_TRUE(struck(w));
        EXPECT_TRUE(game()->wordDone(w));
    }
}

TEST_F(WordSearchTest, ASecondLetterMustNeighbourTheFirstAndTheRestFollowItsLine) {
    endTutorial();
    WordSearch* ws = play(0, 0);
    const std::vector<Cell> word = cellsOf(oneWayWord());
    // A cell two steps from the first letter, in no line with it.
    const Cell first = word[0];
    // From (1, 4) this gives (3, 3): two rows and one column away, so neither a neighbour nor on a
    // straight or diagonal line. Turning at 3 keeps the result within rows and columns 0 to 5.
    const Cell far{first.row < 3 ? first.row + 2 : first.row - 2,
                   first.column < 3 ? first.column + 1 : first.column - 1};
    down(at(first).x, at(first).y);
    frames(1);
    move(at(far).x, at(far).y);
    frames(1);
    EXPECT_EQ(ws->selLen, 1) << "a non-neighbour was taken as the second letter";
    // The finger jumps: passing over other cells on the way could pick them up.
    move(at(word[1]).x, at(word[1]).y);
    frames(1);
    EXPECT_EQ(ws->selLen, 2);
    // Off the line: a neighbour of the second letter that is not the next cell.
    const Cell off{word[1].row + (word[1].row - first.row == 0 ? 1 : 0),
                   word[1].column + (word[1].column - first.column == 0 ? 1 : 0)};
    // A word on the last row or column has no such cell, and the step is then left out.
    if (off.row >= 0 && off.row < 6 && off.column >= 0 && off.column < 6 &&
        !(off.row == word[2].row && off.column == word[2].column)) {
        move(at(off).x, at(off).y);
        frames(1);
        EXPECT_EQ(ws->selLen, 2) << "a cell off the line extended the selection";
    }
    // The rejected moves must not have broken the selection: the next letter on the line still
    // joins it.
    move(at(word[2]).x, at(word[2]).y);
    frames(1);
    EXPECT_EQ(ws->selLen, 3);
    EXPECT_EQ(ws->currentSelection(), ws->word(oneWayWord()).substr(0, 3));
}

TEST_F(WordSearchTest, MovingBackReleasesTheLastLetter) {
    endTutorial();
    WordSearch* ws = play(2, 0);
    const int w = oneWayWord();
    const std::vector<Cell> word = cellsOf(w);
    // The finger stays down, so the moves below go on with the same selection.
    drag({word[0], word[1], word[2]}, false);
    ASSERT_EQ(ws->selLen, 3);
    moveTo(word[2], word[1]);
    EXPECT_EQ(ws->selLen, 2);
    EXPECT_EQ(ws->letter(word[2].row, word[2].column)->getTag(), WordSearch::kIdleTag);
    EXPECT_EQ(ws->letter(word[1].row, word[1].column)->getOpacity(), 254);
    // Back on the first letter the selection keeps that one letter; it does not become empty.
    moveTo(word[1], word[0]);
    EXPECT_EQ(ws->selLen, 1);
    EXPECT_EQ(ws->currentSelection(), ws->word(w).substr(0, 1));
    // One letter again: it may turn any way, here back along the word.
    for (size_t i = 1; i < word.size(); ++i) moveTo(word[i - 1], word[i]);
    // This is the first lift since the drag began, so the word is found although the finger went
    // back and forth on the way.
    up(at(word.back()).x, at(word.back()).y);
    frames(1);
    EXPECT_TRUE(ws->wordDone(w));
}

TEST_F(WordSearchTest, AFoundWordSelectedAgainWigglesAndPaysNothing) {
    endTutorial();
    WordSearch* ws = play(4, 3);
    dragWord(0);
    ASSERT_EQ(found(), 1);
    // Gives the effects of the first find time to end, so that the actions counted below come from
    // the second drag.
    advance(1.5f);
    // Taken after the first find has paid, so a second payment would show.
    const int before = coins();
    takeEffects();
    dragWord(0);
    EXPECT_EQ(found(), 1);
    EXPECT_TRUE(ws->matched);
    EXPECT_EQ(coins(), before);
    const std::vector<std::string> effects = takeEffects();
    EXPECT_EQ(std::find(effects.begin(), effects.end(), "wrong_item.mp3"), effects.end());
    EXPECT_GT(ws->letter(px[0][0], py[0][0])->getNumberOfRunningActions(), 0u);
    // Its letters keep their found colour.
    EXPECT_EQ(ws->cellSprite(px[0][0], py[0][0])->getImageName(), "s_big_button_1.png");
}

TEST_F(WordSearchTest, TheTimerRefillsAfterEachWordAndRunningOutOpensTheTimeUpPopup) {
    // Without this the level would be the tutorial, whose timer stands at full.
    endTutorial();
    WordSearch* ws = play(0, 12);
    ASSERT_FALSE(ws->isTutorial());
    advance(5);
    EXPECT_LT(ws->timerBar()->getPercentage(), 100);
    dragWord(0);
    EXPECT_FLOAT_EQ(ws->timerBar()->getPercentage(), 100);
    advance(0.9f);  // a second at full before it drains again
    EXPECT_FLOAT_EQ(ws->timerBar()->getPercentage(), 100);
    // Level 12 allows 35 seconds a word. After 0.9 s at full this adds 34, so 34.9 s have passed
    // since the word and the bar is nearly empty. The next 1.5 s go beyond the 36 s of pause and
    // drain together, and the popup must be open.
    advance(ws->secondsPerWord() - 1);
    EXPECT_GT(ws->timerBar()->getPercentage(), 0);
    EXPECT_FALSE(ws->timeUp());
    advance(1.5f);
    ASSERT_NE(ws->timeUp(), nullptr);
    EXPECT_TRUE(ws->timeUp()->isShowing());
    EXPECT_NE(findByText("Oops, time's up"), nullptr);
}

TEST_F(WordSearchTest, TheFirstLevelEverIsATutorialWithoutATimerThatEndsForGood) {
    // The tutorial depends on the stored flag and not on the level, so category 3, level 6 serves
    // as the first one played.
    WordSearch* ws = play(3, 6);
    ASSERT_TRUE(ws->isTutorial());
    EXPECT_EQ(ws->hintButton()->getOpacity(), 100);
    EXPECT_EQ(ws->freeCoinButton()->getOpacity(), 100);
    advance(1.5f);
    EXPECT_GT(ws->hand()->getNumberOfRunningActions(), 0u);
    const int before = coins();
    // The dimmed button must do nothing: no coins go and no word is found.
    tapNode(ws->hintButton());
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(found(), 0);
    // Three times the 28 seconds of a word on this grid; a running timer would have ended the
    // level long before.
    advance(3 * ws->secondsPerWord());
    EXPECT_FLOAT_EQ(ws->timerBar()->getPercentage(), 100);
    EXPECT_EQ(ws->timeUp(), nullptr);
    solve();
    // The flag is stored as soon as the last word is found, before the popup is answered.
    EXPECT_TRUE(store().getBoolForKey("WordSearchHint"));
    advance(3.1f);
    tapNode(ws->levelComplete()->continueButton());
    advance(1);
    // Continue has started a new game, so ws is not used from here on.
    WordSearch* next = game();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isTutorial());
    EXPECT_EQ(next->hand()->getNumberOfRunningActions(), 0u);
}

TEST_F(WordSearchTest, AHintSelectsTheFirstUnfoundWordForFiftyCoinsOrOpensTheShop) {
    endTutorial();
    WordSearch* ws = play(6, 2);
    // With word 0 found by hand, the hint has to skip it and take word 1.
    dragWord(0);
    advance(2);
    const int before = coins();
    tapNode(ws->hintButton());
    EXPECT_EQ(coins(), before - WordSearch::kHintCost);
    EXPECT_TRUE(ws->wordDone(1));
    EXPECT_EQ(found(), 2);
    advance(3);
    // Leaves 30 coins, less than a hint costs, so the tap must neither charge nor solve a word.
    wallet::spend(coins() - 30);
    tapNode(ws->hintButton());
    EXPECT_EQ(coins(), 30);
    EXPECT_EQ(found(), 2);
    EXPECT_EQ(isPushScene, 1) << "the shop is not over the game";
}

TEST_F(WordSearchTest, FreeCoinsForAVideoStopTheTimerWhileItShows) {
    endTutorial();
    struct Case {
        qe::VideoOutcome outcome;
        int paid;
    };
    for (const Case& c : {Case{qe::VideoOutcome::Completed, WordSearch::kFreeCoins},
                          Case{qe::VideoOutcome::Skipped, 0}}) {
        kit->setNextOutcome(c.outcome);
        // Each outcome gets a new game with a full timer; the coins carry over, hence the
        // difference below.
        WordSearch* ws = play(0, 6);
        advance(1);
        const int before = coins();
        tapNode(ws->freeCoinButton());
        const float left = ws->timerBar()->getPercentage();
        advance(2);
        // The bar stands still while the video shows, and once it is over must fall below this
        // same value, whether or not the video paid.
        EXPECT_FLOAT_EQ(ws->timerBar()->getPercentage(), left);
        advance(40);
        EXPECT_EQ(coins() - before, c.paid);
        EXPECT_LT(ws->timerBar()->getPercentage(), left) << "the timer did not go on";
    }
}

// Every way out of both popups, with six and with nine words: each pays once.
TEST_F(WordSearchTest, TheLevelEndsPayWhatTheirTablesSayOnce) {
    endTutorial();
    // What the player does at the popup. NoVideoAtAll has no video from the start of the level,
    // while VideoGoneAtPress loses it after the popup has opened.
    enum Way { Continue, VideoWatched, VideoSkipped, NoVideoAtAll, VideoGoneAtPress };
    struct Case {
        const char* what;
        bool complete;
        Way way;
        int pay6, pay9;
    };
    // Continue and try again pay two coins a word in the level, found or not: 12 for six words, 18
    // for nine. A watched video pays a fixed sum instead, 36 or 75. If there was no video when the
    // popup opened, the same button pays the plain sum. If it vanishes later, a finished level
    // still pays 36 but a lost one nothing.
    const Case cases[] = {
        {"complete, continue", true, Continue, 12, 18},
        {"complete, video watched", true, VideoWatched, 36, 36},
        {"complete, video closed", true, VideoSkipped, 12, 18},
        {"complete, no video as it opened", true, NoVideoAtAll, 12, 18},
        {"complete, video gone at the press", true, VideoGoneAtPress, 36, 36},
        {"time up, try again", false, Continue, 12, 18},
        {"time up, video watched", false, VideoWatched, 75, 75},
        {"time up, video closed", false, VideoSkipped, 0, 0},
        {"time up, no video as it opened", false, NoVideoAtAll, 12, 18},
        {"time up, video gone at the press", false, VideoGoneAtPress, 0, 0},
    };
    for (const Case& c : cases) {
        // Level 4 hides six words and level 22 nine. Neither is the last of its category, so a
        // finished one leads on to another level.
        for (int level : {4, 22}) {
            // Set again for each game, because VideoGoneAtPress switches it off below.
            kit->setVideoAvailable(c.way != NoVideoAtAll);
            kit->setNextOutcome(c.way == VideoSkipped ? qe::VideoOutcome::Skipped
                                                      : qe::VideoOutcome::Completed);
            WordSearch* ws = play(1, level);
            const int words = ws->wordCount();
            if (c.complete) {
                solve();
                advance(3.1f);
            } else {
                // No word is found, so the timer runs out undisturbed: 28 seconds on level 4, 40
                // on level 22, with a margin for the popup.
                advance(ws->secondsPerWord() + 1.5f);
            }
            qe::MenuItem* video = nullptr;
            qe::MenuItem* other = nullptr;
            if (c.complete) {
                ASSERT_TRUE(ws->levelComplete() && ws->levelComplete()->isShowing()) << c.what;
                video = ws->levelComplete()->videoButton();
                other = ws->levelComplete()->continueButton();
            } else {
                ASSERT_TRUE(ws->timeUp() && ws->timeUp()->isShowing()) << c.what;
                advance(1);  // its buttons pop in one after another
                video = ws->timeUp()->videoButton();
                other = ws->timeUp()->tryAgainButton();
            }
            if (c.way == VideoGoneAtPress) kit->setVideoAvailable(false);
            const int before = coins();
            qe::MenuItem* pressed = c.way == Continue ? other : video;
            tapNode(pressed);
            // A second tap on the same button and one on the other must not pay again or skip a
            // level.
            tapNode(pressed);
            tapNode(pressed == video ? other : video);
            advance(40);
            EXPECT_EQ(coins() - before, words == 6 ? c.pay6 : c.pay9) << c.what << ", " << words;
            WordSearch* next = game();
            ASSERT_NE(next, nullptr) << c.what;
            // Even trying again builds a new game. The old pointer is only compared, not followed.
            EXPECT_NE(next, ws);
            // A finished level moves on, 4 to 5, while a lost one is played again under the same
            // number.
            EXPECT_EQ(whichSubLevel, c.complete ? level + 1 : level) << c.what;
        }
    }
}

TEST_F(WordSearchTest, TheLastLevelOfACategoryStoresItAndReturnsToTheCategories) {
    endTutorial();
    for (int category : {0, 7}) {
        play(category, 24);
        solve();
        advance(3.1f);
        tapNode(game()->levelComplete()->continueButton());
        advance(2);
        // Level 24 is the last, and the stored value is the number of finished levels, hence 25.
        // The category board reads the same key for its progress.
        EXPECT_EQ(store().getIntegerForKey("globleLevelWordSearch_" + std::to_string(category)),
                  25);
        EXPECT_EQ(runningScreen(), "LevelSceneWordSearch");
    }
}

TEST_F(WordSearchTest, TheRateUsPopupComesEveryThirdLevelOnceAndThenTheGameGoesOn) {
    endTutorial();
    // The fixture marks the popup as already shown to keep it out of the other tests; this one
    // takes that back.
    store().setBoolForKey("FirstTimeRateUs", false);
    // Index 2 is the third level.
    play(0, 2);
    solve();
    advance(3.1f);
    tapNode(game()->levelComplete()->continueButton());
    advance(2.5f);
    EXPECT_TRUE(isRateUsPopup);
    // Stored while the popup is still open, so it counts as shown however the player leaves it.
    EXPECT_TRUE(store().getBoolForKey("FirstTimeRateUs"));
    // Closing the popup resumes the interrupted step to level index 3, shown as "Level 4".
    back();
    advance(1.5f);
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(whichSubLevel, 3);
    EXPECT_NE(findByText("Level 4"), nullptr);
}

TEST_F(WordSearchTest, ThePauseButtonAndTheBackKeyOpenThePausePopupWhileTheTimerStandsStill) {
    endTutorial();
    for (bool byKey : {true, false}) {
        // Kept because the pause popup becomes the running scene, and game() finds no WordSearch
        // until it closes. The paused game lives on underneath, so its bar can still be read.
        WordSearch* ws = play(0, 1);
        advance(3);
        if (byKey)
            back();
        else
            tapNode(ws->pauseButton());
        frames(2);
        EXPECT_EQ(runningScreen(), "PauseGame");
        const float left = ws->timerBar()->getPercentage();
        advance(10);
        EXPECT_FLOAT_EQ(ws->timerBar()->getPercentage(), left);
        back();
        advance(0.5f);
        EXPECT_EQ(runningScreen(), "WordSearch");
        // Back to 0, as no scene lies over the game any more.
        EXPECT_EQ(isPushScene, 0);
        // The timer has to drain again after the return and not stay frozen.
        advance(1);
        EXPECT_LT(ws->timerBar()->getPercentage(), left);
    }
}

}  // namespace
}  // namespace qm
