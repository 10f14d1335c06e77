/*
 * Holds the word lists in two maps: sizes_ for words in use and blocked_ for words taken out, with
 * the tier that blocked them. load fills the first, removeBlocked moves entries to the second, and
 * the queries read one or the other. Load everything before calling removeBlocked, since a later
 * load would put blocked words back.
 */
#include "Lexicon.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace levelgen {

namespace {

// The size levels SCOWL ships for its plain lists.
constexpr int kSizeLevels[] = {10, 20, 35, 40, 50, 55, 60, 70, 80, 95};

// Later code indexes 26-entry letter tables with c - 'a', so any other byte has to be kept out
// here.
bool isPlainWord(std::string_view w) {
    return !w.empty() &&
           std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

bool Lexicon::load(const std::string& scowlDir, int maxSize,
                   std::initializer_list<const char*> lists, std::string& error) {
    namespace fs = std::filesystem;
    for (int level : kSizeLevels) {
        // The levels ascend, so the first one above maxSize ends the loading.
        if (level > maxSize) break;
        for (const char* list : lists) {
            const fs::path path =
                fs::path(scowlDir) / (std::string(list) + "." + std::to_string(level));
            std::ifstream in(path);
            if (!in) {
                // Words from the files read before this one stay in sizes_ when load fails.
                error = path.string() + ": cannot be read (install the Debian package scowl)";
                return false;
            }
            std::string line;
            while (std::getline(in, line)) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (!isPlainWord(line)) continue;
                sizes_.emplace(line, level);  // keeps the first, smallest level
            }
        }
    }
    return true;
}

int Lexicon::removeBlocked(const Blocklist& blocklist) {
    int removed = 0;
    for (auto it = sizes_.begin(); it != sizes_.end();) {
        const Tier tier = blocklist.match(it->first).tier;
        if (tier == Tier::None) {
            ++it;
            continue;
        }
        // The copy has to come before erase, which destroys the entry; erase then returns the next
        // one to visit.
        blocked_.emplace(it->first, std::pair(it->second, tier));
        it = sizes_.erase(it);
        ++removed;
    }
    return removed;
}

int Lexicon::sizeOf(std::string_view word) const {
    auto it = sizes_.find(word);
    // kAbsent, 1000, is above every SCOWL level, so a test such as sizeOf(w) <= 35 also rejects
    // unknown words.
    return it == sizes_.end() ? kAbsent : it->second;
}

std::vector<std::string> Lexicon::words(int maxSize, int minLength, int maxLength) const {
    std::vector<std::pair<int, std::string>> picked;
    for (const auto& [w, level] : sizes_) {
        const int len = static_cast<int>(w.size());
        if (level <= maxSize && len >= minLength && len <= maxLength) picked.emplace_back(level, w);
    }
    // Pairs compare by level first and by word second, which gives the promised order.
    std::sort(picked.begin(), picked.end());
    std::vector<std::string> out;
    out.reserve(picked.size());
    for (auto& p : picked) out.push_back(std::move(p.second));
    return out;
}

std::vector<std::pair<std::string, Tier>> Lexicon::blockedWords(int maxSize, int minLength,
                                                                int maxLength) const {
    std::vector<std::pair<std::string, Tier>> out;
    for (const auto& [w, entry] : blocked_) {
        const int len = static_cast<int>(w.size());
        if (entry.first <= maxSize && len >= minLength && len <= maxLength) {
            out.emplace_back(w, entry.second);
        }
    }
    return out;
}

}  // namespace levelgen
