#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Small additive/subtractive synthesiser for the game's sounds. Mono, 44100 Hz,
// samples nominally in -1..1. Everything is deterministic: noise comes from
// seeded generators, so a rerun writes the same samples.
namespace soundgen {

inline constexpr int kSampleRate = 44100;

using Buffer = std::vector<float>;

// A silent buffer of the given length in seconds.
Buffer makeBuffer(double seconds);
double durationOf(const Buffer& b);

// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double midiNote);

// xorshift32: the same seed gives the same sequence everywhere.
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
    // Uniform in [-1, 1].
    float uniform();
    // Uniform in [lo, hi].
    double range(double lo, double hi);

  private:
    std::uint32_t state_;
};

// Amplitude over a note's life: a raised-cosine attack, then an exponential
// decay (time constant `decay`, 0 = hold), and a cosine release over the
// last `release` seconds of the note. All in seconds.
struct Envelope {
    double attack = 0.005;
    double decay = 0.2;
    double release = 0.02;

    // Gain at time t after the start of a note that lasts `length` seconds;
    // `decayScale` speeds the decay up (upper partials fade first).
    double at(double t, double length, double decayScale = 1.0) const;
};

// One sine component of a voice: frequency ratio to the fundamental, relative
// amplitude, and how many times faster than the fundamental it decays.
struct Partial {
    double ratio = 1.0;
    double amp = 1.0;
    double decayScale = 1.0;
};

inline constexpr Partial kSine[] = {{1.0, 1.0, 1.0}};
// Fundamental with a little second and third harmonic: round, organ-like.
inline constexpr Partial kWarm[] = {{1.0, 1.0, 1.0}, {2.0, 0.22, 1.4}, {3.0, 0.07, 1.8}};
// Odd harmonics rolled off faster than a square wave: a soft reed, never harsh.
inline constexpr Partial kSoftSquare[] = {
    {1.0, 1.0, 1.0}, {3.0, 0.22, 1.3}, {5.0, 0.08, 1.6}, {7.0, 0.03, 2.0}};
// Inharmonic ratios of a struck bar: glassy chimes and coins.
inline constexpr Partial kBell[] = {
    {1.0, 1.0, 1.0}, {2.76, 0.32, 2.2}, {5.40, 0.12, 3.5}, {8.93, 0.05, 5.0}};
// Harmonic series whose upper terms die quickly: a plucked string or marimba.
inline constexpr Partial kPluck[] = {
    {1.0, 1.0, 1.0}, {2.0, 0.35, 2.0}, {3.0, 0.14, 3.0}, {4.0, 0.06, 4.5}};
// Sawtooth-like series with a gentle tilt: a soft brass for fanfares.
inline constexpr Partial kBrass[] = {
    {1.0, 1.0, 1.0}, {2.0, 0.45, 1.2}, {3.0, 0.25, 1.4}, {4.0, 0.12, 1.7}, {5.0, 0.06, 2.0}};

struct Voice {
    double start = 0.0;    // seconds into the buffer
    double length = 0.3;   // seconds, release included
    double freq = 440.0;   // Hz at the start
    double freqEnd = 0.0;  // Hz reached after `glide` seconds; 0 = no glide
    double glide = 0.0;    // seconds, exponential in pitch
    double gain = 1.0;     // linear
    Envelope env = {};
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
    std::span<const Partial> partials = kSine;
};

// Adds a voice. With `wrap`, samples past the end continue at the start,
// which is how a seamless loop is rendered.
void addVoice(Buffer& out, const Voice& v, bool wrap = false);

// Noise through a band-pass filter whose centre moves exponentially from
// `centre` to `centreEnd` (0 = fixed) over the burst.
struct NoiseBurst {
    double start = 0.0;   // seconds
    double length = 0.1;  // seconds
    double gain = 1.0;
    Envelope env = {0.002, 0.05, 0.01};
    double centre = 2000.0;  // Hz
    double centreEnd = 0.0;  // Hz
    double q = 1.0;          // filter resonance; higher is narrower
    std::uint32_t seed = 1;
};

void addNoise(Buffer& out, const NoiseBurst& n);

// Echoes of the whole buffer `taps` times, each `delay` seconds later and
// `feedback` times quieter; the echoes wrap around so a loop stays seamless.
void addEcho(Buffer& b, double delay, double feedback, int taps);

// One-pole low-pass at `hz`; softens edges of bright layers. With `circular`
// the filter starts in the state it ends in, so a loop stays seamless.
void lowPass(Buffer& b, double hz, bool circular = false);

// Scales the buffer so its loudness (see Level) is `loudnessDb`, or less if
// that would put a sample above `maxPeakDb`. Both dB full scale.
void normalize(Buffer& b, double loudnessDb, double maxPeakDb);

// Short cosine fades at both ends so a sound never starts or stops with a step.
void fadeEdges(Buffer& b, double inSeconds, double outSeconds);

// Adds `src` scaled by `gain` into `dst` (sizes must match).
void mix(Buffer& dst, const Buffer& src, double gain);

struct Level {
    double peakDb = -300.0;  // dB full scale
    double rmsDb = -300.0;   // dB full scale, whole buffer
    // dB full scale: RMS of the loudest 50 ms window, a rough measure of how
    // loud a short sound is heard that does not depend on its tail.
    double loudnessDb = -300.0;
};
Level measure(std::span<const float> samples);

}  // namespace soundgen
