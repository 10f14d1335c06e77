/*
 * Reads the curated Word Search lists, one file per category, and checks them against the rules of
 * the game. Each file is first sorted into its groups, then its words are checked one by one, and
 * last the words of the category are compared with each other. Problems are collected instead of
 * stopping the run, so one pass shows a curator everything there is to mend.
 */
#include "SearchBuilder.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "Letters.h"

namespace levelgen {

namespace {

// Categories whose words may be place names.
bool allowsNames(int category) {
    // Indexes into kSearchThemes: 2 is "River & Mountain" and 5 is "City & Countries". Reordering
    // the themes means changing these too.
    return category == 2 || category == 5;
}

std::string reversed(std::string s) {
    std::reverse(s.begin(), s.end());
    return s;
}

}  // namespace

bool buildSearchCategories(const std::string& dir, const Lexicon& fullLexicon,
                           const Blocklist& blocklist, std::vector<SearchCategory>& categories,
                           std::string& error) {
    namespace fs = std::filesystem;
    std::vector<std::string> problems;
    categories.assign(kSearchCategories, {});
    std::map<std::string, int> categoryOf;  // each word's first category
    std::vector<fs::path> files;
    std::error_code ec;
    // With the error code, a directory that cannot be opened gives no entries instead of an
    // exception, and every category then reports its list as missing.
    for (const auto& entry : fs::directory_iterator(dir, ec)) files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the same file win on every machine when two
    // match a prefix.
    std::sort(files.begin(), files.end());
    for (int c = 0; c < kSearchCategories; ++c) {
        SearchCategory& cat = categories[c];
        cat.theme = kSearchThemes[c];
        const std::string prefix = std::to_string(c) + "-";
        auto file = std::find_if(files.begin(), files.end(), [&](const fs::path& p) {
            return p.filename().string().rfind(prefix, 0) == 0 && p.extension() == ".txt";
        });
        if (file == files.end()) {
            problems.push_back(dir + ": no list " + prefix + "*.txt for \"" + cat.theme + "\"");
            continue;
        }
        std::vector<std::string> lines;
        std::string readError;
        if (!readWordList(file->string(), lines, readError)) {
            problems.push_back(readError);
            continue;
        }
        const std::string name = file->filename().string();
        int group = -1;
        for (const auto& line : lines) {
            if (line.rfind("[group ", 0) == 0) {
                // Skips the seven characters of "[group " and lets atoi stop at the bracket:
                // "[group 3]" gives index 2. Text without a number gives 0, hence -1, and is
                // refused.
                group = std::atoi(line.c_str() + 7) - 1;
                if (group < 0 || group >= kSearchGroups) {
                    problems.push_back(name + ": bad group header " + line);
                    // Words after a bad header are reported rather than added to the previous
                    // group.
                    group = -1;
                }
                continue;
            }
            if (group < 0) {
                problems.push_back(name + ": word " + line + " before the first group");
                continue;
            }
            cat.groups[group].push_back(line);
        }
        std::vector<std::string> all;
        for (int g = 0; g < kSearchGroups; ++g) {
            const auto& words = cat.groups[g];
            const std::string where = name + " group " + std::to_string(g + 1);
            if (static_cast<int>(words.size()) < kSearchMinWords[g]) {
                problems.push_back(where + ": " + std::to_string(words.size()) + " words, needs " +
                                   std::to_string(kSearchMinWords[g]));
            }
            for (const auto& w : words) {
                const bool capitals = !w.empty() && std::all_of(w.begin(), w.end(), [](char ch) {
                    return ch >= 'A' && ch <= 'Z';
                });
                if (!capitals) {
                    problems.push_back(where + ": " + w + " is not written in capitals A-Z");
                    // Such a word skips the remaining checks and the comparison below, which
                    // expect the letters A-Z.
                    continue;
                }
                if (static_cast<int>(w.size()) > kSearchMaxLength[g]) {
                    problems.push_back(where + ": " + w + " is longer than " +
                                       std::to_string(kSearchMaxLength[g]) + " letters");
                }
                // The lexicon holds lower-case words only, while the lists are in capitals.
                const std::string lower = toLower(w);
                if (const BlockMatch m = blocklist.match(lower); m.tier != Tier::None) {
                    problems.push_back(where + ": " + w + " is blocked (" + tierName(m.tier) +
                                       " \"" + m.root + "\")");
                }
                if (!allowsNames(c) && !fullLexicon.contains(lower)) {
                    problems.push_back(where + ": " + w + " is not a plain dictionary word");
                }
                // emplace keeps the first category when the word is already known. A repeat within
                // the same category passes here and is caught by the pair comparison below.
                if (auto [it, fresh] = categoryOf.emplace(w, c); !fresh && it->second != c) {
                    problems.push_back(where + ": " + w + " is in category " +
                                       std::to_string(it->second) + " as well");
                }
                all.push_back(w);
            }
        }
        for (size_t i = 0; i < all.size(); ++i) {
            // Visits each pair in both orders, because containment has a direction: CAR is found
            // in CARD, and read backwards, as RAC, in TRACK. Equal words are reported only for i <
            // j, so a pair of them gives one message.
            for (size_t j = 0; j < all.size(); ++j) {
                if (i == j) continue;
                if (all[i] == all[j] && i < j) {
                    problems.push_back(name + ": " + all[i] + " appears twice");
                } else if (all[i] != all[j] &&
                           (all[j].find(all[i]) != std::string::npos ||
                            all[j].find(reversed(all[i])) != std::string::npos)) {
                    problems.push_back(name + ": " + all[i] + " can be read inside " + all[j]);
                }
            }
        }
    }
    if (problems.empty()) return true;
    error.clear();
    for (const auto& p : problems) error += p + "\n";
    // Drops the last newline; problems is not empty here, so error has at least that character.
    error.pop_back();
    return false;
}

}  // namespace levelgen
