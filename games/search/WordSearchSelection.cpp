#include <cstdlib>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/device/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/TextureCache.h"
#include "games/search/SearchActions.h"
#include "games/search/WordSearch.h"
#include "games/search/WordSearchLayout.h"
#include "kit/ButtonPress.h"
#include "kit/Overlay.h"
#include "kit/PhoneSqueeze.h"
#include "kit/globals.h"

// The drag along the letters, the selection marks and the word check of WordSearch.
namespace qm {

namespace {

using namespace search;

// Seconds.
constexpr float kHandAimDelay = 1.0f;
constexpr float kFoundLetterStep = 0.1f;
constexpr float kFoundGrow = 1.5f;
constexpr float kFoundGrowSeconds = 0.3f;
constexpr float kFoundSettleSeconds = 0.2f;
constexpr float kFoundRest = 0.2f;
constexpr float kWiggleGrow = 1.1f;
constexpr float kWiggleGrowSeconds = 0.3f;
constexpr float kWiggleSettleSeconds = 0.2f;

int sign(int v) {
    return (v > 0) - (v < 0);
}

}  // namespace

bool WordSearch::ignoresTouches() const {
    // The hint button's one action is its slide-in, its press, or the wrong-word pause.
    return isRateUsPopup || overlayIsUp() || hint_->getNumberOfRunningActions() == 1;
}

void WordSearch::onTouchDown(qe::Vec2 point) {
    location = point;
    if (ignoresTouches()) return;
    auto hit = [&](qe::Sprite* button) { return button->getBoundingBox().containsPoint(point); };
    if (hit(pause_) && pause_->getNumberOfRunningActions() == 0) {
        pressPause();
    } else if (hit(freeCoins_) && freeCoins_->getOpacity() == kArmed) {
        pressFreeCoins();
    } else if (hit(coinBox_) && coinBox_->getOpacity() == kArmed) {
        pressCoinBox();
    } else if (hit(hint_) && foundCount < plan_.words && hint_->getOpacity() == kArmed) {
        pressHint();
    } else if (selLen == 0) {
        if (std::optional<Cell> cell = cellAt(point, [](qe::Label* l) {
                return l->getTag() == kIdleTag && l->getOpacity() == kArmed;
            }))
            selectFirst(*cell);
    }
}

std::optional<WordSearch::Cell> WordSearch::cellAt(
    qe::Vec2 point, const std::function<bool(qe::Label*)>& qualifies) const {
    for (int r = 0; r < plan_.gridSize; ++r)
        for (int c = 0; c < plan_.gridSize; ++c) {
            qe::Label* l = letter(r, c);
            if (qualifies(l) && l->getBoundingBox().containsPoint(point)) return Cell{r, c};
        }
    return std::nullopt;
}

void WordSearch::onTouchMoved(qe::Vec2 point) {
    location = point;
    if (ignoresTouches()) return;
    for (int r = 0; r < plan_.gridSize; ++r) {
        for (int c = 0; c < plan_.gridSize; ++c) {
            qe::Label* l = letter(r, c);
            if (!l->getBoundingBox().containsPoint(point) || l->getOpacity() != kArmed) continue;
            const Cell cell{r, c};
            if (l->getTag() == kIdleTag) {
                if (selLen == 0) {
                    selectFirst(cell);
                    return;
                }
                const bool neighbour = std::abs(r - selStart.row) <= 1 &&
                                       std::abs(c - selStart.column) <= 1 && !(cell == selStart);
                if ((selLen == 1 && neighbour) || (selLen >= 2 && cell == selNext)) {
                    extendTo(cell);
                    return;
                }
            } else if (selLen >= 1 && l->getTag() == selLen - 2) {
                backtrack(cell);
                return;
            }
        }
    }
}

void WordSearch::markSelected(Cell cell) {
    const int colour = foundCount + 1;
    letter(cell.row, cell.column)->setColor(kPalette[colour]);
    cellSprite(cell.row, cell.column)->setTexture(cellImage(colour));
}

void WordSearch::selectFirst(Cell cell) {
    if (tutorial_) {
        unschedule("aimHand");
        hand_->stopAllActions();
        hand_->setPosition(kOffScreen);
    }
    qe::AudioEngine::playEffect("button_tap.mp3");
    qe::Label* l = letter(cell.row, cell.column);
    l->setTag(0);
    l->setOpacity(kBusy);
    selection += l->getString();
    selStart = selEnd = cell;
    selRows[0] = cell.row;
    selCols[0] = cell.column;
    markSelected(cell);
    selLen = 1;
}

void WordSearch::extendTo(Cell cell) {
    qe::AudioEngine::playEffect("button_tap.mp3");
    qe::Label* l = letter(cell.row, cell.column);
    l->setTag(selLen);
    selection += l->getString();
    letter(selEnd.row, selEnd.column)->setOpacity(kArmed);
    l->setOpacity(kBusy);
    selEnd = cell;
    selRows[static_cast<size_t>(selLen)] = cell.row;
    selCols[static_cast<size_t>(selLen)] = cell.column;
    nextMove();
    markSelected(cell);
    ++selLen;
}

void WordSearch::nextMove() {
    // Along the line from the first letter through the second.
    const int stepRow = sign(selRows[1] - selStart.row);
    const int stepColumn = sign(selCols[1] - selStart.column);
    selNext = {selEnd.row + stepRow, selEnd.column + stepColumn};
}

void WordSearch::backtrack(Cell cell) {
    clickedSound();
    const Cell released = selEnd;
    qe::Label* last = letter(released.row, released.column);
    last->setOpacity(kArmed);
    last->setTag(kIdleTag);
    last->setColor(kPalette[0]);
    cellSprite(released.row, released.column)->setTexture(cellImage(0));
    selNext = released;
    selEnd = cell;
    letter(cell.row, cell.column)->setOpacity(kBusy);
    selection.pop_back();
    --selLen;
    selRows[static_cast<size_t>(selLen)] = -1;
    selCols[static_cast<size_t>(selLen)] = -1;
}

void WordSearch::onTouchUp(qe::Vec2 point) {
    location = point;
    if (ignoresTouches() || selEnd == Cell{-1, -1}) return;
    funLogic();
    if (matched) {
        selection.clear();
    } else {
        qe::AudioEngine::playEffect("wrong_item.mp3");
        hint_->runAction(qe::Sequence::create(qe::DelayTime::create(kWrongBlockSeconds),
                                              qe::CallFunc::create([this] { selection.clear(); })));
    }
    selLen = 0;
    selEnd = {-1, -1};
    wordClr();
    if (!tutorial_) return;
    for (int i = 0; i < plan_.words; ++i) {
        if (wordDone(i)) continue;
        aimHand(i, kHandAimDelay);
        break;
    }
}

void WordSearch::wordClr() {
    for (int r = 0; r < plan_.gridSize; ++r)
        for (int c = 0; c < plan_.gridSize; ++c) {
            qe::Label* l = letter(r, c);
            l->setOpacity(kArmed);
            l->setTag(kIdleTag);
            l->setColor(kPalette[owner[r][c]]);
            cellSprite(r, c)->setTexture(cellImage(owner[r][c]));
        }
    qe::TextureCache::getInstance().removeUnusedTextures();
}

// --- the word check ----------------------------------------------------------------------------

bool WordSearch::wordDone(int i) const {
    const auto k = static_cast<size_t>(i);
    return !words[k].empty() && foundWords[k] == words[k];
}

void WordSearch::funLogic() {
    if (foundCount == plan_.words) return;
    matched = false;
    for (int i = 0; i < plan_.words; ++i) {
        if (selection != word(i)) continue;
        matched = true;
        if (wordDone(i)) {
            wiggleSelection();
            wordClr();
        } else {
            foundWord(i);
        }
    }
    if (foundCount == plan_.words) completeLevel();
}

void WordSearch::foundWord(int i) {
    const auto k = static_cast<size_t>(i);
    foundWords[k] = words[k];
    listLabels_[k]->setStrikeThrough(true);
    listLabels_[k]->setOpacity(kBusy);
    qe::AudioEngine::playEffect("particle_SFX.mp3");
    const float s = geometryFor(plan_.gridSize).scale;
    for (int j = 0; j < wordLen[k]; ++j) {
        const int r = selRows[static_cast<size_t>(j)];
        const int c = selCols[static_cast<size_t>(j)];
        owner[r][c] = foundCount + 1;
        qe::ParticleSystem* sparkle = sparkles_[static_cast<size_t>(j)];
        sparkle->setPosition(cellCentre(r, c));
        sparkle->resetSystem();
        const float wait = static_cast<float>(j) * kFoundLetterStep;
        letter(r, c)->runAction(qe::Sequence::create(
            qe::DelayTime::create(wait),
            swellAndBack(standardScale(), kFoundGrow, kFoundGrowSeconds, kFoundSettleSeconds),
            qe::DelayTime::create(kFoundRest)));
        qe::Sprite* cell = cellSprite(r, c);
        cell->setLocalZOrder(kFoundCellZ);
        cell->runAction(qe::Sequence::create(
            qe::DelayTime::create(wait),
            swellAndBack(standardScale() * s, kFoundGrow, kFoundGrowSeconds, kFoundSettleSeconds),
            qe::DelayTime::create(kFoundRest)));
    }
    ++foundCount;
    qe::AudioEngine::playEffect("tap_dumbbell.mp3");
    lastFound = i;
    if (!tutorial_) startTimer(kTimerStartDelay);
}

void WordSearch::wiggleSelection() {
    const float s = geometryFor(plan_.gridSize).scale;
    for (int j = 0; j < selLen; ++j) {
        const int r = selRows[static_cast<size_t>(j)];
        const int c = selCols[static_cast<size_t>(j)];
        auto wiggle = [](qe::Vec2 rest) {
            return qe::Repeat::create(
                swellAndBack(rest, kWiggleGrow, kWiggleGrowSeconds, kWiggleSettleSeconds), 2);
        };
        letter(r, c)->runAction(wiggle(standardScale()));
        cellSprite(r, c)->runAction(wiggle(standardScale() * s));
    }
}

}  // namespace qm
