/*
 * Exercises the episode list and the level grid as a player would, with taps, the back key and
 * simulated time. Progress is stored first, then a screen is built from it, and button images and
 * the name of the running screen show the result. The chosen episode and level travel between
 * screens in the globals whichLevel and whichSubLevel, both counted from 0. Later tests open the
 * screens by registered name and feed the grid broken level data, which must keep the player on
 * the grid or lead back to it.
 */
#include <gtest/gtest.h>

#include "app/LevelSceneWordConnect.h"
#include "app/SubLevelSceneWordConnect.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/ui/ScrollView.h"
#include "engine/runtime/ScreenRegistry.h"
#include "games/wheel/WheelGameFixture.h"
#include "games/wheel/WheelLevelComplete.h"
#include "kit/globals.h"

namespace qm {
namespace {

using test::WheelGameFixture;

class WordConnectSelectionTest : public WheelGameFixture {
  protected:
    // The tests call this before they build a screen, so the screen finds the count when it is
    // created. The episode in the key counts from 0.
    void setDone(int episode, int levels) {
        qe::UserDefault::getInstance().setIntegerForKey(
            "globleLevelWordConnect_" + std::to_string(episode), levels);
    }
    LevelSceneWordConnect* episodes() {
        run(LevelSceneWordConnect::createScene());
        return dynamic_cast<LevelSceneWordConnect*>(director().getRunningScene()->getMainLayer());
    }
    // createScene() takes no argument, so the episode must be in whichLevel before the call. The
    // cast gives null if some other screen is running.
    SubLevelSceneWordConnect* levels(int episode) {
        whichLevel = episode;
        run(SubLevelSceneWordConnect::createScene());
        return dynamic_cast<SubLevelSceneWordConnect*>(
            director().getRunningScene()->getMainLayer());
    }
    // Looks at direct children only and returns the first match, or null when there is none.
    template <class T>
    T* childOf(qe::Node* parent) const {
        for (qe::Node* child : parent->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) return t;
        return nullptr;
    }
    // The image name picks out the stamp, since a button may hold other sprites too.
    qe::Sprite* stampOf(qe::Node* button) const {
        for (qe::Node* child : button->getChildren()) {
            auto* s = dynamic_cast<qe::Sprite*>(child);
            if (s && s->getImageName() == "episode_completed_stamp.png") return s;
        }
        return nullptr;
    }
};

TEST_F(WordConnectSelectionTest, EpisodesOpenAtElevenLevelsAndShowTheirProgress) {
    struct Case {
        int done;
        bool nextOpen;
        const char* label;
        float bar, stamp;
    };
    // Ten levels give 10 / 12 = 83.333 %. Eleven already count as a complete episode: the bar
    // shows 100 rather than 91.67, the stamp appears and the next episode opens. The twelfth level
    // changes nothing more. A null label means that both label and bar are hidden.
    const Case cases[] = {
        {0, false, nullptr, 0, 0},
        {10, false, "83 %", 83.333f, 0},
        {11, true, "100%", 100, 0.9f},
        {12, true, "100%", 100, 0.9f},
    };
    for (const Case& c : cases) {
        setDone(0, c.done);
        LevelSceneWordConnect* list = episodes();
        qe::ui::Button* first = list->episodeButton(0);
        EXPECT_EQ(list->episodeButton(1)->getImageName(),
                  c.nextOpen ? "episode_select_2.png" : "episode_select_lock_2.png")
            << c.done;
        qe::Label* label = childOf<qe::Label>(first);
        qe::ProgressTimer* bar = childOf<qe::ProgressTimer>(first);
        EXPECT_EQ(label->isVisible(), c.label != nullptr) << c.done;
        EXPECT_EQ(bar->isVisible(), c.label != nullptr) << c.done;
        if (c.label) {
            EXPECT_EQ(label->getString(), c.label);
            EXPECT_NEAR(bar->getPercentage(), c.bar, 0.01f) << c.done;
        }
        EXPECT_FLOAT_EQ(stampOf(first)->getScale(), c.stamp) << c.done;
    }
    // Buttons count from 0 and images from 1, so the last index, 22, goes with image 23.
    EXPECT_EQ(episodes()->episodeButton(LevelSceneWordConnect::kEpisodes - 1)->getImageName(),
              "episode_select_lock_23.png")
        << "23 episodes, the last one listed is the 23rd";
}

TEST_F(WordConnectSelectionTest, TheListScrollsToTheLastCompletedEpisode) {
    for (int e = 0; e <= 4; ++e) setDone(e, 11);
    LevelSceneWordConnect* list = episodes();
    // Episodes 0 to 4 are complete. The list opens two steps too far, at 6 * 4.34 = 26.04 %, and
    // has scrolled back to 4 * 4.34 = 17.36 % after 1.6 seconds.
    EXPECT_NEAR(list->scrollView()->getScrolledPercentVertical(), 6 * 4.34f, 0.01f);
    advance(1.0f + 0.6f);
    EXPECT_NEAR(list->scrollView()->getScrolledPercentVertical(), 4 * 4.34f, 0.01f);
}

TEST_F(WordConnectSelectionTest, ALockedEpisodeChangesTheSelectionButOpensNothing) {
    LevelSceneWordConnect* list = episodes();
    tapNode(list->episodeButton(2));
    // The tap writes whichLevel even though the episode is locked, so the global alone doesn't
    // prove that a grid will open.
    EXPECT_EQ(whichLevel, 2);
    advance(2.0f);
    EXPECT_EQ(runningScreen(), "LevelSceneWordConnect");
    tapNode(list->episodeButton(0));
    EXPECT_EQ(whichLevel, 0);
    advance(LevelSceneWordConnect::kLeaveDelay + 1.1f);
    EXPECT_EQ(runningScreen(), "SubLevelSceneWordConnect");
}

TEST_F(WordConnectSelectionTest, TheHomeButtonAndTheBackKeyLeadToTheMenu) {
    tapNode(episodes()->homeButton());
    advance(0.4f + 1.1f);
    EXPECT_EQ(standIns.count("MainScreen"), 1);
    episodes();
    back();
    EXPECT_EQ(standIns.count("MainScreen"), 1) << "the back key waits a second";
    advance(1.0f);
    back();
    EXPECT_EQ(standIns.count("MainScreen"), 2);
}

TEST_F(WordConnectSelectionTest, LevelsUpToTheFirstUnplayedArePlayable) {
    struct Case {
        int done, playable;
    };
    // Playable levels are the finished ones plus one, capped at the size of the grid: 0 gives 1, 5
    // gives 6, but 12 stays 12.
    for (const Case c : {Case{0, 1}, Case{5, 6}, Case{12, 12}}) {
        setDone(0, c.done);
        SubLevelSceneWordConnect* grid = levels(0);
        for (int j = 0; j < SubLevelSceneWordConnect::kLevels; ++j) {
            EXPECT_EQ(grid->levelButton(j)->getImageName(),
                      j < c.playable ? "level_btn.png" : "level_lock_btn.png")
                << c.done << " done, level " << j + 1;
        }
    }
}

TEST_F(WordConnectSelectionTest, APlayableLevelStartsAndALockedOneDoesNothing) {
    setDone(0, 2);
    SubLevelSceneWordConnect* grid = levels(0);
    // With two levels done, indexes 0 to 2 are playable. Index 5 is therefore locked, and index 2
    // is the first unplayed level.
    tapNode(grid->levelButton(5));
    advance(2.0f);
    EXPECT_EQ(runningScreen(), "SubLevelSceneWordConnect");
    tapNode(grid->levelButton(2));
    EXPECT_EQ(whichSubLevel, 2);
    advance(SubLevelSceneWordConnect::kLeaveDelay + 0.1f);
    EXPECT_EQ(runningScreen(), "WordConnect");
    // The wheel letters prove that the chosen index reached the game, not just that some level
    // started.
    EXPECT_EQ(screen()->level().option, "WTAH");
    advance(1.1f);
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(dispatcher().isEnabled()) << "the grid switched touches off as it left";
}

TEST_F(WordConnectSelectionTest, TheBackButtonAndTheBackKeyReturnToTheEpisodes) {
    tapNode(levels(0)->backButton());
    advance(0.4f + 1.1f);
    EXPECT_EQ(runningScreen(), "LevelSceneWordConnect");
    levels(0);
    // The key is pressed a second after the grid opens; the episode list ignores an earlier press.
    // One frame is then enough, while the button needs its delay first.
    advance(1.0f);
    back();
    frames(1);
    EXPECT_EQ(runningScreen(), "LevelSceneWordConnect");
}

TEST_F(WordConnectSelectionTest, TheMenuAndThePausePopupFindTheScreensByName) {
    const qe::ScreenEntry* list = qe::ScreenRegistry::getInstance().find("LevelSceneWordConnect");
    ASSERT_TRUE(list && list->open);
    list->open();
    advance(1.1f);
    EXPECT_EQ(runningScreen(), "LevelSceneWordConnect");
    // The registered opener takes no episode either, so the global is set first. Finding
    // episode_2.png shows that index 1 was read.
    whichLevel = 1;
    qe::ScreenRegistry::getInstance().find("SubLevelSceneWordConnect")->open();
    advance(1.1f);
    EXPECT_EQ(runningScreen(), "SubLevelSceneWordConnect");
    EXPECT_NE(findByImage("episode_2.png"), nullptr);
}

TEST_F(WordConnectSelectionTest, AMissingOrBadLevelStaysOnTheGridWithOneLogLine) {
    struct Case {
        const char* what;
        test::TestLevel level;  // level 1 of episode 1, as written
        const char* logged;
    };
    // The first case writes only level 9 of episode 9, so Word_1_1 doesn't exist. In the second,
    // the wheel U, N, R cannot spell QUR, and the log names it Word_2 because answers count from
    // 1.
    const Case cases[] = {
        {"missing", {9, 9, "UNR", {"RUN"}, {}}, "Word_Data.plist: Word_1_1: is missing"},
        {"letter off the wheel",
         {1, 1, "UNR", {"RUN", "QUR"}, {}},
         "Word_Data.plist: Word_1_1/Word/Word_2: letter 'Q' is not on the wheel"},
    };
    for (const Case& c : cases) {
        writeLevels({c.level});
        SubLevelSceneWordConnect* grid = levels(0);
        // Log and sounds are emptied after the grid is built, so what is counted below comes from
        // the tap alone.
        logLines.clear();
        takeEffects();
        tapNode(grid->levelButton(0));
        advance(2.0f);
        EXPECT_EQ(runningScreen(), "SubLevelSceneWordConnect") << c.what;
        ASSERT_EQ(logLines.size(), 1u) << c.what;
        EXPECT_NE(logLines[0].find(c.logged), std::string::npos) << logLines[0];
        EXPECT_TRUE(takeEffects().empty()) << c.what << ": the tap does nothing";
        EXPECT_EQ(WordConnect::createScene(), nullptr) << c.what;
    }
}

TEST_F(WordConnectSelectionTest, ABadNextLevelLeadsBackToTheGrid) {
    auto files = defaultLevels();
    files[1].answers.push_back("EDGY");  // level 2: no 'Y' on its wheel
    writeLevels(files);
    qe::UserDefault::getInstance().setBoolForKey("FirstTimeRateUs", true);
    play(0, 0);
    solve();
    advance(WordConnect::kLevelCompleteDelay);
    // Emptied just before the tap, so the first line found below belongs to the attempt to load
    // level 2.
    logLines.clear();
    tapNode(screen()->levelComplete()->continueButton());
    advance(0.5f + 1.1f);
    EXPECT_EQ(runningScreen(), "SubLevelSceneWordConnect");
    ASSERT_FALSE(logLines.empty());
    EXPECT_NE(logLines[0].find("Word_1_2"), std::string::npos) << logLines[0];
}

}  // namespace
}  // namespace qm
