/*
 * Sounds are summed into a buffer layer by layer: addVoice and addNoise turn seconds into sample
 * positions, ask Envelope::at for the gain of each sample and add onto what is already there.
 * Noise comes from an Rng and passes through a BandPass that lives for one burst. addEcho,
 * lowPass, fadeEdges and normalize then rework a whole buffer in place. normalize takes its gain
 * from measure, so a later change of level shifts the loudness it set.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double toDb(double linear) {
    // The floor of -300 dB avoids the log of zero, and normalize tests for it to recognise
    // silence.
    return linear > 0.0 ? 20.0 * std::log10(linear) : -300.0;
}

// Zavalishin's topology-preserving state-variable filter: stays stable while
// its centre sweeps, unlike the classic Chamberlin form.
class BandPass {
  public:
    float process(float x, double centreHz, double q) {
        // The tangent runs to infinity at half the sample rate, so the centre is held to 19845 Hz
        // at most.
        const double g =
            std::tan(std::numbers::pi * std::min(centreHz, kSampleRate * 0.45) / kSampleRate);
        const double k = 1.0 / q;
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = x - ic2_;
        const double v1 = a1 * ic1_ + a2 * v3;
        const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        // Both states carry over to the next sample, so calls must follow sample order, with one
        // filter per stream.
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        // Scaled by k so the pass band has unit gain whatever the resonance.
        return static_cast<float>(k * v1);
    }

  private:
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

}  // namespace

Buffer makeBuffer(double seconds) {
    return Buffer(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0f);
}

double durationOf(const Buffer& b) {
    return static_cast<double>(b.size()) / kSampleRate;
}

double noteHz(double midiNote) {
    // Twelve notes double the frequency: 60 gives 440 * 2^(-9/12), about 261.6 Hz. Fractions
    // detune, 0.04 being 4 cents.
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

float Rng::uniform() {
    // These shifts never turn a non-zero state into zero, and zero would repeat forever, hence the
    // constructor's substitute for seed 0.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 2147483647.5 - 1.0);
}

double Rng::range(double lo, double hi) {
    return lo + (uniform() + 1.0) * 0.5 * (hi - lo);
}

double Envelope::at(double t, double length, double decayScale) const {
    if (t < 0.0 || t >= length) return 0.0;
    double g = 1.0;
    if (t < attack) {
        g = 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    } else if (decay > 0.0) {
        // Time counts from the end of the attack, so the decay starts at full gain without a step.
        // With decay 0.2 and decayScale 2 the gain is down to about 0.37 after 0.1 s.
        g = std::exp(-(t - attack) * decayScale / decay);
    }
    const double untilEnd = length - t;
    if (release > 0.0 && untilEnd < release) {
        // Multiplying lets the release set in from whatever level the decay has reached; halfway
        // through it the factor is 0.5.
        g *= 0.5 - 0.5 * std::cos(std::numbers::pi * untilEnd / release);
    }
    return g;
}

void addVoice(Buffer& out, const Voice& v, bool wrap) {
    assert(!out.empty() && v.length > 0.0 && v.freq > 0.0);
    const auto first = static_cast<std::size_t>(std::lround(v.start * kSampleRate));
    const auto count = static_cast<std::size_t>(std::lround(v.length * kSampleRate));
    const double glideRatio = v.freqEnd > 0.0 ? v.freqEnd / v.freq : 1.0;
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = first + i;
        if (wrap) {
            at %= out.size();
        } else if (at >= out.size()) {
            break;
        }
        const double t = static_cast<double>(i) / kSampleRate;
        double f = v.freq;
        if (glideRatio != 1.0) {
            // The exponent goes from 0 to 1 and stays there: a glide from 400 to 800 Hz passes 566
            // Hz at half time. With glide 0 the whole note sounds at freqEnd.
            f *= std::pow(glideRatio, v.glide > 0.0 ? std::min(t / v.glide, 1.0) : 1.0);
        }
        if (v.vibratoCents != 0.0) {
            f *= std::pow(2.0, v.vibratoCents / 1200.0 * std::sin(kTwoPi * v.vibratoHz * t));
        }
        double s = 0.0;
        for (const Partial& p : v.partials) {
            // Partials above the Nyquist limit would fold back as harsh tones.
            if (f * p.ratio >= kSampleRate * 0.48) continue;
            // The phase is accumulated rather than computed as frequency times time, so glide and
            // vibrato bend the pitch without jumps in the wave.
            s += p.amp * std::sin(p.ratio * phase) * v.env.at(t, v.length, p.decayScale);
        }
        out[at] += static_cast<float>(v.gain * s);
        // Wrapping after 1000 cycles keeps every partial ratio with up to three
        // decimals continuous across the wrap, and the phase precise.
        phase = std::fmod(phase + kTwoPi * f / kSampleRate, kTwoPi * 1000.0);
    }
}

void addNoise(Buffer& out, const NoiseBurst& n) {
    assert(!out.empty() && n.length > 0.0 && n.centre > 0.0);
    const auto first = static_cast<std::size_t>(std::lround(n.start * kSampleRate));
    const auto count = static_cast<std::size_t>(std::lround(n.length * kSampleRate));
    const double sweep = n.centreEnd > 0.0 ? n.centreEnd / n.centre : 1.0;
    Rng rng(n.seed);
    BandPass filter;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double centre = n.centre * std::pow(sweep, t / n.length);
        const float s = filter.process(rng.uniform(), centre, n.q);
        out[first + i] += static_cast<float>(n.gain * n.env.at(t, n.length) * s);
    }
}

void addEcho(Buffer& b, double delay, double feedback, int taps) {
    // Taps read from this copy; reading b would echo the earlier echoes again. At feedback 0.3
    // three taps have gains 0.3, 0.09 and 0.027.
    const Buffer dry = b;
    const auto step = static_cast<std::size_t>(std::lround(delay * kSampleRate));
    double gain = 1.0;
    for (int tap = 1; tap <= taps; ++tap) {
        gain *= feedback;
        const std::size_t shift = (step * static_cast<std::size_t>(tap)) % b.size();
        for (std::size_t i = 0; i < b.size(); ++i) {
            b[(i + shift) % b.size()] += static_cast<float>(gain * dry[i]);
        }
    }
}

void lowPass(Buffer& b, double hz, bool circular) {
    const double a = 1.0 - std::exp(-kTwoPi * hz / kSampleRate);
    double y = 0.0;
    if (circular) {
        // This pass changes no sample; it brings y to its state at the loop's end, from which the
        // writing pass starts.
        for (float s : b) y += a * (s - y);
    }
    for (float& s : b) {
        y += a * (s - y);
        s = static_cast<float>(y);
    }
}

void normalize(Buffer& b, double loudnessDb, double maxPeakDb) {
    const Level now = measure(b);
    if (now.peakDb <= -300.0) return;
    // The smaller gain wins: loudness -20 and peak -6 with targets -14 and -3 ask for +6 but allow
    // +3, so the loudness ends at -17.
    const double gainDb = std::min(loudnessDb - now.loudnessDb, maxPeakDb - now.peakDb);
    const double scale = std::pow(10.0, gainDb / 20.0);
    for (float& s : b) s = static_cast<float>(s * scale);
}

void fadeEdges(Buffer& b, double inSeconds, double outSeconds) {
    const auto fadeIn = std::min(b.size(), static_cast<std::size_t>(inSeconds * kSampleRate));
    const auto fadeOut = std::min(b.size(), static_cast<std::size_t>(outSeconds * kSampleRate));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        // The factor is 0 at the outermost sample. In a buffer shorter than both fades together
        // they overlap and multiply.
        b[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeIn));
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        b[b.size() - 1 - i] *=
            static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeOut));
    }
}

void mix(Buffer& dst, const Buffer& src, double gain) {
    assert(dst.size() == src.size());
    for (std::size_t i = 0; i < dst.size(); ++i) dst[i] += static_cast<float>(gain * src[i]);
}

Level measure(std::span<const float> samples) {
    if (samples.empty()) return {};
    constexpr std::size_t kWindow = kSampleRate / 20;
    constexpr std::size_t kHop = kSampleRate / 100;
    double peak = 0.0;
    double sumSquares = 0.0;
    for (float s : samples) {
        peak = std::max(peak, static_cast<double>(std::abs(s)));
        sumSquares += static_cast<double>(s) * s;
    }
    // A sound shorter than 50 ms is measured as one window of its own length, and the loop below
    // runs once.
    const std::size_t window = std::min(kWindow, samples.size());
    double loudest = 0.0;
    for (std::size_t at = 0; at + window <= samples.size(); at += kHop) {
        double windowSquares = 0.0;
        for (float s : samples.subspan(at, window)) windowSquares += static_cast<double>(s) * s;
        loudest = std::max(loudest, windowSquares);
    }
    const auto n = static_cast<double>(samples.size());
    return {toDb(peak), toDb(std::sqrt(sumSquares / n)),
            toDb(std::sqrt(loudest / static_cast<double>(window)))};
}

}  // namespace soundgen
