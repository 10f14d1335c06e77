/*
 * Reads word lists and answers questions about word sizes. Lexicon::load fills one ordered map
 * from word to size level, which removeAll thins out and sizeOf and words query, so loading comes
 * first and blocking before any query that should respect it. readWordList is independent of the
 * class and returns trimmed lines as they stand, without testing their letters.
 */
#include "Lexicon.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace levelgen {

namespace {

// The size levels SCOWL ships for its plain lists.
constexpr int kSizeLevels[] = {10, 20, 35, 40, 50, 55, 60, 70, 80, 95};
constexpr const char* kPlainLists[] = {"english-words", "american-words"};

bool isPlainWord(std::string_view w) {
    return !w.empty() &&
           std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string trim(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    // A line of nothing but blanks becomes empty, which readWordList then skips.
    if (first == std::string::npos) return {};
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

}  // namespace

bool readWordList(const std::string& path, std::vector<std::string>& words, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        std::string w = trim(line);
        // Tested after trimming, so an indented '#' line is a comment too. Words are appended, and
        // whatever the vector held stays.
        if (w.empty() || w[0] == '#') continue;
        words.push_back(std::move(w));
    }
    return true;
}

bool Lexicon::load(const std::string& scowlDir, int maxSize, std::string& error) {
    namespace fs = std::filesystem;
    for (int level : kSizeLevels) {
        // The levels ascend, so the first one above the limit ends the loading. A maxSize of 60
        // reads seven levels, 14 files.
        if (level > maxSize) break;
        for (const char* list : kPlainLists) {
            const fs::path path =
                fs::path(scowlDir) / (std::string(list) + "." + std::to_string(level));
            std::ifstream in(path);
            if (!in) {
                error = path.string() + ": cannot be read (install the Debian package scowl)";
                // Words from files read before the failure remain in the map.
                return false;
            }
            std::string line;
            while (std::getline(in, line)) {
                // With Windows line endings the trailing '\r' would make isPlainWord reject the
                // word.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (!isPlainWord(line)) continue;
                sizes_.emplace(line, level);  // keeps the first, smallest level
            }
        }
    }
    return true;
}

int Lexicon::removeAll(const std::set<std::string>& blocked) {
    int removed = 0;
    for (const auto& w : blocked) removed += static_cast<int>(sizes_.erase(w));
    return removed;
}

int Lexicon::sizeOf(std::string_view word) const {
    // The map's std::less<> lets find take the string_view directly, without building a
    // std::string.
    auto it = sizes_.find(word);
    return it == sizes_.end() ? kAbsent : it->second;
}

std::vector<std::string> Lexicon::words(int maxSize, int minLength, int maxLength) const {
    std::vector<std::pair<int, std::string>> picked;
    for (const auto& [w, level] : sizes_) {
        const int len = static_cast<int>(w.size());
        if (level <= maxSize && len >= minLength && len <= maxLength) picked.emplace_back(level, w);
    }
    // Pairs compare by level first and then by word, which gives the promised order.
    std::sort(picked.begin(), picked.end());
    std::vector<std::string> out;
    out.reserve(picked.size());
    for (auto& p : picked) out.push_back(std::move(p.second));
    return out;
}

}  // namespace levelgen
