/*
 * Plays the typing game frame by frame and checks its rules: which pool a word comes from, which
 * tile a key targets, what costs half a heart, and how the game ends, pauses and opens the shop.
 * Tests move time forward with advance or advanceUntil and then read tiles, hearts, sounds and
 * globals. Much of the timing follows from one speed, a fall of 1275 units in 20 s, with tile 1
 * launched 3 s after tile 0. Recorded effects and ad calls pile up, so tests empty them before the
 * step they want to measure.
 */
#include "games/typing/Typing.h"

#include <map>

#include "engine/device/Device.h"
#include "engine/nodes/Label.h"
#include "games/typing/GalaxyWords.h"
#include "games/typing/TypingFixture.h"

namespace qm::test {
namespace {

// The pool holding `word` (the shipped pools share no word), -1 for none.
int poolOf(const std::string& word) {
    // Loaded once and kept, since poolOf is called for many words.
    static const GalaxyWords words = *loadGalaxyWords().value;
    for (int p = 0; p < 4; ++p) {
        const auto& pool = words.pools[p];
        if (std::find(pool.begin(), pool.end(), word) != pool.end()) return p;
    }
    return -1;
}

// Seconds a 20 s fall takes to cover `units` of its 1275.
constexpr float fallSeconds(float units) {
    // For example, 200 units take 200 / 1275 * 20, about 3.1 s.
    return units / Typing::kFallDistance * 20;
}

class TypingTest : public TypingFixture {
  protected:
    // The score is the first child of its box. Gives null when the box is not found or that child
    // is not a label.
    qe::Label* scoreLabel() const {
        auto* box = findByImage("score_box.png");
        return box ? dynamic_cast<qe::Label*>(box->getChildren().front()) : nullptr;
    }
    // The whole record so far, not the buzzes since the last call, so a test that expects 1 must
    // have caused no earlier one.
    size_t vibrations() const { return qe::Device::recorded().size(); }
    int adCalls(const std::string& name) const {
        const auto& calls = kit->calls().recorded();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [&](const auto& c) { return c.name == name; }));
    }
};

TEST_F(TypingTest, TenWordsComeFromTheFirstPoolAndTheEleventhFromTheSecond) {
    // Each of the seven tiles has drawn its first word by now, so the next recycle draws word 8.
    EXPECT_EQ(localWord, 7);
    for (int i = 0; i < Typing::kTileCount; ++i)
        EXPECT_EQ(poolOf(typing->tileWord(i)), 0) << typing->tileWord(i);
    ASSERT_NE(scoreLabel(), nullptr);
    EXPECT_EQ(scoreLabel()->getString(), "000");

    // Untyped tiles are recycled as they cross the bottom line; each recycle draws a word.
    std::vector<std::string> drawn;
    std::array<std::string, Typing::kTileCount> shown;
    for (int i = 0; i < Typing::kTileCount; ++i) shown[i] = typing->tileWord(i);
    ASSERT_TRUE(advanceUntil(
        [&] {
            // advanceUntil runs this before each frame, so new words are noted in the order they
            // appear. The scan comes before the test of localWord, so the eleventh word is already
            // in drawn when the wait ends.
            for (int i = 0; i < Typing::kTileCount; ++i) {
                if (typing->tileWord(i) == shown[i]) continue;
                shown[i] = typing->tileWord(i);
                drawn.push_back(shown[i]);
            }
            return localWord == 11;
        },
        30));
    // Words 8 to 11 make four draws: the first three still belong to pool 0 and the last is the
    // first from pool 1.
    ASSERT_EQ(drawn.size(), 4u);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(poolOf(drawn[k]), 0) << "word " << 8 + k << " " << drawn[k];
    EXPECT_EQ(poolOf(drawn[3]), 1) << "the eleventh word " << drawn[3];
}

