/*
 * Drives the two lists that lead into a Word Search game: the board of categories and the list of
 * levels in one category. Progress is written straight into the store before a screen is built,
 * and the screen's tiles, labels and unlock flags are then compared with it. Other tests tap
 * tiles, popups and back buttons and follow the running screen from the menu to a game and back.
 * Waits between the steps matter, because screens change some time after a tap.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/ContentTestSupport.h"
#include "engine/base/Plist.h"
#include "engine/device/FileUtils.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ui/Button.h"
#include "engine/runtime/ScreenRegistry.h"
#include "games/search/LevelSceneWordSearch.h"
#include "games/search/SubLevelSceneWordSearch.h"
#include "games/search/WordSearchFixture.h"

namespace qm {
namespace {

using test::WordSearchFixture;

// Opens the two list screens and reads or writes the progress they show. The pointers these
// helpers return belong to the running scene, so a test fetches them again after a screen change.
class WordSearchSelectionTest : public WordSearchFixture {
  protected:
    LevelSceneWordSearch* categories() {
        run(LevelSceneWordSearch::createScene());
        advance(2);  // the board settles at the top
        return board();
    }
    LevelSceneWordSearch* board() const { return screenAs<LevelSceneWordSearch>(); }
    // The list takes its category from the global whichLevel, so that is set before the scene is
    // created.
    SubLevelSceneWordSearch* levels(int category) {
        whichLevel = category;
        run(SubLevelSceneWordSearch::createScene());
        advance(2);
        return list();
    }
    SubLevelSceneWordSearch* list() const { return screenAs<SubLevelSceneWordSearch>(); }
    // Gives null when another screen is running, because the cast of its main layer fails.
    template <class S>
    S* screenAs() const {
        qe::Scene* scene = qe::Director::getInstance().getRunningScene();
        return scene ? dynamic_cast<S*>(scene->getMainLayer()) : nullptr;
    }
    // Stores how many levels are finished, not the index of the last one: 3 means levels 0 to 2
    // are done. It leaves the unlock flag alone, so a flag found later was written by the game.
    static void complete(int category, int levels) {
        store().setIntegerForKey("globleLevelWordSearch_" + std::to_string(category), levels);
    }
    static bool unlockedInStore(int category) {
        return store().getBoolForKey("globleIsLevelWordSearch_" + std::to_string(category));
    }
};

TEST_F(WordSearchSelectionTest, AtFirstOnlyTheFirstTwoCategoriesOpen) {
    LevelSceneWordSearch* b = categories();
    for (int i = 0; i < LevelSceneWordSearch::kCategories; ++i) {
        const bool open = i < 2;
        EXPECT_EQ(b->isUnlocked(i), open) << i;
        // Image numbers count from 1, so category 0 shows word_s_level_1.png. Category 8 is the
        // one with 500 levels.
        EXPECT_EQ(b->tile(i)->getImageName(),
                  (open ? "word_s_level_" : "word_s_level_lock_") + std::to_string(i + 1) + ".png");
        EXPECT_EQ(b->progressLabel(i)->getString(), i == 8 ? "0/500" : "0/25");
        EXPECT_EQ(b->progressLabel(i)->getColor(),
                  open ? qe::Color3B(0, 99, 156) : qe::Color3B(98, 85, 55));
    }
}

TEST_F(WordSearchSelectionTest, AFinishedCategoryOpensTheNextOne) {
    struct Case {
        int finished, levels;
        bool nextOpens;
    };
    // The store keeps its values between rounds, so each case uses its own pair of categories: 3
    // opens 4, 5 with 24 of 25 leaves 6 locked, 7 opens 8.
    for (const Case& c : {Case{3, 25, true}, Case{5, 24, false}, Case{7, 25, true}}) {
        complete(c.finished, c.levels);
        LevelSceneWordSearch* b = categories();
        EXPECT_EQ(b->isUnlocked(c.finished + 1), c.nextOpens) << c.finished;
        // Only the level count was stored above, so a set flag shows that building the board also
        // saved the unlock.
        EXPECT_EQ(unlockedInStore(c.finished + 1), c.nextOpens) << c.finished;
        EXPECT_EQ(b->progressLabel(c.finished)->getString(), std::to_string(c.levels) + "/25");
    }
}

TEST_F(WordSearchSelectionTest, AVideoOpensALockedCategoryAtOnce) {
    struct Case {
        int category;
        bool available;
        qe::VideoOutcome outcome;
        bool opens;
    };
    // Only a video that is available and watched to its end opens the category. Each case takes a
    // different one, as the unlock of 4 stays in the store for the later rounds.
    const Case cases[] = {{4, true, qe::VideoOutcome::Completed, true},
                          {5, true, qe::VideoOutcome::Skipped, false},
                          {6, false, qe::VideoOutcome::Completed, false}};
    for (const Case& c : cases) {
        kit->setVideoAvailable(c.available);
        kit->setNextOutcome(c.outcome);
        LevelSceneWordSearch* b = categories();
        const int i = c.category;
        // Kept to check afterwards that the same sprite changed its image.
        qe::Sprite* tile = b->tile(i);
        tapNode(b->tileButton(i));
        advance(1);
        // The popup comes up even when no video is available; that case fails only at the unlock
        // button.
        ASSERT_TRUE(b->unlockPopupShows());
        EXPECT_EQ(b->pendingCategory, i);
        tapNode(b->unlockButton());
        // Long enough for the video to run and report its outcome.
        advance(40);
        EXPECT_FALSE(b->unlockPopupShows());
        EXPECT_EQ(board(), b) << "the board was rebuilt";
        EXPECT_EQ(b->tile(i), tile);
        EXPECT_EQ(b->isUnlocked(i), c.opens);
        EXPECT_EQ(unlockedInStore(i), c.opens);
        EXPECT_EQ(tile->getImageName(), (c.opens ? "word_s_level_" : "word_s_level_lock_") +
                                            std::to_string(i + 1) + ".png");
        EXPECT_EQ(b->progressLabel(i)->getColor(),
                  c.opens ? qe::Color3B(0, 99, 156) : qe::Color3B(98, 85, 55));
    }
}

TEST_F(WordSearchSelectionTest, TheUnlockPopupsCancelLeavesTheCategoryLocked) {
    LevelSceneWordSearch* b = categories();
    tapNode(b->tileButton(2));
    advance(1);
    tapNode(b->cancelButton());
    advance(1);
    EXPECT_FALSE(b->unlockPopupShows());
    EXPECT_FALSE(b->isUnlocked(2));
    // An open category must still react after the popup has closed.
    tapNode(b->tileButton(0));
    advance(2.5f);
    EXPECT_EQ(whichLevel, 0);
    EXPECT_EQ(runningScreen(), "SubLevelSceneWordSearch");
}

TEST_F(WordSearchSelectionTest, LevelsUpToTheFirstUnfinishedOnePlay) {
    struct Case {
        int category, completed, tiles;
    };
    // The counts cover nothing done, some done, a full category and the long one. With 25 of 25 no
    // tile equals the count, so every face is the finished one; with 130 of 500, tile 130 is the
    // open one and 131 onwards are locked.
    for (const Case& c : {Case{0, 0, 25}, Case{2, 7, 25}, Case{1, 25, 25}, Case{8, 130, 500}}) {
        complete(c.category, c.completed);
        SubLevelSceneWordSearch* l = levels(c.category);
        LevelGrid* grid = l->grid();
        ASSERT_EQ(grid->tileCount(), c.tiles);
        for (int i = 0; i < c.tiles; ++i) {
            const char* face = i < c.completed    ? "ws_lvl_btn_2.png"
                               : i == c.completed ? "ws_lvl_btn_1.png"
                                                  : "ws_lvl_btn_lock.png";
            // ASSERT ends the test at the first wrong tile instead of reporting up to 500 of them.
            ASSERT_EQ(grid->face(i)->getImageName(), face) << c.category << " tile " << i;
        }
        EXPECT_NE(findByText(categoryTitle(c.category)), nullptr);
    }
    // Numbers from 100 on are set smaller.
    auto* number = dynamic_cast<qe::Label*>(list()->grid()->face(99)->getChildren().front());
    // The list still shows category 8 from the last round, the only one with a tile 99. Tiles
    // count from 0, so its number reads 100.
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "100");
}

TEST_F(WordSearchSelectionTest, AnOpenLevelStartsAndALockedOneOnlyRemembersItsNumber) {
    endTutorial();
    // Levels 0 to 2 are done and 3 is open, so 6 is locked.
    complete(5, 3);
    SubLevelSceneWordSearch* l = levels(5);
    tapNode(l->grid()->button(6));
    advance(1);
    // The number is stored although no game starts, and the later tap on 3 replaces it.
    EXPECT_EQ(whichSubLevel, 6);
    EXPECT_EQ(runningScreen(), "SubLevelSceneWordSearch");
    tapNode(l->grid()->button(3));
    advance(2);
    EXPECT_EQ(runningScreen(), "WordSearch");
    EXPECT_NE(findByText("Level 4"), nullptr);
}

TEST_F(WordSearchSelectionTest, BackLeadsFromTheLevelsToTheCategoriesAndOnToTheMenu) {
    // Both ways back run the same route and must end on the same screens.
    for (bool byKey : {false, true}) {
        levels(0);
        if (byKey)
            back();
        else
            tapNode(list()->backButton());
        advance(3);
        ASSERT_EQ(runningScreen(), "LevelSceneWordSearch") << byKey;
        advance(1);
        if (byKey)
            back();
        else
            tapNode(board()->backButton());
        advance(3);
        EXPECT_EQ(runningScreen(), "MainScreen") << byKey;
    }
}

TEST_F(WordSearchSelectionTest, TheMenuAndThePausePopupLeadToTheWordSearchLists) {
    // Opened through the registry that the fixture filled, since no menu is running yet.
    qe::ScreenRegistry::getInstance().find("MainScreen")->open();
    advance(1.1f);
    tapNode(findByImage("word_search_btn.png"));
    advance(2);
    EXPECT_EQ(runningScreen(), "LevelSceneWordSearch");

    endTutorial();
    play(6, 4);
    back();
    frames(2);
    ASSERT_EQ(runningScreen(), "PauseGame");
    tapNode(findByImage("pause_level_button.png"));
    advance(4);
    EXPECT_EQ(runningScreen(), "SubLevelSceneWordSearch");
    // The list belongs to category 6, the one being played when the pause popup opened.
    EXPECT_NE(findByText("Car"), nullptr);
}

TEST_F(WordSearchSelectionTest, ALevelWhoseWordsCannotBeHiddenStaysOnTheListWithOneLogLine) {
    namespace fs = std::filesystem;
    SubLevelSceneWordSearch* l = levels(0);
    // Every word of group 2 of category 0 the same: a level of six distinct words cannot
    // be drawn.
    qe::Value words = test::shippedPlist("wordSearch.plist");
    // The first level takes three words from group 2. With "TWIN" under all three keys the first
    // is drawn, and the second finds nothing that is not taken.
    qe::ValueMap same;
    for (int k = 1; k <= 3; ++k) same.set("item_" + std::to_string(k), "TWIN");
    test::dictionaryAt(words, {"0"}).set("item_2", qe::Value(std::move(same)));
    // The folder is named after this object's address, which keeps it apart from other test
    // objects alive in the same process.
    const fs::path root = fs::temp_directory_path() /
                          ("qm-search-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    fs::create_directories(root / "data");
    ASSERT_TRUE(qe::writePlistFile((root / "data" / "wordSearch.plist").string(), words));
    auto& files = qe::FileUtils::getInstance();
    const std::string shippedRoot = files.getAssetRoot();
    // The tap comes before the root is switched, so the list itself was built from the shipped
    // words and only the starting level meets the altered file.
    tapNode(l->grid()->button(0));
    // The level starts half a second after the tap, from the file as it is then.
    files.setAssetRoot(root.string());
    logLines.clear();
    advance(2);
    // The shipped root returns before the folder is deleted, so later reads do not point into a
    // missing folder.
    files.setAssetRoot(shippedRoot);
    fs::remove_all(root);
    EXPECT_EQ(runningScreen(), "SubLevelSceneWordSearch");
    EXPECT_EQ(logLines, std::vector<std::string>{
                            "Word Search: category 0, group 2: every word is taken, \"TWIN\" too"});
    // A failed start must leave the list usable, as the player stays on it.
    EXPECT_TRUE(dispatcher().isEnabled()) << "the list takes no more touches";
}

}  // namespace
}  // namespace qm
