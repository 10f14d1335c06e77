#include "games/search/WordSearchLevel.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <span>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace qm {

namespace {

constexpr const char* kTitles[] = {
    "Birds & Animal",   "Fruits & Veg.", "River & Mountain",  "Plants & Flower", "Sci. & Astronomy",
    "City & Countries", "Car",           "Fish & Ocean Ani.", "Infinity Mode",
};
static_assert(std::size(kTitles) == kInfinityCategory + 1);

// Level number (0-based) from which each grid size is played, categories 0 … 7.
struct GridStep {
    int fromLevel;
    int gridSize;
};
constexpr GridStep kGridSteps[] = {{0, 6}, {5, 7}, {10, 8}, {20, 9}};
// Infinity Mode draws 7, 8 or 9 from here on.
constexpr int kRandomGridFrom = 25;
constexpr int kRandomGridSizes[] = {7, 8, 9};

struct TimeStep {
    int gridSize;
    float seconds;
};
constexpr TimeStep kSecondsPerWord[] = {{6, 28}, {7, 28}, {8, 35}, {9, 40}};

// The group of each word, by grid size.
constexpr int kGroups6[] = {1, 2, 2, 2, 3, 3};
constexpr int kGroups8[] = {1, 2, 2, 3, 3, 4};
constexpr int kGroups9[] = {1, 2, 2, 2, 3, 3, 4, 4, 5};

// How a word's key is drawn within its group.
enum class Share { LevelNumber, Third1, Third2, Third3, Half1, Half2, Whole };
constexpr Share kShares6[] = {Share::LevelNumber, Share::Third1, Share::Third2,
                              Share::Third3,      Share::Half1,  Share::Half2};
constexpr Share kShares8[] = {Share::LevelNumber, Share::Half1, Share::Half2,
                              Share::Half1,       Share::Half2, Share::Half2};
constexpr Share kShares9[] = {Share::LevelNumber, Share::Third1, Share::Third2,
                              Share::Third3,      Share::Half1,  Share::Half2,
                              Share::Half1,       Share::Half2,  Share::Whole};
static_assert(std::size(kGroups6) == std::size(kShares6));
static_assert(std::size(kGroups8) == std::size(kShares8));
static_assert(std::size(kGroups9) == std::size(kShares9));

// Fresh draws of a word that repeats an earlier one before the range is searched in order.
constexpr int kRedraws = 16;

std::span<const Share> sharesFor(int gridSize) {
    if (gridSize >= 9) return kShares9;
    if (gridSize == 8) return kShares8;
    return kShares6;
}

int uniform(int m) {
    return static_cast<int>(qe::arc4random() % static_cast<uint32_t>(m));
}

int drawKey(KeyRange range) {
    return range.first + uniform(range.last - range.first + 1);
}

}  // namespace

std::string formatted(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

int levelCount(int category) {
    return category == kInfinityCategory ? kInfinityLevels : kCategoryLevels;
}

const char* categoryTitle(int category) {
    assert(category >= 0 && category <= kInfinityCategory);
    return kTitles[category];
}

LevelPlan planLevel(int category, int level) {
    LevelPlan plan;
    if (category == kInfinityCategory && level >= kRandomGridFrom) {
        plan.gridSize = kRandomGridSizes[uniform(static_cast<int>(std::size(kRandomGridSizes)))];
    } else {
        for (const GridStep& step : kGridSteps)
            if (level >= step.fromLevel) plan.gridSize = step.gridSize;
    }
    plan.words = wordsForGrid(plan.gridSize);
    for (const TimeStep& step : kSecondsPerWord)
        if (plan.gridSize == step.gridSize) plan.secondsPerWord = step.seconds;
    return plan;
}

std::vector<int> groupsForGrid(int gridSize) {
    if (gridSize >= 9) return {std::begin(kGroups9), std::end(kGroups9)};
    if (gridSize == 8) return {std::begin(kGroups8), std::end(kGroups8)};
    return {std::begin(kGroups6), std::end(kGroups6)};
}

KeyRange keyRange(int gridSize, int slot, int c, int level) {
    const int third = c / 3;
    const int half = c / 2;
    switch (sharesFor(gridSize)[static_cast<size_t>(slot)]) {
        case Share::LevelNumber:
            return {level % c, level % c};
        case Share::Third1:
            return {1, third};
        case Share::Third2:
            return {third + 1, 2 * third};
        case Share::Third3:
            return {2 * third + 1, c};
        case Share::Half1:
            return {1, half};
        case Share::Half2:
            return {half + 1, c};
        case Share::Whole:
            return {1, c};
    }
    return {1, c};
}

std::vector<int> randomOrder(int count) {
    std::vector<int> order;
    std::vector<bool> taken(static_cast<size_t>(count), false);
    while (static_cast<int>(order.size()) < count) {
        const int v = uniform(count);
        if (taken[static_cast<size_t>(v)]) continue;
        taken[static_cast<size_t>(v)] = true;
        order.push_back(v);
    }
    return order;
}

std::optional<std::vector<std::string>> drawWords(const WordSearchWords& words, int category,
                                                  int level, int gridSize) {
    const std::vector<int> groups = groupsForGrid(gridSize);
    const int n = static_cast<int>(groups.size());
    std::vector<int> categories(static_cast<size_t>(n), category);
    if (category == kInfinityCategory) {
        const std::vector<int> mixed = randomOrder(kWordSearchCategories);
        for (int i = 0; i < n; ++i)
            categories[static_cast<size_t>(i)] = i < kWordSearchCategories
                                                     ? mixed[static_cast<size_t>(i)]
                                                     : static_cast<int>(qe::arc4random() & 7);
    }
    // Every group's size is read before the keys are drawn.
    std::vector<int> sizes;
    for (int i = 0; i < n; ++i) {
        const auto& group =
            words.categories[static_cast<size_t>(categories[static_cast<size_t>(i)])]
                .groups[static_cast<size_t>(groups[static_cast<size_t>(i)] - 1)];
        sizes.push_back(static_cast<int>(group.size()));
    }
    std::vector<std::string> chosen;
    for (int i = 0; i < n; ++i) {
        const int cat = categories[static_cast<size_t>(i)];
        const int group = groups[static_cast<size_t>(i)];
        const KeyRange range = keyRange(gridSize, i, sizes[static_cast<size_t>(i)], level);
        auto unused = [&](int key) {
            return std::find(chosen.begin(), chosen.end(), words.word(cat, group, key)) ==
                   chosen.end();
        };
        int key = drawKey(range);
        for (int redraw = 0; redraw < kRedraws && !unused(key); ++redraw) key = drawKey(range);
        // A range of repeats only: the whole group, in key order.
        const int groupFirst = group == 1 ? 0 : 1;
        const int groupLast = groupFirst + sizes[static_cast<size_t>(i)] - 1;
        for (int k = range.first; !unused(key) && k <= range.last; ++k) key = k;
        for (int k = groupFirst; !unused(key) && k <= groupLast; ++k) key = k;
        const std::string& word = words.word(cat, group, key);
        const std::string refusal = refuseWords(&word, 1, gridSize);
        if (!unused(key) || !refusal.empty()) {
            qe::logError("Word Search: category " + std::to_string(cat) + ", group " +
                         std::to_string(group) + ": " +
                         (refusal.empty() ? "every word is taken, \"" + word + "\" too" : refusal));
            return std::nullopt;
        }
        chosen.push_back(word);
    }
    return chosen;
}

}  // namespace qm
