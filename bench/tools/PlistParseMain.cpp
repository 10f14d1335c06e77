// Whole-process reader for side-by-side timing against other plist readers:
//   plist_parse FILE...             read each file; exit 1 if any is invalid
//   plist_parse --write-words FILE  write the generated 3 MB letter dictionary
#include <cstdio>
#include <cstring>

#include "bench/tools/WordDictionary.h"
#include "engine/base/Plist.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-words") == 0)
        return qe::writePlistFile(argv[2], qe::bench::makeWordDictionary()) ? 0 : 1;
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: %s FILE... | --write-words FILE\n", argv[0]);
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const qe::PlistResult r = qe::readPlistFile(argv[i]);
        if (!r.ok()) {
            std::fprintf(stderr, "%s\n", r.error.message().c_str());
            status = 1;
        }
    }
    return status;
}
