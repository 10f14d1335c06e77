/*
 * Builds each answer as a row of boxes with three nodes per letter, then finds the row under a
 * touch, plays the found effects and reveals hints on those nodes. build has to run first, because
 * the other methods look rows up in what it stored. Progress is not kept in a separate field: a
 * label's opacity carries it, and the caller passes in which answers are found. A find plays out
 * through actions on the nodes and a timer on the layer, so showFound returns before the stamp
 * begins.
 */
#include "games/wheel/AnswerBoard.h"

#include <cctype>
#include <cstdio>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/device/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "kit/PhoneSqueeze.h"
#include "kit/globals.h"

namespace qm {

namespace {

// The top row and the row spacing depend on the number of answers.
struct RowLayout {
    int answers;
    float top, spacing;
};
constexpr RowLayout kRowLayouts[] = {{5, 890, 75}, {4, 870, 85}, {3, 830, 90}};
// The 0 is never compared. This entry serves every count missing from the table, so two answers
// stand at 790 and 690.
constexpr RowLayout kOtherRowLayout{0, 790, 100};
constexpr float kBoxSpacing = 90;
constexpr float kRowCentreX = 384;
constexpr const char* kEmptyBox = "box_empty.png";
constexpr const char* kFilledBox = "box_set_button.png";
constexpr const char* kFont = "calibrib.ttf";
constexpr float kLetterSize = 60;
constexpr float kLetterDrop = 4;  // below the box centre
constexpr qe::Color3B kFoundColour{113, 4, 4};
constexpr const char* kRowEffectFormat = "particle_texture_%d.plist";

// Found: letters and filled boxes stamp in from three times their size; empty boxes pop.
constexpr float kStampGrow = 3;
constexpr float kStampGrowSeconds = 0.3f;
constexpr float kStampShrinkSeconds = 0.2f;
constexpr float kPopPeak = 1.1f;
constexpr float kPopSeconds = 0.1f;
constexpr float kPopSettleSeconds = 0.2f;
// Found again: two pulses.
constexpr float kAgainPeak = 1.1f;
constexpr float kAgainGrowSeconds = 0.3f;
constexpr float kAgainShrinkSeconds = 0.2f;
constexpr int kAgainPulses = 2;

const RowLayout& rowLayout(int answers) {
    for (const RowLayout& layout : kRowLayouts)
        if (layout.answers == answers) return layout;
    return kOtherRowLayout;
}

std::string rowEffect(size_t length) {
    // 40 characters fit any int: 17 before the number, at most 11 for it, 6 after it and the
    // terminator.
    char name[40];
    std::snprintf(name, sizeof name, kRowEffectFormat, static_cast<int>(length));
    return name;
}

}  // namespace

// Rows are appended to rows_, so call this once per board. Five answers start at 890 and step down
// by 75, which puts the fifth at 590.
void AnswerBoard::build(qe::Node* layer, const std::vector<std::string>& answers) {
    layer_ = layer;
    const RowLayout& layout = rowLayout(static_cast<int>(answers.size()));
    for (size_t k = 0; k < answers.size(); ++k) {
        const std::string& word = answers[k];
        const float y = layout.top - layout.spacing * static_cast<float>(k);
        // Moving left half a box spacing for each letter after the first keeps the row centred:
        // four letters run from 384 - 135 = 249 to 519.
        const float left = kRowCentreX - kBoxSpacing / 2 * static_cast<float>(word.size() - 1);
        Row row;
        for (size_t j = 0; j < word.size(); ++j) {
            const qe::Vec2 at{left + kBoxSpacing * static_cast<float>(j), y};
            Cell cell;
            cell.empty = qe::Sprite::create(kEmptyBox);
            cell.empty->setPosition(at);
            cell.empty->setScale(1, Scale_XY);
            layer->addChild(cell.empty);
            cell.filled = qe::Sprite::create(kFilledBox);
            cell.filled->setPosition(at);
            cell.filled->setScale(1, Scale_XY);
            cell.filled->setOpacity(0);
            layer->addChild(cell.filled, 1);
            // toupper is undefined for negative values other than EOF, which a plain char can
            // hold, hence the cast to unsigned char first.
            const char shown = static_cast<char>(std::toupper(static_cast<unsigned char>(word[j])));
            cell.letter = qe::Label::createWithTTF(std::string(1, shown), kFont, kLetterSize);
            cell.letter->setPosition(at.x, at.y - kLetterDrop);
            // A hidden letter has no height as well as no opacity, so whatever shows it must
            // restore both.
            cell.letter->setScale(1, 0);
            cell.letter->setOpacity(0);
            layer->addChild(cell.letter, 1);
            row.cells.push_back(cell);
        }
        row.effect = qe::ParticleSystem::create(rowEffect(word.size()));
        row.effect->setPosition(kRowCentreX, y);
        row.effect->setScale(1, Scale_XY);
        // Keeps the particles idle until showFound resets the system.
        row.effect->stopSystem();
        layer->addChild(row.effect, kEffectZ);
        rows_.push_back(std::move(row));
    }
}

// Neither index is checked, so a -1 from answerAt must be filtered out before it gets here.
qe::Label* AnswerBoard::letter(int answer, int index) const {
    return row(answer).cells[static_cast<size_t>(index)].letter;
}

qe::Sprite* AnswerBoard::emptyBox(int answer, int index) const {
    return row(answer).cells[static_cast<size_t>(index)].empty;
}

// Tests the empty boxes because a hidden letter has no height to hit. A point in a gap between
// boxes belongs to no answer.
int AnswerBoard::answerAt(qe::Vec2 point) const {
    for (size_t k = 0; k < rows_.size(); ++k)
        for (const Cell& cell : rows_[k].cells)
            if (cell.empty->getBoundingBox().containsPoint(point)) return static_cast<int>(k);
    return -1;
}

// After the 0.3 s delay the scale grows for another 0.3 s, and only then does the zero-length fade
// set opacity 255, so a letter without a hint first appears at 0.6 s at triple size and settles by
// 0.8 s.
void AnswerBoard::showFound(int answer) {
    auto stampIn = [] {
        return qe::Sequence::create(qe::DelayTime::create(kFoundDelay),
                                    scaleToStandard(kStampGrowSeconds, kStampGrow),
                                    qe::FadeIn::create(0), scaleToStandard(kStampShrinkSeconds));
    };
    const Row& found = row(answer);
    for (const Cell& cell : found.cells) {
        cell.empty->runAction(qe::Sequence::create(
            qe::DelayTime::create(kFoundDelay), qe::FadeIn::create(0),
            scaleToStandard(kPopSeconds, kPopPeak), scaleToStandard(kPopSettleSeconds)));
        cell.letter->setColor(kFoundColour);
        cell.letter->runAction(stampIn());
        cell.filled->runAction(stampIn());
    }
    qe::ParticleSystem* effect = found.effect;
    // The answer number in the key keeps the timers of two rows found in quick succession apart.
    layer_->scheduleOnce(
        [effect](float) {
            effect->resetSystem();
            qe::AudioEngine::playEffect("particle_SFX.mp3");
        },
        kFoundDelay, "rowEffect" + std::to_string(answer));
}

void AnswerBoard::pulseFound(int answer) {
    auto again = [] {
        return qe::Repeat::create(
            qe::Sequence::create(scaleToStandard(kAgainGrowSeconds, kAgainPeak),
                                 scaleToStandard(kAgainShrinkSeconds)),
            kAgainPulses);
    };
    for (const Cell& cell : row(answer).cells) {
        cell.empty->runAction(again());
        cell.letter->runAction(again());
        cell.filled->runAction(again());
    }
}

// found needs an entry for every row. Mark an answer there as soon as showFound starts, since its
// letters can still read opacity 0 until the stamp's fade and would otherwise be taken for hidden
// ones.
AnswerBoard::Revealed AnswerBoard::revealNextLetter(const std::vector<bool>& found) {
    for (size_t k = 0; k < rows_.size(); ++k) {
        if (found[k]) continue;
        const std::vector<Cell>& cells = rows_[k].cells;
        for (size_t j = 0; j < cells.size(); ++j) {
            qe::Label* label = cells[j].letter;
            if (label->getOpacity() != 0) continue;
            // Any value but 0 makes the next call move on to the following letter; staying below
            // 255 keeps a hint distinct from a find.
            label->setOpacity(254);
            label->setScale(1, Scale_XY);
            return {static_cast<int>(k), j + 1 == cells.size()};
        }
    }
    return {};
}

}  // namespace qm
