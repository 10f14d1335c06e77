/*
 * Checks what a finished wheel level does between its last answer and the next screen: the reward
 * amounts, the saved progress, the coins paid and where the player lands. The first test reads the
 * reward tables directly; the others run a real game on the fixture's clock. Most of those go
 * through finish(), which plays, solves and waits until the popup shows, then tap a button and
 * advance past the leave delay. Progress and the rate-us flag live in UserDefault while
 * whichSubLevel and isRateUsPopup are globals, so a test must set the stored values it relies on
 * before it starts the level.
 */
#include "games/wheel/WheelLevelComplete.h"

#include <gtest/gtest.h>

#include "app/LevelSceneWordConnect.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "games/wheel/WheelGameFixture.h"
#include "kit/globals.h"

namespace qm {
namespace {

using test::WheelGameFixture;

class WheelLevelCompleteTest : public WheelGameFixture {
  protected:
    void SetUp() override {
        WheelGameFixture::SetUp();
        // Only the test of the rate-us popup wants it.
        qe::UserDefault::getInstance().setBoolForKey("FirstTimeRateUs", true);
    }
    // Finds every answer and waits for the popup.
    WheelLevelComplete* finish(int episode, int level) {
        // The game and its popup belong to the running scene, so the returned pointer is good only
        // until the game leaves the level. ASSERT cannot be used in a function that returns a
        // value, hence EXPECT: null can come back.
        WordConnect* game = play(episode, level);
        solve();
        advance(WordConnect::kLevelCompleteDelay);
        EXPECT_TRUE(game->levelComplete() && game->levelComplete()->isShowing());
        return game->levelComplete();
    }
    // The key ends in the zero-based episode, and the value counts finished levels: finishing
    // level index 0 stores 1.
    int progress(int episode) const {
        return qe::UserDefault::getInstance().getIntegerForKey("globleLevelWordConnect_" +
                                                               std::to_string(episode));
    }
    std::string multiplierText(WheelLevelComplete* popup) const {
        // The multiplier has to be the button's last child. If another kind of node were added
        // after it, the cast would fail and the text would come back empty.
        auto* label = dynamic_cast<qe::Label*>(popup->videoButton()->getChildren().back());
        return label ? label->getString() : "";
    }
};

TEST(LevelRewards, FollowTheTablesOfBothGames) {
    struct Case {
        const LevelRewardTable& table;
        int answers, base, video;
        const char* label;
    };
    // Word Connect pays 3 per answer and Word Cross 2, so 5 answers give 15 and 10. The video
    // column is the whole payment, not an extra on top of the base.
    const Case cases[] = {
        {wordConnectRewards(), 2, 6, 30, "5X"},  {wordConnectRewards(), 3, 9, 36, "4X"},
        {wordConnectRewards(), 4, 12, 36, "3X"}, {wordConnectRewards(), 5, 15, 45, "3X"},
        {wordCrossRewards(), 3, 6, 30, "5X"},    {wordCrossRewards(), 4, 8, 32, "4X"},
        {wordCrossRewards(), 5, 10, 40, "4X"},   {wordCrossRewards(), 6, 12, 36, "2X"},
        {wordCrossRewards(), 7, 14, 42, "2X"},   {wordCrossRewards(), 8, 16, 32, "2X"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(baseReward(c.table, c.answers), c.base) << c.answers;
        EXPECT_EQ(videoReward(c.table, c.answers), c.video) << c.answers;
        EXPECT_EQ(multiplierLabel(c.table, c.answers), c.label) << c.answers;
    }
}

TEST_F(WheelLevelCompleteTest, TheLastAnswerSavesTheProgressAndShowsThePopupThreeSecondsLater) {
    WordConnect* game = play(0, 0);
    trace("TEA");
    // No time passes after this last trace, so the checks below see progress saved at once, and
    // the two waits add up to exactly kLevelCompleteDelay.
    trace("ATE", 0);
    EXPECT_EQ(whichSubLevel, 1);
    EXPECT_EQ(progress(0), 1);
    advance(WordConnect::kLevelCompleteDelay - 0.5f);
    EXPECT_FALSE(game->levelComplete()->isShowing());
    advance(0.5f);
    ASSERT_TRUE(game->levelComplete()->isShowing());
    EXPECT_NE(findByText("6"), nullptr) << "the popup shows the base reward, 3 per answer";
    EXPECT_EQ(multiplierText(game->levelComplete()), "5X");
    const auto banner = findAll([](qe::Node* n) {
        auto* s = dynamic_cast<qe::Sprite*>(n);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        return s && s->getImageName().rfind("level_clear_ani", 0) == 0;
    });
    EXPECT_EQ(banner.size(), 1u);
}

TEST_F(WheelLevelCompleteTest, EveryWayOutPaysExactlyOnceByTheTable) {
    struct Case {
        const char* what;
        bool videoAvailable;
        qe::VideoOutcome outcome;
        bool pressVideo;
        int paid;  // n = 2
    };
    // The last row keeps the outcome Completed but makes no video available, so it proves that
    // pressing the button then pays the base 6 and still leaves the level.
    const Case cases[] = {
        {"continue", true, qe::VideoOutcome::Completed, false, 6},
        {"video watched", true, qe::VideoOutcome::Completed, true, 30},
        {"video skipped", true, qe::VideoOutcome::Skipped, true, 6},
        {"video failed", true, qe::VideoOutcome::Failed, true, 6},
        {"no video", false, qe::VideoOutcome::Completed, true, 6},
    };
    for (const Case& c : cases) {
        kit->setVideoAvailable(c.videoAvailable);
        kit->setNextOutcome(c.outcome);
        const int before = coins();
        WheelLevelComplete* popup = finish(0, 0);
        ASSERT_NE(popup, nullptr) << c.what;
        qe::MenuItem* pressed = c.pressVideo ? popup->videoButton() : popup->continueButton();
        qe::MenuItem* other = c.pressVideo ? popup->continueButton() : popup->videoButton();
        // A second tap and a tap on the other button must add nothing. The coins are checked again
        // a second later to catch a late second payment.
        tapNode(pressed);
        tapNode(pressed);
        tapNode(other);
        advance(qe::SimulatedKit::kDefaultVideoSeconds + 0.2f);
        EXPECT_EQ(coins(), before + c.paid) << c.what;
        advance(1.0f);
        EXPECT_EQ(runningScreen(), "WordConnect") << c.what;
        EXPECT_EQ(screen()->level().option, "DEEG") << c.what << ": the next level";
        EXPECT_EQ(coins(), before + c.paid) << c.what;
    }
}

TEST_F(WheelLevelCompleteTest, FinishingTheTwelfthLevelStoresTwelveAndReturnsToTheEpisodes) {
    // Eleven finished levels are stored and index 11 is the twelfth, so the counter ends at 12,
    // one past the last index, and there is no next level to open.
    qe::UserDefault::getInstance().setIntegerForKey("globleLevelWordConnect_0", 11);
    WheelLevelComplete* popup = finish(0, 11);
    EXPECT_EQ(whichSubLevel, 12);
    EXPECT_EQ(progress(0), 12);
    tapNode(popup->continueButton());
    advance(WheelLevelComplete::kLeaveDelay + 1.1f);
    EXPECT_EQ(runningScreen(), "LevelSceneWordConnect");
}

TEST_F(WheelLevelCompleteTest, ReplayingALevelKeepsTheHigherProgress) {
    // Finishing index 3 moves the counter to 4, but the stored 7 is higher and must stay.
    qe::UserDefault::getInstance().setIntegerForKey("globleLevelWordConnect_0", 7);
    finish(0, 3);
    EXPECT_EQ(whichSubLevel, 4);
    EXPECT_EQ(progress(0), 7);
}

TEST_F(WheelLevelCompleteTest, RateUsShowsOnceEverAndTheGameGoesOnAfterIt) {
    qe::UserDefault::getInstance().setBoolForKey("FirstTimeRateUs", false);
    tapNode(finish(0, 2)->continueButton());  // level 3: the counter becomes 3
    advance(WheelLevelComplete::kLeaveDelay + WheelLevelComplete::kRateUsDelay + 0.1f);
    EXPECT_EQ(standIns.count("RateUsPopup"), 1);
    EXPECT_TRUE(qe::UserDefault::getInstance().getBoolForKey("FirstTimeRateUs"));
    advance(2.0f);
    EXPECT_EQ(runningScreen(), "WordConnect");
    EXPECT_EQ(screen()->level().answers.size(), 3u) << "still the finished level";
    isRateUsPopup = false;
    advance(0.1f);
    EXPECT_EQ(whichSubLevel, 3);
    EXPECT_EQ(screen()->level().option, "UNR") << "level 4";

    tapNode(finish(0, 5)->continueButton());  // the counter becomes 6
    // kRateUsDelay is left out of this wait because the stored flag now keeps the popup away.
    advance(WheelLevelComplete::kLeaveDelay + 0.1f);
    EXPECT_EQ(whichSubLevel, 6) << "no second rate-us popup: on to level 7";
    EXPECT_EQ(runningScreen(), "WordConnect");
    EXPECT_EQ(standIns.count("RateUsPopup"), 1);
}

TEST_F(WheelLevelCompleteTest, TheRateUsPopupBeforeTheEpisodeListLeadsToIt) {
    qe::UserDefault::getInstance().setBoolForKey("FirstTimeRateUs", false);
    // The counter becomes 12 here, so the popup comes between the last level and the episode list.
    tapNode(finish(0, 11)->continueButton());
    advance(WheelLevelComplete::kLeaveDelay + WheelLevelComplete::kRateUsDelay + 0.1f);
    ASSERT_EQ(standIns.count("RateUsPopup"), 1);
    isRateUsPopup = false;
    advance(1.2f);
    EXPECT_EQ(runningScreen(), "LevelSceneWordConnect");
}

}  // namespace
}  // namespace qm
