/*
 * Opens the MoreApp scene with the menu registered and drives it by simulated taps, key presses
 * and elapsed time. Leaving shows up as a change of running screen, and links as entries in the
 * list qe::Application records. The waits matter: input sent in the first second is dropped, so
 * the other tests advance 1.1 s before they touch anything.
 */
#include "app/MoreApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MainScreen.h"
#include "engine/device/Application.h"
#include "kit/globals.h"
#include "support/GameTest.h"

namespace qm {
namespace {

class MoreAppTest : public test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Scale_XY = 0.76f;
        // The way back leads to the menu by its name.
        registerMainScreen();
        run(MoreApp::createScene());
    }
    // Image names count from 1 while entries count from 0: icon(0) is game_1.png.
    qe::Sprite* icon(int i) const { return findByImage("game_" + std::to_string(i + 1) + ".png"); }
};

TEST_F(MoreAppTest, IgnoresTouchesAndTheBackKeyDuringItsFirstSecond) {
    advance(0.8f);
    tapNode(icon(0));
    back();
    tapNode(findByImage("m_close_btn.png"));
    // The clock is now at 1.3 s, so input that had been queued instead of dropped would show here.
    advance(0.5f);
    EXPECT_EQ(runningScreen(), "MoreApp");
    EXPECT_TRUE(qe::Application::recorded().empty());
    EXPECT_TRUE(takeEffects().empty());

    back();
    frames(1);
    EXPECT_EQ(runningScreen(), "MainScreen");
}

TEST_F(MoreAppTest, EachEntryOpensItsOwnHttpsStorePage) {
    advance(1.1f);
    std::vector<std::string> expected;
    for (int i = 0; i < MoreApp::kEntryCount; ++i) {
        SCOPED_TRACE(i);
        tapNode(icon(i));
        expected.push_back(MoreApp::address(i));
        EXPECT_TRUE(qe::Application::isOpenableURL(MoreApp::address(i)));
        // Compares with each earlier address, so two entries sharing a page fail.
        for (int j = 0; j < i; ++j) EXPECT_NE(expected[j], expected[i]);
    }
    EXPECT_EQ(qe::Application::recorded(), expected);
    EXPECT_EQ(runningScreen(), "MoreApp");
}

TEST_F(MoreAppTest, CloseButtonPulsesThenGoesBackToTheMenu) {
    advance(1.1f);
    tapNode(findByImage("m_close_btn.png"));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"button_common.mp3"});
    back();  // the close is already leaving; no second scene change
    // The menu arrives between 0.3 s and 0.5 s after the tap.
    advance(0.3f);
    EXPECT_EQ(runningScreen(), "MoreApp");
    advance(0.2f);
    EXPECT_EQ(runningScreen(), "MainScreen");
}

}  // namespace
}  // namespace qm