TEST_F(TypingTest, OnlyALaunchedTileLeftUntypedCostsAHeart) {
    advance(fallSeconds(200));
    // Only tile 0 has passed the top line by now, so typing its word cannot pick another tile.
    ASSERT_EQ(typeable(), std::vector<int>{0});
    typeWord(typing->tileWord(0));
    EXPECT_EQ(typing->tile(0)->getOpacity(), Typing::kTypedOut);
    EXPECT_TRUE(played(takeEffects(), "particleSound.mp3"));
    // The count of typed words is saved at once, while the score follows a second later.
    EXPECT_EQ(qe::UserDefault::getInstance().getIntegerForKey("globleWord"), 1);

    // Parked at the origin, then recycled without a loss; it waits at its spawn point.
    advance(0.3f);
    EXPECT_EQ(typing->heartHalvesLeft(), 6);
    EXPECT_EQ(typing->tile(0)->getOpacity(), Typing::kWaiting);
    const qe::Vec2 waitingAt = typing->tile(0)->getPosition();
    EXPECT_EQ(waitingAt.y, Typing::kSpawnY);
    EXPECT_EQ(scoreLabel()->getString(), "000");
    advance(1);
    EXPECT_EQ(scoreLabel()->getString(), "100") << "the point comes 1 s after the word";

    // Tile 1 (launched at 3 s) crosses the bottom line at 3 + 15.95 s: exactly one half.
    const float crossing = 3 + fallSeconds(Typing::kFallDistance - Typing::kBottomLine);
    // The clock is read from the director, so the time already used needs no adding up. Stopping
    // 0.1 s early and then moving 0.2 s puts the crossing inside the second step.
    const float now = static_cast<float>(director().getTotalTime());
    advance(crossing - now - 0.1f);
    EXPECT_EQ(typing->heartHalvesLeft(), 6);
    EXPECT_EQ(typing->tile(0)->getPosition(), waitingAt) << "a waiting tile never moves";
    takeEffects();
    advance(0.2f);
    EXPECT_EQ(typing->heartHalvesLeft(), 5);
    // Halves are numbered from 0 and go from the top: with six left, the first one lost is number
    // 5, which shrinks to nothing.
    EXPECT_EQ(typing->heartHalf(5)->getScale(), 0);
    const auto effects = takeEffects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "danger.mp3"), 1);
    EXPECT_NE(findByImage("heart_glow1.png")->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(typing->tile(0)->getPosition(), waitingAt);
}

TEST_F(TypingTest, TheLowestMatchingTileBelowTheTopLineBecomesTheTarget) {
    // Every tile is still above the top line: no target, a buzz and "wrong.mp3".
    advance(0.5f);
    press(typing->tileWord(0)[0]);
    EXPECT_EQ(typing->targetTile(), Typing::kNoTile);
    EXPECT_EQ(vibrations(), 1u);
    EXPECT_TRUE(played(takeEffects(), "wrong.mp3"));

    // At 26 s the first recycled tile (index 0) falls above tiles 4, 5 and 6; look for
    // words where the lower candidate is not the lower index.
    bool found = false;
    // Whether two tiles share a first letter depends on the words drawn, so seeds are tried until
    // one gives a usable pair. The search stops at the first one found.
    for (uint64_t seed = 1; seed <= 60 && !found; ++seed) {
        restart(seed);
        advance(26);
        std::map<char, std::vector<int>> byLetter;  // lowest first
        for (int i : typeable()) byLetter[typing->tileWord(i)[0]].push_back(i);
        for (const auto& [letter, tiles] : byLetter) {
            // Skips letters where the lowest tile also has the smallest index, as they cannot tell
            // a choice by height from a choice by index. Tiles {4, 0} are usable: the front is 4
            // and the smallest is 0.
            if (tiles.size() < 2 || tiles.front() == *std::min_element(tiles.begin(), tiles.end()))
                continue;
            found = true;
            press(letter);
            EXPECT_EQ(typing->targetTile(), tiles.front()) << "seed " << seed;
            EXPECT_EQ(typing->typedCount(), 1);
            EXPECT_EQ(typing->tile(tiles.front())->getLocalZOrder(), 1);
            break;
        }
    }
    EXPECT_TRUE(found) << "no seed gave two candidates out of index order";
}

