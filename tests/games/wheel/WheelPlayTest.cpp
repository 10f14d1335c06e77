// WheelPlay as a second letter-wheel game would use it: a board of its own and a Def whose
// level counter, progress key, level count, hint price, rewards and screens are not Word
// Connect's.
#include "games/wheel/WheelPlay.h"

#include <gtest/gtest.h>

#include "engine/device/UserDefault.h"
#include "engine/nodes/Menu.h"
#include "games/wheel/WheelBoard.h"
#include "games/wheel/WheelGameFixture.h"
#include "games/wheel/WheelLevelComplete.h"
#include "kit/ScreenNames.h"
#include "kit/globals.h"

namespace qm {
namespace {

constexpr const char* kProgressKey = "globleLevelOneWord";
constexpr int kLevelCount = 3;
constexpr int kHintCost = 30;
// Only one word can be found, yet the level pays for four: 2 coins each by the Word Cross table, 8
// in all. The test can thus tell wordCount() from the number of words found.
constexpr int kBoardWords = 4;  // what the board says the level pays for
// Read when the next level is asked for, not when the Def is filled in. It outlives a test case,
// so each case sets it again.
bool nextLevelBuilds = true;

// One word to find, "TEA"; the first hint shows all of it.
class OneWordBoard : public WheelBoard {
  public:
    void build(WheelPlay&) override {}
    Spelled check(const std::string& word) override {
        if (word != "TEA") return Spelled::Wrong;
        if (found_) return Spelled::FoundAgain;
        found_ = true;
        return Spelled::Found;
    }
    // Revealing does not set found_; only check() does. The hint therefore ends the level only
    // because the revealed word is then checked like a traced one.
    std::optional<std::string> revealLetter() override { return "TEA"; }
    bool isComplete() const override { return found_; }
    int wordCount() const override { return kBoardWords; }

  private:
    bool found_ = false;
};

class OneWordGame : public qe::Layer {
  public:
    static qe::Scene* createScene() {
        auto* layer = qe::createAutoreleased<OneWordGame>();
        qe::Scene* scene = qe::Scene::create();
        scene->addChild(layer);
        return scene;
    }
    bool init() override {
        if (!qe::Layer::init()) return false;
        // Starts from the defaults and replaces what this game does differently. The level counter
        // and the game flag are pointers to globals, so the test sees WheelPlay's changes to them
        // directly. The progress key has no placeholder, so all levels share one stored value.
        WheelPlayDef def = defaultWheelPlayDef();
        def.level = &whichCrossLevel;
        def.levelCount = kLevelCount;
        def.progressKeyFormat = kProgressKey;
        def.gameFlag = &isWordCross;
        def.endScreen = screen::kWordConnectLevels;
        def.levelListScreen = screen::kWordConnectEpisodes;
        // A null scene means the next level could not be built, and the player is sent to
        // levelListScreen instead.
        def.nextLevel = [] { return nextLevelBuilds ? createScene() : nullptr; };
        def.rewards = &wordCrossRewards();
        def.wheel = wordCrossWheelDef();
        def.hud = {"Level", "", false};
        def.hintCost = kHintCost;
        play.build(this, std::move(def), board, "TAE");
        return true;
    }

    WheelPlay play;
    OneWordBoard board;
};

class WheelPlayTest : public test::WheelGameFixture {
  protected:
    void SetUp() override {
        WheelGameFixture::SetUp();
        qe::UserDefault::getInstance().setBoolForKey("FirstTimeRateUs", true);
    }
    // Null once another kind of screen is running, so call it only while the level is on.
    OneWordGame* game() {
        return dynamic_cast<OneWordGame*>(director().getRunningScene()->getMainLayer());
    }
};

TEST_F(WheelPlayTest, TheDefDecidesWhatTheLevelEndSavesPaysAndWhereItLeads) {
    struct Case {
        const char* what;
        int level, saved;
        bool nextBuilds;
        int levelAfter, savedAfter;
        std::string screen;
    };
    // In the second row level 0 ends with the counter at 1 while the saved 2 stays. In the third
    // the counter reaches 3, equal to kLevelCount, so endScreen follows.
    const Case cases[] = {
        {"a next level", 0, 0, true, 1, 1, "OneWordGame"},
        {"replayed below the progress", 0, 2, true, 1, 2, "OneWordGame"},
        {"the last level", 2, 2, true, 3, 3, screen::kWordConnectLevels},
        {"a next level that cannot be built", 1, 1, false, 2, 2, screen::kWordConnectEpisodes},
    };
    for (const Case& c : cases) {
        whichCrossLevel = c.level;
        nextLevelBuilds = c.nextBuilds;
        qe::UserDefault::getInstance().setIntegerForKey(kProgressKey, c.saved);
        run(OneWordGame::createScene());
        // Waits out the lock at the start of a level, so that the tap on the hint counts.
        advance(WheelPlay::kStartLockSeconds + 0.1f);
        ASSERT_TRUE(isWordCross) << c.what;
        const int before = coins();
        tapNode(game()->play.hud().part(HudPart::Hint));
        EXPECT_EQ(coins(), before - kHintCost) << c.what << ": the Def's price";
        EXPECT_EQ(whichCrossLevel, c.levelAfter) << c.what;
        EXPECT_EQ(qe::UserDefault::getInstance().getIntegerForKey(kProgressKey), c.savedAfter)
            << c.what;
        advance(WheelPlay::kLevelCompleteDelay);
        WheelLevelComplete* end = game()->play.levelComplete();
        ASSERT_TRUE(end && end->isShowing()) << c.what << ": the hint's word ended the level";
        tapNode(end->continueButton());
        // The reward arrives with the tap, before the leave delay: 30 spent and 8 earned leave the
        // player 22 below the start.
        EXPECT_EQ(coins(), before - kHintCost + baseReward(wordCrossRewards(), kBoardWords))
            << c.what;
        advance(WheelLevelComplete::kLeaveDelay + 1.1f);
        EXPECT_EQ(runningScreen(), c.screen) << c.what;
    }
}

}  // namespace
}  // namespace qm
