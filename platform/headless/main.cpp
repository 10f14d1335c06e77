/*
 * Turns the command line into DriverOptions and one script source, then returns what Driver::run
 * makes of that script as the exit code. Arguments are read left to right, so a repeated option or
 * a second script name replaces the earlier one. Bad arguments end in usage() before a Driver is
 * built.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/headless/Driver.h"

namespace {

int usage() {
    std::cerr << "usage: quillmere-headless [--assets DIR] [--store FILE] [--seed N] [SCRIPT|-]\n";
    return qm::headless::Driver::kBadScript;
}

}  // namespace

int main(int argc, char** argv) {
    qm::headless::DriverOptions options;
    std::string script = "-";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves i onto the option's value so the loop does not read it as an argument; null when
        // the option comes last.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--assets" || arg == "--store" || arg == "--seed") {
            const char* v = next();
            if (!v) return usage();
            if (arg == "--assets")
                options.assetRoot = v;
            else if (arg == "--store")
                options.storePath = v;
            else {
                options.seed = qm::headless::parseSeed(v);
                if (!options.seed) return usage();
            }
        } else if (arg == "-h" || arg == "--help") {
            usage();
            // A lone "-" is no option: it names standard input as the script.
            return 0;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return usage();
        } else {
            script = arg;
        }
    }
    qm::headless::Driver driver(options);
    if (script == "-") return driver.run(std::cin, std::cout, std::cerr);
    std::ifstream file(script);
    if (!file) {
        std::cerr << "quillmere-headless: cannot open script \"" << script << "\"\n";
        return qm::headless::Driver::kBadScript;
    }
    return driver.run(file, std::cout, std::cerr);
}
