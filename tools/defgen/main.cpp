// defgen: writes assets/data/definitions.plist, the definitions of every word the games
// accept, from WordNet 3.0 (Debian's wordnet-base), deterministically.
//
//   defgen [--wordnet DIR] [--data DIR] [--words DIR] [--out FILE]
//
// Defaults: /usr/share/wordnet, tools/data (the blocklist), assets/data (the shipped word
// files) and assets/data/definitions.plist of the source tree. Prints the coverage report.

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "DefinitionTable.h"
#include "ShippedWords.h"
#include "engine/base/Plist.h"

#ifndef QM_SOURCE_DIR
// Must be a string literal, because Options joins it to the paths by literal concatenation. With
// this fallback the default paths are relative to the working directory.
#define QM_SOURCE_DIR "."
#endif

namespace {

struct Options {
    std::string wordnet = "/usr/share/wordnet";
    std::string data = QM_SOURCE_DIR "/tools/data";
    std::string words = QM_SOURCE_DIR "/assets/data";
    std::string out = QM_SOURCE_DIR "/assets/data/definitions.plist";
};

// Options come in flag and value pairs, so argc must be odd: the program name plus twice the
// number of pairs. `defgen --out` has argc 2, which skips the loop and fails at the final test. An
// unknown flag fails at once, and a flag given twice keeps its last value.
bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        const std::string value = argv[i + 1];
        if (arg == "--wordnet")
            o.wordnet = value;
        else if (arg == "--data")
            o.data = value;
        else if (arg == "--words")
            o.words = value;
        else if (arg == "--out")
            o.out = value;
        else
            return false;
    }
    return argc % 2 == 1;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "defgen: %s\n", message.c_str());
    return 1;
}

// Words of a list left without a definition that the report names, to read for gaps.
constexpr size_t kMissingShown = 12;

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: defgen [--wordnet DIR] [--data DIR] [--words DIR] [--out FILE]\n");
        // Exit status 2 means a wrong command line; failures while loading or writing go through
        // fail() and give 1.
        return 2;
    }
    std::string error;
    levelgen::Blocklist blocklist;
    if (!blocklist.load(options.data, error)) return fail(error);
    defgen::WordNet wordnet;
    if (!wordnet.load(options.wordnet, error)) return fail(error);
    std::vector<defgen::WordSet> sets;
    if (!defgen::readShippedWords(options.words, sets, error)) return fail(error);

    defgen::DefinitionTable table(wordnet, blocklist);
    // The words that add() accepted, kept for the report. A word in several lists is passed to
    // add() once per list but stands here once, and it counts as defined in each of those lists.
    std::set<std::string> defined;
    for (const defgen::WordSet& set : sets) {
        for (const std::string& w : set.words) {
            if (table.add(w)) defined.insert(w);
        }
    }
    if (!qe::writePlistFile(options.out, table.toPlist()))
        return fail("cannot write " + options.out);

    // The report has to follow the write, since file_size measures the file just written.
    std::printf(
        "definitions: %zu bases, %zu forms, %zu glosses dropped for a blocked word, %ju bytes\n",
        table.bases().size(), table.formCount(), table.droppedGlosses(),
        static_cast<uintmax_t>(std::filesystem::file_size(options.out)));
    for (const defgen::WordSet& set : sets) {
        size_t n = 0;
        std::string missing;
        // Counts every missing word, including those beyond the limit, so that the report can tell
        // whether the list was cut. With 15 missing, 12 are named, `shown` ends at 15 and " ..."
        // follows; with exactly 12 nothing follows.
        size_t shown = 0;
        for (const std::string& w : set.words) {
            if (defined.count(w)) {
                ++n;
            } else if (shown++ < kMissingShown) {
                missing += " " + w;
            }
        }
        // An empty set is reported as 100 %, which avoids dividing zero by zero.
        std::printf("  %-45s %6zu of %6zu words defined (%5.1f %%); without:%s%s\n",
                    set.name.c_str(), n, set.words.size(),
                    set.words.empty() ? 100.0 : 100.0 * double(n) / double(set.words.size()),
                    missing.c_str(), shown > kMissingShown ? " ..." : "");
    }
    return 0;
}
