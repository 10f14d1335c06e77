/*
 * Plays matches on the battle screen and checks the words, scores, rows, popups and coins that
 * come out. startMatch takes the middles of the dictionary's words, which begin and end with the
 * same letter, so the chain stays on one letter and answer(middle) spells a word to try at that
 * moment. The tests type with press and done, or with play, and call advance so that animations
 * and timers run before the nodes are looked at. State is read straight from battle, which must
 * point at the running match; some tests set scores there to start close to the end.
 */
#include "games/battle/WordBattle.h"

#include "engine/device/Device.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "games/battle/BattleFixture.h"

namespace qm::test {
namespace {

// The lookups go through battle on each call, so they follow the current match when a loop calls
// startMatch again.
class WordBattleTest : public BattleFixture {
  protected:
    // The message slides up 63 units from behind the typing panel.
    bool isUp(const qe::Sprite* message) const {
        // The limit of 30 is a little under half of the slide, so the answer is clear only once
        // the message has come to rest. That is why the tests advance 0.6 before they ask.
        return message->getPositionY() > BattleStage::kTypingPanel.y + 30;
    }
    const qe::Sprite* box(BattleRows::Side side, int row) const {
        return battle->rows().box(side, row);
    }
    // A node's position is given in its parent's space, so the parent does the conversion and the
    // node must be attached to one. Unlike the raw position, the result changes when the layer
    // holding the rows scrolls.
    static float worldY(const qe::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition()).y;
    }
    std::string rowWord(BattleRows::Side side, int row) const {
        return battle->rows().word(side, row)->getString();
    }
};

TEST_F(WordBattleTest, TheFirstLetterMustBeTheOpponentsLastOrTheMessageSaysWhich) {
    for (Way way : kWays) {
        startMatch({"a", "e", "i"});
        const char wanted = battle->startLetter;
        // Any letter but the wanted one will do: q, or w when q is the wanted one.
        const char other = wanted == 'q' ? 'w' : 'q';
        // The count is taken before the press and compared as a difference, so buzzes from an
        // earlier pass of the loop do not matter.
        const size_t buzzes = vibrations();
        press(other, way);
        EXPECT_EQ(battle->typedWord, "");
        EXPECT_EQ(vibrations(), buzzes + 1);
        advance(0.6f);
        EXPECT_TRUE(isUp(battle->startMessage()));
        // The match keeps its letter in lower case but the message shows a capital: 'c' - 'a' +
        // 'A' gives 'C'.
        const std::string capital(1, static_cast<char>(wanted - 'a' + 'A'));
        EXPECT_NE(findByText("You need to start word with letter " + capital), nullptr);

        press(wanted, way);
        EXPECT_EQ(battle->typedWord, std::string(1, wanted));
        EXPECT_EQ(battle->stage().input->getString(), battle->typedWord);
        EXPECT_TRUE(played("letter.mp3"));
        advance(0.6f);
        EXPECT_FALSE(isUp(battle->startMessage())) << "the right letter takes the message away";
    }
}

TEST_F(WordBattleTest, WordsOutsideThreeToNineLettersShowTheLengthMessageAndStay) {
    struct Case {
        int letters;
        bool message;
    };
    for (Way way : kWays) {
        // Two and ten lie just outside the allowed lengths; three is the shortest word that
        // passes.
        for (Case c : {Case{2, true}, Case{10, true}, Case{3, false}}) {
            startMatch({"a", "e"});
            const char l = battle->startLetter;
            std::string word(1, l);
            // The two outer letters are counted in c.letters, so 10 gives eight x's between them
            // and 2 gives none.
            word += std::string(static_cast<size_t>(c.letters - 2), 'x');
            word += l;
            // The accepted case needs a word that is in the dictionary and not yet played. The
            // opponent has opened with one of the two words, so the other one is taken.
            if (c.letters == 3) word = answer(answer("a") == battle->oppWords[0] ? "e" : "a");
            for (char ch : word) press(ch, way);
            done(way);
            advance(0.6f);
            EXPECT_EQ(isUp(battle->lengthMessage()), c.message) << c.letters;
            if (c.message) {
                EXPECT_EQ(battle->typedWord, word) << "the word stays in the input";
                EXPECT_EQ(battle->myScore, 0);
            } else {
                EXPECT_EQ(battle->myScore, 3);
            }
        }
    }
}

TEST_F(WordBattleTest, TheInputHoldsTwelveLettersAndTheEraserDropsTheLast) {
    for (Way way : kWays) {
        startMatch({"a"});
        // Fourteen presses are two more than fit. Repeating the start letter keeps the
        // first-letter rule out of the way.
        for (int i = 0; i < 14; ++i) press(battle->startLetter, way);
        EXPECT_EQ(battle->typedWord.size(), 12u);
        erase(way);
        EXPECT_EQ(battle->typedWord.size(), 11u);
        EXPECT_EQ(battle->stage().input->getString(), battle->typedWord);
    }
}

TEST_F(WordBattleTest, AWordPlayedBySideIsRefusedWithThePopup) {
    // The chain stays on one letter: the opponent's opening word itself can be typed.
    startMatch({"a", "e", "i", "o", "u"});
    const std::string opening = battle->oppWords[0];
    ASSERT_EQ(opening.front(), battle->startLetter);
    for (char c : opening) press(c);
    done();
    EXPECT_TRUE(played("wrong.mp3"));
    advance(0.2f);
    EXPECT_GT(battle->usedPopup()->getScale(), 0.9f) << "the opponent's word is already used";
    EXPECT_EQ(battle->typedWord, opening);
    EXPECT_EQ(battle->myScore, 0);
    // The popup must have shrunk back to nothing here, or the second check further down could pass
    // on the first refusal's popup.
    advance(2);
    EXPECT_EQ(battle->usedPopup()->getScale(), 0);

    // A refused word stays in the input, so it is cleared by hand; otherwise the next letters
    // would be added to its end.
    battle->typedWord.clear();
    std::string mine;
    // Only one of the five words can be the opening one, so the loop stops at the second middle at
    // the latest.
    for (const char* m : {"a", "e", "i", "o", "u"}) {
        mine = answer(m);
        if (mine != opening) break;
    }
    play(mine);
    ASSERT_EQ(battle->myWords[0], mine);
    advance(2.5f);
    // The same word can be typed again because the opponent's reply ends in the letter it began
    // with, which leaves the start letter unchanged.
    for (char c : mine) press(c);
    done();
    advance(0.2f);
    EXPECT_GT(battle->usedPopup()->getScale(), 0.9f) << "the player's own word is already used";
    // The index still stands at 1 from the accepted word: a refused word does not use up a turn.
    EXPECT_EQ(battle->wordIndex, 1);
}

TEST_F(WordBattleTest, AWordNotInTheDictionaryIsRefused) {
    startMatch({"a"});
    // The middle "zq" was not given to startMatch. The word has the right first letter and an
    // allowed length of four, so only the dictionary lookup is left to refuse it.
    const std::string word = answer("zq");
    for (char c : word) press(c);
    done();
    EXPECT_TRUE(played("wrong.mp3"));
    EXPECT_FALSE(battle->wordFound);
    EXPECT_GT(battle->stage().input->getNumberOfRunningActions(), 0u) << "the input blinks";
    advance(0.2f);
    // The popup belongs to words already played; an unknown word must not bring it up.
    EXPECT_EQ(battle->usedPopup()->getScale(), 0);
    EXPECT_EQ(battle->myScore, 0);
    EXPECT_EQ(battle->typedWord, word);
}

TEST_F(WordBattleTest, AnAcceptedWordScoresItsLengthAndTheOpponentAnswersItsLastLetter) {
    struct Case {
        int level;
        int longest;
    };
    // Middles of 1 … 7 letters: words of 3 … 9; the opponent keeps to its band.
    const std::vector<std::string> middles = {"a",     "bb",     "ccc",    "dddd",
                                              "eeeee", "ffffff", "ggggggg"};
    // The target grows by 5 points a level, from 50 at level 0 to 550 at level 100, while the
    // opponent's longest word grows from 5 letters to 9.
    for (Case c : {Case{0, 5}, Case{10, 6}, Case{20, 7}, Case{40, 8}, Case{100, 9}}) {
        startMatch(middles, c.level);
        EXPECT_EQ(battle->targetScore, 50 + 5 * c.level);
        EXPECT_LE(battle->oppLen, c.longest);
        // The nine-letter word is longer than the opponent's limit in the first four cases, which
        // shows that the limit does not bind the player. Only at level 100 can the opponent have
        // opened with it, and then the three-letter word is played instead.
        std::string mine = answer("ggggggg");
        if (mine == battle->oppWords[0]) mine = answer("a");
        play(mine);
        EXPECT_EQ(battle->myScore, static_cast<int>(mine.size()));
        EXPECT_EQ(battle->wordIndex, 1);
        const std::string reply = battle->oppWords[1];
        ASSERT_FALSE(reply.empty());
        EXPECT_EQ(reply.front(), mine.back());
        EXPECT_LE(static_cast<int>(reply.size()), c.longest) << "level " << c.level;
        // The opponent's score equals its reply alone, so its opening word brought it no points.
        EXPECT_EQ(battle->oppScore, static_cast<int>(reply.size()));
        advance(1);
        EXPECT_EQ(box(BattleRows::kOpponent, 1)->getScale(), 1);
        EXPECT_EQ(rowWord(BattleRows::kOpponent, 1), reply);
        // The number in the image name is the word's length: a nine-letter word sits in
        // r_type_box_9.png.
        EXPECT_EQ(box(BattleRows::kPlayer, 0)->getImageName(),
                  "r_type_box_" + std::to_string(mine.size()) + ".png");
        EXPECT_EQ(battle->startLetter, reply.back());
    }
}

TEST_F(WordBattleTest, ThePlayersWordReachingTheTargetEndsTheMatchBeforeTheOpponent) {
    struct Case {
        int myBefore, oppBefore;
        bool won;
    };
    // A tie counts as the player's win.
    for (Case c : {Case{47, 20, true}, Case{47, 50, true}, Case{47, 51, false}}) {
        startMatch({"a", "e", "i", "o", "u"});
        battle->myScore = c.myBefore;
        battle->oppScore = c.oppBefore;
        std::string mine = answer("a");
        if (mine == battle->oppWords[0]) mine = answer("e");
        play(mine);
        EXPECT_TRUE(battle->matchOver());
        advance(2);
        // The index moves on with the opponent's reply, so 0 shows that the match ended before one
        // was made.
        EXPECT_EQ(battle->wordIndex, 0) << "the opponent does not answer";
        EXPECT_NE(findByImage(c.won ? "you_won_tex.png" : "you_loss_tex.png"), nullptr);
        EXPECT_TRUE(played(c.won ? "level_complete.mp3" : "34.failed.mp3"));
    }
}

TEST_F(WordBattleTest, AWinPaysHalfTheScoreOpensTheNextLevelAndMovesOnBelowLevel99) {
    struct Case {
        int level;
        int next;
    };
    // The level moves on up to 99 and then stays where it is, also for a level already above that,
    // such as 150.
    for (Case c : {Case{0, 1}, Case{98, 99}, Case{99, 99}, Case{150, 150}}) {
        startMatch({"a", "e", "i", "o", "u"}, c.level);
        setCoins(10);
        // Any three-letter word now lands exactly on the target. At level 0 that is 47 + 3 = 50,
        // which pays 25 and leaves 35 coins.
        battle->myScore = battle->targetScore - 3;
        std::string mine = answer("a");
        if (mine == battle->oppWords[0]) mine = answer("e");
        play(mine);
        // The score is copied while the match is still on screen, because the tap on the popup's
        // button replaces it with the level screen.
        const int score = battle->myScore;
        advance(4);
        ASSERT_TRUE(battle->popup().isOpen());
        tapNode(battle->popup().button(0));
        advance(1);
        EXPECT_EQ(coins(), 10 + score / 2);
        // The flag is stored under the level just won, not under the one that follows.
        EXPECT_TRUE(qe::UserDefault::getInstance().getBoolForKey("globlewhichLevelWBOpen_" +
                                                                 std::to_string(c.level)));
        EXPECT_EQ(whichLevelWB, c.next) << "level " << c.level;
        EXPECT_EQ(runningScreen(), "LevelSceneWordBattle");
    }
}

TEST_F(WordBattleTest, ALossReplaysTheSameLevelAndPaysNothing) {
    startMatch({"a", "e", "i", "o", "u"}, 4);
    setCoins(10);
    // At level 4 the target is 70. The player's word takes 67 to 70 and ends the match, but the
    // opponent stands at 80, so reaching the target first is not enough to win.
    battle->myScore = battle->targetScore - 3;
    battle->oppScore = battle->targetScore + 10;
    std::string mine = answer("a");
    if (mine == battle->oppWords[0]) mine = answer("e");
    play(mine);
    advance(4);
    ASSERT_TRUE(battle->popup().isOpen());
    EXPECT_EQ(findByImage("tb_coin.png"), nullptr) << "no payout on a loss";
    // Kept only to be compared as an address: the replay runs in a new WordBattle, and the old one
    // is not read again.
    WordBattle* lost = battle;
    tapNode(battle->popup().button(0));
    advance(1);
    EXPECT_EQ(runningScreen(), "WordBattle");
    EXPECT_NE(runningBattle(), lost);
    EXPECT_EQ(whichLevelWB, 4);
    EXPECT_EQ(coins(), 10);
    EXPECT_FALSE(qe::UserDefault::getInstance().getBoolForKey("globlewhichLevelWBOpen_4"));
}

TEST_F(WordBattleTest, FiftyCoinsBuyAHintAndTheButtonTurnsToTheVideoFrames) {
    // The balance is set before the match starts because the button's first frames depend on it:
    // 50 gives the coin frames, 49 the video frames.
    setCoins(50);
    startMatch({"a", "e", "i", "o", "u"});
    EXPECT_NE(battle->hintButton()->getImageName().find("t_hint_button_"), std::string::npos);
    tapNode(battle->hintButton());
    EXPECT_EQ(coins(), 0);
    // The button's opacity doubles as the hint's state, and the test compares it with the named
    // values for panel open, cooldown and ready.
    EXPECT_EQ(battle->hintButton()->getOpacity(), WordBattle::kHintPanelOpen);
    advance(0.5f);
    EXPECT_NE(battle->hintButton()->getImageName().find("t_hint_video_button_"), std::string::npos);
    advance(1.5f);
    for (const std::string& w : battle->hintWords) {
        ASSERT_FALSE(w.empty());
        EXPECT_EQ(w.front(), battle->myLetter);
        EXPECT_NE(w, battle->oppWords[0]) << "a hint offers only words not yet played";
    }
    // While the panel is up no key counts.
    press(battle->startLetter);
    // Both ways of typing are tried, since each could reach the input by a path of its own.
    press(battle->startLetter, Way::Key);
    EXPECT_EQ(battle->typedWord, "");

    const std::string chosen = battle->hintWords[1];
    // Tapping a hint plays its word at once: it stands in myWords without letters typed or done
    // pressed.
    tapNode(battle->hintLabel(1));
    EXPECT_EQ(battle->myWords[0], chosen);
    EXPECT_EQ(battle->hintButton()->getOpacity(), WordBattle::kHintCooldown);
    advance(3.1f);
    EXPECT_EQ(battle->hintButton()->getOpacity(), WordBattle::kHintReady);
}

TEST_F(WordBattleTest, With49CoinsTheHintPopupsVideoPaysFiftyAndBringsTheCoinFramesBack) {
    // One coin short of the price, so the tap must open the popup and leave the balance alone.
    setCoins(49);
    startMatch({"a", "e", "i", "o", "u"});
    EXPECT_NE(battle->hintButton()->getImageName().find("t_hint_video_button_"), std::string::npos);
    tapNode(battle->hintButton());
    EXPECT_EQ(coins(), 49);
    advance(1);
    ASSERT_NE(findByImage("t_watch_video_pop.png"), nullptr);
    tapNode(battle->popup().button(0));
    // The reward arrives only after the video, so the test waits for the balance itself: 49 + 50 =
    // 99.
    ASSERT_TRUE(advanceUntil([this] { return coins() == 99; }, 40));
    advance(0.7f);
    EXPECT_NE(battle->hintButton()->getImageName().find("t_hint_button_"), std::string::npos);
    EXPECT_EQ(findByImage("t_watch_video_pop.png"), nullptr);
}

TEST_F(WordBattleTest, TheMissedWordPopupsThreeWaysOut) {
    enum Out { kPay, kVideo, kGiveUp };
    for (Out out : {kPay, kVideo, kGiveUp}) {
        // The balance alone decides what button 0 does: with 60 it takes the price, with 10 it
        // plays a video. All three ways end at 10 coins.
        setCoins(out == kPay ? 60 : 10);
        startMatch({"a", "e", "i", "o", "u"});
        // Nothing is typed, so the popup opens by itself when the turn runs out.
        ASSERT_TRUE(advanceUntil([this] { return battle->popup().isOpen(); }, 23));
        EXPECT_NE(findByImage("you_missed_word_pop.png"), nullptr);
        advance(1);
        const std::string opening = battle->oppWords[0];
        if (out == kGiveUp) {
            tapNode(battle->popup().button(1));
            EXPECT_EQ(battle->myWords[0], "");
            // Giving up still completes the turn: the player's word stays empty and the opponent
            // answers within the same tap.
            EXPECT_EQ(battle->wordIndex, 1);
            EXPECT_EQ(battle->oppWords[1].front(), opening.back())
                << "the opponent continues from its own word";
            advance(0.5f);
            EXPECT_EQ(box(BattleRows::kPlayer, 0)->getImageName(), "r_type_box_0.png");
            EXPECT_EQ(battle->rows().points(BattleRows::kPlayer, 0)->getString(), "+0");
            EXPECT_EQ(coins(), 10);
            continue;
        }
        tapNode(battle->popup().button(0));
        // The paid word is played within the tap, but the video's word comes only after the video
        // has run, so only that way has to wait.
        if (out == kVideo) ASSERT_TRUE(advanceUntil([this] { return battle->wordIndex == 1; }, 40));
        EXPECT_FALSE(battle->myWords[0].empty());
        EXPECT_NE(battle->myWords[0], opening);
        EXPECT_EQ(coins(), 10) << "60 less 50, or 10 and a video";
    }
}

TEST_F(WordBattleTest, AnOpponentWithNoWordLeftPassesAndTwoPassesEndTheMatch) {
    // At level 0 the opponent plays up to 5 letters: only "LaL" is its; the player's
    // 8-letter words leave it nothing to answer with.
    startMatch({"a", "eeeeee", "iiiiii"});
    const char l = battle->startLetter;
    // The rest of the test relies on this: with "LaL" spent as the opening word, the opponent has
    // no word of five letters or fewer left.
    ASSERT_EQ(battle->oppWords[0], (std::string{l, 'a', l}));
    play(answer("eeeeee"));
    EXPECT_EQ(battle->oppWords[1], "") << "the opponent passes";
    EXPECT_EQ(battle->passesInARow(), 1);
    EXPECT_EQ(battle->startLetter, l) << "the player answers their own last letter";
    EXPECT_FALSE(battle->matchOver());
    advance(1);
    EXPECT_EQ(box(BattleRows::kOpponent, 1)->getImageName(), "l_type_box_0.png");
    EXPECT_EQ(battle->rows().points(BattleRows::kOpponent, 1)->getString(), "+0");

    play(answer("iiiiii"));
    EXPECT_EQ(battle->passesInARow(), 2);
    // The passes end the match here, not the score: two words of eight letters make 16, far below
    // the target of 50. The player's word between the passes does not reset their count.
    EXPECT_TRUE(battle->matchOver());
    advance(3);
    EXPECT_NE(findByImage("you_won_tex.png"), nullptr);
    EXPECT_EQ(battle->myScore, 16);
}

TEST_F(WordBattleTest, CoinsAreNotTakenWhenNoUnplayedWordIsLeft) {
    // One word per letter: the opening word is the only one of its letter.
    startMatch({"a"});
    tapNode(battle->hintButton());
    EXPECT_EQ(coins(), 1000);
    // With no word to offer, the button must stay ready rather than open the panel or go into its
    // cooldown.
    EXPECT_EQ(battle->hintButton()->getOpacity(), WordBattle::kHintReady);

    ASSERT_TRUE(advanceUntil([this] { return battle->popup().isOpen(); }, 23));
    advance(1);
    tapNode(battle->popup().button(0));
    EXPECT_EQ(coins(), 1000) << "auto-complete with nothing to play gives the turn up";
    EXPECT_EQ(battle->myWords[0], "");
    EXPECT_EQ(battle->wordIndex, 1);
}

TEST_F(WordBattleTest, AMatchAgainstAnEmptyDictionaryEnds) {
    // The dictionary is emptied and the scene run directly, since startMatch works from a list of
    // middles. battle must then be set by hand, because the helpers and checks go through it.
    lvlData = {};
    whichLevelWB = 0;
    run(WordBattle::createScene());
    battle = runningBattle();
    // No side has a word to play, so no score can end the match; two turns given up in a row must
    // do it.
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(advanceUntil([this] { return battle->popup().isOpen(); }, 30));
        advance(1);
        tapNode(battle->popup().button(1));
    }
    EXPECT_TRUE(battle->matchOver());
}

