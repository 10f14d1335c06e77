/*
 * Lays the crossword's cells on a layer and tracks which words are found by tracing, by hints or
 * through their crossings. build comes first and expects a fresh board, since it appends to the
 * cell lists and the sparkles. It also records, for each grid cell, the letters lying on it, and
 * the crossing rules use that index to get from one word to another. check marks a find, animates
 * it and then updates the crossing words. revealLetter marks no word found: it hands a completed
 * word back to its caller, and only check turns that into a find.
 */
#include "games/wheel/CrossBoard.h"

#include <algorithm>
#include <cctype>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/device/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "kit/PhoneSqueeze.h"

namespace qm {

namespace {

constexpr const char* kFont = "calibrib.ttf";
constexpr float kLetterDrop = 3;  // below the cell centre
constexpr qe::Color3B kFoundColour{113, 4, 4};
constexpr const char* kSparkle = "particle_texture_white.plist";
constexpr float kSparkleScale = 0.5f;

// The order of these values matters. Below kJustFound a label does not show the letter itself,
// which is what pulseWhereShown tests, and only kHidden leaves a letter open to a hint. The values
// 1 and 3 are too faint to see, so the state can change before the picture does.
constexpr uint8_t kHidden = 0;
constexpr uint8_t kFilledByLater = 1;
constexpr uint8_t kJustFound = 3;
constexpr uint8_t kHinted = 254;

// Found: cells and letters stamp in from three times their size, the letters later.
constexpr float kStampGrow = 3;
constexpr float kStampGrowSeconds = 0.3f;
constexpr float kStampShrinkSeconds = 0.2f;
constexpr float kStampRestSeconds = 0.2f;
// Found again: two pulses.
constexpr float kAgainPeak = 1.1f;
constexpr float kAgainGrowSeconds = 0.3f;
constexpr float kAgainShrinkSeconds = 0.2f;
constexpr int kAgainPulses = 2;
// The longest tails a hint looks along when it completes a word: all shared cells, or all
// own letters already showing.
constexpr int kSharedTailLimit = 6;
constexpr int kShowingTailLimit = 5;

// One pulse takes 0.3 + 0.2 s, so the whole action lasts one second and ends at the standard
// scale.
qe::FiniteTimeAction* pulseTwice() {
    return qe::Repeat::create(qe::Sequence::create(scaleToStandard(kAgainGrowSeconds, kAgainPeak),
                                                   scaleToStandard(kAgainShrinkSeconds)),
                              kAgainPulses);
}

}  // namespace

// The wide grid's 13 columns are the row stride for both grids, so one array size serves either.
// Row 2, column 3 gives 2 * 13 + 3 = 29; on the small grid columns 8 to 12 stay empty.
size_t CrossBoard::gridIndex(CrossCell cell) {
    return static_cast<size_t>(cell.row) * static_cast<size_t>(kCrossWideGridColumns) +
           static_cast<size_t>(cell.column);
}

void CrossBoard::build(qe::Node* layer, int levelIndex, std::vector<std::string> words,
                       const CrossLayout* layout) {
    layer_ = layer;
    look_ = &crossGridLookFor(levelIndex);
    words_ = std::move(words);
    placement_ = funLevels(levelIndex, words_, layout);
    const size_t n = words_.size();
    found_.assign(n, false);
    crossFill_.assign(n, 0);
    cells_.resize(n);
    size_t longest = 0;
    for (size_t k = 0; k < n; ++k) {
        buildCells(static_cast<int>(k));
        longest = std::max(longest, cells_[k].size());
    }
    // A shared cell shows one background: the earliest word's.
    for (const std::vector<Sharer>& sharing : sharers_)
        for (size_t s = 1; s < sharing.size(); ++s)
            emptyCell(sharing[s].word, sharing[s].letter)->setOpacity(0);
    // sparkle() uses one emitter per letter, starting from index 0, so the longest word's length
    // is enough for every word. They start stopped and are reused from find to find.
    for (size_t i = 0; i < longest; ++i) {
        qe::ParticleSystem* sparkle = qe::ParticleSystem::create(kSparkle);
        sparkle->setScale(kSparkleScale);
        sparkle->stopSystem();
        layer_->addChild(sparkle, kEffectZ);
        sparkles_.push_back(sparkle);
    }
}

void CrossBoard::buildCells(int word) {
    const size_t k = static_cast<size_t>(word);
    const qe::Vec2 rest = standardScale();
    for (size_t i = 0; i < placement_.cells[k].size(); ++i) {
        const qe::Vec2 at = placement_.cellPos[k][i];
        Cell cell;
        cell.empty = qe::Sprite::create(look_->emptyImage);
        cell.empty->setPosition(at);
        cell.empty->setScale(rest.x, rest.y);
        layer_->addChild(cell.empty);
        cell.filled = qe::Sprite::create(look_->filledImage);
        cell.filled->setPosition(at);
        cell.filled->setScale(rest.x, rest.y);
        cell.filled->setOpacity(0);
        layer_->addChild(cell.filled, 1);
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF.
        const char shown =
            static_cast<char>(std::toupper(static_cast<unsigned char>(words_[k][i])));
        cell.letter = qe::Label::createWithTTF(std::string(1, shown), kFont, look_->letterSize);
        cell.letter->setPosition(at.x, at.y - kLetterDrop);
        // Zero height keeps the letter from drawing whatever its opacity. The stamp or a hint
        // later gives it its real scale.
        cell.letter->setScale(1, 0);
        cell.letter->setOpacity(kHidden);
        cell.letter->setTag(placement_.sharedMark[k][i]);
        layer_->addChild(cell.letter, 1);
        cells_[k].push_back(cell);
        // build calls this in word order, so each list is sorted by word and its first entry is
        // the earliest word on the cell. build, hintBox and foundWordAt depend on that.
        sharers_[gridIndex(placement_.cells[k][i])].push_back({word, static_cast<int>(i)});
    }
}

// Every entry is compared, without stopping at the first match, so a word listed twice is handled
// at each place. A new find outranks a repeat: if one copy was already found and another was not,
// the result is Found.
WheelBoard::Spelled CrossBoard::check(const std::string& word) {
    WheelBoard::Spelled spelled = WheelBoard::Spelled::Wrong;
    for (size_t k = 0; k < words_.size(); ++k) {
        if (word != words_[k]) continue;
        const int found = static_cast<int>(k);
        if (found_[k]) {
            pulseWhereShown(found);
            if (spelled == WheelBoard::Spelled::Wrong) spelled = WheelBoard::Spelled::FoundAgain;
            continue;
        }
        found_[k] = true;
        ++foundCount_;
        // stamp has to run before hintBox. It lifts the word's letters from kHidden to kJustFound,
        // and hintBox looks for just such labels to mark the earlier words on the same cells.
        stamp(found);
        hintBox();
        wordFill(found);
        sparkle(found);
        spelled = WheelBoard::Spelled::Found;
    }
    return spelled;
}

void CrossBoard::stamp(int word) {
    for (const Cell& cell : cells_[static_cast<size_t>(word)]) {
        cell.filled->setLocalZOrder(kFoundZ);
        cell.filled->runAction(qe::Sequence::create(
            scaleToStandard(kStampGrowSeconds, kStampGrow), qe::FadeIn::create(0),
            scaleToStandard(kStampShrinkSeconds), qe::DelayTime::create(kStampRestSeconds)));
        cell.letter->setLocalZOrder(kFoundZ);
        cell.letter->setOpacity(kJustFound);
        cell.letter->setColor(kFoundColour);
        cell.letter->runAction(qe::Sequence::create(
            qe::DelayTime::create(kFoundDelay), scaleToStandard(kStampGrowSeconds, kStampGrow),
            qe::FadeIn::create(0), scaleToStandard(kStampShrinkSeconds)));
    }
}

void CrossBoard::sparkle(int word) {
    std::vector<qe::Vec2> places;
    for (const Cell& cell : cells_[static_cast<size_t>(word)])
        places.push_back(cell.filled->getPosition());
    // The callback captures this, so the board must still exist when the layer's timer fires. The
    // word's number in the key keeps the timers of two words found close together apart.
    layer_->scheduleOnce(
        [this, places](float) {
            for (size_t i = 0; i < places.size(); ++i) {
                sparkles_[i]->setPosition(places[i]);
                sparkles_[i]->resetSystem();
            }
            qe::AudioEngine::playEffect("particle_SFX.mp3");
        },
        kFoundDelay, "cellEffects" + std::to_string(word));
}

// Goes through all letters on each cell, not just the word's own, because a word found through its
// crossings has hidden labels. Where two traced words cross, the parts of both pulse.
void CrossBoard::pulseWhereShown(int word) {
    for (const CrossCell& cell : placement_.cells[static_cast<size_t>(word)]) {
        for (const Sharer& s : sharers_[gridIndex(cell)]) {
            const Cell& parts = at(s.word, s.letter);
            // A word completed through its crossings shows on its cells through theirs.
            if (!isFound(s.word) || parts.letter->getOpacity() < kJustFound) continue;
            parts.filled->runAction(pulseTwice());
            parts.letter->runAction(pulseTwice());
        }
    }
}

// Scans the whole board, and repeating it changes nothing further. With three words on a cell and
// only the last one showing, a single pass marks both earlier labels. It works in one direction
// only: a later word's label is not marked from an earlier one, since its tag already keeps hints
// away.
void CrossBoard::hintBox() {
    for (const std::vector<Sharer>& sharing : sharers_) {
        for (size_t later = 1; later < sharing.size(); ++later) {
            if (letter(sharing[later].word, sharing[later].letter)->getOpacity() == kHidden)
                continue;
            for (size_t earlier = 0; earlier < later; ++earlier) {
                qe::Label* label = letter(sharing[earlier].word, sharing[earlier].letter);
                if (label->getOpacity() == kHidden) label->setOpacity(kFilledByLater);
            }
        }
    }
}

void CrossBoard::wordFill(int word) {
    for (const CrossCell& cell : placement_.cells[static_cast<size_t>(word)]) {
        const size_t index = gridIndex(cell);
        // Each grid cell is counted once, however many found words cross it. A three-letter word
        // is therefore found when its third cell is filled. No recursion is needed for it, because
        // by then all its own cells are already marked as filled. Words without cells are in no
        // sharer list, so they can only be found through check.
        if (filled_[index]) continue;
        filled_[index] = true;
        for (const Sharer& s : sharers_[index]) {
            const size_t other = static_cast<size_t>(s.word);
            if (s.word == word || found_[other]) continue;
            // Every cell of it lies on found words: found, its own labels left hidden.
            if (++crossFill_[other] == static_cast<int>(cells_[other].size())) {
                found_[other] = true;
                ++foundCount_;
            }
        }
    }
}

// The direction is read from the first two cells, so a word with fewer than two cells counts as
// not across.
bool CrossBoard::isAcross(int word) const {
    const std::vector<CrossCell>& cells = placement_.cells[static_cast<size_t>(word)];
    return cells.size() > 1 && cells[1].row == cells[0].row;
}

std::optional<std::string> CrossBoard::foundWordAt(qe::Vec2 point) const {
    for (size_t k = 0; k < cells_.size(); ++k) {
        for (size_t i = 0; i < cells_[k].size(); ++i) {
            // The empty sprite marks the touch area even where its opacity is 0. If no word on the
            // cell is found, the search goes on. If down word 1 and across word 4 are both found
            // here, word 4 is returned.
            if (!cells_[k][i].empty->getBoundingBox().containsPoint(point)) continue;
            std::optional<int> chosen;
            // Sharers come in word order, so the first across one wins, else the first.
            for (const Sharer& s : sharers_[gridIndex(placement_.cells[k][i])]) {
                if (!isFound(s.word)) continue;
                if (!chosen || (isAcross(s.word) && !isAcross(*chosen))) chosen = s.word;
            }
            if (chosen) return words_[static_cast<size_t>(*chosen)];
        }
    }
    return std::nullopt;
}

// An empty result can mean that a letter was shown without completing its word, or that no word is
// left to find.
std::optional<std::string> CrossBoard::revealLetter() {
    for (size_t k = 0; k < words_.size(); ++k) {
        if (found_[k]) continue;
        for (size_t i = 0; i < cells_[k].size(); ++i) {
            qe::Label* label = cells_[k][i].letter;
            // A shared cell of a later word is shown by the earlier word, never directly.
            if (label->getOpacity() != kHidden || label->getTag() != 0) continue;
            label->setOpacity(kHinted);
            const qe::Vec2 rest = standardScale();
            label->setScale(rest.x, rest.y);
            if (hintCompletes(static_cast<int>(k), static_cast<int>(i))) return words_[k];
            return std::nullopt;
        }
    }
    // No hidden letter of its own is left: the hint completes a word instead.
    for (size_t k = 0; k < words_.size(); ++k)
        if (!found_[k]) return words_[k];
    return std::nullopt;
}

bool CrossBoard::hintCompletes(int word, int shown) const {
    const std::vector<Cell>& cells = cells_[static_cast<size_t>(word)];
    const int tail = static_cast<int>(cells.size()) - 1 - shown;
    if (tail == 0) return true;
    bool allShared = true;
    bool allOwnShowing = true;
    for (size_t i = static_cast<size_t>(shown) + 1; i < cells.size(); ++i) {
        const qe::Label* label = cells[i].letter;
        allShared = allShared && label->getTag() == 1;
        allOwnShowing = allOwnShowing && label->getTag() == 0 && label->getOpacity() != kHidden;
    }
    // In a five-letter word with letter 2 just shown, the tail is 2. Two shared cells complete the
    // word, and so do two own letters already showing, but one of each does not.
    return (allShared && tail <= kSharedTailLimit) || (allOwnShowing && tail <= kShowingTailLimit);
}

}  // namespace qm
