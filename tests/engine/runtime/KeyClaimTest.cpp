#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace qe::test {
namespace {

std::string name(KeyCode key) {
    switch (key) {
        case KeyCode::Back:
            return "back";
        case KeyCode::Eraser:
            return "eraser";
        case KeyCode::Done:
            return "done";
        default:
            return std::string(1, keyLetter(key));
    }
}

// Two listeners on one scene: a screen's back key and a typing piece that claims the
// eraser (and, while it traces, the back key) only while `claiming` holds.
class KeyClaimTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scene* scene = run(Scene::create());
        scene->addKeyListener({.onKeyReleased = [this](KeyCode k) { screen.push_back(name(k)); }});
        typing = scene->addKeyListener({
            .onKeyPressed = [this](KeyCode k) { typed.push_back("+" + name(k)); },
            .onKeyReleased = [this](KeyCode k) { typed.push_back("-" + name(k)); },
            .claims = [this](KeyCode k) { return claimed.count(k) != 0; },
        });
    }
    void press(KeyCode k) { dispatcher().keyPressed(k); }
    void release(KeyCode k) { dispatcher().keyReleased(k); }

    std::set<KeyCode> claimed;
    KeyListenerPtr typing;
    std::vector<std::string> screen, typed;
};

TEST_F(KeyClaimTest, AnUnclaimedEraserIsTheBackKeyForEveryone) {
    press(KeyCode::Eraser);
    release(KeyCode::Eraser);
    EXPECT_EQ(screen, std::vector<std::string>{"back"});
    EXPECT_EQ(typed, (std::vector<std::string>{"+back", "-back"}));
}

TEST_F(KeyClaimTest, AClaimedKeyReachesItsClaimersOnly) {
    struct Case {
        KeyCode key;
        std::vector<std::string> screen, typed;
    };
    const Case cases[] = {
        {KeyCode::Eraser, {}, {"+eraser", "-eraser"}},
        {KeyCode::Back, {}, {"+back", "-back"}},
        {KeyCode::A, {"a"}, {"+a", "-a"}},  // not claimed: everyone
    };
    claimed = {KeyCode::Eraser, KeyCode::Back};
    for (const auto& c : cases) {
        SCOPED_TRACE(name(c.key));
        screen.clear();
        typed.clear();
        press(c.key);
        release(c.key);
        EXPECT_EQ(screen, c.screen);
        EXPECT_EQ(typed, c.typed);
    }
}

TEST_F(KeyClaimTest, TheEraserIsReleasedAsItWasPressed) {
    // An eraser that took back the last letter ends the claim: its release must not go
    // back (the back key acts on release), and one that went back is released as back.
    claimed = {KeyCode::Eraser};
    press(KeyCode::Eraser);
    claimed.clear();
    release(KeyCode::Eraser);
    EXPECT_EQ(screen, std::vector<std::string>{"eraser"});
    EXPECT_EQ(typed, (std::vector<std::string>{"+eraser", "-eraser"}));

    screen.clear();
    typed.clear();
    press(KeyCode::Eraser);
    claimed = {KeyCode::Eraser};
    release(KeyCode::Eraser);
    EXPECT_EQ(screen, std::vector<std::string>{"back"});
    EXPECT_EQ(typed, (std::vector<std::string>{"+back", "-back"}));

    screen.clear();
    typed.clear();
    release(KeyCode::Eraser);  // a release without its press
    EXPECT_TRUE(screen.empty());
    EXPECT_TRUE(typed.empty());
}

TEST_F(KeyClaimTest, ADisabledClaimerClaimsNothing) {
    claimed = {KeyCode::Eraser};
    typing->enabled = false;
    press(KeyCode::Eraser);
    release(KeyCode::Eraser);
    EXPECT_EQ(screen, std::vector<std::string>{"back"});
    EXPECT_TRUE(typed.empty());
}

}  // namespace
}  // namespace qe::test
