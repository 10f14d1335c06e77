#pragma once

#include <string>

#include "engine/actions/IntervalActions.h"
#include "engine/runtime/Director.h"
#include "games/search/WordSearchLevel.h"

// Small pieces the Word Search screens share.
namespace qm::search {

// The whole touch system (touch and key listeners) on or off.
inline void setTouchSystem(bool on) {
    qe::Director::getInstance().getEventDispatcher().setEnabled(on);
}

// A cell's picture in the colour of palette index `palette` (0 idle, k the k-th word).
inline std::string cellImage(int palette) {
    return formatted("s_big_button_%d.png", palette);
}

// Grows to `grow` times its resting scale and back.
inline qe::FiniteTimeAction* swellAndBack(qe::Vec2 rest, float grow, float growSeconds,
                                          float settleSeconds) {
    return qe::Sequence::create(qe::ScaleTo::create(growSeconds, rest.x * grow, rest.y * grow),
                                qe::ScaleTo::create(settleSeconds, rest.x, rest.y));
}

}  // namespace qm::search
