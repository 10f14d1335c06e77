#pragma once

#include <string>
#include <vector>

#include "Blocklist.h"
#include "Lexicon.h"

namespace levelgen {

inline constexpr int kConnectEpisodes = 23;
inline constexpr int kConnectLevelsPerEpisode = 12;

// One Word Connect level, lower case: wheel letters in wheel order, the answers (shortest
// first) and the bonus words; `rejected`, for the report: the everyday words the wheel
// spells that are neither.
struct ConnectLevel {
    std::string wheel;
    std::vector<std::string> answers;
    std::vector<std::string> bonus;
    std::vector<std::string> rejected;
};

// Wheel length and answer count of a level: both grow along the episodes, from three- and
// four-letter wheels with two or three answers to six and seven letters with five.
struct ConnectStep {
    int wheelLength;
    int answers;
};
ConnectStep connectStepFor(int episode, int level);

// Builds the 23 × 12 levels, episode-major. No two levels share a letter multiset. Answers
// are SCOWL ≤ 35, bonus words SCOWL ≤ 50, and every SCOWL ≤ 20 word a wheel spells is one
// of them: a wheel with more such words than the bonus labels hold is not used.
bool buildConnectLevels(const Lexicon& lexicon, const Blocklist& blocklist, uint64_t seed,
                        std::vector<ConnectLevel>& levels, std::string& error);

}  // namespace levelgen
