/*
 * Judges a finished MP3 by decoding it to a WAV in the work directory and measuring the samples
 * that come back, so changes made by the encoding count too. Peak and tail are measured for every
 * sound; then loops are judged at their seam and effects by their tail. A failed decode gives no
 * report, while a missed limit gives a report with its problem set.
 */
#include "tools/soundgen/Check.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "tools/soundgen/Lame.h"
#include "tools/soundgen/WavFile.h"

namespace soundgen {
namespace {

constexpr double kClipDb = -0.3;
constexpr double kSilentTailDb = -40.0;

// Second difference: a crude high-pass in which a step or kink in the
// waveform, the thing heard as a click, stands out.
double highPass(const Buffer& x, std::size_t i) {
    // Indices wrap, so the left neighbour of sample 0 is the last sample, as in looped playback.
    // Adding n first keeps the unsigned index from underflowing.
    const std::size_t n = x.size();
    return std::abs(x[(i + 1) % n] - 2.0 * x[i] + x[(i + n - 1) % n]);
}

double seamRatio(const Buffer& x) {
    std::vector<double> inside;
    inside.reserve(x.size());
    for (std::size_t i = 1; i + 1 < x.size(); ++i) inside.push_back(highPass(x, i));
    // A percentile, not the maximum, so a few sharp attacks cannot hide a bad seam: 10000 values
    // give index 9990.
    const auto p999 = inside.begin() + static_cast<std::ptrdiff_t>(inside.size() * 999 / 1000);
    std::nth_element(inside.begin(), p999, inside.end());
    const double seam = std::max(highPass(x, 0), highPass(x, x.size() - 1));
    return *p999 > 0.0 ? seam / *p999 : 0.0;
}

}  // namespace

std::optional<SoundReport> checkSound(const Sound& sound, const std::string& mp3Dir,
                                      const std::string& workDir) {
    const std::filesystem::path mp3 = std::filesystem::path(mp3Dir) / sound.file;
    const std::filesystem::path wav =
        std::filesystem::path(workDir) / (mp3.stem().string() + ".decoded.wav");
    if (!decodeMp3(mp3.string(), wav.string())) return std::nullopt;
    const std::optional<WavData> decoded = readWav(wav.string());
    if (!decoded || decoded->samples.size() < 2) return std::nullopt;
    const Buffer& x = decoded->samples;

    SoundReport r;
    r.seconds = static_cast<double>(x.size()) / decoded->sampleRate;
    r.bytes = std::filesystem::file_size(mp3);
    r.level = measure(x);
    const std::size_t tail = std::min<std::size_t>(x.size(), decoded->sampleRate / 200);
    r.tailDb = measure(std::span(x).last(tail)).peakDb;
    if (r.level.peakDb > kClipDb) r.problem = "clips";
    if (sound.loops) {
        // Capped at half the sound so the two windows never overlap.
        const std::size_t edge = std::min<std::size_t>(x.size() / 2, decoded->sampleRate / 10);
        r.seamRatio = seamRatio(x);
        r.seamLevelDb =
            measure(std::span(x).last(edge)).rmsDb - measure(std::span(x).first(edge)).rmsDb;
        // Replaces an earlier "clips", as only one problem is kept.
        if (r.seamRatio > 1.0) r.problem = "clicks at the loop seam";
    } else if (r.tailDb > kSilentTailDb) {
        r.problem = "does not end in silence";
    }
    return r;
}

}  // namespace soundgen
