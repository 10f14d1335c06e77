// The whole road of one Word Connect level through the real headless driver, the way a
// QA script drives it: commands in, one JSON line per `dump` out, read as they come.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "games/wheel/WordConnectLevels.h"
#include "platform/headless/LiveDriver.h"

namespace qm {
namespace {

// `parent` is the id of another node in the same dump. `image` and `text` stay empty for nodes
// without them, and x and y are passed back unchanged as touch coordinates.
struct DumpNode {
    int id = 0, parent = 0;
    std::string name, image, text;
    float x = 0, y = 0;
};

// The fields of the dump's nodes this script needs (they come in a fixed order).
std::vector<DumpNode> nodesOf(const std::string& dump) {
    // Static, so the expression is compiled once. Image and text are optional groups; a new field
    // in the dump between "id" and "y" would stop every node from matching.
    static const std::regex node(
        R"re(\{"id":(\d+),"parent":(\d+),"type":"[^"]*","name":"([^"]*)","tag":-?\d+,(?:"image":"([^"]*)",)?(?:"text":"([^"]*)",)?"x":([-0-9.e]+),"y":([-0-9.e]+))re");
    std::vector<DumpNode> nodes;
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), node);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        nodes.push_back(
            {std::stoi(m[1]), std::stoi(m[2]), m[3], m[4], m[5], std::stof(m[6]), std::stof(m[7])});
    }
    return nodes;
}

// Returns the first match in dump order, which matters for images that several nodes share.
std::optional<DumpNode> nodeWithImage(const std::string& dump, const std::string& image) {
    for (const DumpNode& n : nodesOf(dump))
        if (n.image == image) return n;
    return std::nullopt;
}

// Takes the first place where the key has a whole number. The key goes into the expression as it
// is, so it must not contain regex characters.
std::optional<long> number(const std::string& dump, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex("\"" + key + "\":(-?\\d+)"))) return std::nullopt;
    return std::stol(m[1]);
}

// The top scene is the last name in the list. For "A","B" (7 characters) the search runs back from
// index 5, past the closing quote, finds the opening quote at 4 and cuts out the 1 character B.
std::string topScene(const std::string& dump) {
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex(R"re("scenes":\[([^\]]*)\])re"))) return "";
    const std::string scenes = m[1];
    const size_t open = scenes.rfind('"', scenes.size() - 2);
    return scenes.substr(open + 1, scenes.size() - open - 2);
}

std::string tap(const DumpNode& n) {
    return "tap " + std::to_string(n.x) + " " + std::to_string(n.y) + "\n";
}

TEST(WordConnectHeadless, AFreshStoreGoesFromTheMenuThroughLevelOneToLevelTwo) {
    const ContentResult<WordConnectLevel> level = loadWordConnectLevel(0, 0);
    ASSERT_TRUE(level.ok()) << level.error.message();
    test::LiveDriver driver({QM_HEADLESS_BIN, "--seed", "7", "-"});
    ASSERT_TRUE(driver.started());

    std::string d = driver.dump("wait 1\n");
    if (auto menuButton = nodeWithImage(d, "word_connect_btn.png"))
        d = driver.dump(tap(*menuButton) + "wait 2\n");
    else
        d = driver.dump("open LevelSceneWordConnect\nwait 2\n");
    ASSERT_EQ(topScene(d), "LevelSceneWordConnect");
    auto episode = nodeWithImage(d, "episode_select_1.png");
    ASSERT_TRUE(episode);
    d = driver.dump(tap(*episode) + "wait 2\n");
    ASSERT_EQ(topScene(d), "SubLevelSceneWordConnect");
    auto first = nodeWithImage(d, "level_btn.png");
    ASSERT_TRUE(first);
    d = driver.dump(tap(*first) + "wait 2.5\n");
    ASSERT_EQ(topScene(d), "WordConnect");
    // An unwritten key reads 0 (the store is seeded only by a full launch).
    const long coinsBefore = number(d, "globleCoin").value_or(0);

    // Where each wheel letter stands, from the letter buttons and their labels.
    std::map<int, DumpNode> buttons;
    std::multimap<std::string, DumpNode> letters;
    const auto nodes = nodesOf(d);
    for (const DumpNode& n : nodes)
        if (n.name == "wheelLetter") buttons[n.id] = n;
    for (const DumpNode& n : nodes)
        if (buttons.count(n.parent)) letters.emplace(n.text, buttons[n.parent]);
    ASSERT_EQ(letters.size(), level.value->option.size());

    for (const std::string& answer : level.value->answers) {
        std::string drag = "drag";
        std::vector<int> used;
        for (char c : answer) {
            auto [from, to] = letters.equal_range(std::string(1, c));
            auto it = from;
            while (it != to && std::count(used.begin(), used.end(), it->second.id)) ++it;
            ASSERT_NE(it, to) << "no letter " << c;
            used.push_back(it->second.id);
            const std::string point =
                " " + std::to_string(it->second.x) + " " + std::to_string(it->second.y);
            // The finger first moves on the letter it went down on, which chooses it.
            drag += point + (used.size() == 1 ? point : "");
        }
        driver.send(drag + "\nwait 1.2\n");
    }
    d = driver.dump("wait 3\n");
    auto next = nodeWithImage(d, "level_c_continue_btn.png");
    ASSERT_TRUE(next) << "no level-complete popup";
    d = driver.dump(tap(*next) + "wait 1.5\n");

    EXPECT_EQ(topScene(d), "WordConnect");
    EXPECT_EQ(number(d, "globleLevelWordConnect_0"), 1);
    EXPECT_EQ(number(d, "whichSubLevel"), 1);
    EXPECT_EQ(number(d, "globleCoin"),
              coinsBefore + 3 * static_cast<long>(level.value->answers.size()));
    EXPECT_NE(d.find("\"text\":\"Level 2\""), std::string::npos);
}

}  // namespace
}  // namespace qm
