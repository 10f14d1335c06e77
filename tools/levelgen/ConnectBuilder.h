#pragma once

#include <string>
#include <vector>

#include "Lexicon.h"

namespace levelgen {

inline constexpr int kConnectEpisodes = 23;
inline constexpr int kConnectLevelsPerEpisode = 12;

// One Word Connect level, lower case: wheel letters in wheel order, the answers (shortest
// first) and the bonus words.
struct ConnectLevel {
    std::string wheel;
    std::vector<std::string> answers;
    std::vector<std::string> bonus;
};

// Wheel length and answer count of a level: both grow along the episodes, from three- and
// four-letter wheels with two or three answers to six and seven letters with five.
struct ConnectStep {
    int wheelLength;
    int answers;
};
ConnectStep connectStepFor(int episode, int level);

// Builds the 23 × 12 levels, episode-major. No two levels share a letter multiset.
bool buildConnectLevels(const Lexicon& lexicon, uint64_t seed, std::vector<ConnectLevel>& levels,
                        std::string& error);

}  // namespace levelgen
