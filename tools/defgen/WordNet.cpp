#include "WordNet.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace defgen {

namespace {

bool readFile(const std::string& path, std::string& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path + " (install wordnet-base: scripts/bootstrap --tools)";
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// Calls `line(text)` for every line of `text` that does not start with a space (the
// licence at the head of the index and data files does).
template <class Line>
void forEachLine(std::string_view text, Line line) {
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        if (end > at && text[at] != ' ') line(text.substr(at, end - at));
        at = end + 1;
    }
}

std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (at < line.size()) {
        const size_t start = line.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        out.push_back(line.substr(start, end - start));
        at = end;
    }
    return out;
}

int toInt(std::string_view s) {
    return std::atoi(std::string(s).c_str());
}

// The number cntlist.rev's sense keys give the part of speech (satellites, 5, count
// with the adjectives, whose index numbers them together).
int countsPosNumber(Pos pos) {
    return static_cast<int>(pos) + 1;
}

std::string_view trim(std::string_view s) {
    const size_t start = s.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    const size_t end = s.find_last_not_of(' ');
    return s.substr(start, end - start + 1);
}

std::string_view dataLine(const std::string& data, long offset) {
    const size_t start = static_cast<size_t>(offset);
    const size_t end = std::min(data.find('\n', start), data.size());
    return std::string_view(data).substr(start, end - start);
}

// True when the synset at `offset` writes `lemma` (lower case, '_' for a space) only with
// a capital: a name of a person, god, place or make. An adjective's word may carry a
// marker of its position, "(p)".
bool namedIn(const std::string& data, long offset, std::string_view lemma) {
    // synset_offset lex_filenum ss_type w_cnt word lex_id [word lex_id...] p_cnt ...
    const auto f = fields(dataLine(data, offset));
    if (f.size() < 4) return false;
    const size_t words = std::strtoul(std::string(f[3]).c_str(), nullptr, 16);
    bool named = false;
    for (size_t i = 0; i < words && 4 + 2 * i < f.size(); ++i) {
        std::string_view word = f[4 + 2 * i];
        word = word.substr(0, word.find('('));
        if (word.size() != lemma.size()) continue;
        bool capital = false;
        bool same = true;
        for (size_t c = 0; c < word.size() && same; ++c) {
            const char w = word[c];
            capital = capital || (w >= 'A' && w <= 'Z');
            same = (w >= 'A' && w <= 'Z' ? static_cast<char>(w - 'A' + 'a') : w) == lemma[c];
        }
        if (!same) continue;
        if (!capital) return false;
        named = true;
    }
    return named;
}

// The sense is marked as disparagement, an ethnic slur or an obscenity: a usage
// domain pointer (";u") to one of those noun synsets from the whole synset (source word
// 00) or from `lemma`'s own word in it.
bool markedAbusive(const std::string& data, long offset, std::string_view lemma) {
    constexpr std::string_view kAbusiveUsages[] = {"06717170", "06718862", "07124340"};
    // ... w_cnt word lex_id [word lex_id...] p_cnt [ptr_symbol offset pos source/target...]
    const auto f = fields(dataLine(data, offset));
    if (f.size() < 4) return false;
    const size_t words = std::strtoul(std::string(f[3]).c_str(), nullptr, 16);
    unsigned long own = 0;  // lemma's word number in the synset, from 1
    for (size_t i = 0; i < words && 4 + 2 * i < f.size() && own == 0; ++i) {
        std::string word(f[4 + 2 * i].substr(0, f[4 + 2 * i].find('(')));
        std::transform(word.begin(), word.end(), word.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (word == lemma) own = i + 1;
    }
    const size_t pointersAt = 4 + 2 * words;
    if (pointersAt >= f.size()) return false;
    const size_t pointers = static_cast<size_t>(toInt(f[pointersAt]));
    for (size_t i = 0; i < pointers && pointersAt + 4 * i + 4 < f.size(); ++i) {
        const size_t at = pointersAt + 1 + 4 * i;
        if (f[at] != ";u" || f[at + 2] != "n") continue;
        if (std::find(std::begin(kAbusiveUsages), std::end(kAbusiveUsages), f[at + 1]) ==
            std::end(kAbusiveUsages))
            continue;
        const unsigned long source =
            std::strtoul(std::string(f[at + 3].substr(0, 2)).c_str(), nullptr, 16);
        if (source == 0 || source == own) return true;
    }
    return false;
}

std::string_view withoutTrailing(std::string_view s, std::string_view chars) {
    while (!s.empty() && chars.find(s.back()) != std::string_view::npos) s.remove_suffix(1);
    return s;
}

// `part` without the punctuation it ends in and, where an example was cut off after it
// (`cut`), without the words that led into the example and a parenthesis the cut left
// open.
std::string_view withoutLeadIn(std::string_view part, bool cut) {
    constexpr std::string_view kPunctuation = " :,";
    part = withoutTrailing(part, kPunctuation);
    if (!cut) return part;
    int depth = 0;
    size_t open = std::string_view::npos;  // the first parenthesis left open
    for (size_t i = 0; i < part.size(); ++i) {
        if (part[i] == '(' && depth++ == 0) open = i;
        if (part[i] == ')' && depth > 0 && --depth == 0) open = std::string_view::npos;
    }
    if (open != std::string_view::npos) part = withoutTrailing(part.substr(0, open), kPunctuation);
    constexpr std::string_view kLeadIns[] = {"e.g.", "i.e.", "as in", "in the phrase",
                                             "the expression"};
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (std::string_view leadIn : kLeadIns) {
            const bool ends =
                part.size() >= leadIn.size() &&
                part.substr(part.size() - leadIn.size()) == leadIn &&
                (part.size() == leadIn.size() || part[part.size() - leadIn.size() - 1] == ' ');
            if (ends) {
                part = withoutTrailing(part.substr(0, part.size() - leadIn.size()), kPunctuation);
                stripped = true;
            }
        }
    }
    return part;
}

}  // namespace

