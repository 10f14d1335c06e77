// levelgen: builds every word list and level of the game from SCOWL and the curated
// inputs in tools/data, deterministically (same inputs and seed, same bytes).
//
//   levelgen [--scowl DIR] [--data DIR] [--out DIR] [--table FILE] [--seed N]
//            [--list-blocked SIZE]
//
// Defaults: /usr/share/dict/scowl, tools/data, assets/data and
// games/wheel/CrossLayoutTable.cpp of the source tree, seed 1.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
    int listBlocked = 0;  // a SCOWL size: list the words blocked up to it and stop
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
        else if (arg == "--list-blocked")
            o.listBlocked = std::atoi(value.c_str());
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
                     "[--seed N] [--list-blocked SIZE]\n");
        return 2;
    }
    std::string error;
    // Severe and unfit words are both kept out of every list.
    Blocklist blocklist;
    if (!blocklist.load(options.data, error)) return fail(error);

    Lexicon lexicon, spellings;
    if (!lexicon.load(options.scowl, kWidestSize, kPlainLists, error) ||
        !spellings.load(options.scowl, std::max(kAlphabetSize, kGalaxySize), kBothSpellings,
                        error)) {
        return fail(error);
    }
    const int blocked = lexicon.removeBlocked(blocklist);
    spellings.removeBlocked(blocklist);
    if (options.listBlocked) {
        for (const auto& [w, tier] : lexicon.blockedWords(options.listBlocked, 1, 99)) {
            std::printf("%s %s %s\n", tierName(tier), w.c_str(), blocklist.match(w).root.c_str());
        }
        return 0;
    }

    Content content;
    if (!buildSearchCategories(options.data + "/wordsearch", lexicon, blocklist, content.search,
                               error)) {
        return fail("Word Search lists:\n" + error);
    }
    if (!buildConnectLevels(lexicon, blocklist, options.seed, content.connect, error))
        return fail(error);
    if (!buildCrossLevels(lexicon, blocklist, options.seed + 1, content.cross, error))
        return fail(error);
    if (!buildGalaxy(spellings, content.galaxy, error)) return fail(error);
    content.alphabet = buildAlphabet(spellings);

    for (const auto& [file, words] : shippedWordsByFile(content)) {
        for (const auto& w : words) {
            if (blocklist.blocks(w)) return fail(file + ": blocked word \"" + w + "\" slipped in");
        }
    }
    for (size_t i = 0; i < content.cross.size(); ++i) {
        const auto& level = content.cross[i];
        const std::string problem =
            checkCrossGrid(crossShapeFor(static_cast<int>(i)), level.words, level.placements);
        if (!problem.empty()) return fail("lvl_" + std::to_string(i + 1) + ": " + problem);
    }
    if (!writeContent(content, options.out, options.table, error)) return fail(error);

    std::fputs(contentReport(content, {options.seed, lexicon, spellings, blocklist}).c_str(),
               stdout);
    std::printf("\nSCOWL words read: %zu (%d blocked words removed)\nwritten: %s, %s\n",
                lexicon.size(), blocked, options.out.c_str(), options.table.c_str());
    return 0;
}
