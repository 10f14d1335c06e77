#pragma once

#include "games/wheel/WheelLevelComplete.h"

namespace qm {

// A finished Word Search level: 2 coins a word; a watched video 6 a word for six words
// ("3X") and 4 a word for nine ("2X"): 36 coins either way.
const LevelRewardTable& wordSearchRewards();

}  // namespace qm
