#pragma once

// Helpers shared by the content tests: the shipped assets are loaded once per test
// binary, and one value can be edited to show how a loader reports a bad file.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Plist.h"
#include "engine/base/Value.h"
#include "engine/device/FileUtils.h"
#include "levelgen/Blocklist.h"

namespace qm::test {

// The shipped property list `name` under assets/data, read as a Value.
inline const qe::Value& shippedPlist(const std::string& name) {
    static std::map<std::string, qe::Value> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        auto result = qe::readPlistFile(qe::FileUtils::getInstance().fullPathForFilename(name));
        it = cache.emplace(name, result.ok() ? *result.value : qe::Value()).first;
    }
    return it->second;
}

// The dictionary at "a/b/c" inside `root` (each step a dictionary key), for edits.
inline qe::ValueMap& dictionaryAt(qe::Value& root, const std::vector<std::string>& path) {
    qe::ValueMap* map = &root.asDictionary();
    for (const auto& key : path) map = &map->find(key)->asDictionary();
    return *map;
}

// One edit of a shipped file and the error message it must give (its start, or all of it).
struct BadFileCase {
    const char* what;
    std::function<void(qe::Value&)> edit;
    const char* message;
};
enum class MessageMatch { Start, Whole };

// Applies each case's edit to a fresh copy of the shipped `file`, parses it with `parse`
// and checks that it is refused with the case's message.
template <class Parse, size_t N>
void expectRefused(const char* file, Parse parse, const BadFileCase (&cases)[N],
                   MessageMatch match = MessageMatch::Start) {
    for (const auto& c : cases) {
        qe::Value root = shippedPlist(file);
        c.edit(root);
        const auto result = parse(root);
        ASSERT_FALSE(result.ok()) << c.what;
        if (match == MessageMatch::Whole) {
            EXPECT_EQ(result.error.message(), c.message) << c.what;
        } else {
            EXPECT_EQ(result.error.message().rfind(c.message, 0), 0u)
                << c.what << ": " << result.error.message();
        }
    }
}

// The words no shipped list may hold: both tiers of tools/data (severe, unfit) with
// their inflections and severe roots inside longer words, the allowlist excepted; the
// same matching the generator filters with. `count(word)` is 1 for a blocked word.
class ExcludedWords {
  public:
    ExcludedWords() {
        std::string error;
        if (!blocklist_.load(std::string(QM_SOURCE_ASSETS) + "/../tools/data", error)) {
            ADD_FAILURE() << error;
        }
    }
    size_t count(const std::string& word) const { return blocklist_.blocks(word) ? 1 : 0; }
    const levelgen::Blocklist& blocklist() const { return blocklist_; }

  private:
    levelgen::Blocklist blocklist_;
};

inline const ExcludedWords& excludedWords() {
    static const ExcludedWords words;
    return words;
}

inline std::string lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

// True when `word` can be traced on the wheel: a path over distinct wheel positions
// whose letters spell it (the letter wheel's own rule, not a letter count).
inline bool traceable(const std::string& wheel, const std::string& word) {
    std::vector<bool> used(wheel.size(), false);
    std::function<bool(size_t)> step = [&](size_t i) {
        if (i == word.size()) return true;
        for (size_t p = 0; p < wheel.size(); ++p) {
            if (used[p] || wheel[p] != word[i]) continue;
            used[p] = true;
            if (step(i + 1)) return true;
            used[p] = false;
        }
        return false;
    };
    return step(0);
}

}  // namespace qm::test
