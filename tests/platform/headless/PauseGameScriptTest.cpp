#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/LiveDriver.h"

namespace qm::test {
namespace {

size_t occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Word Connect paused the way a player pauses it; the free-coins button, found in a dump,
// is tapped, then tapped again a second into its video: one video is shown and its 50
// coins are paid once.
TEST(PauseGameScriptTest, ASecondTapDuringTheFreeCoinsVideoPaysFiftyOnce) {
    LiveDriver driver;
    ASSERT_TRUE(driver.started());
    driver.send("wait 1");
    driver.send("open WordConnect");
    driver.send("wait 1");
    driver.send("push PauseGame");
    driver.send("wait 0.5");
    const std::string before = driver.dump();
    ASSERT_NE(before.find("\"scenes\":[\"WordConnect\",\"PauseGame\"]"), std::string::npos)
        << before.substr(0, 120);
    const std::string coins = storeValue(before, "globleCoin");
    ASSERT_FALSE(coins.empty());
    std::string tap;
    for (const DumpNode& n : parseNodes(before))
        if (imageOf(n) == "t_free_hint_btn.png") tap = "tap " + n.at("x") + " " + n.at("y");
    ASSERT_FALSE(tap.empty());

    driver.send(tap);
    driver.send("wait 1");
    const std::string during = driver.dump();
    EXPECT_NE(during.find("\"presenting\":true"), std::string::npos);
    driver.send(tap);
    driver.send("wait 4");
    const std::string after = driver.dump();

    EXPECT_EQ(std::stoi(storeValue(after, "globleCoin")) - std::stoi(coins), 50);
    EXPECT_EQ(occurrences(during + after, "[\"AdMob.show\""), 1u);
    EXPECT_NE(after.find("\"flgAds\":0"), std::string::npos) << "the reward was collected";
    driver.send("quit");
}

}  // namespace
}  // namespace qm::test
