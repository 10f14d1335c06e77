/*
 * Checks the definition bubble in three steps: how a definition becomes text, how that text is
 * wrapped, and how the bubble is placed, coloured and closed. The bubble tests replace the look-up
 * with a fixed text, so no definitions file is involved. Placement is measured in screen
 * coordinates, because the node holding the bubble may be squeezed and lifted. A touch must close
 * the bubble and still reach the layer below.
 */
#include "kit/DefinitionBubble.h"

#include <sstream>

#include "engine/nodes/Label.h"
#include "kit/TextWrap.h"
#include "support/OverlayStageTest.h"

namespace qm::test {
namespace {

constexpr qe::Size kDesign{768, 1024};
// Two senses separated by a line break, each long enough to wrap, so a break from the text can be
// told from a wrapped one.
constexpr const char* kLongText =
    "noun: a round fruit with red or yellow or green skin and firm white flesh that grows on "
    "small trees in cool places and keeps well through the winter months\nverb: to pick the "
    "fruit of such a tree when it is ripe";

// Splits at line breaks and drops them; a break at the very end adds no empty line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Reduces spaces and line breaks alike to single spaces, so a text compares equal before and after
// wrapping.
std::string wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::string out;
    for (std::string word; in >> word;) out += word + " ";
    return out;
}

TEST(DefinitionTextTest, FormsComeFirstThenEachSenseWithItsPartOfSpeech) {
    struct Case {
        std::optional<Definition> definition;
        const char* text;
    };
    // An empty form leaves out the first line. A word without senses and a missing definition both
    // give the same fallback text.
    const Case cases[] = {
        {Definition{"child", "child", "", {{"noun", "a young person"}}}, "noun: a young person"},
        {Definition{"children", "child", "plural of", {{"noun", "a young person"}}},
         "plural of child\nnoun: a young person"},
        {Definition{"walk", "walk", "", {{"verb", "go on foot"}, {"noun", "a trip on foot"}}},
         "verb: go on foot\nnoun: a trip on foot"},
        {Definition{"zzz", "zzz", "", {}}, "No definition yet"},
        {std::nullopt, "No definition yet"},
    };
    for (const Case& c : cases) EXPECT_EQ(definitionText(c.definition), c.text);
}

class DefinitionBubbleTest : public OverlayStageTest {
  protected:
    // The text is captured by value, so it outlives this call. The ceiling is the highest point
    // the bubble may reach, by default the top of the screen.
    void attach(std::string text, float ceiling = kDesign.height) {
        DefinitionBubbleDef def = defaultDefinitionBubbleDef();
        def.describe = [text](const std::string&) { return text; };
        def.ceiling = ceiling;
        bubble.attach(host, 1, std::move(def));
    }