TEST_F(TypingTest, AWrongLetterKeepsTheProgressAndTheTileFalls) {
    advance(fallSeconds(200));
    const std::string word = typing->tileWord(0);
    qe::Sprite* tile = typing->tile(0);
    const float x = tile->getPositionX();
    typeWord(word.substr(0, 2));
    ASSERT_EQ(typing->targetTile(), 0);
    // A letter that cannot be the third one of the word: q, or z if q is what comes next.
    const char wrong = word[2] == 'q' ? 'z' : 'q';
    takeEffects();
    const float y = tile->getPositionY();
    press(wrong);
    EXPECT_EQ(typing->typedCount(), 2);
    EXPECT_EQ(vibrations(), 1u);
    EXPECT_TRUE(played(takeEffects(), "wrong.mp3"));
    advance(0.9f);  // the shake is four 0.2 s swings
    EXPECT_FLOAT_EQ(tile->getPositionX(), x);
    // The fall goes on during the shake: 0.9 s at 63.75 units per second is about 57 units, so at
    // least 50 must have gone.
    EXPECT_LT(tile->getPositionY(), y - 50);
    auto* label = dynamic_cast<qe::Label*>(tile->getChildren().front());
    // Index 1 is the second letter typed and keeps its colour. Index 2 is the letter still due,
    // which the wrong key must leave without a colour of its own.
    EXPECT_EQ(label->getLetterColor(1), std::optional<qe::Color3B>({182, 1, 1}));
    EXPECT_EQ(label->getLetterColor(2), std::nullopt);

    typeWord(word.substr(2));
    EXPECT_EQ(tile->getOpacity(), Typing::kTypedOut);
    advance(1.1f);
    EXPECT_EQ(SCORE, 1);

    // A target that crosses the line loses its progress with half a heart.
    ASSERT_TRUE(advanceUntil([&] { return !typeable().empty(); }, 5));
    // The lowest typeable tile is taken because it is the next to reach the bottom line, so the
    // half heart lost below is the one it costs.
    const int next = typeable().front();
    press(typing->tileWord(next)[0]);
    ASSERT_NE(typing->targetTile(), Typing::kNoTile);
    const int target = typing->targetTile();
    ASSERT_TRUE(advanceUntil([&] { return typing->heartHalvesLeft() < 6; }, 20));
    EXPECT_EQ(typing->tile(target)->getOpacity(), Typing::kWaiting);
    EXPECT_EQ(typing->targetTile(), Typing::kNoTile);
    EXPECT_EQ(typing->typedCount(), 0);
}

TEST_F(TypingTest, TheSixthLostHalfEndsTheGameAndAWordFinishedJustBeforeCounts) {
    ASSERT_TRUE(advanceUntil([&] { return typing->heartHalvesLeft() == 1; }, 40));
    // The next tile to cross, 0.7 s before it does.
    const int crossing = typeable().front();
    // 45 units at 63.75 units per second leave about 0.7 s to finish another word.
    ASSERT_TRUE(advanceUntil(
        [&] { return typing->tile(crossing)->getPositionY() < Typing::kBottomLine + 45; }, 5));
    int target = Typing::kNoTile;
    // The other tile must start with a different letter. With the same one, the key would target
    // the crossing tile, which is lower.
    for (int i : typeable())
        if (i != crossing && typing->tileWord(i)[0] != typing->tileWord(crossing)[0]) {
            target = i;
            break;
        }
    ASSERT_NE(target, Typing::kNoTile);
    typeWord(typing->tileWord(target));
    EXPECT_EQ(typing->tile(target)->getOpacity(), Typing::kTypedOut);
    EXPECT_EQ(typing->heartHalvesLeft(), 1) << "finished before the last half went";
    // The word is finished but its point is still on the way. The game ends before it arrives,
    // which is the case this test is about.
    EXPECT_EQ(SCORE, 0);

    ASSERT_TRUE(advanceUntil([&] { return typing->heartHalvesLeft() == 0; }, 2));
    EXPECT_EQ(isPushScene, 1);
    // The end of the game stops the actions of all tiles, so none can cross the line afterwards.
    for (int i = 0; i < Typing::kTileCount; ++i)
        EXPECT_EQ(typing->tile(i)->getNumberOfRunningActions(), 0u) << "tile " << i;
    takeEffects();
    press('a');
    EXPECT_FALSE(played(takeEffects(), "letter.mp3")) << "keys are dead once the game is over";
    EXPECT_EQ(lc, nullptr);

    // The popup appears about a second after the last half goes. By then the pending point has
    // been added.
    advance(1.05f);
    ASSERT_NE(lc, nullptr);
    EXPECT_EQ(lc->getParent(), typing);
    EXPECT_EQ(lc->getLocalZOrder(), Typing::kPopupZ);
    EXPECT_EQ(SCORE, 1);
    // Labels are collected in child order, so the comparison checks their order as well as their
    // text.
    std::vector<std::string> texts;
    for (qe::Node* child : lc->getChildren())
        if (auto* label = dynamic_cast<qe::Label*>(child)) texts.push_back(label->getString());
    EXPECT_EQ(texts, (std::vector<std::string>{"100", "1"}));
}

