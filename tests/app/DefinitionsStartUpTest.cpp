#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "kit/Definitions.h"
#include "support/GameTest.h"

namespace qm::test {
namespace {

using DefinitionsStartUpTest = GameTest;

// The definitions file is read by the first look-up a player asks for, so launching
// and reaching the menu leave it unread.
TEST_F(DefinitionsStartUpTest, LaunchingToTheMenuLeavesTheFileUnread) {
    resetDefinitions();
    ASSERT_TRUE(AppDelegate::applicationDidFinishLaunching());
    frames(1);
    advance(0.6f);
    ASSERT_EQ(runningScreen(), "MainScreen");
    EXPECT_FALSE(definitionsLoaded());
    EXPECT_TRUE(lookupDefinition("walk").has_value());
    EXPECT_TRUE(definitionsLoaded());
}

}  // namespace
}  // namespace qm::test
