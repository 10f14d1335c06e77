#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace levelgen {

// How unwelcome a word is in a family word game.
enum class Tier { None, Unfit, Severe };

const char* tierName(Tier tier);

// What the blocklist says about one word: its tier and the listed root that matched.
struct BlockMatch {
    Tier tier = Tier::None;
    std::string root;
};

// The forms a root blocks: itself, -s/-es, -ed, -ing, -er/-est, -ier/-iest and -y, with
// a dropped final e, y turned into i, or the last consonant doubled (fag -> fagged,
// shit -> shittier). Lower-case a-z only.
std::vector<std::string> inflectionsOf(const std::string& root);

// The two tiers and the allowlist, read from the data directory: "severe.txt",
// "unfit.txt", "allowlist.txt". One lower-case entry a line; a plain root blocks its
// inflections, "*root" (severe only) is found inside longer words too, "=word" blocks
// that exact word only. A word of the allowlist (and its inflections) is never blocked
// for its own sake, and a root found inside a longer word is excused where the find lies
// inside one of them ("class" holds "ass", "therapist" holds "rapist").
class Blocklist {
  public:
    bool load(const std::string& dataDir, std::string& error);
    // Builds from entries in the file syntax, for tests and tools.
    bool build(const std::vector<std::string>& severe, const std::vector<std::string>& unfit,
               const std::vector<std::string>& allowed, std::string& error);

    BlockMatch match(std::string_view word) const;
    bool blocks(std::string_view word) const { return match(word).tier != Tier::None; }

    size_t entryCount(Tier tier) const;
    // Entries in the file syntax, per tier, as read.
    const std::vector<std::string>& entries(Tier tier) const;

  private:
    bool addTier(Tier tier, const std::vector<std::string>& entries, std::string& error);
    bool excused(std::string_view word, size_t at, size_t length) const;

    std::map<std::string, BlockMatch, std::less<>> forms_;  // inflected form -> root
    std::vector<std::pair<std::string, Tier>> embedded_;    // roots found inside words
    std::set<std::string, std::less<>> allowed_;            // allowlist words and inflections
    std::vector<std::string> severe_, unfit_;
};

}  // namespace levelgen
