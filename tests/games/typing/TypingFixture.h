#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/Screens.h"
#include "engine/device/UserDefault.h"
#include "engine/runtime/ScreenRegistry.h"
#include "games/typing/Typing.h"
#include "kit/globals.h"
#include "support/GameTest.h"

namespace qm::test {

// A plain scene standing in for the letter-wheel game, with the typing game pushed over
// it the way that game does.
class TypingFixture : public GameTest {
  protected:
    static constexpr int kStartCoins = 100;

    void SetUp() override {
        GameTest::SetUp();
        Scale_XY = 0.76f;
        qe::UserDefault::getInstance().setIntegerForKey("globleCoin", kStartCoins);
        registerScreens();
        base = run(qe::Scene::create());
        isWordConnect = true;
        qe::ScreenRegistry::getInstance().find("Typing")->push();
        frames(1);
        typing = runningTyping();
        ASSERT_NE(typing, nullptr);
        takeEffects();
    }

    Typing* runningTyping() const {
        qe::Scene* scene = qe::Director::getInstance().getRunningScene();
        return scene ? dynamic_cast<Typing*>(scene->getMainLayer()) : nullptr;
    }
    // Starts over with seeded words, in place of the running typing game.
    void restart(uint64_t seed) {
        qe::seedRandomSources(seed);
        director().replaceScene(Typing::createScene());
        frames(1);
        typing = runningTyping();
    }

    void press(char letter) { tapNode(typing->keyboard().key(letter - 'a')); }
    void typeWord(const std::string& word) {
        for (char c : word) press(c);
    }
    // Falling tiles a key can target (below the top line), lowest first.
    std::vector<int> typeable() const {
        std::vector<int> out;
        for (int i = 0; i < Typing::kTileCount; ++i) {
            qe::Sprite* tile = typing->tile(i);
            if (tile->getOpacity() == Typing::kFalling && tile->getPositionY() < Typing::kTopLine)
                out.push_back(i);
        }
        std::sort(out.begin(), out.end(), [this](int a, int b) {
            return typing->tile(a)->getPositionY() < typing->tile(b)->getPositionY();
        });
        return out;
    }
    // Runs frames until `done` holds; false when it did not within `seconds`.
    bool advanceUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    int coins() { return qe::UserDefault::getInstance().getIntegerForKey("globleCoin"); }
    bool played(const std::vector<std::string>& effects, const std::string& file) {
        return std::find(effects.begin(), effects.end(), file) != effects.end();
    }

    qe::Scene* base = nullptr;
    Typing* typing = nullptr;
};

}  // namespace qm::test
