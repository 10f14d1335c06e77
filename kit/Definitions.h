#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// One sense of a word: its part of speech ("noun", "verb", "adjective", "adverb") and
// its gloss without example sentences.
struct DefinitionSense {
    std::string partOfSpeech;
    std::string gloss;
};

struct Definition {
    std::string word;  // as looked up, lower case
    std::string base;  // the word whose senses are shown; equals `word` for a base word
    std::string form;  // "plural of", "past tense of", ... ; empty for a base word
    std::vector<DefinitionSense> senses;  // 1 or 2
};

// Looks `word` up (any letter case) in "definitions.plist", read through FileUtils on the
// first call only. nullopt when the word has no definition or the file cannot be read
// (one log line, once).
std::optional<Definition> lookupDefinition(std::string_view word);

// True once a look-up has read (or tried to read) the file: start-up never does.
bool definitionsLoaded();

// Forgets the loaded file (tests and asset-root changes).
void resetDefinitions();

}  // namespace qm
