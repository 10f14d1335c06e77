#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/runtime/ScreenRegistry.h"
#include "games/wheel/WordConnect.h"
#include "support/GameTest.h"

namespace qm::test {

// One level of the level file the fixture writes ("Word_<episode>_<level>", 1-based).
struct TestLevel {
    int episode, level;
    std::string option;
    std::vector<std::string> answers;
    std::vector<std::string> bonusWords;
};

// The screens of other branches, replaced by stand-ins that record how they were shown
// and keep the protocol (isPushScene / isTyping / isRateUsPopup) the way the real ones do.
struct StandIns {
    std::map<std::string, int> shown;  // "ShopScreen" → times shown
    int count(const std::string& name) const {
        auto it = shown.find(name);
        return it == shown.end() ? 0 : it->second;
    }
};

// Word Connect on a level file of its own (the assets otherwise as shipped), the store
// seeded as at first launch, Scale_XY as on the phone, and the stand-ins registered.
// Every level of episode 1 exists unless a test writes other levels.
class WheelGameFixture : public GameTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a level file with exactly these levels and makes it the one the game reads.
    void writeLevels(const std::vector<TestLevel>& levels);
    // The default file: episode 1 level 1 "TAE" (TEA, ATE; bonus EAT, ETA), level 2 "DEEG"
    // (GEE, EDGE), level 3 "WTAH" (HAT, WHAT, THAW; bonus HAW), the others "UNR" (RUN,
    // URN), and episode 2 level 1 "UNR".
    static std::vector<TestLevel> defaultLevels();

    // Runs Word Connect at (episode, level), 0-based, until its letters are in place and
    // touches are on.
    WordConnect* play(int episode, int level);
    WordConnect* screen() const;
    // The letter buttons (in option order) and the centre of a free one showing `letter`
    // that is not in `skip`.
    virtual std::vector<qe::Sprite*> letters() const;
    qe::Sprite* letterButton(char letter, const std::vector<qe::Sprite*>& skip = {}) const;
    // Traces `word` finger down, over each letter's centre, up; then lets the effects play.
    void trace(const std::string& word, float settleSeconds = 1.0f);
    // Finds every answer of the running level.
    void solve();

    int coins() const;
    void setCoins(int coins);

    StandIns standIns;
    // False: the real screens of the other parts of the game, as registered.
    bool withStandIns = true;

  private:
    std::string assetRoot_;
    std::string dataDir_;
    std::vector<std::pair<std::string, qe::ScreenEntry>> savedEntries_;
    int levelFiles_ = 0;
};

}  // namespace qm::test
