/*
 * Shows the level list on stored wins, then reads its grid or taps a level and looks at which
 * screen is running. The wins must be written before show(), which builds the scene from them.
 * Input is off for the first 1.5 s of the list, so tests that tap advance past that first. The
 * list pointer belongs to the scene shown last and is of no use once another screen has replaced
 * it.
 */
#include "games/battle/LevelSceneWordBattle.h"

#include "engine/nodes/ui/Button.h"
#include "engine/nodes/ui/ScrollView.h"
#include "games/battle/BattleFixture.h"
#include "kit/LevelGrid.h"

namespace qm::test {
namespace {

class LevelSceneWordBattleTest : public BattleFixture {
  protected:
    LevelSceneWordBattle* show() {
        run(LevelSceneWordBattle::createScene());
        auto* scene = director().getRunningScene();
        list = dynamic_cast<LevelSceneWordBattle*>(scene->getMainLayer());
        return list;
    }
    void win(int level) {
        qe::UserDefault::getInstance().setBoolForKey(
            "globlewhichLevelWBOpen_" + std::to_string(level), true);
    }
    // The stamp's sprite alone does not count: it must also stand at full scale. The first child
    // with that image decides.
    bool stamped(int level) const {
        for (qe::Node* child : list->grid()->face(level)->getChildren())
            if (auto* s = dynamic_cast<qe::Sprite*>(child))
                if (s->getImageName() == "completed_stamp.png") return s->getScale() == 1;
        return false;
    }
    // Taps the level's hit button (in view at the top of the list).
    void tapLevel(int level) { tapNode(list->grid()->button(level)); }

    LevelSceneWordBattle* list = nullptr;
};

TEST_F(LevelSceneWordBattleTest, WinsOpenTheNextLevelAndStampTheWonOnes) {
    struct Case {
        std::vector<int> won;
        int open;  // levels open
    };
    for (const Case& c : {Case{{}, 1}, Case{{0}, 2}, Case{{0, 1, 2}, 4}}) {
        reopenStore();
        qe::UserDefault::getInstance().setBoolForKey("WordBattleHint", true);
        // Clears the flags of all 200 levels, so that a case does not inherit the wins of the one
        // before.
        for (int l = 0; l < 200; ++l)
            qe::UserDefault::getInstance().setBoolForKey(
                "globlewhichLevelWBOpen_" + std::to_string(l), false);
        for (int l : c.won) win(l);
        show();
        EXPECT_EQ(list->grid()->tileCount(), 200);
        EXPECT_EQ(list->grid()->openCount(), c.open);
        for (int l = 0; l < 5; ++l)
            EXPECT_EQ(stamped(l), std::find(c.won.begin(), c.won.end(), l) != c.won.end()) << l;
        // Levels count from 0: with 4 open, face 4 is the first locked one and face 3 the last
        // open one.
        EXPECT_EQ(list->grid()->face(c.open)->getImageName(), "t_level_button_lock.png");
        EXPECT_EQ(list->grid()->face(c.open - 1)->getImageName(), "t_level_button_1.png");
        EXPECT_NE(findByText("GET 55 POINTS TO WIN !"), nullptr);
        EXPECT_NE(findByText("LEVEL 200"), nullptr);
    }
}

TEST_F(LevelSceneWordBattleTest, ALockedLevelOnlyChangesTheChoiceAndInputWaitsASecondAndAHalf) {
    show();
    // Level 0 is open, but this tap falls into the time without input and must be lost.
    tapLevel(0);
    EXPECT_EQ(runningScreen(), "LevelSceneWordBattle");
    EXPECT_FALSE(dispatcher().isEnabled()) << "no input for 1.5 s";
    advance(1.5f);
    // With no wins only level 0 is open, so this tap stores the choice and no match follows, even
    // 4 s later.
    tapLevel(2);
    EXPECT_EQ(whichLevelWB, 2);
    advance(4);
    EXPECT_EQ(runningScreen(), "LevelSceneWordBattle");
}

TEST_F(LevelSceneWordBattleTest, AnOpenLevelStartsTheTutorialFirstThenTheMatch) {
    struct Case {
        bool hintSeen;
        int whichLevel;
        const char* screen;
    };
    // The tutorial needs both conditions, a hint not yet seen and whichLevel 0; the second and
    // third case each break one of them.
    for (Case c : {Case{false, 0, "WordBattleDemo"}, Case{true, 0, "WordBattle"},
                   Case{false, 3, "WordBattle"}}) {
        qe::UserDefault::getInstance().setBoolForKey("WordBattleHint", c.hintSeen);
        whichLevel = c.whichLevel;
        win(0);
        show();
        advance(1.6f);
        tapLevel(1);
        EXPECT_EQ(whichLevelWB, 1);
        // One second after the tap the list is still up under its cover; the next screen is
        // checked 2.5 s after the tap.
        advance(1);
        EXPECT_EQ(list->loadingCover()->getScaleY(), 1.65f) << "Loading covers the list";
        advance(1.5f);
        EXPECT_EQ(runningScreen(), c.screen);
    }
}

TEST_F(LevelSceneWordBattleTest, TheListStartsNearTheLastWonLevel) {
    for (int l = 0; l <= 40; ++l) win(l);
    show();
    advance(1.2f);
    // The list scrolls to two levels before the last won one: 40 gives 38, and 38 x 0.5225 is
    // 19.855 percent.
    EXPECT_NEAR(list->grid()->scrollView()->getScrolledPercentVertical(), 38 * 0.5225f, 0.01f);
}

TEST_F(LevelSceneWordBattleTest, TheBackKeyReturnsToTheMenu) {
    show();
    advance(1.6f);
    back();
    advance(0.2f);
    EXPECT_EQ(runningScreen(), "MainScreen");
}

}  // namespace
}  // namespace qm::test
