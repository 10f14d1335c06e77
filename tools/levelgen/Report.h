#pragma once

#include <cstdint>
#include <string>

#include "Blocklist.h"
#include "Content.h"
#include "Lexicon.h"

namespace levelgen {

// What the report reads besides the content: the seed, the lexicons the lists were cut
// from (their removed words included) and the blocklist.
struct ReportInputs {
    uint64_t seed;
    const Lexicon& lexicon;
    const Lexicon& spellings;
    const Blocklist& blocklist;
};

// The figures a content designer checks after a run: levels per game, wheel letters and
// answers per level by episode, Word Cross word counts by index range, dictionary and
// pool sizes, per letter how many words the Word Battle opponent may draw in each level
// band; per file the tier words removed and shipped (none); per Word Connect and Word
// Cross level the everyday words its wheel spells but the level rejects.
std::string contentReport(const Content& content, const ReportInputs& inputs);

}  // namespace levelgen
