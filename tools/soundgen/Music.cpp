#include "tools/soundgen/Music.h"

#include <array>

namespace soundgen {
namespace {

constexpr double kBeat = 0.75;  // seconds: 80 beats per minute
constexpr double kBar = 4 * kBeat;
constexpr double kEighth = kBeat / 2;
constexpr int kBarsPerChord = 2;

struct Chord {
    int bass;                // MIDI note
    std::array<int, 4> pad;  // close voicing around middle C
    std::array<int, 4> arp;  // an octave above the pad
};

constexpr Chord kChords[] = {
    {48, {60, 64, 67, 71}, {72, 76, 79, 83}},  // Cmaj7
    {45, {57, 60, 64, 67}, {69, 72, 76, 79}},  // Am7
    {41, {57, 60, 64, 65}, {69, 72, 76, 77}},  // Fmaj7
    {43, {55, 59, 62, 64}, {67, 71, 74, 76}},  // G6
};

// Indices into Chord::arp for the eight eighths of each of a chord's two bars.
constexpr int kArpPattern[kBarsPerChord][8] = {{0, 1, 2, 3, 2, 1, 2, 1}, {0, 2, 1, 3, 1, 2, 0, 2}};

constexpr double kLoopSeconds = std::size(kChords) * kBarsPerChord * kBar;

void addPad(Buffer& out, double start, const Chord& chord) {
    // Each chord swells in and overlaps the next by a second, so the changes
    // blend instead of stepping.
    for (int midi : chord.pad) {
        for (double cents : {-4.0, 4.0}) {
            addVoice(out,
                     {.start = start,
                      .length = kBarsPerChord * kBar + 1.0,
                      .freq = noteHz(midi + cents / 100.0),
                      .gain = 0.09,
                      .env = {0.9, 0.0, 1.4},
                      .vibratoHz = 0.3,
                      .vibratoCents = 3.0,
                      .partials = kWarm},
                     true);
        }
    }
}

void addBass(Buffer& out, double barStart, int midi) {
    addVoice(out,
             {.start = barStart,
              .length = 2.8,
              .freq = noteHz(midi),
              .gain = 0.35,
              .env = {0.04, 1.6, 0.4},
              .partials = kWarm},
             true);
    addVoice(out,
             {.start = barStart + 2 * kBeat,
              .length = 1.4,
              .freq = noteHz(midi),
              .gain = 0.22,
              .env = {0.04, 0.8, 0.3},
              .partials = kWarm},
             true);
}

void addArpeggio(Buffer& out, double barStart, const Chord& chord, int barOfChord) {
    for (int step = 0; step < 8; ++step) {
        // Notes on the beat a little stronger than those between.
        const double gain = step % 2 == 0 ? 0.16 : 0.12;
        addVoice(out,
                 {.start = barStart + step * kEighth,
                  .length = 0.9,
                  .freq = noteHz(chord.arp[kArpPattern[barOfChord][step]]),
                  .gain = gain,
                  .env = {0.004, 0.35, 0.15},
                  .partials = kPluck},
                 true);
    }
}

Buffer render() {
    Buffer pad = makeBuffer(kLoopSeconds);
    Buffer bass = makeBuffer(kLoopSeconds);
    Buffer arp = makeBuffer(kLoopSeconds);
    Buffer bells = makeBuffer(kLoopSeconds);
    for (std::size_t c = 0; c < std::size(kChords); ++c) {
        const Chord& chord = kChords[c];
        const double chordStart = c * kBarsPerChord * kBar;
        addPad(pad, chordStart, chord);
        addVoice(bells,
                 {.start = chordStart,
                  .length = 2.5,
                  .freq = noteHz(chord.arp[3] + 12),
                  .gain = 0.1,
                  .env = {0.003, 0.8, 0.5},
                  .partials = kBell},
                 true);
        for (int bar = 0; bar < kBarsPerChord; ++bar) {
            const double barStart = chordStart + bar * kBar;
            addBass(bass, barStart, chord.bass);
            addArpeggio(arp, barStart, chord, bar);
        }
    }
    // Dotted-eighth echoes widen the arpeggio; the low-pass keeps it mellow.
    addEcho(arp, 1.5 * kEighth, 0.3, 3);
    lowPass(arp, 4500.0, true);
    Buffer out = makeBuffer(kLoopSeconds);
    mix(out, pad, 1.0);
    mix(out, bass, 1.0);
    mix(out, arp, 1.0);
    mix(out, bells, 1.0);
    return out;
}

// The game plays it at 0.3 of full volume, under the effects.
constexpr Sound kMusic = {"word_bg.mp3", -14.0, kMaxPeakDb, 96, true, render};

}  // namespace

const Sound& backgroundMusic() {
    return kMusic;
}

}  // namespace soundgen
