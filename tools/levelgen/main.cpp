// levelgen: builds every word list and level of the game from SCOWL and the curated
// inputs in tools/data, deterministically (same inputs and seed, same bytes).
//
//   levelgen [--scowl DIR] [--data DIR] [--out DIR] [--table FILE] [--seed N]
//
// Defaults: /usr/share/dict/scowl, tools/data, assets/data and
// games/wheel/CrossLayoutTable.cpp of the source tree, seed 1.

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "Content.h"
#include "Letters.h"
#include "Report.h"

#ifndef QM_SOURCE_DIR
#define QM_SOURCE_DIR "."
#endif

namespace {

constexpr int kWidestSize = 95;  // the whole lexicon, to tell plain words from names

struct Options {
    std::string scowl = "/usr/share/dict/scowl";
    std::string data = QM_SOURCE_DIR "/tools/data";
    std::string out = QM_SOURCE_DIR "/assets/data";
    std::string table = QM_SOURCE_DIR "/games/wheel/CrossLayoutTable.cpp";
    uint64_t seed = 1;
};

bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (arg == "--scowl")
            o.scowl = value;
        else if (arg == "--data")
            o.data = value;
        else if (arg == "--out")
            o.out = value;
        else if (arg == "--table")
            o.table = value;
        else if (arg == "--seed")
            o.seed = std::strtoull(value.c_str(), nullptr, 10);
        else
            return false;
    }
    return true;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "levelgen: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace levelgen;
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: levelgen [--scowl DIR] [--data DIR] [--out DIR] [--table FILE] "
                     "[--seed N]\n");
        return 2;
    }
    std::string error;
    // Offensive words and words unfit for a word game are both kept out of every list.
    std::set<std::string> blocklist;
    for (const char* list : {"/blocklist.txt", "/unfit.txt"}) {
        std::vector<std::string> words;
        if (!readWordList(options.data + list, words, error)) return fail(error);
        blocklist.insert(words.begin(), words.end());
    }

    Lexicon lexicon;
    if (!lexicon.load(options.scowl, kWidestSize, error)) return fail(error);
    const int blocked = lexicon.removeAll(blocklist);

    Content content;
    if (!buildSearchCategories(options.data + "/wordsearch", lexicon, blocklist, content.search,
                               error)) {
        return fail("Word Search lists:\n" + error);
    }
    if (!buildConnectLevels(lexicon, options.seed, content.connect, error)) return fail(error);
    if (!buildCrossLevels(lexicon, options.seed + 1, content.cross, error)) return fail(error);
    if (!buildGalaxy(lexicon, content.galaxy, error)) return fail(error);
    content.alphabet = buildAlphabet(lexicon);

    for (const auto& w : allShippedWords(content)) {
        if (blocklist.count(w)) return fail("blocked word \"" + w + "\" slipped into the content");
    }
    for (size_t i = 0; i < content.cross.size(); ++i) {
        const auto& level = content.cross[i];
        const std::string problem =
            checkCrossGrid(crossShapeFor(static_cast<int>(i)), level.words, level.placements);
        if (!problem.empty()) return fail("lvl_" + std::to_string(i + 1) + ": " + problem);
    }
    if (!writeContent(content, options.out, options.table, error)) return fail(error);

    std::fputs(contentReport(content, options.seed).c_str(), stdout);
    std::printf("\nSCOWL words read: %zu (%d blocked words removed)\nwritten: %s, %s\n",
                lexicon.size(), blocked, options.out.c_str(), options.table.c_str());
    return 0;
}