TEST_F(WordBattleTest, RowsAreAddedAsTheMatchNeedsThemAndScrollFromRowSix) {
    startMatch({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"});
    // A target out of reach: turn after missed turn, past the rows built for the match.
    battle->targetScore = 1000;
    // Read before the turns are played, because the count is expected to grow once the match
    // passes the rows it was built with.
    const int built = battle->rowCount;
    const float firstY = worldY(box(BattleRows::kOpponent, 0));
    // Each pass gives up the player's turn and lets the opponent answer, which moves wordIndex on
    // by one. Six passes beyond the built rows force new ones to be added.
    for (int turn = 0; turn < built + 6; ++turn) {
        battle->funAutoCompClose();
        frames(1);
    }
    // Lets the scroll finish, as the positions below are exact to 0.01.
    advance(3.1f);
    const int last = battle->wordIndex;
    ASSERT_EQ(last, built + 6);
    EXPECT_GE(battle->rows().count(), last + 1);
    EXPECT_EQ(rowWord(BattleRows::kOpponent, last), battle->oppWords[static_cast<size_t>(last)]);
    // 65 units in the layer's space, squeezed to 65 × 0.76 in the window's.
    const float pitch = 65 * 0.76f;
    // Rows 0 to 5 fit without scrolling and each later row lifts the layer by one pitch of 49.4.
    // With last at 16, for example, the first row would be 11 × 49.4 = 543.4 higher.
    EXPECT_NEAR(worldY(box(BattleRows::kOpponent, 0)),
                firstY + pitch * static_cast<float>(last - 5), 0.01f);
    // Checks that added rows keep the same spacing as the built ones.
    EXPECT_NEAR(worldY(box(BattleRows::kOpponent, last)),
                worldY(box(BattleRows::kOpponent, 0)) - pitch * static_cast<float>(last), 0.01f);
}

TEST_F(WordBattleTest, TheTurnTimerStandsStillWhileTheHintPopupIsUp) {
    // Without coins the hint button opens the popup instead of the panel of words.
    setCoins(0);
    startMatch({"a", "e", "i"});
    advance(5);
    tapNode(battle->hintButton());
    const float at = battle->turnTimer()->getPercentage();
    advance(3);
    EXPECT_FLOAT_EQ(battle->turnTimer()->getPercentage(), at);
    tapNode(battle->popup().button(1));
    advance(3);
    // The percentage falls as the turn runs, so a lower value shows that closing the popup set the
    // timer going again.
    EXPECT_LT(battle->turnTimer()->getPercentage(), at);
}

TEST_F(WordBattleTest, PauseInfoAndShopCoverTheMatchAndItsTimerStandsStillUnderThem) {
    enum Via { kBackKey, kPauseButton, kInfoButton, kCoinButton };
    struct Case {
        Via via;
        const char* screen;
    };
    for (Case c : {Case{kBackKey, "PauseGame"}, Case{kPauseButton, "PauseGame"},
                   Case{kInfoButton, "InfoClass"}, Case{kCoinButton, "ShopScreen"}}) {
        startMatch({"a", "e", "i"});
        advance(4);
        switch (c.via) {
            case kBackKey:
                back();
                break;
            case kPauseButton:
                tapNode(battle->stage().pauseButton);
                break;
            case kInfoButton:
                tapNode(battle->stage().infoButton);
                break;
            case kCoinButton:
                tapNode(battle->coinButton());
                break;
        }
        advance(1);
        EXPECT_EQ(runningScreen(), c.screen);
        // Read only after the covering screen has come up, since the timer may still run until
        // then. The match stays alive underneath, so it can be read through battle.
        const float at = battle->turnTimer()->getPercentage();
        advance(3);
        EXPECT_FLOAT_EQ(battle->turnTimer()->getPercentage(), at) << c.screen;
        if (c.via == kInfoButton) {
            EXPECT_NE(findByImage("t_info_pop.png"), nullptr);
            tap(384, 512);
        } else if (c.via == kCoinButton) {
            // Changed while the shop covers the match, so 7 can appear there only if the match
            // reads the balance again on its return.
            setCoins(7);
            tapNode(findByImage("close_button.png"));
        } else {
            tapNode(findByImage("resume_button.png"));
        }
        advance(4);
        EXPECT_EQ(runningScreen(), "WordBattle") << c.screen;
        // The flag must be back at 0 after each of the four ways, or the match would still count
        // as covered.
        EXPECT_EQ(isPushScene, 0);
        if (c.via == kCoinButton) EXPECT_NE(findByText("7"), nullptr) << "the coins refresh";
    }
}

}  // namespace
}  // namespace qm::test
