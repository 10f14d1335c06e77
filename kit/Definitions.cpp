#include "kit/Definitions.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Plist.h"
#include "engine/device/FileUtils.h"

// "definitions.plist" holds one array, "bases": one string per base word, in which
// segments are separated by '|' (a character no gloss holds):
//
//   walk|vuse one's feet to advance|nthe act of traveling by foot|Twalked|Gwalking|Fwalks
//
// The first segment is the base word. A segment beginning with a lower-case letter is a
// sense: n noun, v verb, a adjective, r adverb, then its gloss, the most frequent first.
// A segment beginning with an upper-case letter is an inflected form shown with this
// base's senses: P "plural of", T "past tense of", N "past participle of", G "-ing form
// of", C "comparative of", S "superlative of", F "form of". The base word shows its first
// two senses; a form the first two of its own part of speech (a plural the noun senses,
// T, N, G and F the verb senses, a comparison the adjective senses, or the adverb's where
// there are none), so a base stores the senses its forms need besides its own. A word
// that is a form of one base and the base of forms of its own (fixing, fixings) is looked
// up as the form. Each gloss is stored once and the file has one node per base, which
// keeps the first load short.

namespace qm {

namespace {

constexpr const char* kFile = "definitions.plist";
constexpr char kSeparator = '|';

constexpr size_t kMaxSenses = 2;

struct PartOfSpeech {
    char letter;
    const char* name;
};
constexpr PartOfSpeech kPartsOfSpeech[] = {
    {'n', "noun"}, {'v', "verb"}, {'a', "adjective"}, {'r', "adverb"}};

struct FormCode {
    char letter;
    const char* text;
    std::string_view shows;  // the parts of speech whose senses it shows, the first found
};
constexpr FormCode kForms[] = {
    {'P', "plural of", "n"},    {'T', "past tense of", "v"},   {'N', "past participle of", "v"},
    {'G', "-ing form of", "v"}, {'C', "comparative of", "ar"}, {'S', "superlative of", "ar"},
    {'F', "form of", "v"}};

const char* partOfSpeechName(char letter) {
    for (const PartOfSpeech& p : kPartsOfSpeech) {
        if (p.letter == letter) return p.name;
    }
    return nullptr;
}

const FormCode* formCode(char letter) {
    for (const FormCode& f : kForms) {
        if (f.letter == letter) return &f;
    }
    return nullptr;
}

// Where a word's entry is: the base string it sits in and, for a form, the form's code.
struct Slot {
    uint32_t base;
    char form;  // 0 for the base word itself
};

struct Loaded {
    qe::Value root;                       // owns the strings the index views
    std::vector<std::string_view> bases;  // the "bases" strings
    std::unordered_map<std::string_view, Slot> index;
};

// Set once the file was tried: empty unique_ptr when it could not be read.
struct State {
    bool tried = false;
    std::unique_ptr<Loaded> loaded;
};

State& state() {
    static State s;
    return s;
}

std::unique_ptr<Loaded> readFile() {
    const std::optional<std::string> data = qe::FileUtils::getInstance().getDataFromFile(kFile);
    if (!data) {
        qe::logWarning(std::string(kFile) + ": not found in the assets; no word has a definition");
        return nullptr;
    }
    qe::PlistResult plist = qe::readPlistString(*data, kFile);
    const qe::Value* bases = nullptr;
    if (plist.ok() && plist.value->isDictionary()) {
        bases = plist.value->asDictionary().find("bases");
    }
    if (!bases || !bases->isArray()) {
        qe::logWarning(plist.ok() ? std::string(kFile) + ": has no \"bases\" array"
                                  : plist.error.message());
        return nullptr;
    }
    auto loaded = std::make_unique<Loaded>();
    loaded->root = std::move(*plist.value);
    const qe::ValueVector& strings = loaded->root.asDictionary().find("bases")->asArray();
    loaded->bases.reserve(strings.size());
    loaded->index.reserve(strings.size() * 3);
    for (const qe::Value& v : strings) {
        if (!v.isString()) continue;
        const std::string_view entry = v.asString();
        const auto base = static_cast<uint32_t>(loaded->bases.size());
        loaded->bases.push_back(entry);
        size_t end = entry.find(kSeparator);
        loaded->index.emplace(entry.substr(0, end), Slot{base, 0});
        while (end != std::string_view::npos) {
            const size_t start = end + 1;
            end = entry.find(kSeparator, start);
            if (start < entry.size() && entry[start] >= 'A' && entry[start] <= 'Z') {
                const std::string_view form = entry.substr(start + 1, end - start - 1);
                loaded->index.insert_or_assign(form, Slot{base, entry[start]});
            }
        }
    }
    return loaded;
}

const Loaded* loadedFile() {
    State& s = state();
    if (!s.tried) {
        s.tried = true;
        s.loaded = readFile();
    }
    return s.loaded.get();
}

}  // namespace

std::optional<Definition> lookupDefinition(std::string_view word) {
    std::string key(word);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    const Loaded* file = key.empty() ? nullptr : loadedFile();
    if (!file) return std::nullopt;
    const auto found = file->index.find(key);
    if (found == file->index.end()) return std::nullopt;

    const std::string_view entry = file->bases[found->second.base];
    std::vector<std::string_view> senses;  // the sense segments, letter first
    size_t end = entry.find(kSeparator);
    Definition d;
    d.word = std::move(key);
    d.base = std::string(entry.substr(0, end));
    while (end != std::string_view::npos) {
        const size_t start = end + 1;
        end = entry.find(kSeparator, start);
        const std::string_view segment = entry.substr(start, end - start);
        if (segment.size() > 1 && partOfSpeechName(segment[0])) senses.push_back(segment);
    }
    char shown = 0;  // the part of speech a form shows; 0: the first senses of any
    if (const FormCode* form = formCode(found->second.form)) {
        d.form = form->text;
        for (char letter : form->shows) {
            const bool has = std::any_of(senses.begin(), senses.end(),
                                         [&](std::string_view s) { return s[0] == letter; });
            if (has) {
                shown = letter;
                break;
            }
        }
    }
    for (std::string_view s : senses) {
        if (d.senses.size() == kMaxSenses) break;
        if (shown == 0 || s[0] == shown) {
            d.senses.push_back({partOfSpeechName(s[0]), std::string(s.substr(1))});
        }
    }
    if (d.senses.empty()) return std::nullopt;
    return d;
}

bool definitionsLoaded() {
    return state().tried;
}

void resetDefinitions() {
    state() = State{};
}

}  // namespace qm
