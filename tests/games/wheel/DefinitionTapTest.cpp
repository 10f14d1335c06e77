// Taps on found words of the letter-wheel games: the definition bubble, and the game's own
// touches going on as before while it shows.
#include <gtest/gtest.h>

#include <optional>

#include "engine/nodes/DrawOrder.h"
#include "engine/nodes/Label.h"
#include "engine/runtime/Director.h"
#include "games/wheel/CrossGameFixture.h"
#include "games/wheel/CrossGrid.h"
#include "kit/DefinitionBubble.h"
#include "kit/globals.h"

namespace qm {
namespace {

using test::CrossFixtureWord;
using test::CrossGameFixture;
using test::TestLevel;
using test::WheelGameFixture;

// The bubble's word on the running screen, or nothing while none shows.
std::optional<std::string> shown() {
    std::optional<std::string> word;
    qe::forEachInDrawOrder(qe::Director::getInstance().getRunningScene(), [&](qe::Node* n) {
        // The walk goes on after a match, so with two bubbles up the word of the one drawn last
        // would be returned. The cast is unchecked: a node of this name has to be a Label.
        if (n->getName() == "definitionWord") word = static_cast<qe::Label*>(n)->getString();
    });
    return word;
}

class DefinitionTapTest : public WheelGameFixture {
  protected:
    // Level 3 of episode 1, "WTAH": HAT and WHAT found, THAW not.
    void playWithTwoFound() {
        play(0, 2);
        trace("HAT");
        trace("WHAT");
    }
    // Taps the first letter of the row. Letters of a row not yet found are there too, at opacity
    // 0, so the tap has a place to land either way.
    void tapRow(int answer) { tapNode(screen()->answerLetter(answer, 0)); }
};

TEST_F(DefinitionTapTest, AFoundRowShowsItsWordAndARowNotFoundShowsNothing) {
    struct Case {
        int row;
        std::optional<std::string> word;
    };
    const Case cases[] = {{0, "HAT"}, {1, "WHAT"}, {2, std::nullopt}};
    playWithTwoFound();
    for (const Case& c : cases) {
        tapRow(c.row);
        EXPECT_EQ(shown(), c.word) << c.row;
        // Outlasts the bubble's two seconds, so the empty result for row 2 cannot come from its
        // tap merely closing the bubble of WHAT.
        advance(2.1f);
    }
}

TEST_F(DefinitionTapTest, ATapOnAnotherFoundRowReplacesTheBubble) {
    playWithTwoFound();
    tapRow(0);
    tapRow(1);
    EXPECT_EQ(shown(), "WHAT");
    // shown() gives one word even if the old bubble still lay beneath the new one, so the bubbles
    // are counted as well.
    EXPECT_EQ(findAll([](qe::Node* n) { return n->getName() == "definitionBubble"; }).size(), 1u);
}

TEST_F(DefinitionTapTest, ATapElsewhereClosesItAndStillPressesTheButtonThere) {
    playWithTwoFound();
    tapRow(0);
    ASSERT_TRUE(shown());
    tapNode(screen()->hud().part(HudPart::Pause));
    EXPECT_FALSE(shown());
    EXPECT_EQ(isPushScene, 1);
}

TEST_F(DefinitionTapTest, ClosesByItselfTwoSecondsLater) {
    playWithTwoFound();
    tapRow(1);
    advance(1.9f);
    EXPECT_EQ(shown(), "WHAT");
    advance(0.2f);
    EXPECT_FALSE(shown());
}

TEST_F(DefinitionTapTest, ADragStartedOnTheWheelWhileItShowsStillTracesAWord) {
    playWithTwoFound();
    tapRow(0);
    ASSERT_TRUE(shown());
    // The finger-down that closes the bubble is also the one that begins this trace, so THAW is
    // found only if that touch still reaches the wheel.
    trace("THAW");
    EXPECT_FALSE(shown());
    EXPECT_TRUE(screen()->isFound(2));
}

TEST_F(DefinitionTapTest, AWordOutsideTheDefinitionsSaysSo) {
    struct Case {
        TestLevel level;
        bool defined;
    };
    // Both cases use the key of episode 1 level 1, so the same play(0, 0) opens each once its file
    // is written.
    const Case cases[] = {
        {{1, 1, "ECAP", {"ACE", "CAPE"}, {}}, true},
        {{1, 1, "QXZ", {"QXZ", "ZXQ"}, {}}, false},
    };
    for (const Case& c : cases) {
        writeLevels({c.level});
        play(0, 0);
        trace(c.level.answers[0]);
        tapRow(0);
        const qe::Label* text = findLabelByName("definitionText");
        ASSERT_NE(text, nullptr) << c.level.option;
        EXPECT_FALSE(text->getString().empty());
        // Compares two truths: the fallback text has to show exactly when the word has no
        // definition, so ACE must differ from it and QXZ must equal it.
        EXPECT_EQ(text->getString() == DefinitionBubble::kNoDefinition, !c.defined)
            << c.level.option << ": " << text->getString();
    }
}

using CrossDefinitionTapTest = CrossGameFixture;

TEST_F(CrossDefinitionTapTest, ACellShowsItsFoundWordTheAcrossOneWhereTwoShareIt) {
    // ARC down and ACE across share the A; RACE across shares ARC's R and is not found.
    const std::vector<CrossFixtureWord> words = {
        {"ARC", CrossDirection::Down, 2, 2},
        {"ACE", CrossDirection::Across, 2, 2},
        {"RACE", CrossDirection::Across, 3, 2},
    };
    struct Case {
        CrossCell cell;
        std::optional<std::string> word;
    };
    // Cells are row, then column. (2,2) belongs to ARC and ACE, both found, and the across word
    // wins. (3,2) belongs to ARC and RACE, but RACE is not found, so ARC shows. (3,4) is the C of
    // RACE alone and shows nothing.
    const Case cases[] = {
        {{2, 2}, "ACE"}, {{2, 4}, "ACE"}, {{4, 2}, "ARC"}, {{3, 2}, "ARC"}, {{3, 4}, std::nullopt},
    };
    CrossPzl* game = playCross(4, "ACER", words);
    trace("ARC");
    trace("ACE");
    ASSERT_FALSE(game->board().isFound(2));
    for (const Case& c : cases) {
        const qe::Vec2 at = crossCellCentre(game->board().look(), c.cell);
        tap(at.x, at.y);
        EXPECT_EQ(shown(), c.word) << c.cell.row << "," << c.cell.column;
        advance(2.1f);
    }
}

}  // namespace
}  // namespace qm
