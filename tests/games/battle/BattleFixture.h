#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Screens.h"
#include "engine/device/Device.h"
#include "engine/device/UserDefault.h"
#include "engine/runtime/ScreenRegistry.h"
#include "games/battle/BattleWords.h"
#include "games/battle/WordBattle.h"
#include "kit/globals.h"
#include "support/GameTest.h"

namespace qm::test {

// The ways a player enters a letter, erases and submits: fingers on the screen or the
// computer's keys.
enum class Way { Tap, Key };
inline constexpr Way kWays[] = {Way::Tap, Way::Key};

// Letter tables in which every word begins and ends with its table's letter (L + middle +
// L), so a match stays on the letter its opening word began with and the words left for
// either side are known: `middles` {"a", "eeeeee"} gives "kak" and "keeeeeek" for 'k'.
inline BattleWords::Tables sameLetterTables(const std::vector<std::string>& middles) {
    BattleWords::Tables tables;
    for (int i = 0; i < 26; ++i) {
        const char l = static_cast<char>('a' + i);
        for (const std::string& m : middles) tables[static_cast<size_t>(i)].push_back(l + m + l);
    }
    return tables;
}

// Word Battle on a fixture dictionary, with the tutorial already followed (no countdown),
// the phone class and the screens registered.
class BattleFixture : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Scale_XY = 0.76f;
        registerScreens();
        qe::UserDefault::getInstance().setBoolForKey("WordBattleHint", true);
        setCoins(1000);
    }

    void setCoins(int coins) {
        qe::UserDefault::getInstance().setIntegerForKey("globleCoin", coins);
    }
    int coins() const { return qe::UserDefault::getInstance().getIntegerForKey("globleCoin"); }

    // Starts a match on `middles`' tables (see sameLetterTables) at `level`.
    WordBattle* startMatch(const std::vector<std::string>& middles, int level = 0) {
        lvlData = sameLetterTables(middles);
        whichLevelWB = level;
        run(WordBattle::createScene());
        battle = runningBattle();
        takeEffects();
        return battle;
    }
    WordBattle* runningBattle() const {
        qe::Scene* scene = director().getRunningScene();
        return scene ? dynamic_cast<WordBattle*>(scene->getMainLayer()) : nullptr;
    }
    qe::Director& director() const { return qe::Director::getInstance(); }

    void press(char letter, Way way = Way::Tap) {
        if (way == Way::Tap) {
            tapNode(battle->stage().keyboard.key(letter - 'a'));
            return;
        }
        dispatcher().keyPressed(qe::letterKey(letter));
        dispatcher().keyReleased(qe::letterKey(letter));
        frames(1);
    }
    void erase(Way way = Way::Tap) {
        if (way == Way::Tap) return tapNode(battle->eraser());
        dispatcher().keyPressed(qe::KeyCode::Eraser);
        dispatcher().keyReleased(qe::KeyCode::Eraser);
        frames(1);
    }
    void done(Way way = Way::Tap) {
        if (way == Way::Tap) return tapNode(battle->stage().doneButton);
        dispatcher().keyPressed(qe::KeyCode::Done);
        dispatcher().keyReleased(qe::KeyCode::Done);
        frames(1);
    }
    // Types `word` and submits it, then lets the done button re-arm.
    void play(const std::string& word, Way way = Way::Tap) {
        for (char c : word) press(c, way);
        done(way);
        advance(1.5f);
    }
    // Runs frames until `what` holds; false when it did not within `seconds`.
    bool advanceUntil(const std::function<bool()>& what, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (what()) return true;
            frames(1);
        }
        return what();
    }
    bool played(const std::string& effect) {
        auto effects = takeEffects();
        return std::find(effects.begin(), effects.end(), effect) != effects.end();
    }
    // The word that answers the opponent's last letter on these tables.
    std::string answer(const std::string& middle) const {
        return battle->startLetter + middle + battle->startLetter;
    }
    size_t vibrations() const { return qe::Device::recorded().size(); }

    WordBattle* battle = nullptr;
};

}  // namespace qm::test
