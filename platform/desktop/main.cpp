/*
 * Reads the command line into DesktopOptions and runs the desktop host. A wrong argument prints
 * the problem with the usage text and ends with status 2 before a host exists, and asking for help
 * ends with 0. Otherwise the status is the one run returns, 0 or 1.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/desktop/DesktopHost.h"

namespace {

constexpr int kBadArguments = 2;

const char* const kUsage =
    "usage: quillmere [--store FILE] [--assets DIR] [--window WxH] [--ads none|simulated]\n"
    "                 [--fullscreen] [--frames N]\n"
    "  --store FILE     the progress store (default $XDG_DATA_HOME/quillmere/progress.sqlite)\n"
    "  --assets DIR     asset root (default: the bundled assets)\n"
    "  --window WxH     window size in points (default 576x768); the game stretches to it\n"
    "  --ads KIT        simulated: rewarded videos shown as an overlay (default); none: no ads\n"
    "  --fullscreen     fill the screen\n"
    "  --frames N       quit by itself after N frames (smoke tests)\n"
    "Mouse: one finger. Esc or Backspace: back key. Minimise: background.\n";

int usage(const std::string& problem) {
    std::fprintf(stderr, "quillmere: %s\n%s", problem.c_str(), kUsage);
    return kBadArguments;
}

// Accepts a whole decimal number from 0 up and leaves out alone on failure. strtol stops at the
// first character it cannot use, so 12x fails on the x; empty text needs its own test because it
// would otherwise pass as 0.
bool parseCount(const std::string& text, long& out) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < 0) return false;
    out = v;
    return true;
}

// "576x768": each side 1..16384 points.
bool parseWindowSize(const std::string& text, int& width, int& height) {
    // Splits at the first x, so 5x6x7 fails because 6x7 is not a number.
    auto x = text.find('x');
    long w = 0, h = 0;
    if (x == std::string::npos || !parseCount(text.substr(0, x), w) ||
        !parseCount(text.substr(x + 1), h))
        return false;
    // Checked while still long, before the casts to int could cut a large value.
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qm::desktop::DesktopOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--fullscreen") {
            options.fullscreen = true;
            continue;
        }
        // Names are checked before the value is, so an unknown last option is reported as unknown,
        // not as lacking a value.
        if (arg != "--store" && arg != "--assets" && arg != "--window" && arg != "--ads" &&
            arg != "--frames")
            return usage("unknown option \"" + arg + "\"");
        if (i + 1 >= argc) return usage(arg + " needs a value");
        std::string value = argv[++i];
        // After the name check above, the last branch can only mean --frames.
        if (arg == "--store") {
            options.storePath = value;
        } else if (arg == "--assets") {
            options.assetRoot = value;
        } else if (arg == "--window") {
            if (!parseWindowSize(value, options.windowWidth, options.windowHeight))
                return usage("--window needs WxH, e.g. 576x768, got \"" + value + "\"");
        } else if (arg == "--ads") {
            if (value != "none" && value != "simulated")
                return usage("--ads is none or simulated, got \"" + value + "\"");
            options.simulatedAds = value == "simulated";
        } else if (!parseCount(value, options.frames)) {
            return usage("--frames needs a whole number, got \"" + value + "\"");
        }
    }
    qm::desktop::DesktopHost host(std::move(options));
    return host.run();
}
