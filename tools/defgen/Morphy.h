#pragma once

#include <string>
#include <vector>

#include "WordNet.h"

namespace defgen {

// How an inflected form relates to its base; the letters the definitions file stores.
enum class Form : char {
    Plural = 'P',
    PastTense = 'T',
    PastParticiple = 'N',
    IngForm = 'G',
    Comparative = 'C',
    Superlative = 'S',
    Other = 'F',  // "form of": the rule tells no more (a verb's -s, a regular past participle)
};

struct BaseForm {
    std::string base;
    Pos pos;
    Form form;
    bool irregular;  // from an exception list (ate, mice, better), not a detachment rule
};

// The bases WordNet's morphology finds for `word`, in its order: per part of speech
// (noun, verb, adjective, adverb) the exception list first, then the detachment rules
// (noun -s -ses -xes -zes -ches -shes -men -ies; verb -s -ies -es -ed -ing; adjective
// -er -est), each base kept only where WordNet has it in that part of speech and it is
// one plain word; then -ied, -ier, -iest to -y and a doubled last consonant before -ed,
// -ing, -er, -est, which the exception lists hold only for common words. The word
// itself is never among them, and a pronoun has none (his is no plural of hi).
std::vector<BaseForm> baseForms(const std::string& word, const WordNet& wordnet);

}  // namespace defgen
