/*
 * Answers the word questions of a match: what exists, what has been played and what may be drawn
 * next. Lookups reach their list by the word's first letter, and the opponent and the hints share
 * one random draw that differs only in the test passed to it. Drawing marks nothing, so a word
 * stays available until markPlayed is called for it.
 */
#include "games/battle/BattleWords.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "kit/LetterDictionary.h"

namespace qm {

namespace {

struct Band {
    int belowLevel;
    int longest;
};
// Must stay sorted by rising belowLevel, since the first bound above the level wins: level 10 is
// not below 10, is below 20, and so gets 6.
constexpr Band kBands[] = {{10, 5}, {20, 6}, {40, 7}, {100, 8}};
constexpr int kBaseTarget = 50;
constexpr int kTargetPerLevel = 5;
// Random draws before the table is scanned: enough that a letter with words left almost
// never needs the scan, few enough that an exhausted one costs nothing to notice.
constexpr int kQuickDraws = 24;

const std::vector<std::string> kNoWords;

// n must not be 0, as it is the divisor; draw checks for an empty list before each call.
uint32_t below(size_t n) {
    return qe::arc4random() % static_cast<uint32_t>(n);
}

}  // namespace

BattleWords::BattleWords(const Tables& tables, int level)
    : tables_(tables), limit_(opponentLimitFor(level)) {}

int BattleWords::targetFor(int level) {
    return kBaseTarget + kTargetPerLevel * level;
}

int BattleWords::opponentLimitFor(int level) {
    for (const Band& band : kBands)
        if (level < band.belowLevel) return band.longest;
    return kLetterDictionaryMaxLength;
}

bool BattleWords::isTypeable(std::string_view word) {
    if (word.size() < static_cast<size_t>(kLetterDictionaryMinLength) ||
        word.size() > static_cast<size_t>(kLetterDictionaryMaxLength))
        return false;
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Characters outside a to z get the shared empty list, which keeps the index within 0 to 25 and
// spares callers a range check.
const std::vector<std::string>& BattleWords::table(char letter) const {
    if (letter < 'a' || letter > 'z') return kNoWords;
    return tables_[static_cast<size_t>(letter - 'a')];
}

int BattleWords::letterCount(char letter) const {
    return static_cast<int>(table(letter).size());
}

bool BattleWords::inDictionary(std::string_view word) const {
    if (word.empty()) return false;
    const auto& words = table(word.front());
    return std::find(words.begin(), words.end(), word) != words.end();
}

bool BattleWords::isPlayed(std::string_view word) const {
    return played_.find(word) != played_.end();
}

void BattleWords::markPlayed(const std::string& word) {
    if (!word.empty()) played_.insert(word);
}

template <class Admissible>
std::optional<std::string> BattleWords::draw(char letter, Admissible admissible) const {
    const auto& words = table(letter);
    if (words.empty()) return std::nullopt;
    for (int i = 0; i < kQuickDraws; ++i) {
        const std::string& word = words[below(words.size())];
        if (admissible(word)) return word;
    }
    // The quick draws can repeat a word, so 24 misses do not prove that none is left; this full
    // pass does.
    std::vector<const std::string*> left;
    for (const std::string& word : words)
        if (admissible(word)) left.push_back(&word);
    if (left.empty()) return std::nullopt;
    return *left[below(left.size())];
}

std::optional<std::string> BattleWords::opponentWord(char letter) const {
    return draw(letter, [this](const std::string& word) {
        return static_cast<int>(word.size()) <= limit_ && isTypeable(word) && !isPlayed(word);
    });
}

std::vector<std::string> BattleWords::hintChoices(char letter) const {
    std::vector<std::string> out;
    for (int i = 0; i < kHintChoices; ++i) {
        // Testing against out keeps the choices different, because a drawn hint is not marked as
        // played.
        auto word = draw(letter, [&](const std::string& w) {
            return isTypeable(w) && !isPlayed(w) &&
                   std::find(out.begin(), out.end(), w) == out.end();
        });
        // draw has scanned the whole table by the time it returns nothing, so another round could
        // not succeed either.
        if (!word) break;
        out.push_back(std::move(*word));
    }
    return out;
}

}  // namespace qm
