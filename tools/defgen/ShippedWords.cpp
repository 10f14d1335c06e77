/*
 * Gathers the words of three plist content files into named word sets. All files are read first,
 * then one set is filled per list by walking the parsed values, and a last pass sorts each set and
 * drops repeats. The level files give up only the strings under a chosen key, while the letter
 * file gives up every string it holds.
 */
#include "ShippedWords.h"

#include <algorithm>

#include "engine/base/Plist.h"

namespace defgen {

namespace {

// Recurses through dictionaries of any depth and drops their keys; a value that is neither string
// nor dictionary adds nothing. Only A-Z is folded, so other bytes pass through unchanged.
void addStrings(const qe::Value& v, std::vector<std::string>& out) {
    if (v.isString()) {
        std::string w = v.asString();
        for (char& c : w) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        out.push_back(std::move(w));
    } else if (v.isDictionary()) {
        for (const auto& [key, child] : v.asDictionary()) addStrings(child, out);
    }
}

// The strings under `key` of every level of a levels file ({level: {key: {...}}}).
void addLevelStrings(const qe::Value& root, const char* key, std::vector<std::string>& out) {
    if (!root.isDictionary()) return;
    for (const auto& [level, entry] : root.asDictionary()) {
        if (!entry.isDictionary()) continue;
        if (const qe::Value* words = entry.asDictionary().find(key)) addStrings(*words, out);
    }
}

// std::unique removes only neighbouring repeats, so the sort has to come first.
void sortUnique(std::vector<std::string>& words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
}

}  // namespace

bool readShippedWords(const std::string& dataDir, std::vector<WordSet>& sets, std::string& error) {
    auto read = [&](const char* file, qe::Value& root) {
        qe::PlistResult plist = qe::readPlistFile(dataDir + "/" + file);
        if (!plist.ok()) {
            error = plist.error.message();
            return false;
        }
        root = std::move(*plist.value);
        return true;
    };
    // All three files are read before `sets` is cleared, so a failed read leaves the caller's sets
    // as they were.
    qe::Value connect, cross, letters;
    if (!read("Word_Data.plist", connect) || !read("CrossWordData.plist", cross) ||
        !read("AlphabetData copy.plist", letters)) {
        return false;
    }
    sets.clear();
    sets.push_back({"Word Connect answers (Word_Data.plist)", {}});
    addLevelStrings(connect, "Word", sets.back().words);
    sets.push_back({"Word Connect bonus words (Word_Data.plist)", {}});
    addLevelStrings(connect, "Extra", sets.back().words);
    sets.push_back({"Word Cross answers (CrossWordData.plist)", {}});
    addLevelStrings(cross, "Word", sets.back().words);
    sets.push_back({"Letter dictionary (AlphabetData copy.plist)", {}});
    addStrings(letters, sets.back().words);
    for (WordSet& set : sets) sortUnique(set.words);
    return true;
}

}  // namespace defgen
