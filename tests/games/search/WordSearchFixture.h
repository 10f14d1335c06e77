#pragma once

#include <string>
#include <vector>

#include "app/Screens.h"
#include "app/StoreSeeding.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/runtime/Director.h"
#include "games/search/WordSearch.h"
#include "kit/Wallet.h"
#include "kit/globals.h"
#include "support/GameTest.h"

namespace qm::test {

// Word Search on the shipped words with the store as at first launch (the tutorial still
// ahead unless a test ends it), every screen registered, Scale_XY as on the phone. Words
// are dragged the way a finger does: down on a letter, four moves to each next cell, up.
class WordSearchFixture : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Scale_XY = 0.76f;
        seedStore(qe::UserDefault::getInstance());
        registerScreens();
        // Only the tests of the rate-us popup want it.
        store().setBoolForKey("FirstTimeRateUs", true);
    }
    static qe::UserDefault& store() { return qe::UserDefault::getInstance(); }
    static void endTutorial() { store().setBoolForKey("WordSearchHint", true); }

    // Runs level `level` (0-based) of `category` until touches are on.
    WordSearch* play(int category, int level) {
        whichLevel = category;
        whichSubLevel = level;
        qe::Scene* scene = WordSearch::createScene();
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        run(scene);
        advance(WordSearch::kStartLockSeconds + 0.1f);
        return game();
    }
    WordSearch* game() const {
        qe::Scene* scene = qe::Director::getInstance().getRunningScene();
        return scene ? dynamic_cast<WordSearch*>(scene->getMainLayer()) : nullptr;
    }

    struct Cell {
        int row, column;
    };
    // The cells of word `w` in reading order.
    std::vector<Cell> cellsOf(int w) const {
        std::vector<Cell> cells;
        for (size_t i = 0; i < game()->word(w).size(); ++i) cells.push_back({px[w][i], py[w][i]});
        return cells;
    }
    qe::Vec2 at(Cell c) const { return game()->letter(c.row, c.column)->getPosition(); }
    // Down on the first cell, through the others, and (unless `lift` is false) up.
    void drag(const std::vector<Cell>& cells, bool lift = true) {
        down(at(cells.front()).x, at(cells.front()).y);
        frames(1);
        for (size_t i = 1; i < cells.size(); ++i) moveTo(cells[i - 1], cells[i]);
        if (lift) {
            up(at(cells.back()).x, at(cells.back()).y);
            frames(1);
        }
    }
    void moveTo(Cell from, Cell to) {
        const qe::Vec2 a = at(from), b = at(to);
        for (int step = 1; step <= 4; ++step) {
            const qe::Vec2 p = a + (b - a) * (static_cast<float>(step) / 4);
            move(p.x, p.y);
            frames(1);
        }
    }
    void dragWord(int w) { drag(cellsOf(w)); }
    void solve() {
        for (int w = 0; w < game()->wordCount(); ++w)
            if (!game()->wordDone(w)) dragWord(w);
    }
    // The first word that does not read the same backwards.
    int oneWayWord() const {
        for (int w = 0; w < game()->wordCount(); ++w) {
            const std::string& s = game()->word(w);
            if (!std::equal(s.begin(), s.end(), s.rbegin())) return w;
        }
        return 0;
    }
    static int coins() { return wallet::balance(); }
};

}  // namespace qm::test