const char* fileSuffix(Pos pos) {
    constexpr const char* kSuffixes[] = {"noun", "verb", "adj", "adv"};
    return kSuffixes[static_cast<int>(pos)];
}

char posLetter(Pos pos) {
    return "nvar"[static_cast<int>(pos)];
}

std::string withoutExamples(std::string_view gloss) {
    // Parts split at the semicolons outside quotes: an example part opens with its quote
    // (an attribution may follow it, "... him"- W.Churchill), or, where the quote was
    // lost, only closes one after a definition ("close in; darkness enclosed him""); a
    // definition may lead into one ("satisfactorily: "he questioned ..."", "of metal e.g.
    // "crumpled fender"", "spread by scattering ("straw" is archaic)"), and the lead-in
    // is cut off with it.
    std::string out;
    auto addPart = [&out](std::string_view part) {
        part = trim(part);
        // An example without its quotes still opens with its lead-in ("e.g., make ...").
        if (part.empty() || part.front() == '"' || part.starts_with("e.g.")) return;
        const size_t quote = part.find('"');
        if (!out.empty() && quote == part.size() - 1) return;
        part = withoutLeadIn(part.substr(0, quote), quote != std::string_view::npos);
        if (part.empty()) return;
        if (!out.empty()) out += "; ";
        out += part;
    };
    bool quoted = false;
    size_t start = 0;
    for (size_t i = 0; i < gloss.size(); ++i) {
        if (gloss[i] == '"') quoted = !quoted;
        if (gloss[i] == ';' && !quoted) {
            addPart(gloss.substr(start, i - start));
            start = i + 1;
        }
    }
    addPart(gloss.substr(start));
    // WordNet quotes a word inside a gloss as `word'.
    std::replace(out.begin(), out.end(), '`', '\'');
    return out;
}

