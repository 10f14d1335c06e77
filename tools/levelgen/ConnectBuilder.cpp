#include "ConnectBuilder.h"

#include <algorithm>
#include <set>

#include "Letters.h"
#include "Random.h"
#include "WheelShuffle.h"

namespace levelgen {

namespace {

constexpr int kAnswerSize = 35;    // answers: common words
constexpr int kEverydaySize = 20;  // preferred answers, and the words a wheel must accept
constexpr int kBonusSize = 50;     // bonus words: a broader list, without the rarities
constexpr int kMaxBonus = 30;      // the bonus labels the play screen holds

// Per episode: wheel lengths of its first and second half, answer counts likewise.
struct EpisodePlan {
    int firstLength, secondLength, firstAnswers, secondAnswers;
};
// The first entry means 3 letters and 2 answers for levels 0 to 5, then 4 letters and 3 answers
// for levels 6 to 11.
constexpr EpisodePlan kEpisodes[kConnectEpisodes] = {
    {3, 4, 2, 3}, {4, 4, 3, 3}, {4, 4, 3, 3}, {4, 5, 3, 3}, {4, 5, 3, 4}, {5, 5, 3, 4},
    {5, 5, 4, 4}, {5, 5, 4, 4}, {5, 5, 4, 4}, {5, 6, 4, 4}, {5, 6, 4, 4}, {5, 6, 4, 5},
    {6, 6, 4, 5}, {6, 6, 4, 5}, {6, 6, 5, 5}, {6, 6, 5, 5}, {6, 7, 5, 5}, {6, 7, 5, 5},
    {6, 7, 5, 5}, {6, 7, 5, 5}, {6, 7, 5, 5}, {7, 7, 5, 5}, {7, 7, 5, 5},
};

}  // namespace

// Both indices count from zero and are not checked: episode 9, level 6 gives 6 letters and 4
// answers.
ConnectStep connectStepFor(int episode, int level) {
    const EpisodePlan& plan = kEpisodes[episode];
    const bool second = level >= kConnectLevelsPerEpisode / 2;
    return {second ? plan.secondLength : plan.firstLength,
            second ? plan.secondAnswers : plan.firstAnswers};
}

bool buildConnectLevels(const Lexicon& lexicon, const Blocklist& blocklist, uint64_t seed,
                        std::vector<ConnectLevel>& levels, std::string& error) {
    Rng rng(seed);
    const std::vector<std::string> answerWords = lexicon.words(kAnswerSize, 3, 7);
    // Ordered by size level, so the everyday words come first among the bonus words.
    const std::vector<std::string> bonusWords = lexicon.words(kBonusSize, 3, 7);

    // Wheels of each length: the letters of a common word, most common words first and
    // shuffled within one SCOWL size level.
    std::vector<std::vector<std::string>> bases(8);
    for (int len = 3; len <= 7; ++len) {
        bases[len] = lexicon.words(kAnswerSize, len, len);
        auto& list = bases[len];
        for (size_t a = 0; a < list.size();) {
            size_t b = a;
            while (b < list.size() && lexicon.sizeOf(list[b]) == lexicon.sizeOf(list[a])) ++b;
            for (size_t i = b - 1; i > a; --i) {
                std::swap(list[i], list[a + rng.below(static_cast<int>(i - a + 1))]);
            }
            a = b;
        }
    }
    std::vector<size_t> cursor(8, 0);
    std::set<std::string> usedWheels;

    levels.clear();
    for (int e = 0; e < kConnectEpisodes; ++e) {
        for (int l = 0; l < kConnectLevelsPerEpisode; ++l) {
            const ConnectStep step = connectStepFor(e, l);
            bool done = false;
            while (!done && cursor[step.wheelLength] < bases[step.wheelLength].size()) {
                const std::string& base = bases[step.wheelLength][cursor[step.wheelLength]++];
                const LetterCounts wheel = countLetters(base);
                const std::string key = multisetKey(wheel);
                if (usedWheels.count(key)) continue;
                std::vector<std::string> others;
                for (const auto& w : answerWords) {
                    if (w != base && canSpell(w, wheel)) others.push_back(w);
                }
                if (static_cast<int>(others.size()) < step.answers - 1) continue;
                // Early episodes ask for the plainest words; later ones for the longest
                // of the everyday words before any rarer one.
                const bool longFirst = e >= 8;
                std::stable_sort(others.begin(), others.end(), [&](const auto& a, const auto& b) {
                    const int sa = lexicon.sizeOf(a), sb = lexicon.sizeOf(b);
                    if (longFirst && (sa > kEverydaySize) != (sb > kEverydaySize)) {
                        return sa < sb;
                    }
                    if (longFirst && a.size() != b.size()) return a.size() > b.size();
                    return sa < sb;
                });
                ConnectLevel level;
                level.answers.push_back(base);
                level.answers.insert(level.answers.end(), others.begin(),
                                     others.begin() + (step.answers - 1));
                std::stable_sort(level.answers.begin(), level.answers.end(),
                                 [](const auto& a, const auto& b) { return a.size() < b.size(); });
                // Every everyday word the wheel spells must be accepted: a wheel with more
                // of them than the answers and bonus labels hold is left for another.
                const auto isAnswer = [&](const std::string& w) {
                    return std::find(level.answers.begin(), level.answers.end(), w) !=
                           level.answers.end();
                };
                std::vector<std::string> everyday;
                for (const auto& w : bonusWords) {
                    if (lexicon.sizeOf(w) <= kEverydaySize && canSpell(w, wheel) && !isAnswer(w)) {
                        everyday.push_back(w);
                    }
                }
                if (static_cast<int>(everyday.size()) > kMaxBonus) continue;
                for (const auto& w : bonusWords) {
                    if (static_cast<int>(level.bonus.size()) == kMaxBonus) break;
                    if (canSpell(w, wheel) && !isAnswer(w)) level.bonus.push_back(w);
                }
                for (const auto& w : everyday) {
                    if (std::find(level.bonus.begin(), level.bonus.end(), w) == level.bonus.end()) {
                        level.rejected.push_back(w);
                    }
                }
                // The wheel should not open spelling an answer or a blocked word.
                level.wheel = key;
                shuffleWheel(level.wheel, rng, [&](const std::string& w) {
                    return isAnswer(w) || blocklist.blocks(w);
                });
                usedWheels.insert(key);
                levels.push_back(std::move(level));
                done = true;
            }
            if (!done) {
                error = "Word Connect episode " + std::to_string(e + 1) + " level " +
                        std::to_string(l + 1) + ": ran out of " + std::to_string(step.wheelLength) +
                        "-letter wheels";
                return false;
            }
        }
    }
    return true;
}

}  // namespace levelgen
