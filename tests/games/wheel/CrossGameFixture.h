#pragma once

#include <string>
#include <vector>

#include "games/wheel/CrossPzl.h"
#include "games/wheel/WheelGameFixture.h"

namespace qm::test {

// One word of a fixture level and where it lies.
struct CrossFixtureWord {
    std::string word;
    CrossDirection direction;
    int row, column;
};

// Word Cross on levels a test lays out itself (the shipped level file still serves the
// levels that follow), with the fixture's store, stand-ins and tracing.
class CrossGameFixture : public WheelGameFixture {
  protected:
    // Runs `words` on the wheel `option` as level index `index` until its letters are in
    // place and touches are on.
    CrossPzl* playCross(int index, const std::string& option,
                        const std::vector<CrossFixtureWord>& words);
    // Runs the shipped level `index`.
    CrossPzl* playShipped(int index);
    CrossPzl* cross() const;
    std::vector<qe::Sprite*> letters() const override;
    // Presses the hint and lets its button re-arm.
    void hint();
    int counter() const;

  private:
    CrossPzl* start(qe::Scene* scene);
    // Fixture layouts live as long as the test: the screen keeps a pointer to its layout.
    std::vector<std::unique_ptr<CrossLayout>> layouts_;
};

}  // namespace qm::test