TEST_F(TypingTest, TheHeartVideoRefillsOnlyAfterALoss) {
    qe::Sprite* button = findByImage("video_ads_btn.png");
    tapNode(button);
    EXPECT_EQ(button->getOpacity(), 255) << "all six halves there: the button does nothing";
    EXPECT_EQ(adCalls("AdMob.show"), 0);

    struct Case {
        const char* what;
        qe::VideoOutcome outcome;
        int halvesAfter;
    };
    const Case cases[] = {
        {"watched", qe::VideoOutcome::Completed, 6},
        {"skipped", qe::VideoOutcome::Skipped, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh game for each case brings back all six halves. It also replaces the nodes, so
        // the button has to be looked up again.
        restart(1);
        // Tile 0 crosses the bottom line after about 15.95 s, so 17 s is enough for the first
        // loss.
        ASSERT_TRUE(advanceUntil([&] { return typing->heartHalvesLeft() == 5; }, 17));
        kit->setNextOutcome(c.outcome);
        kit->calls().clear();
        takeEffects();
        tapNode(findByImage("video_ads_btn.png"));
        EXPECT_EQ(adCalls("AdMob.show"), 1);
        // Tile 1 started 3 s after tile 0, so it is still falling at this point and would move if
        // the game were running.
        const float y = typing->tile(1)->getPositionY();
        advance(2);
        EXPECT_EQ(typing->tile(1)->getPositionY(), y) << "tiles stand still during the video";
        // Four seconds after the tap the video is over and the game runs again, whichever way it
        // ended.
        advance(2);
        EXPECT_FALSE(director().isPaused());
        EXPECT_EQ(typing->heartHalvesLeft(), c.halvesAfter);
        EXPECT_EQ(played(takeEffects(), "heart_fill_long.mp3"), c.halvesAfter == 6);
    }

    // No video to show: AdMob is asked to load one, the game goes on.
    kit->setVideoAvailable(false);
    kit->calls().clear();
    advance(1.1f);
    // The skipped case left the hearts short of six, so the button is active and the missing video
    // is what stops it.
    tapNode(findByImage("video_ads_btn.png"));
    EXPECT_EQ(adCalls("AdMob.show"), 0);
    EXPECT_EQ(adCalls("AdMob.cache"), 1);
    EXPECT_FALSE(director().isPaused());

    // After a refill the button works again on the next loss.
    restart(1);
    ASSERT_TRUE(advanceUntil([&] { return typing->heartHalvesLeft() == 5; }, 17));
    kit->setVideoAvailable(true);
    // Each round ends with a new loss, so the next tap has something to refill. Tile 1 follows
    // tile 0 by 3 s, well inside the 10 s limit.
    for (int round = 0; round < 2; ++round) {
        tapNode(findByImage("video_ads_btn.png"));
        advance(4);
        EXPECT_EQ(typing->heartHalvesLeft(), 6) << "round " << round;
        ASSERT_TRUE(advanceUntil([&] { return typing->heartHalvesLeft() == 5; }, 10));
    }
}

// The heart button tapped again while its video plays: no second video is asked for, the
// tiles stay still until the video ends, and the refill comes once.
TEST_F(TypingTest, ASecondTapDuringTheHeartVideoKeepsTheGamePausedAndRefillsOnce) {
    ASSERT_TRUE(advanceUntil([&] { return typing->heartHalvesLeft() == 5; }, 17));
    kit->calls().clear();
    takeEffects();
    qe::Sprite* button = findByImage("video_ads_btn.png");
    tapNode(button);
    // The test needs the video to be running here, or the second tap would not come during it.
    ASSERT_TRUE(kit->isPresenting());
    const float y = typing->tile(1)->getPositionY();
    advance(1);
    tapNode(button);
    // Two seconds after the first tap the video is still on, so a second tap that resumed the game
    // would show in the pause state and in the height of tile 1.
    advance(1);
    EXPECT_TRUE(director().isPaused());
    EXPECT_EQ(typing->tile(1)->getPositionY(), y) << "tiles stand still during the video";
    EXPECT_EQ(typing->heartHalvesLeft(), 5);

    advance(2);
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(typing->heartHalvesLeft(), 6);
    EXPECT_EQ(adCalls("AdMob.show"), 1);
    const auto effects = takeEffects();
    // Effects were emptied before the first tap, so a second refill would show up as a second
    // sound.
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "heart_fill_long.mp3"), 1);
    EXPECT_EQ(flgAds, 0) << "the reward was collected, not left set";
}

