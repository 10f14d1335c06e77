// soundgen: synthesises every sound of the game into assets/sounds/ as MP3
// (through Debian's `lame`), then decodes each file back and checks it.
//
//   soundgen [--out DIR] [--work DIR] [--check]
//
// --out   where the MP3 files go (default: the source tree's assets/sounds)
// --work  where the intermediate and decoded WAV files go
//         (default: $TMPDIR/quillmere-soundgen)
// --check only decode and check the MP3 files already in --out

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tools/soundgen/Check.h"
#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Lame.h"
#include "tools/soundgen/LameTag.h"
#include "tools/soundgen/Music.h"
#include "tools/soundgen/WavFile.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

// Keeps the whole folder small enough to ship with the app.
constexpr std::uintmax_t kBudgetBytes = std::uintmax_t{3} * 1024 * 1024;

struct Options {
    std::string out = QM_SOURCE_ASSETS "/sounds";
    std::string work = (fs::temp_directory_path() / "quillmere-soundgen").string();
    bool checkOnly = false;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--check") {
            o.checkOnly = true;
        } else if ((a == "--out" || a == "--work") && i + 1 < argc) {
            (a == "--out" ? o.out : o.work) = argv[++i];
        } else {
            std::fprintf(stderr, "usage: soundgen [--out DIR] [--work DIR] [--check]\n");
            return false;
        }
    }
    return true;
}

// Samples of a loop's own end put before it, and of its start after it, when
// encoding (see extendGaplessTrim): one and a half MP3 frames cover the
// codec's filter overlap.
constexpr std::size_t kLoopContext = 1728;

bool generate(const Sound& s, const Options& o) {
    Buffer b = s.render();
    normalize(b, s.loudnessDb, s.maxPeakDb);
    std::size_t context = 0;
    if (s.loops) {
        context = std::min(kLoopContext, b.size());
        Buffer wrapped(b.end() - static_cast<std::ptrdiff_t>(context), b.end());
        wrapped.insert(wrapped.end(), b.begin(), b.end());
        wrapped.insert(wrapped.end(), b.begin(), b.begin() + static_cast<std::ptrdiff_t>(context));
        b = std::move(wrapped);
    } else {
        fadeEdges(b, 0.0005, 0.01);
    }
    const fs::path wav = fs::path(o.work) / (fs::path(s.file).stem().string() + ".wav");
    const std::string mp3 = (fs::path(o.out) / s.file).string();
    if (!writeWav(wav.string(), b) || !encodeMp3(wav.string(), mp3, s.kbps)) return false;
    const int extra = static_cast<int>(context);
    return context == 0 || extendGaplessTrim(mp3, extra, extra);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return 2;
    std::vector<Sound> sounds(effectSounds().begin(), effectSounds().end());
    sounds.push_back(backgroundMusic());

    std::error_code ec;
    fs::create_directories(o.out, ec);
    fs::create_directories(o.work, ec);
    bool ok = true;
    std::uintmax_t total = 0;
    std::printf("levels in dB full scale; loud: loudest 50 ms, tail: last 5 ms\n");
    std::printf("%-22s %7s %7s %7s %7s %7s %7s  %s\n", "file", "seconds", "KiB", "peak", "loud",
                "rms", "tail", "seam");
    for (const Sound& s : sounds) {
        if (!o.checkOnly && !generate(s, o)) return 1;
        const std::optional<SoundReport> r = checkSound(s, o.out, o.work);
        if (!r) {
            qe::logError(std::string("soundgen: cannot check ") + s.file);
            ok = false;
            continue;
        }
        total += r->bytes;
        std::string seam = "-";
        if (s.loops) {
            char text[64];
            std::snprintf(text, sizeof text, "x%.2f of p99.9, level %+.1f dB", r->seamRatio,
                          r->seamLevelDb);
            seam = text;
        }
        std::printf("%-22s %7.2f %7.1f %7.1f %7.1f %7.1f %7.1f  %s%s%s\n", s.file, r->seconds,
                    r->bytes / 1024.0, r->level.peakDb, r->level.loudnessDb, r->level.rmsDb,
                    r->tailDb, seam.c_str(),
                    r->problem.empty() ? "" : "  FAIL: ", r->problem.c_str());
        ok = ok && r->problem.empty();
    }
    std::printf("%zu files, %.1f KiB in %s\n", sounds.size(), total / 1024.0, o.out.c_str());
    if (total > kBudgetBytes) {
        qe::logError("soundgen: sounds exceed the 3 MiB budget");
        ok = false;
    }
    return ok ? 0 : 1;
}
