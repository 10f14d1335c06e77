/*
 * Checks calls to static host methods, looked up by name and signature. A call runs the function
 * registered for that pair and returns true, or returns false if there is none; it is recorded
 * either way. The registry is static state, so the fixture clears it after each test.
 */
#include "engine/device/HostActivity.h"

#include <gtest/gtest.h>

namespace qe {
namespace {

constexpr const char* kActivity = "com/quillmere/words/HostActivity";

class HostActivityTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // A null function unregisters the method, whose lambda refers to locals of the finished
        // test.
        HostActivity::setStaticMethod("popup1", "()V", nullptr);
        HostActivity::clear();
    }
};

TEST_F(HostActivityTest, RunsOnlyARegisteredMethodWithItsSignature) {
    int dialogs = 0;
    HostActivity::setStaticMethod("popup1", "()V", [&] { ++dialogs; });

    EXPECT_TRUE(HostActivity::callStaticVoidMethod(kActivity, "popup1", "()V"));
    EXPECT_FALSE(HostActivity::callStaticVoidMethod(kActivity, "popup1", "(I)V"));
    EXPECT_FALSE(HostActivity::callStaticVoidMethod(kActivity, "popup2", "()V"));
    EXPECT_EQ(dialogs, 1);

    HostActivity::setStaticMethod("popup1", "()V", nullptr);
    EXPECT_FALSE(HostActivity::callStaticVoidMethod(kActivity, "popup1", "()V"));
    EXPECT_EQ(dialogs, 1);

    // Calls that found nothing to run are listed too, in call order.
    EXPECT_EQ(HostActivity::recorded(), (std::vector<HostCall>{{kActivity, "popup1", "()V"},
                                                               {kActivity, "popup1", "(I)V"},
                                                               {kActivity, "popup2", "()V"},
                                                               {kActivity, "popup1", "()V"}}));
}

TEST_F(HostActivityTest, AMethodMayRemoveItselfWhileItRuns) {
    int runs = 0;
    HostActivity::setStaticMethod("popup1", "()V", [&] {
        ++runs;
        // This drops the registered function while it is running, so the caller has to keep what
        // it runs alive until it returns.
        HostActivity::setStaticMethod("popup1", "()V", nullptr);
    });
    EXPECT_TRUE(HostActivity::callStaticVoidMethod(kActivity, "popup1", "()V"));
    EXPECT_FALSE(HostActivity::callStaticVoidMethod(kActivity, "popup1", "()V"));
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace qe