TEST_F(TypingTest, LeavingThroughThePausePopupPaysNothing) {
    advance(fallSeconds(200));
    typeWord(typing->tileWord(0));
    advance(1.1f);
    // A point is earned first, so that the unchanged coins at the end mean something.
    ASSERT_EQ(SCORE, 1);

    // The back key opens the pause popup; resuming comes back to the same game.
    back();
    EXPECT_EQ(vibrations(), 1u);
    advance(0.2f);
    ASSERT_EQ(runningScreen(), "PauseGame");
    back();
    advance(0.1f);
    // The same object must be running, which shows that the pause popup lay over the game and did
    // not restart it.
    ASSERT_EQ(runningTyping(), typing);
    EXPECT_EQ(isPushScene, 0);

    // The pause button, then the popup's way back to the letter-wheel game.
    tapNode(findByImage("pause_button.png"));
    advance(0.5f);
    ASSERT_EQ(runningScreen(), "PauseGame");
    tapNode(findByImage("p_back_button.png"));
    advance(3);
    EXPECT_EQ(director().getRunningScene(), base);
    // The typing scene has to be gone from the stack, leaving only the scene it was pushed over.
    EXPECT_EQ(director().getSceneStack().size(), 1u);
    EXPECT_FALSE(isTyping);
    EXPECT_FALSE(isTypingPop);
    EXPECT_EQ(coins(), kStartCoins);
    // No game-over popup was made on the way out.
    EXPECT_EQ(lc, nullptr);
}

TEST_F(TypingTest, TheShopOpensAsASceneAndTheCoinsRefreshWhenItCloses) {
    tapNode(findByImage("coin_plus_button.png"));
    EXPECT_EQ(isPushScene, 1);
    advance(0.5f);
    ASSERT_EQ(runningScreen(), "ShopScreen");
    // The saved coins change from 100 to 150 while the shop is open, so the game can show 150 only
    // if it reads them again after the shop closes.
    qe::UserDefault::getInstance().setIntegerForKey("globleCoin", 150);
    back();
    advance(2);
    ASSERT_EQ(runningTyping(), typing);
    EXPECT_EQ(isPushScene, 0);
    EXPECT_NE(findByText("150"), nullptr);
    EXPECT_FLOAT_EQ(findByImage("coin_plus_button.png")->getScale(), 0.87f);
}

}  // namespace
}  // namespace qm::test
