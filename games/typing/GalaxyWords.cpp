/*
 * Checks the typing game's word pools and shares one loaded copy among games. The same parse()
 * serves a given value and the file, so both obey the same rules. The shared copy lives in a
 * future: preloading starts it, and sharedGalaxyWords() waits for it and empties it after a
 * failure. Nothing here locks that future, so both calls belong on one thread.
 */
#include "games/typing/GalaxyWords.h"

#include <cassert>
#include <future>
#include <optional>

namespace qm {

namespace {

constexpr const char* kFile = "galaxy.plist";

bool parse(const qe::Value& root, ContentCheck& check, GalaxyWords& out) {
    const qe::ValueMap* pools = check.dictionary(root, "");
    if (!pools) return false;
    for (size_t p = 0; p < out.pools.size(); ++p) {
        const std::string key = std::to_string(p);
        const qe::ValueMap* pool = check.child(*pools, key, "");
        if (!pool) return false;
        // The count must match exactly because games draw keys up to this size: 1290 words in pool
        // "0" fail with "1290 words, expected 1291".
        if (pool->size() != static_cast<size_t>(kGalaxyPoolSizes[p])) {
            return check.fail(key, std::to_string(pool->size()) + " words, expected " +
                                       std::to_string(kGalaxyPoolSizes[p]));
        }
        auto& words = out.pools[p];
        if (!check.numberedStrings(*pool, "", 1, key, words)) return false;
        for (size_t i = 0; i < words.size(); ++i) {
            const std::string& w = words[i];
            bool plain = w.size() >= static_cast<size_t>(kGalaxyMinLength) &&
                         w.size() <= static_cast<size_t>(kGalaxyMaxLength);
            for (char c : w) plain = plain && c >= 'a' && c <= 'z';
            if (!plain) {
                // The vector counts from 0 and the file from 1, so a bad word at i = 0 is reported
                // as key "1".
                return check.fail(joinPath(key, std::to_string(i + 1)),
                                  "\"" + w + "\" is not 2 to 10 lower-case letters a-z");
            }
        }
    }
    return true;
}

}  // namespace

const std::string& GalaxyWords::word(int pool, int key) const {
    assert(pool >= 0 && pool < 4 && key >= 1 && key <= kGalaxyPoolSizes[pool] &&
           "pool 0…3, key 1…N");
    // Key 1 reads element 0. With asserts compiled out nothing stops a key of 0, so callers must
    // keep the range.
    return pools[static_cast<size_t>(pool)][static_cast<size_t>(key - 1)];
}

ContentResult<GalaxyWords> parseGalaxyWords(const qe::Value& root) {
    return parseContent<GalaxyWords>(root, kFile, parse);
}

ContentResult<GalaxyWords> loadGalaxyWords() {
    return loadContentFile<GalaxyWords>(kFile, parse);
}

namespace {

std::shared_future<std::optional<GalaxyWords>>& sharedLoad() {
    static std::shared_future<std::optional<GalaxyWords>> load;
    return load;
}

}  // namespace

void preloadGalaxyWords() {
    auto& load = sharedLoad();
    // A default-made future is not valid, which here means no load has started.
    if (load.valid()) return;
    load = std::async(std::launch::async, [] {
               ContentResult<GalaxyWords> loaded = loadGalaxyWords();
               return loaded.ok() ? std::optional(std::move(*loaded.value)) : std::nullopt;
           }).share();
}

const GalaxyWords* sharedGalaxyWords() {
    preloadGalaxyWords();
    const std::optional<GalaxyWords>& words = sharedLoad().get();
    // The pointer leads into the future's stored result, which a success leaves in place, so it
    // stays usable for later games.
    if (words) return &*words;
    // Not read: the next game tries again.
    sharedLoad() = {};
    return nullptr;
}

}  // namespace qm