    DefinitionBubble bubble;
};

TEST_F(DefinitionBubbleTest, StaysInsideTheScreenAndUnderTheCeilingUnsqueezedWhereverTapped) {
    struct Case {
        qe::Vec2 tap;
        float squeeze;  // the host's vertical scale, lifted 113 as a squeezed game layer
        float ceiling;
    };
    // Taps in the middle, near corners and close under a lowered ceiling, some of them with the
    // host squeezed to 0.76 and lifted. Tap and ceiling are screen positions, not positions inside
    // the host.
    const Case cases[] = {
        {{384, 512}, 1, 1024},    {{2, 2}, 1, 1024},       {{766, 1022}, 1, 1024},
        {{700, 900}, 1, 940},     {{60, 300}, 0.76f, 949}, {{384, 930}, 0.76f, 949},
        {{766, 20}, 0.76f, 1024},
    };
    for (const Case& c : cases) {
        host->setScale(1, c.squeeze);
        host->setPosition(0, c.squeeze == 1 ? 0 : 113);
        attach(kLongText, c.ceiling);
        bubble.show("apple", c.tap);
        ASSERT_TRUE(bubble.isOpen());
        const qe::Rect box = bubble.node()->getWorldBoundingBox();
        const std::string at = std::to_string(c.tap.x) + "," + std::to_string(c.tap.y);
        EXPECT_GE(box.minX(), 0) << at;
        EXPECT_LE(box.maxX(), kDesign.width) << at;
        EXPECT_GE(box.minY(), 0) << at;
        EXPECT_LE(box.maxY(), c.ceiling) << at;
        // Drawn at one design unit per unit, whatever holds it.
        EXPECT_FLOAT_EQ(box.size.width, bubble.node()->getContentSize().width) << at;
        // The bubble has to undo the host's vertical scale, which costs some rounding, so the
        // height gets a tolerance. The width is not scaled.
        EXPECT_NEAR(box.size.height, bubble.node()->getContentSize().height, 0.05f) << at;
        // The tapped word stays in sight: the bubble is beside it, not over it.
        EXPECT_FALSE(box.containsPoint(c.tap) && c.tap.y > 40 && c.tap.y < c.ceiling - 40) << at;
    }
}

TEST_F(DefinitionBubbleTest,
       TheTextWrapsInsideThePanelUnderTheWordInCapitalsWithEachPartOfSpeechMarked) {
    attach(kLongText);
    bubble.show("apple", {384, 300});
    EXPECT_EQ(bubble.wordLabel()->getString(), "APPLE");
    const qe::Label* text = bubble.textLabel();
    const DefinitionBubbleDef def = defaultDefinitionBubbleDef();
    // The text has one line break of its own, so more than two lines prove that it was wrapped.
    EXPECT_GT(linesOf(text->getString()).size(), 2u);
    EXPECT_LE(text->getContentSize().width, def.width - 2 * def.sidePadding);
    const qe::Rect panel = bubble.node()->getWorldBoundingBox();
    const qe::Rect words = text->getWorldBoundingBox();
    EXPECT_GE(words.minY(), panel.minY());
    // y grows upwards, so the top of the text must lie at or below the bottom of the word.
    EXPECT_LE(words.maxY(), bubble.wordLabel()->getWorldBoundingBox().minY());
    // Each sense's part of speech stands out, its gloss does not.
    const std::string& shown = text->getString();
    // find() stops at the line break, and adding 1 gives the v of "verb:". Offset 4 is then the
    // colon, which is coloured too, and offset 6 the first letter of the gloss.
    const int verb = static_cast<int>(shown.find("\nverb:")) + 1;
    for (int head : {0, 4, verb, verb + 4})
        EXPECT_EQ(text->getLetterColor(head), def.headColour) << head;
    for (int gloss : {6, verb + 6}) EXPECT_NE(text->getLetterColor(gloss), def.headColour) << gloss;
}

TEST_F(DefinitionBubbleTest, TheNextTouchClosesItAndStillReachesTheGameOneBubbleAtATime) {
    attach("noun: a fruit");
    bubble.show("apple", {384, 500});
    qe::Node* first = bubble.node();
    bubble.show("pear", {384, 500});
    EXPECT_NE(bubble.node(), first);
    // Showing a second word replaces the first bubble instead of adding another to the host.
    EXPECT_EQ(host->getChildrenCount(), 1u);
    EXPECT_EQ(bubble.wordLabel()->getString(), "PEAR");
    // On the bubble itself, then elsewhere: each touch closes it and goes on below.
    for (qe::Vec2 at :
         {bubble.node()->getWorldBoundingBox().origin + qe::Vec2{50, 20}, qe::Vec2{20, 20}}) {
        // Opened again for each touch, since the touch before has closed it. Word and tap stay the
        // same, so the point worked out above still lies on the bubble.
        bubble.show("pear", {384, 500});
        const int before = below->touches;
        tap(at.x, at.y);
        EXPECT_FALSE(bubble.isOpen());
        EXPECT_EQ(host->getChildrenCount(), 0u);
        EXPECT_EQ(below->touches, before + 1);
    }
}

TEST_F(DefinitionBubbleTest, ClosesByItselfTwoSecondsAfterItOpened) {
    attach("noun: a fruit");
    bubble.show("apple", {384, 500});
    // Checked at 1.9 and 2.1 seconds, on either side of the limit, so the result doesn't hang on a
    // single frame.
    advance(1.9f);
    EXPECT_TRUE(bubble.isOpen());
    advance(0.2f);
    EXPECT_FALSE(bubble.isOpen());
    EXPECT_EQ(host->getChildrenCount(), 0u);
}

TEST_F(DefinitionBubbleTest, WrappedLinesFitKeepEveryWordAndALimitEndsInAnEllipsis) {
    qe::TextStyle style;
    style.fontFile = "calibrib.ttf";
    style.fontSize = 32;
    struct Case {
        std::string text;
        float width;
        int maxLines;
    };
    // A maxLines of 0 means no limit, and then no word may be lost. With a limit of 3 the rest of
    // the text is cut off.
    const Case cases[] = {
        {kLongText, 540, 0},
        {kLongText, 200, 0},
        {"short", 540, 0},
        {"a incomprehensibilities b", 120, 0},  // a word wider than a line: alone on it
        {kLongText, 540, 3},
    };
    for (const Case& c : cases) {
        const std::string wrapped = wrapText(c.text, style, c.width, c.maxLines);
        const std::vector<std::string> lines = linesOf(wrapped);
        for (const std::string& line : lines) {
            // A single word may be wider than the line, as it cannot be broken; lines with a space
            // in them must fit.
            const bool oneWord = line.find(' ') == std::string::npos;
            EXPECT_TRUE(oneWord || qe::layoutText(line, style).size.width <= c.width)
                << c.width << ": " << line;
        }
        if (c.maxLines == 0) {
            EXPECT_EQ(wordsOf(wrapped), wordsOf(c.text)) << c.width;
        } else {
            EXPECT_EQ(static_cast<int>(lines.size()), c.maxLines);
            // The ellipsis takes three bytes in UTF-8, hence the last three of the line.
            EXPECT_EQ(lines.back().substr(lines.back().size() - 3), "\u2026");
        }
    }
}

}  // namespace
}  // namespace qm::test
