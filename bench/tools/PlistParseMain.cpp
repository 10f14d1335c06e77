// Whole-process reader for side-by-side timing against other plist readers:
//   plist_parse FILE...             read each file; exit 1 if any is invalid
//   plist_parse --time FILE         read it once and print the read's milliseconds: the
//                                   cold read of a fresh process, without its start
//   plist_parse --write-words FILE  write the generated 3 MB letter dictionary
#include <chrono>
#include <cstdio>
#include <cstring>

#include "bench/tools/WordDictionary.h"
#include "engine/base/Plist.h"

namespace {

bool report(const qe::PlistResult& r) {
    if (!r.ok()) std::fprintf(stderr, "%s\n", r.error.message().c_str());
    return r.ok();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-words") == 0)
        return qe::writePlistFile(argv[2], qe::bench::makeWordDictionary()) ? 0 : 1;
    if (argc == 3 && std::strcmp(argv[1], "--time") == 0) {
        const auto start = std::chrono::steady_clock::now();
        const qe::PlistResult r = qe::readPlistFile(argv[2]);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        std::printf("%.3f\n", took.count());
        return report(r) ? 0 : 1;
    }
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: %s FILE... | --time FILE | --write-words FILE\n", argv[0]);
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) status |= report(qe::readPlistFile(argv[i])) ? 0 : 1;
    return status;
}
