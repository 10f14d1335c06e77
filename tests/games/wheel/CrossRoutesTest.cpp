// Word Cross with the real screens around it: the menu, the level list, the pause popup.
#include <gtest/gtest.h>

#include "app/LevelScreenWordCross.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ui/Button.h"
#include "engine/nodes/ui/ScrollView.h"
#include "engine/runtime/Director.h"
#include "games/wheel/CrossGameFixture.h"
#include "kit/ScreenLinks.h"
#include "kit/ScreenNames.h"
#include "kit/globals.h"

namespace qm {
namespace {

using test::CrossGameFixture;

class CrossRoutesTest : public CrossGameFixture {
  protected:
    CrossRoutesTest() { withStandIns = false; }
    LevelScreenWordCross* openList(int progress) {
        qe::UserDefault::getInstance().setIntegerForKey("globleLevelWordCross", progress);
        run(LevelScreenWordCross::createScene());
        return list();
    }
    LevelScreenWordCross* list() const {
        qe::Scene* scene = qe::Director::getInstance().getRunningScene();
        return scene ? dynamic_cast<LevelScreenWordCross*>(scene->getMainLayer()) : nullptr;
    }
    qe::Label* number(int level) const {
        return dynamic_cast<qe::Label*>(list()->grid()->face(level)->getChildren().front());
    }
    void tapImage(const std::string& image) {
        qe::Sprite* sprite = findByImage(image);
        // A failed ASSERT leaves only this helper; the calling test goes on to its next check.
        ASSERT_NE(sprite, nullptr) << image;
        tapNode(sprite);
    }
};

TEST_F(CrossRoutesTest, TheListShowsTwoHundredThreeLevelsFourARowUnlockedUpToTheCounter) {
    struct Case {
        int progress;
        int lastOpen;
    };
    for (const Case c : {Case{0, 0}, Case{57, 57}, Case{202, 202}}) {
        const LevelGrid* grid = openList(c.progress)->grid();
        ASSERT_EQ(grid->tileCount(), LevelScreenWordCross::kLevels);
        // Samples both ends and the border: at progress 57, index 57 is open and 58 is locked. At
        // 202 the next index would be 203, past the last tile, and is skipped.
        for (int i : {0, c.lastOpen, c.lastOpen + 1, 202}) {
            if (i > 202) continue;
            const bool open = i <= c.lastOpen;
            EXPECT_EQ(grid->isOpen(i), open) << c.progress << ": " << i;
            EXPECT_EQ(grid->face(i)->getImageName(), open ? "level_btn.png" : "level_lock_btn.png")
                << c.progress << ": " << i;
            EXPECT_FLOAT_EQ(grid->face(i)->getScaleX(), 0.85f);
            EXPECT_FLOAT_EQ(grid->button(i)->getScaleX(), 0.9f);
        }
        const qe::Vec2 first = grid->face(0)->getPosition();
        EXPECT_EQ(grid->face(1)->getPosition(), first + qe::Vec2(183, 0));
        EXPECT_EQ(grid->face(4)->getPosition(), first + qe::Vec2(0, -179)) << "four a row";
        // 202 = 4 * 50 + 2, so the last tile sits in column 2 of row 50.
        EXPECT_EQ(grid->face(202)->getPosition(), first + qe::Vec2(183 * 2, -179 * 50));
        EXPECT_GE(grid->face(202)->getPositionY(), 0) << "the last row lies in the container";
        EXPECT_EQ(number(98)->getFontSize(), 65);
        EXPECT_EQ(number(99)->getFontSize(), 58) << "level 100 on";
        EXPECT_EQ(number(202)->getString(), "203");
    }
}

TEST_F(CrossRoutesTest, TheListOpensBelowTheNextLevelAndSettlesARowAboveIt) {
    struct Case {
        int progress;
        float jump, settle;  // percent
    };
    // One row is 1.98 percent. Progress 100 lies in row 25: the list opens three rows further, at
    // 28 rows, and settles one row before it, at 24. Row 0 gives 3 and -1 in the same way.
    for (const Case c : {Case{0, 3 * 1.98f, -1.98f}, Case{100, 28 * 1.98f, 24 * 1.98f}}) {
        qe::ui::ScrollView* view = openList(c.progress)->grid()->scrollView();
        EXPECT_NEAR(view->getScrolledPercentVertical(), c.jump, 0.01f) << c.progress;
        advance(0.5f + 0.5f + 0.6f);
        EXPECT_NEAR(view->getScrolledPercentVertical(), c.settle, 0.01f) << c.progress;
    }
}

TEST_F(CrossRoutesTest, ALockedLevelOnlySetsTheLevelAndAnOpenOneStartsIt) {
    openList(2);
    advance(1.2f);
    // Index 5 lies above progress 2. The tap still writes whichCrossLevel, so that value does not
    // prove that a level was started; the 2 s wait and the screen check show that none was.
    tapNode(list()->grid()->button(5));
    EXPECT_EQ(whichCrossLevel, 5);
    advance(2.0f);
    ASSERT_EQ(runningScreen(), "LevelScreenWordCross") << "a locked level starts nothing";
    tapNode(list()->grid()->button(2));
    EXPECT_EQ(whichCrossLevel, 2);
    advance(LevelScreenWordCross::kLeaveDelay - 0.1f);
    EXPECT_EQ(runningScreen(), "LevelScreenWordCross");
    advance(0.2f);
    ASSERT_EQ(runningScreen(), "CrossPzl");
    EXPECT_EQ(cross()->levelIndex(), 2);
    // The level was started by the list and not by the fixture's start(), so the test waits out
    // the start lock itself before tracing.
    advance(1.1f);
    trace(cross()->level().words[0]);
    EXPECT_TRUE(cross()->board().isFound(0)) << "the level takes touches";
}

TEST_F(CrossRoutesTest, TheHomeButtonFadesForASecondAndTheBackKeyForHalfOne) {
    struct Case {
        bool home;
        float fadeSeconds;
    };
    for (const Case c : {Case{true, LevelScreenWordCross::kHomeFadeSeconds},
                         Case{false, LevelScreenWordCross::kBackFadeSeconds}}) {
        openList(0);
        advance(1.2f);
        // The home button needs 0.4 s for its press before the fade starts, the back key nothing.
        // With the fades the test is named for, the menu comes after 0.4 + 0.5 = 0.9 s or after
        // 0.25 s, and the checks lie 0.05 s to either side.
        const float press = c.home ? 0.4f : 0;
        if (c.home)
            tapNode(list()->homeButton());
        else
            back();
        // The scenes change half way through the fade.
        advance(press + c.fadeSeconds / 2 - 0.05f);
        EXPECT_NE(runningScreen(), "MainScreen") << c.home;
        advance(0.1f);
        EXPECT_EQ(runningScreen(), "MainScreen") << c.home;
    }
}

TEST_F(CrossRoutesTest, TheMenuLeadsToTheListAndThePausePopupBackToIt) {
    run(qe::Scene::create());
    ASSERT_TRUE(openScreen(screen::kMain));
    advance(1.2f);
    tapImage("word_cross_btn.png");
    advance(0.3f + 1.1f);
    ASSERT_EQ(runningScreen(), "LevelScreenWordCross");

    // playShipped starts level index 3 directly, without raising the stored counter, so the list
    // still shows it locked at the end.
    playShipped(3);
    back();
    frames(1);
    ASSERT_EQ(runningScreen(), "PauseGame");
    tapImage("pause_level_button.png");
    advance(4.0f);
    EXPECT_EQ(runningScreen(), "LevelScreenWordCross");
    EXPECT_EQ(director().getSceneStack().size(), 1u) << "the game does not stay underneath";
    EXPECT_FALSE(list()->grid()->isOpen(3)) << "a level left unsolved stays locked";
}

}  // namespace
}  // namespace qm
