/*
 * Writes the store's starting values in two independent groups, each guarded by its own boolean
 * marker. seedStore reads a marker and, if it is unset, writes that group's keys inside one
 * transaction, the marker last. seedingMarkers hands the same two marker names to callers, so the
 * names in both functions must stay equal.
 */
#include "app/StoreSeeding.h"

#include <string>

#include "engine/device/UserDefault.h"

namespace qm {
namespace {

// The key is a bare pointer, so it has to point at text that lives as long as the table, such as a
// string literal.
struct IntSeed {
    const char* key;
    int value;
};

// Group one. The last three keys are never read back; older stores have them.
constexpr IntSeed kFirstGroup[] = {
    {"globleCoin", 1000},    {"globleSpin", 3},         {"globleExtraWordBase", 5},
    {"globleExtraWord", 0},  {"globleCurrentLevel", 0}, {"globleCurrentSubLevel", 0},
    {"globleExtraCount", 0},
};
constexpr int kWordConnectEpisodeKeys = 25;  // "globleLevelWordConnect_0" … _24

constexpr int kWordSearchCategoryLocks = 9;  // "globleIsLevelWordSearch_0" … _8
// Indices below this are stored as true: _0 and _1 start true, _2 to _8 false.
constexpr int kWordSearchUnlockedAtStart = 2;
constexpr int kWordSearchProgressKeys = 10;  // "globleLevelWordSearch_0" … _9
constexpr const char* kSecondGroupFalse[] = {"WordSearchHint", "FirstTimeRateUs", "WordBattleHint"};

std::string indexed(const char* prefix, int i) {
    return prefix + std::to_string(i);
}

}  // namespace

std::vector<std::string> seedingMarkers() {
    return {"FirstTimeLaunch4", "FirstTimeLaunch5"};
}

// Running it again changes nothing once both markers are set. A key added to an existing group
// therefore never reaches a store that already has that group's marker.
void seedStore(qe::UserDefault& store) {
    if (!store.getBoolForKey("FirstTimeLaunch4")) {
        store.transaction([&] {
            for (int i = 0; i < kWordConnectEpisodeKeys; ++i)
                store.setIntegerForKey(indexed("globleLevelWordConnect_", i), 0);
            for (const auto& seed : kFirstGroup) store.setIntegerForKey(seed.key, seed.value);
            store.setBoolForKey("FirstTimeLaunch4", true);
        });
    }
    if (!store.getBoolForKey("FirstTimeLaunch5")) {
        store.transaction([&] {
            store.setIntegerForKey("globleLevelWordCross", 0);
            store.setIntegerForKey("globleLevelWordSearch", 0);
            for (int i = 0; i < kWordSearchCategoryLocks; ++i)
                store.setBoolForKey(indexed("globleIsLevelWordSearch_", i),
                                    i < kWordSearchUnlockedAtStart);
            for (int i = 0; i < kWordSearchProgressKeys; ++i)
                store.setIntegerForKey(indexed("globleLevelWordSearch_", i), 0);
            for (const char* key : kSecondGroupFalse) store.setBoolForKey(key, false);
            store.setBoolForKey("FirstTimeLaunch5", true);
        });
    }
}

}  // namespace qm