bool WordNet::load(const std::string& dir, std::string& error) {
    for (Pos pos : kAllPos) {
        PosFiles& files = files_[static_cast<size_t>(pos)];
        const std::string suffix = fileSuffix(pos);
        if (!readFile(dir + "/data." + suffix, files.data, error)) return false;
        std::string text;
        if (!readFile(dir + "/index." + suffix, text, error)) return false;
        // lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt offset...
        forEachLine(text, [&](std::string_view line) {
            const auto f = fields(line);
            if (f.size() < 6) return;
            const size_t pointers = static_cast<size_t>(toInt(f[3]));
            const size_t senseCount = static_cast<size_t>(toInt(f[2]));
            const size_t first = 4 + pointers + 2;
            std::vector<IndexSense> senses;
            for (size_t i = first; i < f.size() && i < first + senseCount; ++i) {
                const long offset = std::atol(std::string(f[i]).c_str());
                if (!namedIn(files.data, offset, f[0])) {
                    // Kept, and dropped later with the blocked glosses: the word is still
                    // WordNet's, not a form of another to be looked for.
                    senses.push_back({offset, static_cast<int>(i - first) + 1,
                                      markedAbusive(files.data, offset, f[0])});
                }
            }
            if (!senses.empty()) files.index.emplace(std::string(f[0]), std::move(senses));
        });
        if (!readFile(dir + "/" + suffix + ".exc", text, error)) return false;
        forEachLine(text, [&](std::string_view line) {
            const auto f = fields(line);
            for (size_t i = 1; i < f.size(); ++i) {
                if (f[i] == f[0]) continue;
                files.exceptions[std::string(f[0])].emplace_back(f[i]);
                files.forms[std::string(f[i])].emplace_back(f[0]);
            }
        });
    }
    std::string counts;
    if (!readFile(dir + "/cntlist.rev", counts, error)) return false;
    // sense_key sense_number tag_cnt; the key is lemma%ss_type:...
    forEachLine(counts, [&](std::string_view line) {
        const auto f = fields(line);
        if (f.size() < 3) return;
        const size_t percent = f[0].find('%');
        if (percent == std::string_view::npos || percent + 1 >= f[0].size()) return;
        int number = f[0][percent + 1] - '0';
        if (number == 5) number = 3;
        counts_[{std::string(f[0].substr(0, percent + 1)) + char('0' + number), toInt(f[1])}] =
            toInt(f[2]);
    });
    return true;
}

bool WordNet::has(std::string_view lemma, Pos pos) const {
    const auto& index = files_[static_cast<size_t>(pos)].index;
    return index.find(lemma) != index.end();
}

bool WordNet::hasAny(std::string_view lemma) const {
    return std::any_of(kAllPos.begin(), kAllPos.end(), [&](Pos p) { return has(lemma, p); });
}

const std::vector<std::string>& WordNet::exceptions(std::string_view form, Pos pos) const {
    static const std::vector<std::string> kNone;
    const auto& exc = files_[static_cast<size_t>(pos)].exceptions;
    const auto found = exc.find(form);
    return found == exc.end() ? kNone : found->second;
}

const std::vector<std::string>& WordNet::exceptionForms(std::string_view base, Pos pos) const {
    static const std::vector<std::string> kNone;
    const auto& forms = files_[static_cast<size_t>(pos)].forms;
    const auto found = forms.find(base);
    return found == forms.end() ? kNone : found->second;
}

std::string WordNet::glossAt(Pos pos, long offset) const {
    const std::string_view line = dataLine(files_[static_cast<size_t>(pos)].data, offset);
    const size_t bar = line.find(" | ");
    return bar == std::string_view::npos ? std::string() : withoutExamples(line.substr(bar + 3));
}

int WordNet::tagCount(std::string_view lemma, Pos pos, int senseNumber) const {
    const auto found =
        counts_.find({std::string(lemma) + '%' + char('0' + countsPosNumber(pos)), senseNumber});
    return found == counts_.end() ? 0 : found->second;
}

int WordNet::topTagCount(std::string_view lemma, Pos pos) const {
    const auto& index = files_[static_cast<size_t>(pos)].index;
    const auto found = index.find(lemma);
    int top = 0;
    if (found == index.end()) return top;
    for (const IndexSense& sense : found->second) {
        top = std::max(top, tagCount(lemma, pos, sense.number));
    }
    return top;
}

int WordNet::topTagCount(std::string_view lemma) const {
    int top = 0;
    for (Pos pos : kAllPos) top = std::max(top, topTagCount(lemma, pos));
    return top;
}

std::vector<Sense> WordNet::senses(std::string_view lemma) const {
    struct Ranked {
        Sense sense;
        int number;
    };
    std::vector<Ranked> all;
    for (Pos pos : kAllPos) {
        const auto& index = files_[static_cast<size_t>(pos)].index;
        const auto found = index.find(lemma);
        if (found == index.end()) continue;
        for (const IndexSense& s : found->second) {
            all.push_back({{pos, glossAt(pos, s.offset), tagCount(lemma, pos, s.number), s.abusive},
                           s.number});
        }
    }
    std::stable_sort(all.begin(), all.end(), [](const Ranked& a, const Ranked& b) {
        if (a.sense.tagCount != b.sense.tagCount) return a.sense.tagCount > b.sense.tagCount;
        return a.number < b.number;
    });
    std::vector<Sense> out;
    out.reserve(all.size());
    for (Ranked& r : all) out.push_back(std::move(r.sense));
    return out;
}

}  // namespace defgen
