#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace defgen {

// WordNet's four parts of speech, in the order their files are read and ties are broken.
enum class Pos { Noun, Verb, Adjective, Adverb };
inline constexpr std::array<Pos, 4> kAllPos = {Pos::Noun, Pos::Verb, Pos::Adjective, Pos::Adverb};

// "noun", "verb", "adj", "adv": the suffix of WordNet's index.*, data.* and *.exc files.
const char* fileSuffix(Pos pos);
// 'n', 'v', 'a', 'r': the letter the definitions file stores for the part of speech.
char posLetter(Pos pos);

struct Sense {
    Pos pos;
    std::string gloss;     // without the example sentences
    int tagCount;          // how often the sense was tagged in WordNet's sense-tagged texts
    bool abusive = false;  // marked as disparagement, an ethnic slur or an obscenity
};

// The parts of WordNet 3.0 the definitions need, read from a wordnet-base folder
// (/usr/share/wordnet): the index and data files, the exception lists and the sense
// counts (cntlist.rev). A sense where the lemma is written with a capital (Ate, Mars,
// China, Sue: a name) is left out: the games' words are lower case, and a player who
// finds "ate" or "china" means the common word. A lemma left with no sense is no lemma.
class WordNet {
  public:
    bool load(const std::string& dir, std::string& error);

    bool has(std::string_view lemma, Pos pos) const;
    bool hasAny(std::string_view lemma) const;
    // Every sense of `lemma`, the most frequent first: by tag count, then sense number,
    // then part of speech (noun, verb, adjective, adverb), so that with no counts each
    // part of speech shows its first sense before any shows its second.
    std::vector<Sense> senses(std::string_view lemma) const;
    // The highest tag count of a sense of `lemma` in `pos` (0 when none was tagged).
    int topTagCount(std::string_view lemma, Pos pos) const;
    int topTagCount(std::string_view lemma) const;
    // The bases an exception list gives for `form` (empty when it lists none).
    const std::vector<std::string>& exceptions(std::string_view form, Pos pos) const;
    // The forms an exception list gives `base` for (empty when none).
    const std::vector<std::string>& exceptionForms(std::string_view base, Pos pos) const;

  private:
    struct IndexSense {
        long offset;
        int number;  // WordNet's sense number, which the counts are kept by
        bool abusive;
    };
    struct PosFiles {
        std::map<std::string, std::vector<IndexSense>, std::less<>> index;        // lemma -> senses
        std::map<std::string, std::vector<std::string>, std::less<>> exceptions;  // form -> bases
        std::map<std::string, std::vector<std::string>, std::less<>> forms;       // base -> forms
        std::string data;
    };
    std::string glossAt(Pos pos, long offset) const;
    int tagCount(std::string_view lemma, Pos pos, int senseNumber) const;

    std::array<PosFiles, 4> files_;
    // "lemma%N" (N: 1 noun, 2 verb, 3 adjective, 4 adverb, satellites counted as 3) and
    // the sense number -> tag count.
    std::map<std::pair<std::string, int>, int> counts_;
};

// `gloss` with the example sentences (the quoted parts after ';') removed, trimmed.
std::string withoutExamples(std::string_view gloss);

}  // namespace defgen
