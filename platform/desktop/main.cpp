/*
 * Turns the command line into DesktopOptions, checks that the asset root holds the game's files,
 * then hands control to DesktopHost, whose result becomes the exit status. Options are read from
 * left to right, so a repeated one replaces its earlier value, and the first bad one ends the
 * program with the usage text and status 2. The asset check comes before the host is constructed,
 * so missing files are listed on stderr without starting it.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/device/FileUtils.h"
#include "platform/common/AssetCheck.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/WindowMemory.h"

namespace {

constexpr int kBadArguments = 2;

const char* const kUsage =
    "usage: quillmere [--store FILE] [--assets DIR] [--window WxH] [--ads none|simulated]\n"
    "                 [--fullscreen] [--stretch] [--verbose] [--open SCREEN] [--frames N]\n"
    "  --store FILE     the progress store (default $XDG_DATA_HOME/quillmere/progress.sqlite);\n"
    "                   the window's last size and place are kept beside it\n"
    "  --assets DIR     asset root (default: the bundled assets)\n"
    "  --window WxH     window size in points (default: the last one, else 576x768)\n"
    "  --ads KIT        simulated: rewarded videos shown as an overlay (default); none: no ads\n"
    "  --fullscreen     fill the screen (F11 or Alt+Enter switches)\n"
    "  --stretch        stretch the picture to the window's shape instead of showing bars\n"
    "  --verbose        developer diagnostics on the terminal\n"
    "  --open SCREEN    open a registered screen once the splash is over (developers)\n"
    "  --frames N       quit by itself after N frames (smoke tests)\n"
    "Mouse: one finger; wheel: scroll. Esc: back. Letters, Backspace and Enter: typing\n"
    "(Backspace is the back key where nothing can be erased). Minimise: background.\n";

int usage(const std::string& problem) {
    std::fprintf(stderr, "quillmere: %s\n%s", problem.c_str(), kUsage);
    return kBadArguments;
}

// The text counts only if strtol used all of it: "12x" stops at the x and fails, and the empty
// string needs a test of its own. A number too big for long comes back as LONG_MAX, which
// parseWindowSize then refuses as out of range. out is written on success only.
bool parseCount(const std::string& text, long& out) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < 0) return false;
    out = v;
    return true;
}

enum class SizeProblem { None, Form, Range };

// "576x768": each side 1 … kMaxWindowSide points.
SizeProblem parseWindowSize(const std::string& text, int& width, int& height) {
    // Splits at the first x: "576x768" gives 576 and 768, while "576x768x2" leaves "768x2" as the
    // height, which parseCount refuses.
    auto x = text.find('x');
    long w = 0, h = 0;
    if (x == std::string::npos || !parseCount(text.substr(0, x), w) ||
        !parseCount(text.substr(x + 1), h))
        return SizeProblem::Form;
    if (w < 1 || h < 1 || w > qm::desktop::kMaxWindowSide || h > qm::desktop::kMaxWindowSide)
        return SizeProblem::Range;
    // Both sides are at most kMaxWindowSide by now, so the cast to int loses nothing. After a
    // problem the caller's sizes are left as they were.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return SizeProblem::None;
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
        if (arg == "--fullscreen" || arg == "--stretch" || arg == "--verbose") {
            (arg == "--fullscreen" ? options.fullscreen
             : arg == "--stretch"  ? options.stretch
                                   : options.verbose) = true;
            continue;
        }
        // The options below all take a value, so an unknown name is refused before the next
        // argument is looked at.
        if (arg != "--store" && arg != "--assets" && arg != "--window" && arg != "--ads" &&
            arg != "--frames" && arg != "--open")
            return usage("unknown option \"" + arg + "\"");
        if (i + 1 >= argc) return usage(arg + " needs a value");
        // Takes the next argument whatever it looks like, even one that starts with dashes, and
        // moves the loop past it.
        std::string value = argv[++i];
        if (arg == "--store") {
            options.storePath = value;
        } else if (arg == "--assets") {
            options.assetRoot = value;
        } else if (arg == "--open") {
            options.openScreen = value;
        } else if (arg == "--window") {
            switch (parseWindowSize(value, options.windowWidth, options.windowHeight)) {
                case SizeProblem::Form:
                    return usage("--window needs WxH, e.g. 576x768, got \"" + value + "\"");
                case SizeProblem::Range:
                    return usage("--window sides are 1 to " +
                                 std::to_string(qm::desktop::kMaxWindowSide) + " points, got \"" +
                                 value + "\"");
                case SizeProblem::None:
                    break;
            }
        } else if (arg == "--ads") {
            if (value != "none" && value != "simulated")
                return usage("--ads is none or simulated, got \"" + value + "\"");
            options.simulatedAds = value == "simulated";
        } else if (!parseCount(value, options.frames)) {
            // The option can only be --frames here, as the name check above let no other through.
            // On success the condition itself has already stored the count.
            return usage("--frames needs a whole number, got \"" + value + "\"");
        }
    }
    const std::string root =
        options.assetRoot.empty() ? qe::FileUtils::getInstance().getAssetRoot() : options.assetRoot;
    if (auto missing = qm::host::missingGameAssets(root); !missing.empty()) {
        std::string list;
        for (const auto& file : missing) list += (list.empty() ? "" : ", ") + file;
        std::fprintf(stderr, "quillmere: %s does not hold the game's assets: %s missing\n",
                     root.c_str(), list.c_str());
        return kBadArguments;
    }
    // options is moved from here and must not be read afterwards.
    qm::desktop::DesktopHost host(std::move(options));
    return host.run();
}
