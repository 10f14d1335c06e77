/*
 * Checks the switch between the default kit, which accepts calls but reports no ads, and an
 * installed one. Setting null brings the default back.
 */
#include "engine/plugins/PluginKit.h"

#include <gtest/gtest.h>

#include "engine/plugins/SimulatedKit.h"

namespace qe {
namespace {

TEST(PluginKitTest, DefaultKitNeverHasAnAd) {
    setPluginKit(nullptr);
    PluginKit& kit = pluginKit();
    kit.adMob().init();
    kit.adMob().cache("rewarded");
    kit.adMob().show("rewarded");
    kit.review().show(true);
    EXPECT_FALSE(kit.adMob().isAvailable("rewarded"));
    EXPECT_FALSE(kit.unityAds().isReady("rewardedVideo"));
}

TEST(PluginKitTest, InstalledKitReceivesTheCallsUntilRemoved) {
    SimulatedKit simulated;
    setPluginKit(&simulated);
    EXPECT_TRUE(pluginKit().adMob().isAvailable("rewarded"));
    setPluginKit(nullptr);
    EXPECT_FALSE(pluginKit().adMob().isAvailable("rewarded"));
    // The first query is the one recorded; the second, after removal, went to the default kit.
    EXPECT_EQ(simulated.calls().recorded().size(), 1u);
}

}  // namespace
}  // namespace qe
