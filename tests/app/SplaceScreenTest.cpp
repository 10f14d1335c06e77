/*
 * Runs the splash screen up to the menu and checks the dictionary it fills on the way: the global
 * lvlData tables, copied per letter from Data1. The menu is registered first because the splash
 * finds it by name. One test takes the data files away, and another measures the layout without
 * letting time pass.
 */
#include "app/SplaceScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/MainScreen.h"
#include "kit/globals.h"
#include "support/GameTest.h"
#include "support/TestImages.h"

namespace qm {
namespace {

class SplaceScreenTest : public test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Scale_XY = 0.76f;
        // The splash leads to the menu by its name.
        registerMainScreen();
    }
};

TEST_F(SplaceScreenTest, ReachesTheMenuAfterHalfASecondWithTheDictionaryLoaded) {
    run(SplaceScreen::createScene());
    advance(0.4f);
    EXPECT_EQ(runningScreen(), "SplaceScreen");
    // The tables are still empty at 0.4 s; they are filled by the time the menu is up at 0.6 s.
    EXPECT_TRUE(lvlData[0].empty());
    advance(0.2f);
    EXPECT_EQ(runningScreen(), "MainScreen");
    for (int i = 0; i < 26; ++i) {
        // Index 0 is 'a' and 25 is 'z'; the two tables after those must stay empty.
        const char letter = static_cast<char>('a' + i);
        ASSERT_FALSE(lvlData[i].empty()) << letter;
        EXPECT_EQ(lvlData[i], Data1.tables[i]);
        EXPECT_EQ(lvlData[i].front().front(), letter);
    }
    EXPECT_TRUE(lvlData[26].empty());
    EXPECT_TRUE(lvlData[27].empty());
}

TEST_F(SplaceScreenTest, WithoutADictionaryStillReachesTheMenuWithEmptyTables) {
    // A leftover word under 'd' shows that a failed load still empties the tables.
    lvlData[3] = {"dog"};
    qe::test::TempAssets empty;  // no data files at all
    run(SplaceScreen::createScene());
    advance(0.6f);
    EXPECT_EQ(runningScreen(), "MainScreen");
    for (const auto& words : lvlData) EXPECT_TRUE(words.empty());
    EXPECT_EQ(Data1.entryCount('a'), 0);
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [](const std::string& l) {
        return l.find("AlphabetData copy.plist") != std::string::npos;
    }));
}

TEST_F(SplaceScreenTest, SqueezesAboveTheBottomBandWithTheBackSpriteCoveringTheWindow) {
    run(SplaceScreen::createScene());
    qe::Sprite* back = findByImage("portrait-splash-screen.png");
    qe::Sprite* front = findByImage("portrait_splash_screen.png");
    ASSERT_TRUE(back && front);
    qe::Rect full = back->getWorldBoundingBox();
    EXPECT_LE(full.minY(), 0);
    EXPECT_GE(full.maxY(), 1024);
    qe::Rect art = front->getWorldBoundingBox();
    // The squeezed picture starts at 113 and is 1024 * 0.76 = 778.24 high, so it ends near 891.
    EXPECT_NEAR(art.minY(), 113, 0.5);
    EXPECT_NEAR(art.size.height, 1024 * 0.76, 0.5);
}

}  // namespace
}  // namespace qm
