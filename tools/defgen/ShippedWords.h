#pragma once

#include <string>
#include <vector>

namespace defgen {

// A list of words a definition is wanted for: what the report calls it and its words,
// lower case, sorted, each once.
struct WordSet {
    std::string name;  // "Word Connect answers (Word_Data.plist)"
    std::vector<std::string> words;
};

// The words the games accept, read from the shipped content files in `dataDir`: Word
// Connect answers and bonus words, Word Cross answers, the letter dictionary. False with
// the reason when a file cannot be read.
bool readShippedWords(const std::string& dataDir, std::vector<WordSet>& sets, std::string& error);

}  // namespace defgen
