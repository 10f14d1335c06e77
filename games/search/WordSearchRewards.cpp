#include "games/search/WordSearchRewards.h"

#include <climits>

namespace qm {

namespace {

constexpr VideoRate kVideo[] = {
    {{6, 6}, 6},
    {{0, INT_MAX}, 4},
};
constexpr MultiplierLabel kLabels[] = {
    {{6, 6}, "3X"},
    {{0, INT_MAX}, "2X"},
};
constexpr LevelRewardTable kWordSearch{2, kVideo, kLabels};

}  // namespace

const LevelRewardTable& wordSearchRewards() {
    return kWordSearch;
}

}  // namespace qm
