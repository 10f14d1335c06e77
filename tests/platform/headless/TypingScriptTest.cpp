#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/headless/LiveDriver.h"

namespace qm::test {
namespace {

// Once the launch has shown the main menu, the typing game is pushed over it the way a
// letter-wheel game pushes it; the lowest tile's word is read from the dump and typed by
// tapping the keys the dump shows; a second later the score reads "100".
TEST(TypingScriptTest, TypingTheLowestWordFromADumpScoresOneHundred) {
    LiveDriver driver;
    ASSERT_TRUE(driver.started());
    driver.send("wait 1");
    driver.send("push Typing");
    driver.send("wait 3");
    const std::string first = driver.dump();
    ASSERT_NE(first.find("\"scenes\":[\"MainScreen\",\"Typing\"]"), std::string::npos)
        << first.substr(0, 120);
    std::vector<DumpNode> nodes = parseNodes(first);
    ASSERT_FALSE(nodes.empty());

    const DumpNode* lowest = nullptr;
    std::map<char, std::pair<std::string, std::string>> keys;  // letter -> x, y
    for (const DumpNode& n : nodes) {
        const std::string image = imageOf(n);
        if (image == "tex_button.png" &&
            (!lowest || std::stod(n.at("y")) < std::stod(lowest->at("y"))))
            lowest = &n;
        if (image.size() == 5 && image.substr(1) == ".png" && image[0] >= 'a' && image[0] <= 'z')
            keys[image[0]] = {n.at("x"), n.at("y")};
    }
    ASSERT_NE(lowest, nullptr);
    ASSERT_EQ(keys.size(), 26u);
    const DumpNode* label = childOf(nodes, *lowest);
    ASSERT_NE(label, nullptr);
    const std::string word = label->at("text");
    ASSERT_GE(word.size(), 2u);

    for (char c : word) driver.send("tap " + keys.at(c).first + " " + keys.at(c).second);
    driver.send("wait 1");
    nodes = parseNodes(driver.dump());
    std::string score;
    for (const DumpNode& n : nodes)
        if (imageOf(n) == "score_box.png") score = childOf(nodes, n)->at("text");
    EXPECT_EQ(score, "100") << "typed \"" << word << "\"";
    driver.send("quit");
}

}  // namespace
}  // namespace qm::test
