#include "Morphy.h"

#include <algorithm>
#include <iterator>

namespace defgen {

namespace {

// Where a rule applies besides the suffix.
enum class Only {
    Any,
    AfterSibilant,     // the base ends in s, x, z, ch, sh or o
    DoubledConsonant,  // the stem ends in a doubled consonant, the base in one of them
};

struct Rule {
    Pos pos;
    const char* suffix;
    const char* ending;
    Form form;
    Only only = Only::Any;
};

// WordNet's detachment rules, in its order.
constexpr Rule kRules[] = {
    {Pos::Noun, "s", "", Form::Plural},
    {Pos::Noun, "ses", "s", Form::Plural},
    {Pos::Noun, "xes", "x", Form::Plural},
    {Pos::Noun, "zes", "z", Form::Plural},
    {Pos::Noun, "ches", "ch", Form::Plural},
    {Pos::Noun, "shes", "sh", Form::Plural},
    {Pos::Noun, "men", "man", Form::Plural},
    {Pos::Noun, "ies", "y", Form::Plural},
    {Pos::Verb, "s", "", Form::Other},
    {Pos::Verb, "ies", "y", Form::Other},
    {Pos::Verb, "es", "e", Form::Other},
    {Pos::Verb, "es", "", Form::Other, Only::AfterSibilant},
    {Pos::Verb, "ed", "e", Form::PastTense},
    {Pos::Verb, "ed", "", Form::PastTense},
    {Pos::Verb, "ing", "e", Form::IngForm},
    {Pos::Verb, "ing", "", Form::IngForm},
    {Pos::Adjective, "er", "", Form::Comparative},
    {Pos::Adjective, "est", "", Form::Superlative},
    {Pos::Adjective, "er", "e", Form::Comparative},
    {Pos::Adjective, "est", "e", Form::Superlative},
};

// Tried after WordNet's, whose exception lists hold the common words they would find:
// y turned into i (biopsied, hillier, fizziest) and a doubled last consonant (bogging,
// vanned, badder).
constexpr Rule kMoreRules[] = {
    {Pos::Verb, "ied", "y", Form::PastTense},
    {Pos::Verb, "ed", "", Form::PastTense, Only::DoubledConsonant},
    {Pos::Verb, "ing", "", Form::IngForm, Only::DoubledConsonant},
    {Pos::Adjective, "ier", "y", Form::Comparative},
    {Pos::Adjective, "iest", "y", Form::Superlative},
    {Pos::Adjective, "er", "", Form::Comparative, Only::DoubledConsonant},
    {Pos::Adjective, "est", "", Form::Superlative, Only::DoubledConsonant},
};

// WordNet has no pronouns, and the rules would read some as forms of a noun (his: plural
// of hi).
constexpr std::string_view kPronouns[] = {
    "he",    "her",       "hers",   "herself", "him",   "himself", "his",      "i",
    "it",    "its",       "itself", "me",      "mine",  "my",      "myself",   "our",
    "ours",  "ourselves", "she",    "that",    "their", "theirs",  "them",     "themselves",
    "these", "they",      "this",   "those",   "us",    "we",      "what",     "which",
    "who",   "whom",      "whose",  "you",     "your",  "yours",   "yourself", "yourselves"};

bool endsWith(const std::string& s, std::string_view suffix) {
    return s.size() > suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A verb takes -es after these endings (wishes, boxes, goes) and -s after any other, so
// "devotees" is no form of devote.
bool takesEs(const std::string& base) {
    for (const char* ending : {"s", "x", "z", "ch", "sh", "o"}) {
        const std::string_view e(ending);
        if (base.size() >= e.size() && base.compare(base.size() - e.size(), e.size(), e) == 0) {
            return true;
        }
    }
    return false;
}

bool isVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// The base `rule` detaches from `word` (which ends in its suffix), or "" where it does not
// apply.
std::string detach(const std::string& word, const Rule& rule) {
    std::string stem = word.substr(0, word.size() - std::string_view(rule.suffix).size());
    switch (rule.only) {
        case Only::Any:
            break;
        case Only::AfterSibilant:
            if (!takesEs(stem + rule.ending)) return {};
            break;
        case Only::DoubledConsonant: {
            const size_t n = stem.size();
            if (n < 3 || stem[n - 1] != stem[n - 2] || isVowel(stem[n - 1])) return {};
            stem.pop_back();
            break;
        }
    }
    return stem + rule.ending;
}

// A verb's irregular past other than its past tense: ridden, eaten, taken, seen, gone.
bool looksLikeParticiple(const std::string& form) {
    return endsWith(form, "n") || endsWith(form, "ne");
}

// What an exception list's entry is: the lists do not say, the form's ending does. A
// verb's irregular past is its past tense where the verb has one such form (ran), unless
// it ends in -en (beaten, proven, swollen: the past tense is regular or the base itself);
// of two, where only one ends like a participle (rode, ridden), that one is the
// participle and the other the past tense; otherwise (began, begun) which is which is not
// told.
Form exceptionForm(const std::string& form, const std::string& base, Pos pos,
                   const WordNet& wordnet) {
    switch (pos) {
        case Pos::Noun:
            return Form::Plural;
        case Pos::Adjective:
        case Pos::Adverb:
            return endsWith(form, "st") ? Form::Superlative : Form::Comparative;
        case Pos::Verb:
            break;
    }
    auto isPast = [](const std::string& f) {
        return !endsWith(f, "ing") && !(endsWith(f, "s") && !endsWith(f, "ss"));
    };
    if (!isPast(form)) return endsWith(form, "ing") ? Form::IngForm : Form::Other;
    const auto& forms = wordnet.exceptionForms(base, Pos::Verb);
    std::vector<std::string> pasts;
    std::copy_if(forms.begin(), forms.end(), std::back_inserter(pasts), isPast);
    if (pasts.size() == 1) return endsWith(form, "en") ? Form::PastParticiple : Form::PastTense;
    const auto participles = std::count_if(pasts.begin(), pasts.end(), looksLikeParticiple);
    if (pasts.size() != 2 || participles != 1) return Form::Other;
    return looksLikeParticiple(form) ? Form::PastParticiple : Form::PastTense;
}

}  // namespace

std::vector<BaseForm> baseForms(const std::string& word, const WordNet& wordnet) {
    std::vector<BaseForm> out;
    if (std::find(std::begin(kPronouns), std::end(kPronouns), word) != std::end(kPronouns)) {
        return out;
    }
    auto add = [&](std::string base, Pos pos, Form form, bool irregular = false) {
        // A collocation (comics -> comic_strip) is no base a player's word is shown with.
        const bool plain =
            std::all_of(base.begin(), base.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        if (!plain || base == word || !wordnet.has(base, pos)) return;
        const bool seen = std::any_of(out.begin(), out.end(), [&](const BaseForm& b) {
            return b.base == base && b.pos == pos;
        });
        if (!seen) out.push_back({std::move(base), pos, form, irregular});
    };
    for (Pos pos : kAllPos) {
        for (const std::string& base : wordnet.exceptions(word, pos)) {
            add(base, pos, exceptionForm(word, base, pos, wordnet), true);
        }
        for (const Rule& rule : kRules) {
            if (rule.pos == pos && endsWith(word, rule.suffix))
                add(detach(word, rule), pos, rule.form);
        }
    }
    for (const Rule& rule : kMoreRules) {
        if (endsWith(word, rule.suffix)) add(detach(word, rule), rule.pos, rule.form);
    }
    return out;
}

}  // namespace defgen
